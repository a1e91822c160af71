/*
 * Runs the analyser that precedes a monthly generation, for one entity and month, with no window.
 * runAnalyse takes every known option out of the argument list, reports anything left over or any
 * bad value as a usage error (64), and opens the connection. analyse() then refuses a database the
 * start-up checks reject, or an entity missing from TABEMPRESA, before calling the analyser. The
 * analyser's report goes to the error output and any finding gives exit 2. A SicomError from
 * opening or querying the database gives exit 3.
 */
#include "cli/Commands.h"

#include "cli/CliCommon.h"
#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/Settings.h"
#include "data/Sql.h"
#include "sicom/Analyser.h"
#include "sicom/AnalyserMessages.h"
#include "sicom/StartupChecks.h"

#include <QRegularExpression>

namespace {

// The text goes to whatever stream the caller passes: standard output for --help, the error output
// after a usage error.
void help(QTextStream &stream)
{
    stream << "Uso: sicom-ms-cli analisar --entidade N --mes MM [opções] [--ini ARQUIVO]\n\n"
              "Executa sozinha a Análise de Inconsistências que antecede a geração mensal\n"
              "(SUBANEXO II) para a entidade e o mês do exercício da base de dados. O relatório\n"
              "sai na saída de erros, como na geração; unidades de medida sem código do TCE\n"
              "recebem o código que a descrição ou a sigla indicar.\n\n"
              "Opções:\n"
              "  --entidade N              código da entidade (TABEMPRESA)\n"
              "  --mes MM                  mês de referência (1 a 12)\n"
              "  --sem-validar-fornecedor  não validar os fornecedores no contrato\n"
              "  --sem-validar-cnpj-cpf    não validar CNPJ/CPF dos fornecedores\n"
              "  --ini ARQUIVO             arquivo de configuração KOVI.INI (ou SICOM_INI)\n"
              "  --help                    mostra esta ajuda\n\n"
              "Saída: 0 nenhuma inconsistência; 2 inconsistências encontradas (a geração\n"
              "pararia) ou base/entidade recusada; 3 falha do ambiente (configuração, base de\n"
              "dados); 64 uso incorreto.\n";
}

// Prints the problem, a blank line and the whole help on the error output, then flushes, because
// the program ends right after this returns.
int usageError(const QString &message)
{
    Cli::err() << message << "\n\n";
    help(Cli::err());
    Cli::err().flush();
    return Cli::UsageError;
}

// The checks run in this order so nothing is analysed on a refused database or an unknown entity.
// All three refusals and the findings return 2; only an empty report returns 0.
int analyse(const QSqlDatabase &db, qint64 empresa, int month, const Analyser::Options &options)
{
    if (const auto refused = StartupChecks::checkDatabase(db)) {
        Cli::err() << *refused << "\n";
        return Cli::StoppedBeforeFiles;
    }
    if (Sql::select(db, QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = ?"),
                    {empresa})
            .isEmpty()) {
        Cli::err() << QStringLiteral("Entidade %1 não encontrada.").arg(empresa) << "\n";
        return Cli::StoppedBeforeFiles;
    }
    // The options carry the two --sem-validar flags, already negated by runAnalyse.
    const Analyser::Report report = Analyser::ANALISAR(db, empresa, month, options);
    // With no finding, the one line goes to standard output; a report goes to the error output
    // instead.
    if (!report.found()) {
        Cli::out() << AnalyserMsg::nothingFound() << "\n";
        return Cli::Success;
    }
    Cli::err() << AnalyserMsg::windowTitle() << ":\n" << report.text();
    return Cli::StoppedBeforeFiles;
}

} // namespace

// "analisar": the pre-generation analyser of a month on its own.
int runAnalyse(QStringList args)
{
    // Help is tested before any other option, so --help wins even next to bad options. takeFlag
    // puts "--" in front, so the short form matched here is "--h".
    if (Cli::takeFlag(args, QStringLiteral("help")) || Cli::takeFlag(args, QStringLiteral("h"))) {
        help(Cli::out());
        return Cli::Success;
    }
    // --ini is taken out here, before the leftover check, so it is never reported as unknown.
    const Settings settings = Cli::settingsFrom(args);
    const QString entityText = Cli::takeOption(args, QStringLiteral("entidade"));
    const QString monthText = Cli::takeOption(args, QStringLiteral("mes"));
    Analyser::Options options;
    options.validarFornecedorContrato =
        !Cli::takeFlag(args, QStringLiteral("sem-validar-fornecedor"));
    options.validarCnpjCpf = !Cli::takeFlag(args, QStringLiteral("sem-validar-cnpj-cpf"));
    // Every known option has been removed by now. An option left without its value, such as a
    // trailing "--mes", is still in args and ends up here.
    if (!args.isEmpty())
        return usageError(QStringLiteral("Opção desconhecida: ") + args.first());
    // A null text means the option was absent. "--entidade=" gives an empty text instead, which
    // fails the conversion below.
    if (entityText.isNull())
        return usageError(QStringLiteral("Informe a entidade: --entidade N."));
    bool ok = false;
    // " 12 " gives 12; "0", "-3" and "abc" are refused.
    const qint64 empresa = entityText.trimmed().toLongLong(&ok);
    if (!ok || empresa <= 0)
        return usageError(QStringLiteral("Código de entidade inválido: ") + entityText);
    if (monthText.isNull())
        return usageError(QStringLiteral("Informe o mês de referência: --mes MM."));
    // One or two digits only: "07" gives 7, while "+5", "5.0" and "123" give 0. "00" also gives 0,
    // so all of these fail the range check.
    static const QRegularExpression twoDigits(QStringLiteral("^\\d{1,2}$"));
    const int month =
        twoDigits.match(monthText.trimmed()).hasMatch() ? monthText.trimmed().toInt() : 0;
    if (month < 1 || month > 12)
        return usageError(QStringLiteral("Mês de referência inválido (1 a 12): ") + monthText);

    int status = Cli::Success;
    try {
        // The connection is closed once its handle is out of scope.
        status = [&] {
            const QSqlDatabase db = Connection::open(settings);
            return analyse(db, empresa, month, options);
        }();
        // Closed on both paths, here and in the SicomError handler.
        Connection::close();
    } catch (const SicomError &e) {
        Connection::close();
        Cli::err() << e.message() << "\n";
        if (!e.detail().isEmpty())
            Cli::err() << "  " << e.detail() << "\n";
        Cli::err().flush();
        return Cli::EnvironmentFailure;
    }
    // Both streams are buffered statics, so they are flushed before the status is returned.
    Cli::out().flush();
    Cli::err().flush();
    return status;
}
