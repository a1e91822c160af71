/*
 * Builds Firebird databases and runs SQL against them by writing a script to a temporary file and
 * running the isql command-line tool on it. create and runScript both end in runIsql. create puts
 * CREATE DATABASE in front and joins every schema file, with a COMMIT after each. runScript
 * targets an existing database and appends one COMMIT. isqlProgram picks the executable on each
 * run, and every failure shown here surfaces as SicomError.
 */
#include "data/DatabaseCreator.h"

#include "common/SicomError.h"
#include "data/InstalledFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Tries the explicit option, then the SICOM_ISQL variable, then isql-fb and isql as found on the
// PATH. The first non-empty choice wins without checking that it runs.
QString isqlProgram(const DatabaseCreator::Options &options)
{
    if (!options.isql.isEmpty())
        return options.isql;
    const QString fromEnv = qEnvironmentVariable("SICOM_ISQL");
    if (!fromEnv.isEmpty())
        return fromEnv;
    for (const char *name : {"isql-fb", "isql"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    throw SicomError(QStringLiteral("O utilitário isql do Firebird não foi encontrado."),
                     QStringLiteral("instale firebird3.0-utils ou defina SICOM_ISQL"));
}

} // namespace

QString DatabaseCreator::defaultSchemaDir()
{
    return InstalledFiles::schemaDir();
}

QStringList DatabaseCreator::schemaFiles(const QString &schemaDir)
{
    QDir dir(schemaDir);
    QStringList files;
    // Only regular files ending in .sql are kept, sorted by name, so 01_tables.sql runs before
    // 02_views.sql. A missing folder gives an empty list, which create rejects.
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        files << dir.filePath(name);
    return files;
}

QString DatabaseCreator::quoted(const QString &text)
{
    QString escaped = text;
    // Doubles each single quote, so O'Brien becomes 'O''Brien'.
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

void DatabaseCreator::create(const QString &databasePath, const QString &schemaDir,
                             const Options &options)
{
    // An existing file is refused, so the cleanup below can only ever delete a file this call
    // created.
    if (QFileInfo::exists(databasePath))
        throw SicomError(QStringLiteral("A base de dados já existe: %1").arg(databasePath));
    const QStringList files = schemaFiles(schemaDir);
    if (files.isEmpty())
        throw SicomError(
            QStringLiteral("Nenhum script de estrutura encontrado em %1").arg(schemaDir));

    // The script itself creates the database, so runIsql gets no database argument. The path is
    // quoted because it may hold spaces or quotes.
    QString script = QStringLiteral("SET SQL DIALECT 3;\nCREATE DATABASE %1 PAGE_SIZE %2 "
                                    "DEFAULT CHARACTER SET WIN1252;\n")
                         .arg(quoted(databasePath))
                         .arg(options.pageSize);
    for (const QString &file : files) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            throw SicomError(QStringLiteral("Não foi possível ler o script %1").arg(file),
                             in.errorString());
        // The file-name comment marks where each schema script starts inside the combined script.
        // The COMMIT after each one makes its definitions visible to the next script.
        script += QStringLiteral("\n-- %1\n").arg(QFileInfo(file).fileName());
        script += QString::fromUtf8(in.readAll());
        script += QStringLiteral("\nCOMMIT;\n");
    }
    // Any exception is rethrown unchanged after the partly built file is removed.
    try {
        runIsql({}, script, options);
    } catch (...) {
        QFile::remove(databasePath); // never leave a half-built database behind
        throw;
    }
}

void DatabaseCreator::runScript(const QString &databasePath, const QString &script,
                                const Options &options)
{
    // A path containing a colon, such as a host:path name, skips the local existence check and is
    // left to isql.
    if (!QFileInfo::exists(databasePath) && !databasePath.contains(QLatin1Char(':')))
        throw SicomError(QStringLiteral("A base de dados não existe: %1").arg(databasePath));
    runIsql({databasePath}, script + QStringLiteral("\nCOMMIT;\n"), options);
}

void DatabaseCreator::runIsql(const QStringList &arguments, const QString &script,
                              const Options &options)
{
    // The script goes to a file rather than to stdin. QTemporaryFile deletes it when it leaves
    // scope at the end of this call.
    QTemporaryFile scriptFile(QDir::tempPath() + QStringLiteral("/sicom-XXXXXX.sql"));
    if (!scriptFile.open())
        throw SicomError(QStringLiteral("Não foi possível criar um arquivo temporário."),
                         scriptFile.errorString());
    scriptFile.write(script.toUtf8());
    // Flushed so that isql, which reads the file by name while it is still open here, sees the
    // whole script.
    scriptFile.flush();

    QProcess isql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An empty password leaves any ISC_PASSWORD already in the environment in place.
    env.insert(QStringLiteral("ISC_USER"), options.user);
    if (!options.password.isEmpty())
        env.insert(QStringLiteral("ISC_PASSWORD"), options.password);
    isql.setProcessEnvironment(env);
    isql.setProcessChannelMode(QProcess::SeparateChannels);
    // -b makes isql stop at the first failing statement, and -ch UTF8 matches the UTF-8 bytes
    // written above. The arguments go before -i: none for create, the database path for runScript.
    const QStringList args = QStringList{QStringLiteral("-q"), QStringLiteral("-b"),
                                         QStringLiteral("-ch"), QStringLiteral("UTF8")}
                             + arguments
                             + QStringList{QStringLiteral("-i"), scriptFile.fileName()};
    const QString program = isqlProgram(options);
    isql.start(program, args);
    if (!isql.waitForStarted())
        throw SicomError(QStringLiteral("Não foi possível executar o isql do Firebird."),
                         program + QStringLiteral(": ") + isql.errorString());
    // Waits with no timeout, so an isql that hangs blocks the caller.
    isql.waitForFinished(-1);
    const QString errors = QString::fromUtf8(isql.readAllStandardError()).trimmed();
    // Any text on standard error counts as failure even when the exit code is 0. Without such text
    // the exit code is reported instead.
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0 || !errors.isEmpty())
        throw SicomError(QStringLiteral("Falha ao executar o script na base de dados."),
                         errors.isEmpty() ? QStringLiteral("isql terminou com código %1")
                                                .arg(isql.exitCode())
                                          : errors);
}
