/*
 * Prints the balance table that a monthly generation writes into its output folder, or that is
 * named directly, with every row or only the divergent ones. The file is loaded twice, once in
 * full and once with only divergent rows. The divergent list always decides the exit status,
 * whichever list is printed: 1 when it has rows, 0 otherwise. A missing file or a SicomError from
 * loading gives 3, and bad options give 64.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include "common/SicomError.h"
#include "sicom/BalanceTable.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Printed for --help and after every usage problem.
const char *const Usage =
    "Uso: sicom-ms-cli saldos --saida PASTA [--divergentes]\n"
    "     sicom-ms-cli saldos --arquivo FONTES_RECURSOS.XML [--divergentes]\n"
    "\n"
    "Mostra a tabela de saldos por conta corrente e fonte de recurso da última geração mensal\n"
    "feita com todos os arquivos marcados (FONTES_RECURSOS.XML da pasta de saída).\n"
    "\n"
    "  --saida PASTA       a pasta de saída informada na geração (a mesma de gerar --saida)\n"
    "  --arquivo ARQUIVO   o arquivo da tabela, em vez da pasta\n"
    "  --divergentes       só as linhas com divergência (ERRO)\n"
    "\n"
    "Saída: 0 sem divergências, 1 quando a tabela tem linhas com divergência, 3 quando o\n"
    "arquivo não existe ou não pode ser lido, 64 para opções inválidas.\n";

} // namespace

// "saldos": the balance table of the last monthly run, every row or only the divergent ones.
int runBalance(QStringList args)
{
    if (Cli::takeFlag(args, QStringLiteral("help"))) {
        Cli::out() << Usage;
        return Cli::Success;
    }
    const QString saida = Cli::takeOption(args, QStringLiteral("saida"));
    const QString arquivo = Cli::takeOption(args, QStringLiteral("arquivo"));
    const bool onlyDivergent = Cli::takeFlag(args, QStringLiteral("divergentes"));
    // --ini is accepted and thrown away so a command line that carries it still passes the
    // leftover check.
    Cli::takeOption(args, QStringLiteral("ini")); // the table is a file of the output folder
    // isNull() being equal on both sides means neither option or both were given; exactly one is
    // required.
    if (!args.isEmpty() || saida.isNull() == arquivo.isNull()) {
        if (!args.isEmpty())
            Cli::err() << "Opção desconhecida ou sem valor: " << args.first() << "\n";
        else
            Cli::err() << "Informe a pasta de saída (--saida PASTA) ou o arquivo (--arquivo).\n";
        Cli::err() << Usage;
        return Cli::UsageError;
    }
    // With --saida, the file name is the table's own name inside that folder, e.g. "/out" becomes
    // "/out/" plus BalanceTable::fileName().
    const QString path =
        arquivo.isNull() ? QDir(saida).filePath(BalanceTable::fileName()) : arquivo;
    // Tested before loading so a missing file gets its own message and exit 3.
    if (!QFileInfo(path).isFile()) {
        Cli::err() << "A tabela de saldos \"" << QDir::toNativeSeparators(path)
                   << "\" não foi encontrada. Ela é gravada pela geração do SUBANEXO II com "
                      "todos os arquivos marcados.\n";
        return Cli::EnvironmentFailure;
    }
    try {
        // The second argument picks divergent rows only. Both lists are loaded because the
        // divergent one decides the exit status even when every row is shown.
        const QList<DataPacketRow> all = BalanceTable::load(path, false);
        const QList<DataPacketRow> divergent = BalanceTable::load(path, true);
        const QList<DataPacketRow> &shown = onlyDivergent ? divergent : all;
        // The header, with the file's modification time, goes to the error output, so standard
        // output holds only the table or the "empty" line.
        Cli::err() << "Tabela de saldos: " << QDir::toNativeSeparators(path) << " ("
                   << QFileInfo(path).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"))
                   << ")\n";
        if (shown.isEmpty())
            Cli::out() << (onlyDivergent ? "Nenhuma linha com divergência.\n"
                                         : "A tabela de saldos está vazia.\n");
        else
            Cli::out() << BalanceTable::textTable(shown);
        // With --divergentes or without it, any divergent row gives exit 1 after the table is
        // printed.
        if (!divergent.isEmpty()) {
            Cli::err() << "Saldo dos Arquivos Gerados com divergencias! (" << divergent.size()
                       << (divergent.size() == 1 ? " linha)\n" : " linhas)\n");
            return Cli::FilesWithErrors;
        }
        return Cli::Success;
    } catch (const SicomError &e) {
        Cli::err() << e.message() << "\n";
        if (!e.detail().isEmpty())
            Cli::err() << "  " << e.detail() << "\n";
        return Cli::EnvironmentFailure;
    }
}
