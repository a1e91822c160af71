#include "Version.h"

#include <QCoreApplication>
#include <QTextStream>

// Command-line program of the module. Exit codes: 0 success, 64 usage error.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sicom-ms-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SICOM_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help")
        || args.first() == QLatin1String("-h")) {
        out << "Uso: sicom-ms-cli <comando> [opções]\n"
               "  --version   mostra a versão do programa\n"
               "  --help      mostra esta ajuda\n";
        return args.isEmpty() ? 64 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        out << "sicom-ms-cli " << SICOM_VERSION << "\n";
        return 0;
    }
    err << "Comando desconhecido: " << args.first() << "\n";
    return 64;
}
