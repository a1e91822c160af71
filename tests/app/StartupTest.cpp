/*
 * Starts the main window against throwaway installations and checks what its startup checks decide
 * and what they say. The helper builds a context from an installation's settings file and program
 * folder, with an observer that records every message. It runs the window's startup checks once
 * and returns whether they let the program go on, together with the texts shown. The table-driven
 * test varies the database year, the schema number and the tool version file. The other tests
 * cover a version file in the program folder, version parsing, a failed connection and what a
 * passing start puts on screen.
 */
#include "Installation.h"

#include "app/AppContext.h"
#include "app/GroupBar.h"
#include "app/MainWindow.h"
#include "sicom/RecordingObserver.h"
#include "sicom/StartupChecks.h"

#include <gtest/gtest.h>

namespace {

// What one startup run yields: whether the checks let the window go on, and each message text the
// observer recorded, in the order they were shown.
struct Outcome
{
    bool proceeds = false;
    QStringList messages;
};

// Builds a fresh observer, context and window on each call, so messages from one run never carry
// into the next; the window is given an empty WindowRegistry.
Outcome start(const Installation &installation)
{
    RecordingObserver interaction;
    AppContext context(Settings(installation.iniPath()), installation.programDir(), interaction,
                       QStringLiteral("startup-test"));
    MainWindow window(context, WindowRegistry());
    Outcome outcome;
    outcome.proceeds = window.runStartupChecks();
    for (const auto &m : interaction.messages)
        outcome.messages << m.text;
    return outcome;
}

} // namespace

// The main window refuses databases of another year, an old schema and a missing or old
// auxiliary-tables tool, with the message of each, in this order.
TEST(StartupTest, YearSchemaAndToolRules)
{
    const QString toolMissing = QStringLiteral(
        "Arquivo \"ZARPEL8\" (KOVI - Auxiliares(Estrutor)) não foi encontrado.\r\rAtualize seu "
        "sistema.");
    // The schema message carries the number found in the database, so case 7349 expects the text
    // ending in "7349".
    auto schemaMessage = [](const char *number) {
        return QStringLiteral("Atualize e Execute o arquivo \"ESTRUTOR\" (Definição das "
                              "Tabelas(Estrutor)) do atual exercício (2015)\r\rVersão Atual: "
                              "\"%1\"")
            .arg(QLatin1String(number));
    };
    auto toolMessage = [](const char *number) {
        return QStringLiteral("Atualize e Execute o arquivo \"ZARPEL8\" (KOVI - "
                              "Auxiliares(Estrutor)) do atual exercício (2015)\r\rVersão Atual: "
                              "\"%1\"")
            .arg(QLatin1String(number));
    };
    // Each row fixes the database year, the schema number and an optional tool version text, then
    // the expected outcome; because exactly one message is expected, the rows named "before" show
    // that only the earlier failing rule is reported.
    const struct
    {
        const char *name;
        int year;
        int schema;
        const char *tool; // nullptr: no version file
        bool proceeds;
        QString message;
    } cases[] = {
        {"2016 refused", 2016, 7350, "8.0.0.157", false,
         QStringLiteral("Atenção! Execução permitida somente para bases de 2015! Exercício "
                        "Atual: 2016")},
        {"year before schema", 2016, 7000, nullptr, false,
         QStringLiteral("Atenção! Execução permitida somente para bases de 2015! Exercício "
                        "Atual: 2016")},
        {"7349 refused", 2015, 7349, "8.0.0.157", false, schemaMessage("7349")},
        {"schema before tool", 2015, 7349, nullptr, false, schemaMessage("7349")},
        {"7350 accepted", 2015, 7350, "8.0.0.157", true, QString()},
        {"tool build above", 2015, 7400, "8.0.0.200", true, QString()},
        {"8.0.0.156 refused", 2015, 7350, "8.0.0.156", false, toolMessage("800156")},
        {"8.0.1.0 read as 8010", 2015, 7350, "8.0.1.0", false, toolMessage("8010")},
        {"no version data", 2015, 7350, "", false, toolMessage("0")},
        {"tool missing", 2015, 7350, nullptr, false, toolMissing},
    };
    // Each case gets its own installation, so a version file written for one case never reaches
    // the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Installation installation(clientFixture(c.year, c.schema));
        // A null tool writes no version file at all, while "" writes an empty one; the two lead to
        // different messages.
        if (c.tool)
            installation.writeToolVersion(QLatin1String(c.tool));
        const Outcome outcome = start(installation);
        EXPECT_EQ(outcome.proceeds, c.proceeds);
        // An accepting case must show nothing; if it does show something, the joined messages are
        // printed with the failure.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(outcome.messages.isEmpty())
                << outcome.messages.join(QLatin1Char('\n')).toStdString();
        } else {
            // Comparing the whole list also proves that a refusal shows exactly one message.
            EXPECT_EQ(outcome.messages, QStringList{c.message});
        }
    }
}

// The version file is also looked for in the program's folder, without regard to the case of
// its name; a version text that is not four numbers reads as 0.
TEST(StartupTest, ToolVersionFileInTheProgramFolder)
{
    Installation installation(clientFixture());
    // Written by hand into the program folder with a trailing CR LF rather than through
    // writeToolVersion, so acceptance also shows that the line ending does not spoil the number.
    QFile file(installation.programDir() + QStringLiteral("/ZARPEL8.VERSION"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("8.0.0.157\r\n");
    file.close();
    EXPECT_TRUE(start(installation).proceeds);

    // By these expectations fewer parts still read as a number ("8.0" gives 8000), but a
    // non-numeric part or a fifth part gives 0.
    EXPECT_EQ(StartupChecks::versionNumber(QStringLiteral("8.0")), 8000);
    EXPECT_EQ(StartupChecks::versionNumber(QStringLiteral("8.0.x.1")), 0);
    EXPECT_EQ(StartupChecks::versionNumber(QStringLiteral("8.0.0.0.1")), 0);
}

// Without a connection one message is shown and the window stays open; a passing start shows
// the installation in the status bar and the year labels, with only "Cadastros" expanded.
TEST(StartupTest, ConnectionFailureAndInstallationShown)
{
    {
        RecordingObserver interaction;
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("KOVI.INI"));
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The database path points to a folder that does not exist under the temporary directory,
        // so connecting fails.
        file.write(
            ("[KOVI]\r\nAno=2015\r\nCaminho_Base_Dados=" + dir.path() + "/nada/\r\n").toUtf8());
        file.close();
        AppContext context{Settings(ini), dir.path(), interaction, QStringLiteral("nocon-test")};
        MainWindow window(context, WindowRegistry());
        // The checks still return true: a failed connection is reported, but it does not stop
        // startup.
        EXPECT_TRUE(window.runStartupChecks());
        ASSERT_EQ(interaction.messages.size(), 1);
        EXPECT_EQ(interaction.messages.first().text,
                  QStringLiteral("Não foi possível efetuar a conexão com a base de dados"));
        EXPECT_FALSE(context.isConnected());
    }
    Installation installation(clientFixture());
    installation.writeToolVersion(QStringLiteral("8.0.0.157"));
    RecordingObserver interaction;
    AppContext context(Settings(installation.iniPath()), installation.programDir(), interaction,
                       QStringLiteral("shown-test"));
    MainWindow window(context, WindowRegistry());
    ASSERT_TRUE(window.runStartupChecks());
    const QStringList status = window.statusTexts();
    // The status bar holds six texts; the first, fourth and fifth are checked exactly, and the
    // sixth only by its prefix.
    ASSERT_EQ(status.size(), 6);
    EXPECT_EQ(status.at(0), QStringLiteral("Tribunal de Contas do Estado do Mato Grosso Do Sul"));
    EXPECT_EQ(status.at(3), QStringLiteral("2015"));
    EXPECT_EQ(status.at(4), QStringLiteral("PREFEITURA MUNICIPAL DE EXEMPLO"));
    EXPECT_TRUE(status.at(5).startsWith(QStringLiteral("Vrs. ")));
    // Only the first year label is checked exactly; the last one only by its ending.
    EXPECT_EQ(window.yearTexts().first(), QStringLiteral("- 2015 "));
    EXPECT_TRUE(window.yearTexts().last().endsWith(QStringLiteral("- 2015 ")));
    EXPECT_TRUE(window.windowTitle().startsWith(
        QStringLiteral("KOVI 8.0 - MÓDULO TCE/MS (SICOM) - Atualizado dia ")));
    GroupBar *bar = window.groupBar();
    QStringList expanded;
    // Collects the titles of all expanded groups in order, so the comparison also fails if any
    // other group is open.
    for (int i = 0; i < bar->groupCount(); ++i)
        if (bar->isExpanded(i))
            expanded << bar->groupTitle(i);
    EXPECT_EQ(expanded, QStringList{QStringLiteral("Cadastros")});
}
