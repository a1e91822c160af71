// sicom-demo: builds the demo installation of the module: the settings file, the year folder with
// the embedded 2015 database filled with a coherent municipality, and the shared-tables folder
// with the court's reference tables. Prints where everything is and what the database holds.

#include "DemoData.h"

#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/DatabaseCreator.h"
#include "data/Settings.h"
#include "data/Sql.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

void copyReferenceTables(const QString &from, const QString &to)
{
    QDir source(from);
    QDir().mkpath(to);
    const QStringList files = source.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")},
                                               QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QString target = QDir(to).filePath(name);
        QFile::remove(target);
        if (!QFile::copy(source.filePath(name), target))
            throw SicomError(QStringLiteral("Não foi possível copiar a tabela \"%1\".").arg(name));
    }
}

void writeSettings(const QString &iniPath, const QString &root)
{
    QFile file(iniPath);
    if (!file.open(QIODevice::WriteOnly))
        throw SicomError(QStringLiteral("Não foi possível gravar \"%1\".").arg(iniPath),
                         file.errorString());
    // Local mode: the databases and the year's files under KOVI_8, shared tables in ESTRUTOR.
    file.write(QStringLiteral("[KOVI]\r\n"
                              "Ano=2015\r\n"
                              "Servidor=\r\n"
                              "SO_Servidor=LINUX\r\n"
                              "Caminho_Base_Dados=%1/\r\n"
                              "Diretorio_Servidor=%1/\r\n"
                              "TERMINAL_SERVICES=N\r\n"
                              "[LOGIN]\r\n"
                              "Usuario=ADMIN\r\n")
                   .arg(root)
                   .toUtf8());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sicom-demo"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Cria a instalação de demonstração do módulo SICOM-MS."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("dir"), QStringLiteral("Pasta da instalação (padrão: demo)."),
                      QStringLiteral("pasta"), QStringLiteral("demo")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Semente dos dados (padrão: 2015)."),
                      QStringLiteral("n"), QStringLiteral("2015")});
    parser.addOption({QStringLiteral("scale"),
                      QStringLiteral("Fator de escala do movimento (padrão: 1)."),
                      QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("reference"),
                      QStringLiteral("Pasta das tabelas de referência do tribunal."),
                      QStringLiteral("pasta"), QStringLiteral(SICOM_REFERENCE_DIR)});
    parser.process(app);

    bool okSeed = false, okScale = false;
    const quint64 seed = parser.value(QStringLiteral("seed")).toULongLong(&okSeed);
    const int scale = parser.value(QStringLiteral("scale")).toInt(&okScale);
    if (!okSeed || !okScale || scale < 1) {
        err << "Semente e fator de escala devem ser números inteiros positivos.\n";
        return 64;
    }

    try {
        const QString root =
            QDir(parser.value(QStringLiteral("dir"))).absoluteFilePath(QStringLiteral("KOVI_8"));
        const QString iniPath = root + QStringLiteral("/KOVI.INI");
        QDir().mkpath(root);
        writeSettings(iniPath, root);
        const Settings settings(iniPath);

        const QString yearFolder = settings.CaminhoDB(QStringLiteral("D"));
        const QString database = settings.databasePath();
        QDir().mkpath(yearFolder);
        QFile::remove(database);
        DatabaseCreator::Options options;
        options.user = settings.databaseUser();
        DatabaseCreator::create(database, DatabaseCreator::defaultSchemaDir(), options);
        DatabaseCreator::runScript(database, DemoData::script(seed, scale), options);
        copyReferenceTables(parser.value(QStringLiteral("reference")),
                            settings.CaminhoDB(QStringLiteral("TD")));

        QSqlDatabase db = Connection::open(settings);
        out << "Instalação de demonstração criada.\n"
            << "  Arquivo de configuração: " << iniPath << "\n"
            << "  Base de dados (embarcada): " << database << "\n"
            << "  Pasta do exercício: " << yearFolder << "\n"
            << "  Tabelas do tribunal: " << settings.CaminhoDB(QStringLiteral("TD")) << "\n"
            << "Conteúdo da base de dados (tabelas com linhas):\n";
        const ResultSet tables = Sql::select(
            db, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) AS NOME FROM RDB$RELATIONS "
                               "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL "
                               "ORDER BY 1"));
        for (int i = 0; i < tables.size(); ++i) {
            const QString name = tables.text(i, QStringLiteral("NOME"));
            // Table names come from the database catalogue, never from input.
            const qint64 rows = Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM ") + name)
                                    .toLongLong();
            if (rows > 0)
                out << "  " << name.leftJustified(28, QLatin1Char(' ')) << rows << "\n";
        }
        const ResultSet entities = Sql::select(
            db, QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
        out << "Entidades:\n";
        for (int i = 0; i < entities.size(); ++i)
            out << "  " << entities.text(i, QStringLiteral("EMPRESA")) << " - "
                << entities.text(i, QStringLiteral("NOME")).trimmed() << "\n";
        Connection::close();
    } catch (const SicomError &e) {
        err << e.message() << "\n";
        if (!e.detail().isEmpty())
            err << "  " << e.detail() << "\n";
        return 3;
    }
    return 0;
}
