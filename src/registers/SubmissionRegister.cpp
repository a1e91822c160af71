/*
 * Implements the TCE_ENVIO register on top of the Sql helpers. Reads go through Sql::select, and
 * submissionsOf turns the result rows into Submission values. Writes open a TransactionGuard and
 * reach commit only when nothing was thrown, so each SicomError leaves before the commit. save
 * runs check first and, for an insert, takes the state from CADCLI and refuses a missing entity or
 * a duplicate month. record builds the row from CADCLI's year and the program version and then
 * hands it to save.
 */
#include "registers/SubmissionRegister.h"

#include "Version.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"
#include "registers/SubmissionMessages.h"

namespace M = SubmissionMessages;

namespace {

// Reads each column by name; UF and VERSAO are trimmed, and ANO and MES are narrowed from the
// integer reader to int.
QList<Submission> submissionsOf(const ResultSet &rows)
{
    QList<Submission> list;
    for (int i = 0; i < rows.size(); ++i) {
        Submission s;
        s.uf = rows.text(i, QStringLiteral("UF")).trimmed();
        s.empresa = rows.integer(i, QStringLiteral("EMPRESA"));
        s.ano = int(rows.integer(i, QStringLiteral("ANO")));
        s.mes = int(rows.integer(i, QStringLiteral("MES")));
        s.dtEnvio = rows.date(i, QStringLiteral("DTENVIO"));
        s.versao = rows.text(i, QStringLiteral("VERSAO")).trimmed();
        list << s;
    }
    return list;
}

// An empty text becomes a null QString variant, so an empty version is stored as NULL rather than
// as an empty string.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

} // namespace

namespace SubmissionRegister {

// Only the first row of CADCLI is used. EST is trimmed and upper-cased, so " rs" becomes "RS".
std::optional<Client> client(const QSqlDatabase &db)
{
    const ResultSet rows = Sql::select(db, QStringLiteral("select est,mexer from cadcli "));
    if (rows.isEmpty())
        return std::nullopt;
    return Client{rows.text(0, QStringLiteral("EST")).trimmed().toUpper(),
                  int(rows.integer(0, QStringLiteral("MEXER")))};
}

QList<EntityEntry> entities(const QSqlDatabase &db)
{
    const ResultSet rows =
        Sql::select(db, QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA "));
    QList<EntityEntry> list;
    for (int i = 0; i < rows.size(); ++i) {
        EntityEntry e;
        e.empresa = rows.integer(i, QStringLiteral("EMPRESA"));
        e.nome = rows.text(i, QStringLiteral("NOME")).trimmed();
        // The code is padded to four digits: entity 7 named "X" gives "0007 - X". Longer codes are
        // not cut.
        e.entry = QStringLiteral("%1 - %2").arg(e.empresa, 4, 10, QLatin1Char('0')).arg(e.nome);
        list << e;
    }
    return list;
}

QString entityName(const QSqlDatabase &db, qint64 empresa)
{
    return Sql::scalar(db, QStringLiteral("select nome from TABEMPRESA where empresa = ?"),
                       {QVariant::fromValue(empresa)})
        .toString()
        .trimmed();
}

QList<Submission> list(const QSqlDatabase &db, const QString &uf, qint64 empresa)
{
    return submissionsOf(
        Sql::select(db,
                    QStringLiteral("SELECT * FROM TCE_ENVIO T WHERE UF = ? AND EMPRESA = ? "
                                   "ORDER BY UF,EMPRESA,ANO,MES"),
                    {uf, QVariant::fromValue(empresa)}));
}

std::optional<Submission> find(const QSqlDatabase &db, const QString &uf, qint64 empresa, int ano,
                               int mes)
{
    const QList<Submission> found = submissionsOf(Sql::select(
        db,
        QStringLiteral("SELECT * FROM TCE_ENVIO WHERE UF = ? AND EMPRESA = ? AND ANO = ? "
                       "AND MES = ?"),
        {uf, QVariant::fromValue(empresa), ano, mes}));
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QString programVersion()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(SICOM_VERSION_MAJOR + 0)
        .arg(SICOM_VERSION_MINOR + 0)
        .arg(SICOM_VERSION_PATCH + 0)
        .arg(SICOM_VERSION_TWEAK + 0);
}

QString check(const Submission &submission)
{
    // The checks run in this order and the first failure wins: entity 5 with year 0 and month 13
    // reports kAnoInvalido. Years 1900 to 9999 and months 1 to 12 are accepted, both inclusive.
    if (submission.empresa <= 0)
        return M::kEmpresaObrigatoria;
    if (submission.ano < 1900 || submission.ano > 9999)
        return M::kAnoInvalido;
    if (submission.mes < 1 || submission.mes > 12)
        return M::kMesInvalido;
    if (!submission.dtEnvio.isValid())
        return M::kDataObrigatoria;
    return QString();
}

void save(const QSqlDatabase &db, Submission submission, bool inserting)
{
    // Validation happens before the transaction opens, so a row that fails it never touches the
    // database.
    const QString problem = check(submission);
    if (!problem.isEmpty())
        throw SicomError(problem);
    TransactionGuard transaction(db);
    if (inserting) {
        // On insert, the state always comes from CADCLI and overrides any uf the caller set.
        const std::optional<Client> installation = client(db);
        if (!installation || installation->uf.isEmpty())
            throw SicomError(M::kUfNaoRegistrada);
        submission.uf = installation->uf;
        if (Sql::scalar(db, QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = ?"),
                        {QVariant::fromValue(submission.empresa)})
                .isNull())
            throw SicomError(M::kEntidadeNaoEncontrada.arg(submission.empresa));
        // The duplicate lookup runs inside the same transaction, just before the insert.
        if (find(db, submission.uf, submission.empresa, submission.ano, submission.mes))
            throw SicomError(M::envioJaRegistrado(submission.mes, submission.ano));
        Sql::execute(
            db,
            QStringLiteral("INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO, VERSAO) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {submission.uf, QVariant::fromValue(submission.empresa), submission.ano, submission.mes,
             submission.dtEnvio, textOrNull(submission.versao)});
    } else {
        // An update changes only DTENVIO. The key, including uf, is taken from the row as given,
        // and VERSAO keeps its stored value.
        const int rows = Sql::execute(
            db,
            QStringLiteral("UPDATE TCE_ENVIO SET DTENVIO = ? WHERE UF = ? AND EMPRESA = ? "
                           "AND ANO = ? AND MES = ?"),
            {submission.dtEnvio, submission.uf, QVariant::fromValue(submission.empresa),
             submission.ano, submission.mes});
        // Zero affected rows means no row has this key. The second argument carries the key as
        // detail text.
        if (rows < 1)
            throw SicomError(M::kEnvioNaoEncontrado, QStringLiteral("TCE_ENVIO %1 %2 %3/%4")
                                                         .arg(submission.uf)
                                                         .arg(submission.empresa)
                                                         .arg(submission.mes)
                                                         .arg(submission.ano));
    }
    transaction.commit();
}

void remove(const QSqlDatabase &db, const Submission &key)
{
    TransactionGuard transaction(db);
    const int rows = Sql::execute(
        db,
        QStringLiteral(
            "DELETE FROM TCE_ENVIO WHERE UF = ? AND EMPRESA = ? AND ANO = ? AND MES = ?"),
        {key.uf, QVariant::fromValue(key.empresa), key.ano, key.mes});
    // A delete that matches nothing throws before the commit is reached.
    if (rows < 1)
        throw SicomError(M::kEnvioNaoEncontrado);
    transaction.commit();
}

Submission record(const QSqlDatabase &db, qint64 empresa, int mes, const QDate &dtEnvio)
{
    // CADCLI is read here for the year; save reads it again for the state.
    const std::optional<Client> installation = client(db);
    if (!installation || installation->uf.isEmpty())
        throw SicomError(M::kUfNaoRegistrada);
    Submission submission;
    submission.empresa = empresa;
    submission.ano = installation->ano;
    submission.mes = mes;
    submission.dtEnvio = dtEnvio;
    submission.versao = programVersion();
    save(db, submission, true);
    // save takes the row by value, so the state it sets does not reach this copy; it is set here
    // so that the returned row carries the stored key.
    submission.uf = installation->uf;
    return submission;
}

} // namespace SubmissionRegister
