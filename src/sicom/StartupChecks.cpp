/*
 * Reads the client's year from CADCLI and the schema number from VERSAO, and turns them, together
 * with the tool's version file, into start-up refusals. checkDatabase runs the year check first
 * and reads the schema number only when the year passes. checkTool searches the given folders in
 * order for the version file and compares the number that versionNumber builds from the file's
 * first line. Each check returns a Portuguese message, or no value when it passes.
 */
#include "sicom/StartupChecks.h"

#include "common/FileNames.h"
#include "data/Sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace StartupChecks {

ClientRecord readClient(const QSqlDatabase &db)
{
    const ResultSet rs = Sql::select(db, QStringLiteral("SELECT MEXER, CLNT1 FROM CADCLI"));
    ClientRecord client;
    // An empty CADCLI leaves the year as empty text, which checkYear then refuses because it is
    // not "2015".
    if (!rs.isEmpty()) {
        client.year = rs.text(0, QStringLiteral("MEXER")).trimmed();
        client.name = rs.text(0, QStringLiteral("CLNT1")).trimmed();
    }
    return client;
}

QString readSchemaNumber(const QSqlDatabase &db)
{
    const QVariant value =
        Sql::scalar(db, QStringLiteral("SELECT MAX(NROSCRIPT) AS NROSCRIPT FROM VERSAO"));
    // MAX over a table with no rows gives NULL, which comes back as empty text; checkSchema cannot
    // parse it and refuses with an empty version shown.
    return value.isNull() ? QString() : value.toString().trimmed();
}

std::optional<QString> checkYear(const QString &anoAtu)
{
    if (anoAtu == kRequiredYear)
        return std::nullopt;
    return QStringLiteral("Atenção! Execução permitida somente para bases de 2015! Exercício "
                          "Atual: ") +
           anoAtu;
}

std::optional<QString> checkSchema(const QString &year, const QString &nroScript)
{
    bool ok = false;
    const qint64 number = nroScript.toLongLong(&ok);
    if (ok && number >= kMinimumSchema)
        return std::nullopt;
    return QStringLiteral("Atualize e Execute o arquivo \"ESTRUTOR\" (Definição das "
                          "Tabelas(Estrutor)) do atual exercício (") +
           year + QStringLiteral(")\r\rVersão Atual: \"") + nroScript + QLatin1Char('"');
}

std::optional<QString> checkDatabase(const QSqlDatabase &db)
{
    const ClientRecord client = readClient(db);
    // The schema query runs only when the year passes.
    if (auto refused = checkYear(client.year))
        return refused;
    return checkSchema(client.year, readSchemaNumber(db));
}

qint64 versionNumber(const QString &versionText)
{
    const QStringList parts = versionText.trimmed().split(QLatin1Char('.'));
    if (parts.size() > 4)
        return 0;
    QString digits;
    for (int i = 0; i < 4; ++i) {
        const QString part = i < parts.size() ? parts.at(i).trimmed() : QStringLiteral("0");
        bool ok = false;
        const uint n = part.toUInt(&ok);
        if (!ok || part.isEmpty() || n > 65535) // each number of a file version is 16 bits
            return 0;
        digits += QString::number(n);
    }
    return digits.left(18).toLongLong();
}

QString findToolVersionFile(const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (folder.trimmed().isEmpty())
            continue;
        const QString path = FileNames::find(folder, kToolVersionFile);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

std::optional<QString> checkTool(const QString &year, const QStringList &folders)
{
    const QString path = findToolVersionFile(folders);
    if (path.isEmpty())
        return QStringLiteral("Arquivo \"ZARPEL8\" (KOVI - Auxiliares(Estrutor)) não foi "
                              "encontrado.\r\rAtualize seu sistema.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt; // an error reading the version is ignored
    // Only the first 256 bytes and their first line are read. A trailing CR left by section is
    // removed by the trimming in versionNumber.
    const QString text = QString::fromLatin1(file.read(256)).section(QLatin1Char('\n'), 0, 0);
    const qint64 number = versionNumber(text);
    if (number >= kMinimumToolVersion)
        return std::nullopt;
    return QStringLiteral("Atualize e Execute o arquivo \"ZARPEL8\" (KOVI - "
                          "Auxiliares(Estrutor)) do atual exercício (") +
           year + QStringLiteral(")\r\rVersão Atual: \"") + QString::number(number) +
           QLatin1Char('"');
}

} // namespace StartupChecks
