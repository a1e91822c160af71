#include "Version.h"
#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include <QCoreApplication>

#include <functional>

namespace {

struct Command
{
    const char *name;
    const char *summary;
    std::function<int(QStringList)> run;
};

const QList<Command> &commands()
{
    static const QList<Command> list{
        {"info", "mostra a instalação (configuração, base de dados, pastas, entidades)", runInfo},
    };
    return list;
}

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

} // namespace

// Command-line program of the module.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sicom-ms-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SICOM_VERSION));
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        usage(Cli::err());
        return Cli::UsageError;
    }
    const QString name = args.takeFirst();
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
            if (args.contains(QStringLiteral("--help"))) {
                Cli::out() << "sicom-ms-cli " << command.name << ": "
                           << QString::fromUtf8(command.summary) << "\n";
                return Cli::Success;
            }
            return command.run(args);
        }
    }
    Cli::err() << "Comando desconhecido: " << name << "\n\n";
    usage(Cli::err());
    return Cli::UsageError;
}
