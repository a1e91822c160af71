// sicom-demo: builds the demo installation of the module: the settings file, the year folder with
// the embedded 2015 database filled with a coherent municipality, and the shared-tables folder
// with the court's reference tables. Prints where everything is and what the database holds.

#include "DemoDataInstallation.h"

#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/Settings.h"
#include "data/Sql.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Parses the options, builds the installation with DemoDataInstallation::install, then opens the
// new database through its settings file and prints the paths, each user table that holds rows
// with its row count, and the entities. It returns 0 on success, 64 when the seed or scale does
// not parse or the scale is below 1, and 3 when a SicomError is thrown.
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
    // The fourth field of each option is its default, so running with no --dir builds the
    // installation under demo/KOVI_8.
    parser.addOption({QStringLiteral("dir"), QStringLiteral("Pasta da instalação (padrão: demo)."),
                      QStringLiteral("pasta"), QStringLiteral("demo")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Semente dos dados (padrão: 2015)."),
                      QStringLiteral("n"), QStringLiteral("2015")});
    parser.addOption({QStringLiteral("scale"),
                      QStringLiteral("Fator de escala de programas, ações e fichas (padrão: 1)."),
                      QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("reference"),
                      QStringLiteral("Pasta das tabelas de referência do tribunal."),
                      QStringLiteral("pasta"), QStringLiteral(SICOM_REFERENCE_DIR)});
    parser.process(app);

    bool okSeed = false, okScale = false;
    const quint64 seed = parser.value(QStringLiteral("seed")).toULongLong(&okSeed);
    const int scale = parser.value(QStringLiteral("scale")).toInt(&okScale);
    // For example, "--scale abc" leaves okScale false, and "--scale 0" parses but fails scale < 1.
    // Both return 64 before anything is written to disk.
    if (!okSeed || !okScale || scale < 1) {
        err << "Semente e fator de escala devem ser números inteiros positivos.\n";
        return 64;
    }

    try {
        // install replaces any installation already in the folder, so running the program twice
        // with the same seed gives the same database again.
        const DemoDataInstallation::Paths paths =
            DemoDataInstallation::install(parser.value(QStringLiteral("dir")), seed, scale,
                                          parser.value(QStringLiteral("reference")));
        // The database is opened the way the module opens it: through the settings file.
        QSqlDatabase db = Connection::open(Settings(paths.iniPath));
        out << "Instalação de demonstração criada.\n"
            << "  Arquivo de configuração: " << paths.iniPath << "\n"
            << "  Base de dados (embarcada): " << paths.databasePath << "\n"
            << "  Pasta do exercício: " << paths.yearFolder << "\n"
            << "  Tabelas do tribunal: " << paths.sharedTablesFolder << "\n"
            << "Conteúdo da base de dados (tabelas com linhas):\n";
        // RDB$SYSTEM_FLAG keeps out Firebird's own tables, and a null RDB$VIEW_BLR keeps out
        // views. TRIM strips the blank padding of the CHAR name column so that it can be appended
        // to the COUNT query.
        const ResultSet tables = Sql::select(
            db, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) AS NOME FROM RDB$RELATIONS "
                               "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL "
                               "ORDER BY 1"));
        for (int i = 0; i < tables.size(); ++i) {
            const QString name = tables.text(i, QStringLiteral("NOME"));
            // Table names come from the database catalogue, never from input.
            const qint64 rows = Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM ") + name)
                                    .toLongLong();
            // Empty tables are skipped, so the listing shows only what the script filled.
            if (rows > 0)
                out << "  " << name.leftJustified(28, QLatin1Char(' ')) << rows << "\n";
        }
        const ResultSet entities = Sql::select(
            db, QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
        // Entity names are trimmed because the stored NOME may carry trailing blanks.
        out << "Entidades:\n";
        for (int i = 0; i < entities.size(); ++i)
            out << "  " << entities.text(i, QStringLiteral("EMPRESA")) << " - "
                << entities.text(i, QStringLiteral("NOME")).trimmed() << "\n";
        db = QSqlDatabase(); // the last handle goes before the connection is closed
        Connection::close();
    } catch (const SicomError &e) {
        err << e.message() << "\n";
        // The optional detail, such as a file's error string, goes on its own indented line under
        // the message.
        if (!e.detail().isEmpty())
            err << "  " << e.detail() << "\n";
        return 3;
    }
    return 0;
}
