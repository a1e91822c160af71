/*
 * Entry point of the command-line program. makeApplication looks at argv[1] and builds a
 * QGuiApplication for commands that paint, and a QCoreApplication for the rest. runProgram then
 * finds the command in a static table and passes it the arguments that follow its name. The same
 * table drives the usage listing and the short --help answer of commands that have no help of
 * their own. main installs the stop signals before anything else. After runProgram returns, main
 * either returns its status normally or flushes every stream and ends with _Exit when a connection
 * attempt was left waiting.
 */
#include "Version.h"
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "data/Connection.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// One row of the dispatch table. The table order is also the order in which the usage text lists
// the commands.
struct Command
{
    const char *name;
    const char *summary;
    // Receives the arguments after the command name, with the Qt-handled ones already removed, and
    // returns the process exit status.
    std::function<int(QStringList)> run;
    bool paints = false;  // writes PDF reports: needs Qt's GUI application (fonts)
    bool ownHelp = false; // answers --help with its own full help text
};

// A function-local static, built on the first call and shared by makeApplication, usage and
// runProgram.
const QList<Command> &commands()
{
    static const QList<Command> list{
        {"analisar", "análise de inconsistências de um mês antes da geração (analisar --help)",
         runAnalyse, false, true},
        {"envios", "lista e registra os meses enviados ao TCE (envios --help: opções)",
         runSubmissions, false, true},
        {"gerar", "gera os arquivos do SICOM-MS como a janela (gerar --help: opções)", runGenerate,
         false, true},
        {"info", "mostra a instalação (configuração, base de dados, pastas, entidades)", runInfo},
        {"instalar", "cria uma instalação nova ou a de demonstração (instalar --help)", runInstall,
         false, true},
        {"log", "mostra o log de erros da última geração (--pdf ARQUIVO: relatório)", runLog, true},
        {"saldos", "mostra a tabela de saldos da última geração mensal (saldos --help)", runBalance,
         false, true},
        {"validar", "confere os arquivos SICOM de um ZIP ou pasta com os layouts", runValidate},
    };
    return list;
}

// Command names are padded to ten columns so the summaries line up. The summaries are UTF-8
// literals because they contain accented text.
void usage(QTextStream &stream)
{
    stream << "Uso: sicom-ms-cli <comando> [opções]\n\n"
              "Comandos:\n";
    for (const Command &command : commands())
        stream << "  " << QString::fromLatin1(command.name).leftJustified(10) << " "
               << QString::fromUtf8(command.summary) << "\n";
    stream << "\nOpções comuns:\n"
              "  --ini ARQUIVO  arquivo de configuração KOVI.INI (ou a variável SICOM_INI)\n"
              "  --help         mostra esta ajuda\n"
              "  --version      mostra a versão do programa\n";
}

// A command that paints runs in a QGuiApplication, on the offscreen platform unless one is chosen
// (the program never shows a window and must work without a display); the others need only the
// core application.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    // argv[1] is read directly because the application, which would parse the arguments, does not
    // exist yet. In the table only "log" has paints set.
    const bool paints =
        argc > 1 &&
        std::any_of(commands().begin(), commands().end(), [argv](const Command &command) {
            return command.paints && qstrcmp(command.name, argv[1]) == 0;
        });
    if (!paints)
        return std::make_unique<QCoreApplication>(argc, argv);
    // The variable must be set before the QGuiApplication is constructed, because the platform
    // plugin is chosen during construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Forward declaration, so that main can come before the function that does the work.
int runProgram(int argc, char **argv);

} // namespace

// Command-line program of the module.
int main(int argc, char **argv)
{
    // Installed before the application object exists, so that a stop during any part of the run is
    // covered.
    Cli::installStopSignals();
    const int status = runProgram(argc, argv);
    if (Connection::abandonedAttempt()) {
        // A connection attempt is still waiting inside the client library: its shutdown would
        // wait too. The output is complete; the program ends here.
        Cli::out().flush();
        Cli::err().flush();
        // Flushes every C stdio stream by hand, because _Exit skips the flushing that a normal
        // exit would do.
        std::fflush(nullptr);
        // _Exit runs no atexit handlers and no static destructors, so nothing is left that could
        // wait on the pending connection.
        std::_Exit(status);
    }
    return status;
}

namespace {

int runProgram(int argc, char **argv)
{
    // The application lives until runProgram returns, which covers the whole command run. argc is
    // passed by reference because Qt's constructors take it that way.
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sicom-ms-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SICOM_VERSION));
    // arguments() comes from the application after Qt has dealt with its own options; mid(1) drops
    // the program name.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        usage(Cli::err());
        return Cli::UsageError;
    }
    const QString name = args.takeFirst();
    // These flags count only in the first position. After a command name they belong to that
    // command.
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        usage(Cli::out());
        return Cli::Success;
    }
    if (name == QLatin1String("--version")) {
        Cli::out() << "sicom-ms-cli " << SICOM_VERSION << "\n";
        return Cli::Success;
    }
    for (const Command &command : commands()) {
        if (name == QLatin1String(command.name)) {
            // For a command without its own help, a --help anywhere among its arguments prints
            // just the one-line summary. Commands that have their own help receive --help
            // unchanged.
            if (!command.ownHelp && args.contains(QStringLiteral("--help"))) {
                Cli::out() << "sicom-ms-cli " << command.name << ": "
                           << QString::fromUtf8(command.summary) << "\n";
                return Cli::Success;
            }
            return command.run(args);
        }
    }
    // An unknown name is echoed back and followed by the full listing on the error output.
    Cli::err() << "Comando desconhecido: " << name << "\n\n";
    usage(Cli::err());
    return Cli::UsageError;
}

} // namespace
