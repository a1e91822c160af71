#include "cli/Commands.h"

#include "cli/CliCommon.h"
#include "common/SicomError.h"
#include "sicom/SicomFileValidator.h"

namespace {

int usageError(const QString &problem)
{
    Cli::err() << problem << "\n"
               << "Uso: sicom-ms-cli validar CAMINHO\n"
                  "  CAMINHO: arquivo ZIP da prestação, pasta com os arquivos .TXT gerados "
                  "(e os ZIP nela) ou um arquivo .TXT\n";
    return Cli::UsageError;
}

} // namespace

// "validar": checks the SICOM files of an archive or folder against the layouts of the file
// routines. One line per problem on the output ("ARQUIVO: linha N: problema"), a summary on the
// error output; 0 when every file is sound, 1 when a problem was found, 3 when the path cannot
// be read, 64 on a usage error.
int runValidate(QStringList args)
{
    // The common option is accepted; validation needs no database.
    Cli::takeOption(args, QStringLiteral("ini"));
    for (const QString &arg : args)
        if (arg.startsWith(QStringLiteral("--")))
            return usageError(QStringLiteral("Opção desconhecida: ") + arg);
    if (args.size() != 1)
        return usageError(args.isEmpty() ? QStringLiteral("Informe o caminho a validar.")
                                         : QStringLiteral("Informe um único caminho."));

    SicomFileValidator validator;
    QStringList problems;
    try {
        problems = validator.checkPath(args.first());
    } catch (const SicomError &e) {
        Cli::err() << e.message() << "\n";
        if (!e.detail().isEmpty())
            Cli::err() << "  " << e.detail() << "\n";
        return Cli::EnvironmentFailure;
    }
    for (const QString &problem : problems)
        Cli::out() << problem << "\n";
    Cli::out().flush();

    const int files = validator.filesChecked();
    const QString checked =
        QString::number(files) + (files == 1 ? QStringLiteral(" arquivo verificado")
                                             : QStringLiteral(" arquivos verificados"));
    if (problems.isEmpty()) {
        Cli::err() << checked << ": nenhum problema encontrado.\n";
        return Cli::Success;
    }
    Cli::err() << checked << ": " << problems.size()
               << (problems.size() == 1 ? " problema encontrado.\n" : " problemas encontrados.\n");
    return Cli::FilesWithErrors;
}
