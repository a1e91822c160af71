/*
 * Reads and corrects the document counters that TCE_CONTROLE keeps for an entity. documentsOf maps
 * each counter kind to the names of the liquidation documents it numbers. highestNumberGiven uses
 * that map to find the largest number already issued for those documents. save checks each counter
 * against that number and updates its row. All of this happens in one transaction, so a single
 * refused counter leaves every row unchanged.
 */
#include "registers/CounterControl.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"
#include "registers/SubmissionMessages.h"

namespace M = SubmissionMessages;

namespace {

// The liquidation documents each counter numbers (DOC of VIEWLIQ).
QStringList documentsOf(const QString &tipoControle)
{
    // The kind is trimmed and upper-cased before the match. An unknown kind gets an empty list, so
    // highestNumberGiven returns no value and save skips its check.
    const QString kind = tipoControle.trimmed().toUpper();
    if (kind == QLatin1String("RECIBO"))
        return {QStringLiteral("CONTRATO"), QStringLiteral("DIÁRIA"), QStringLiteral("RECIBO"),
                QStringLiteral("OUTROS")};
    if (kind == QLatin1String("FOLHA"))
        return {QStringLiteral("FOLHA DE PAGAMEN")};
    if (kind == QLatin1String("CUPOM"))
        return {QStringLiteral("BILHETE PASSAGEM")};
    return {};
}

// Builds the key of a counter row as text, passed as the detail of save's errors.
QString keyText(const DocumentCounter &c)
{
    return QStringLiteral("TCE_CONTROLE %1 %2 %3 %4")
        .arg(c.uf)
        .arg(c.empresa)
        .arg(c.ano)
        .arg(c.tipoControle);
}

} // namespace

namespace CounterControl {

QList<DocumentCounter> load(const QSqlDatabase &db, qint64 empresa)
{
    const ResultSet rows =
        Sql::select(db,
                    QStringLiteral("SELECT * FROM TCE_CONTROLE WHERE EMPRESA = ? "
                                   "ORDER BY EMPRESA,ANO,TIPO_CONTROLE "),
                    {QVariant::fromValue(empresa)});
    QList<DocumentCounter> list;
    for (int i = 0; i < rows.size(); ++i) {
        DocumentCounter c;
        c.uf = rows.text(i, QStringLiteral("UF")).trimmed();
        c.empresa = rows.integer(i, QStringLiteral("EMPRESA"));
        c.ano = int(rows.integer(i, QStringLiteral("ANO")));
        c.tipoControle = rows.text(i, QStringLiteral("TIPO_CONTROLE")).trimmed();
        c.controle = rows.integer(i, QStringLiteral("CONTROLE"));
        // A NULL MES_INICIO leaves mesInicio empty, which tells it apart from a stored month.
        if (!rows.value(i, QStringLiteral("MES_INICIO")).isNull())
            c.mesInicio = int(rows.integer(i, QStringLiteral("MES_INICIO")));
        list << c;
    }
    return list;
}

std::optional<qint64> highestNumberGiven(const QSqlDatabase &db, const DocumentCounter &counter)
{
    const QStringList kinds = documentsOf(counter.tipoControle);
    if (kinds.isEmpty())
        return std::nullopt;
    QString placeholders;
    // The first three values are bound in the order the query expects them. A missing start month
    // binds 1, which covers the whole year. Each kind then adds one "?" to the IN list and one
    // value here. For example, RECIBO in 2024 from month 3 gives four placeholders, and only
    // documents dated March on are counted.
    QVariantList params{QVariant::fromValue(counter.empresa), counter.ano,
                        counter.mesInicio.value_or(1)};
    for (const QString &kind : kinds) {
        placeholders += placeholders.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
        params << kind;
    }
    const QVariant highest =
        Sql::scalar(db,
                    QStringLiteral("SELECT MAX(A.NUMERODOC) FROM VIEWLIQ A "
                                   "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                                   "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                                   "WHERE C.EMPRESA = ? AND EXTRACT(YEAR FROM A.DATAE) = ? "
                                   "AND EXTRACT(MONTH FROM A.DATAE) >= ? "
                                   "AND (C.EXTRA = 'N' OR C.BALCO LIKE '3211%') AND A.VADEM > 0 "
                                   "AND A.NUMERODOC IS NOT NULL AND A.DOC IN (") +
                        placeholders + QStringLiteral(")"),
                    params);
    // MAX over no matching rows gives NULL, which becomes no value.
    if (highest.isNull())
        return std::nullopt;
    return highest.toLongLong();
}

void save(const QSqlDatabase &db, const QList<DocumentCounter> &counters)
{
    TransactionGuard transaction(db);
    for (int i = 0; i < counters.size(); ++i) {
        const DocumentCounter &c = counters.at(i);
        // A negative counter is refused before any query runs. The message uses 0 as its floor.
        if (c.controle < 0)
            throw SicomError(M::contadorAbaixo(c.tipoControle, c.ano, c.controle, 0));
        // The row number in the message counts from 1.
        if (c.mesInicio && (*c.mesInicio < 1 || *c.mesInicio > 12))
            throw SicomError(M::mesInicioInvalido(i + 1, QString::number(*c.mesInicio)));
        // Read inside the transaction, so that the check and the write see the same documents.
        if (const std::optional<qint64> highest = highestNumberGiven(db, c);
            highest && c.controle < *highest)
            throw SicomError(M::contadorAbaixo(c.tipoControle, c.ano, c.controle, *highest),
                             keyText(c));
        const int rows = Sql::execute(
            db,
            QStringLiteral("UPDATE TCE_CONTROLE SET CONTROLE = ?, MES_INICIO = ? "
                           "WHERE UF = ? AND EMPRESA = ? AND ANO = ? AND TIPO_CONTROLE = ?"),
            {QVariant::fromValue(c.controle),
             c.mesInicio ? QVariant(*c.mesInicio) : QVariant(QMetaType::fromType<int>()), c.uf,
             QVariant::fromValue(c.empresa), c.ano, c.tipoControle});
        // A counter with no matching row throws. The guard then rolls back the rows already
        // updated.
        if (rows < 1)
            throw SicomError(M::kEnvioNaoEncontrado, keyText(c));
    }
    transaction.commit();
}

} // namespace CounterControl
