/*
 * Lists and edits the document numbers and series carried by liquidations and by annulled
 * invoices. documentKinds gives the counter kinds plus the entry for annulled invoices. documents
 * and annulledInvoices read one month of the year stored in CADCLI.MEXER for an entity.
 * saveDocuments and saveInvoices write the edited values back row by row inside a
 * TransactionGuard. Either save fails whole when a row is missing or a series is too long.
 * parseNumber turns typed text into an optional number.
 */
#include "registers/DocumentControl.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"
#include "registers/SubmissionMessages.h"

namespace M = SubmissionMessages;

namespace {

// The longest series accepted, counted in characters after trimming.
constexpr int kSerieWidth = 8;

// A NULL column gives no value, so "no number" stays distinct from zero.
std::optional<qint64> optionalNumber(const ResultSet &rows, int row, const QString &column)
{
    if (rows.value(row, column).isNull())
        return std::nullopt;
    return rows.integer(row, column);
}

QVariant numberOrNull(const std::optional<qint64> &number)
{
    // A typed null makes the bound parameter write NULL to the column.
    return number ? QVariant::fromValue(*number) : QVariant(QMetaType::fromType<qint64>());
}

// The series is trimmed, and an empty one is written as NULL. "  A1 " is stored as "A1", and a
// series of nine characters throws with its 1-based row.
QVariant serieOrNull(const QString &serie, int row)
{
    const QString trimmed = serie.trimmed();
    if (trimmed.size() > kSerieWidth)
        throw SicomError(M::serieLonga(row, trimmed));
    return trimmed.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(trimmed);
}

} // namespace

namespace DocumentControl {

QStringList documentKinds(const QSqlDatabase &db)
{
    // The UNION ALL branch adds one row per CADCLI row. The loop removes blanks, repeated kinds
    // and any kind that listsInvoices accepts, so M::kNfAnulada appears only once.
    const ResultSet rows =
        Sql::select(db, QStringLiteral("SELECT DISTINCT TIPO_CONTROLE FROM TCE_CONTROLE UNION ALL "
                                       "SELECT 'NF ANULADA' FROM CADCLI"));
    QStringList kinds;
    for (int i = 0; i < rows.size(); ++i) {
        const QString kind = rows.text(i, QStringLiteral("TIPO_CONTROLE")).trimmed();
        if (!kind.isEmpty() && !kinds.contains(kind) && !listsInvoices(kind))
            kinds << kind;
    }
    // The invoices' entry closes the list even when the installation has no client record.
    kinds << M::kNfAnulada;
    return kinds;
}

bool listsInvoices(const QString &kind)
{
    // The kind is trimmed first, and the comparison is exact and case-sensitive.
    return kind.trimmed() == M::kNfAnulada;
}

QList<LiquidationDocument> documents(const QSqlDatabase &db, qint64 empresa, int month)
{
    // Only documents with a positive amount are read. The year comes from CADCLI.MEXER and the
    // month from the argument.
    const ResultSet rows = Sql::select(
        db,
        QStringLiteral("SELECT A.PKEMP, A.NUMSUB, B.NEMPG, A.DATAE, A.DOC, A.NUMERODOC, A.SERIEDOC "
                       "FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                       "INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE C.EMPRESA = ? "
                       "AND C.EXTRA = 'N' "
                       "AND A.DOC IN ('CONTRATO','DIÁRIA','RECIBO','OUTROS' ) "
                       "AND EXTRACT(MONTH FROM A.DATAE) = ? "
                       "AND EXTRACT(YEAR  FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) "
                       "AND CAST(A.VADEM AS NUMERIC(14,2)) > 0 "
                       "ORDER BY A.DATAE,B.NEMPG"),
        {QVariant::fromValue(empresa), month});
    QList<LiquidationDocument> list;
    for (int i = 0; i < rows.size(); ++i) {
        LiquidationDocument d;
        d.pkemp = rows.integer(i, QStringLiteral("PKEMP"));
        d.numsub = rows.integer(i, QStringLiteral("NUMSUB"));
        d.nempg = rows.text(i, QStringLiteral("NEMPG")).trimmed();
        d.datae = rows.date(i, QStringLiteral("DATAE"));
        d.doc = rows.text(i, QStringLiteral("DOC")).trimmed();
        d.numeroDoc = optionalNumber(rows, i, QStringLiteral("NUMERODOC"));
        d.serieDoc = rows.text(i, QStringLiteral("SERIEDOC")).trimmed();
        list << d;
    }
    return list;
}

QList<AnnulledInvoice> annulledInvoices(const QSqlDatabase &db, qint64 empresa, int month)
{
    // The reverse case: NOTA FISCAL liquidations with a negative amount.
    const ResultSet rows = Sql::select(
        db,
        QStringLiteral(
            "SELECT NOTA.PKEMP, NOTA.NUMSUB, DESPES.NEMPG, NOTA.NOTA, NOTA.SERIE, NOTA.DTLAN, "
            "NOTA.NUMERODOC_TCE, NOTA.SERIEDOC_TCE FROM NOTA "
            "INNER JOIN VIEWLIQ ON NOTA.PKEMP = VIEWLIQ.PKEMP AND NOTA.NUMSUB = VIEWLIQ.NUMSUB "
            "INNER JOIN DESPES ON DESPES.PKEMP = VIEWLIQ.PKEMP "
            "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA WHERE DESDIS.EMPRESA = ? "
            "AND EXTRACT(MONTH FROM viewliq.datae) = ? "
            "AND EXTRACT(YEAR FROM viewliq.DATAE) = (SELECT CADCLI.MEXER FROM cadcli) "
            "AND CAST(VIEWLIQ.VADEM AS NUMERIC(14,2)) < 0 "
            "AND VIEWLIQ.DOC = 'NOTA FISCAL' "
            "ORDER BY VIEWLIQ.DATAE, DESPES.NEMPG, NOTA.NUMSUB, NOTA.NOTA"),
        {QVariant::fromValue(empresa), month});
    QList<AnnulledInvoice> list;
    for (int i = 0; i < rows.size(); ++i) {
        AnnulledInvoice n;
        n.pkemp = rows.integer(i, QStringLiteral("PKEMP"));
        n.numsub = rows.integer(i, QStringLiteral("NUMSUB"));
        n.nempg = rows.text(i, QStringLiteral("NEMPG")).trimmed();
        n.nota = rows.text(i, QStringLiteral("NOTA")); // part of the key: kept as stored
        n.serie = rows.text(i, QStringLiteral("SERIE")).trimmed();
        n.dtlan = rows.date(i, QStringLiteral("DTLAN"));
        n.numeroDocTce = optionalNumber(rows, i, QStringLiteral("NUMERODOC_TCE"));
        n.serieDocTce = rows.text(i, QStringLiteral("SERIEDOC_TCE")).trimmed();
        list << n;
    }
    return list;
}

// Blank text gives no value with *ok true, which means the number is cleared. " 42 " gives 42.
// "-1" and "abc" give *ok false. ok is dereferenced without a check, so it must not be null.
std::optional<qint64> parseNumber(const QString &text, bool *ok)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *ok = true;
        return std::nullopt;
    }
    bool read = false;
    const qint64 number = trimmed.toLongLong(&read);
    *ok = read && number >= 0;
    if (!*ok)
        return std::nullopt;
    return number;
}

void saveDocuments(const QSqlDatabase &db, const QList<LiquidationDocument> &documents)
{
    TransactionGuard transaction(db);
    for (int i = 0; i < documents.size(); ++i) {
        const LiquidationDocument &d = documents.at(i);
        // serieOrNull may throw before execute runs. The guard then rolls back the rows already
        // updated.
        const int rows = Sql::execute(
            db,
            QStringLiteral(
                "UPDATE VIEWLIQ SET NUMERODOC = ?, SERIEDOC = ? WHERE PKEMP = ? AND NUMSUB = ?"),
            {numberOrNull(d.numeroDoc), serieOrNull(d.serieDoc, i + 1),
             QVariant::fromValue(d.pkemp), QVariant::fromValue(d.numsub)});
        // The row is identified by PKEMP and NUMSUB. If it no longer exists, the whole save is
        // refused.
        if (rows < 1)
            throw SicomError(M::kEnvioNaoEncontrado,
                             QStringLiteral("VIEWLIQ %1/%2").arg(d.pkemp).arg(d.numsub));
    }
    transaction.commit();
}

void saveInvoices(const QSqlDatabase &db, const QList<AnnulledInvoice> &invoices)
{
    TransactionGuard transaction(db);
    for (int i = 0; i < invoices.size(); ++i) {
        const AnnulledInvoice &n = invoices.at(i);
        const int rows =
            Sql::execute(db,
                         QStringLiteral("UPDATE NOTA SET NUMERODOC_TCE = ?, SERIEDOC_TCE = ? "
                                        "WHERE PKEMP = ? AND NUMSUB = ? AND NOTA = ?"),
                         {numberOrNull(n.numeroDocTce), serieOrNull(n.serieDocTce, i + 1),
                          QVariant::fromValue(n.pkemp), QVariant::fromValue(n.numsub), n.nota});
        if (rows < 1)
            throw SicomError(
                M::kEnvioNaoEncontrado,
                QStringLiteral("NOTA %1/%2 %3").arg(n.pkemp).arg(n.numsub).arg(n.nota));
    }
    transaction.commit();
}

} // namespace DocumentControl
