#pragma once

#include <QString>
#include <QStringList>

// Creates a year database from the schema scripts and runs SQL scripts on it, through the
// Firebird command-line tool (isql). Scripts are UTF-8 text in isql syntax (SET TERM allowed).
// Used by the installation command, the demo installation and the tests; generation and the
// registers never create databases.
class DatabaseCreator
{
public:
    struct Options
    {
        QString isql;              // empty: $SICOM_ISQL, else "isql-fb", else "isql"
        QString user = QStringLiteral("SYSDBA");
        QString password;          // passed through the environment, never on the command line
        int pageSize = 16384;
    };

    // $SICOM_SCHEMA_DIR when set, else the installed package's schema folder beside the
    // program, else the source tree's db/schema (InstalledFiles::schemaDir()).
    static QString defaultSchemaDir();
    // The .sql files of a schema folder, in the order they are applied (by file name).
    static QStringList schemaFiles(const QString &schemaDir);

    // Creates the database file `databasePath` (dialect 3, WIN1252) and applies every schema
    // script. Throws SicomError when the file exists, the tool is missing or a script fails.
    static void create(const QString &databasePath, const QString &schemaDir,
                       const Options &options);
    static void create(const QString &databasePath, const QString &schemaDir)
    {
        create(databasePath, schemaDir, Options{});
    }

    // Runs one script on an existing database; the script's own COMMIT statements apply, and a
    // final COMMIT is added. Throws SicomError with isql's message on the first failing statement.
    static void runScript(const QString &databasePath, const QString &script,
                          const Options &options);
    static void runScript(const QString &databasePath, const QString &script)
    {
        runScript(databasePath, script, Options{});
    }

    // Quotes a text as an SQL string literal ('' for each quote).
    static QString quoted(const QString &text);

private:
    static void runIsql(const QStringList &arguments, const QString &script,
                        const Options &options);
};
