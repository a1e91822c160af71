/*
 * Implements the "envios" command, which lists the months an entity has recorded as sent and can
 * record one more month first. runSubmissions checks every option before any database work. It
 * then opens one connection and passes it to recordAndList, which checks the installation and the
 * entity, records the month if asked, and hands over to printList. Refusals come back as an
 * ordinary exit status. A SicomError from the database layer is caught in runSubmissions and
 * becomes EnvironmentFailure. On both paths Connection::close runs only after the database handle
 * has gone out of scope.
 */
#include "cli/Commands.h"

#include "cli/CliCommon.h"
#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/Settings.h"
#include "registers/SubmissionMessages.h"
#include "registers/SubmissionRegister.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// Writes the full help to whichever stream it is given: the standard output for --help, and the
// error output after a usage error.
void help(QTextStream &stream)
{
    stream << "Uso: sicom-ms-cli envios --entidade N [--registrar MM --data DD/MM/AAAA] "
              "[--ini ARQUIVO]\n\n"
              "Lista os meses da entidade registrados como enviados ao TCE (todos os anos) e,\n"
              "com --registrar, registra o envio de um mês do exercício da base de dados.\n"
              "O mês registrado libera a geração do mês seguinte.\n\n"
              "Opções:\n"
              "  --entidade N      código da entidade (TABEMPRESA)\n"
              "  --registrar MM    mês enviado (1 a 12) a registrar\n"
              "  --data DATA       data do envio ao TCE (DD/MM/AAAA), junto com --registrar\n"
              "  --ini ARQUIVO     arquivo de configuração KOVI.INI (ou a variável SICOM_INI)\n"
              "  --help            mostra esta ajuda\n\n"
              "Saída: 0 sucesso; 2 recusado (entidade inexistente, mês já registrado, UF não\n"
              "registrada); 3 falha do ambiente (configuração, base de dados); 64 uso "
              "incorreto.\n";
}

// Writes the problem, a blank line and the whole help text to the error output, so a wrong call
// always shows the correct form.
int usageError(const QString &message)
{
    Cli::err() << message << "\n\n";
    help(Cli::err());
    return Cli::UsageError;
}

// The message goes to the error output. StoppedBeforeFiles is the exit the help text describes as
// a refusal, which keeps a refusal apart from a database failure or a usage error.
int refused(const QString &message)
{
    Cli::err() << message << "\n";
    return Cli::StoppedBeforeFiles;
}

// The heading pads the entity code to four digits (7 becomes "0007"). There is one line per stored
// submission, in the order SubmissionRegister::list gives them, and a count line closes the
// listing even when there are no rows.
void printList(const QSqlDatabase &db, const SubmissionRegister::Client &client, qint64 empresa,
               const QString &nome)
{
    QTextStream &out = Cli::out();
    const QList<Submission> rows = SubmissionRegister::list(db, client.uf, empresa);
    out << "Envios ao TCE da entidade "
        << QStringLiteral("%1").arg(empresa, 4, 10, QLatin1Char('0')) << " - " << nome << " (UF "
        << client.uf << ")\n";
    // The month is padded to two digits (3 becomes "03"). The version part, with its leading
    // spaces, appears only when the stored version is not empty.
    for (const Submission &s : rows)
        out << QStringLiteral("  %1/%2  enviado em %3%4\n")
                   .arg(s.mes, 2, 10, QLatin1Char('0'))
                   .arg(s.ano)
                   .arg(s.dtEnvio.toString(QStringLiteral("dd/MM/yyyy")))
                   .arg(s.versao.isEmpty() ? QString() : QStringLiteral("  versão ") + s.versao);
    // rows.size() is a qsizetype, so it is narrowed to the int the message function takes.
    out << SubmissionMessages::registrosEncontrados(int(rows.size())) << "\n";
}

// Refusals return StoppedBeforeFiles; database failures throw SicomError.
int recordAndList(const QSqlDatabase &db, qint64 empresa, bool recording, int month,
                  const QDate &date)
{
    // The client row supplies the UF and the exercise year that scope every later query. Without a
    // UF nothing can be looked up, so the command refuses before it touches the entity.
    const std::optional<SubmissionRegister::Client> client = SubmissionRegister::client(db);
    if (!client || client->uf.isEmpty())
        return refused(SubmissionMessages::kUfNaoRegistrada);
    // An entity counts as existing if it has a name, or if it appears in the entity list even when
    // its name is empty.
    const QString nome = SubmissionRegister::entityName(db, empresa);
    bool exists = !nome.isEmpty();
    for (const SubmissionRegister::EntityEntry &e : SubmissionRegister::entities(db))
        exists = exists || e.empresa == empresa;
    if (!exists)
        return refused(SubmissionMessages::kEntidadeNaoEncontrada.arg(empresa));
    // The duplicate check uses the client's UF and year together with the entity and month. The
    // refusal quotes the date of the earlier record, so the user can see when that month was sent.
    if (recording) {
        if (const std::optional<Submission> already =
                SubmissionRegister::find(db, client->uf, empresa, client->ano, month))
            return refused(SubmissionMessages::envioJaRegistrado(month, client->ano) +
                           QStringLiteral(" (enviado em %1)")
                               .arg(already->dtEnvio.toString(QStringLiteral("dd/MM/yyyy"))));
        // The confirmation prints the month, year and date of the stored row that record returns,
        // not the arguments that were passed in.
        const Submission stored = SubmissionRegister::record(db, empresa, month, date);
        Cli::out() << QStringLiteral("Registrado o envio de %1/%2 em %3.\n")
                          .arg(stored.mes, 2, 10, QLatin1Char('0'))
                          .arg(stored.ano)
                          .arg(stored.dtEnvio.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // The listing comes after the record, so a month just recorded already shows in it.
    printList(db, *client, empresa, nome);
    return Cli::Success;
}

} // namespace

// "envios": the months of an entity recorded as delivered to the court, and the record of one
// more (for offices that script their month).
int runSubmissions(QStringList args)
{
    // The help flags are taken before any other option, so --help answers even when other
    // arguments are wrong.
    if (Cli::takeFlag(args, QStringLiteral("help")) || Cli::takeFlag(args, QStringLiteral("h"))) {
        help(Cli::out());
        return Cli::Success;
    }
    const Settings settings = Cli::settingsFrom(args);
    const QString entityText = Cli::takeOption(args, QStringLiteral("entidade"));
    const QString monthText = Cli::takeOption(args, QStringLiteral("registrar"));
    const QString dateText = Cli::takeOption(args, QStringLiteral("data"));
    // Whatever remains after the known options are taken counts as unknown, and the first such
    // argument is named in the error.
    if (!args.isEmpty())
        return usageError(QStringLiteral("Opção desconhecida: ") + args.first());
    bool ok = false;
    // A null text means --entidade was not given at all, and it gets its own message. An empty or
    // non-numeric value, zero or a negative code fails the next test instead (for example "abc"
    // leaves ok false).
    const qint64 empresa = entityText.trimmed().toLongLong(&ok);
    if (entityText.isNull())
        return usageError(QStringLiteral("Informe a entidade: --entidade N."));
    if (!ok || empresa <= 0)
        return usageError(QStringLiteral("Código de entidade inválido: ") + entityText);
    // Either option alone turns recording on, so a lone --data or --registrar is reported as
    // missing its partner rather than being silently ignored.
    const bool recording = !monthText.isNull() || !dateText.isNull();
    int month = 0;
    QDate date;
    if (recording) {
        if (monthText.isNull() || dateText.isNull())
            return usageError(QStringLiteral("--registrar e --data devem ser informados juntos."));
        static const QRegularExpression twoDigits(QStringLiteral("^\\d{1,2}$"));
        // The pattern accepts only one or two digits after trimming. "3" and "03" give 3; "003"
        // and "3a" give 0, and so does "13" once it fails the range check.
        month = twoDigits.match(monthText.trimmed()).hasMatch() ? monthText.trimmed().toInt() : 0;
        if (month < 1 || month > 12)
            return usageError(SubmissionMessages::kMesInvalido + QStringLiteral(": ") + monthText);
        // Text that does not fit dd/MM/yyyy, or that names a day the calendar lacks, gives an
        // invalid QDate and is refused as a usage error.
        date = QDate::fromString(dateText.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!date.isValid())
            return usageError(QStringLiteral("Data de envio inválida (use DD/MM/AAAA): ") +
                              dateText);
    }

    int status = Cli::Success;
    try {
        // The connection is closed once its handle is out of scope.
        status = [&] {
            const QSqlDatabase db = Connection::open(settings);
            return recordAndList(db, empresa, recording, month, date);
        }();
        Connection::close();
    } catch (const SicomError &e) {
        // The connection is closed on the failure path as well, before the message and its detail
        // are written.
        Connection::close();
        Cli::err() << e.message() << "\n";
        if (!e.detail().isEmpty())
            Cli::err() << "  " << e.detail() << "\n";
        return Cli::EnvironmentFailure;
    }
    // The listing is flushed before the status is returned, so it is complete before the program
    // ends.
    Cli::out().flush();
    return status;
}
