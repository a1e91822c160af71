/*
 * Adjusts stored data before generation, all inside one database transaction. adjust first locks
 * the entity's row. It then runs steps A to E in order: discounts moved onto the paying account
 * when detailing is on, court columns of bank accounts, budget-change types, chart account
 * 431919700, and document numbers when a month is given. Every statement run through exec or
 * lockedRows reports failure via fail. fail turns the concurrency codes into ConcurrentRun and
 * everything else into SicomError. FazAjustes catches ConcurrentRun, waits, and restarts the whole
 * transaction, up to kAttempts times. Liquidations that could not be numbered come back in
 * Outcome, and the input overload logs each one as a warning.
 */
#include "sicom/DataAdjustments.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"
#include "sicom/DataAdjustmentMessages.h"
#include "sicom/ErrorLog.h"
#include "sicom/RunState.h"

#include <QDate>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <array>
#include <utility>

namespace M = DataAdjustmentMessages;

namespace DataAdjustments {

namespace {

// A statement refused because another transaction holds or has just changed the same rows (an
// update conflict, a deadlock, a lock conflict, or the key another run has just inserted). The
// whole adjustment starts over on the committed data.
class ConcurrentRun : public SicomError
{
public:
    using SicomError::SicomError;
};

// How many transactions are tried before giving up on a busy entity.
constexpr int kAttempts = 6;

// Always throws. Callers rely on this and continue as if the statement succeeded. Both exception
// kinds carry the driver's error text as their detail.
[[noreturn]] void fail(const QSqlQuery &query, const QString &message)
{
    const QSqlError error = query.lastError();
    // The native code is trimmed before comparison, so padding around "-913" still matches.
    const QString code = error.nativeErrorCode().trimmed();
    // SQLCODE -913: deadlock / update conflict; -803: unique key taken; -901 with a lock
    // conflict: a no-wait transaction met a lock.
    if (code == QLatin1String("-913") || code == QLatin1String("-803") ||
        (code == QLatin1String("-901") &&
         error.databaseText().contains(QLatin1String("lock conflict"), Qt::CaseInsensitive)))
        throw ConcurrentRun(M::entidadeEmUso(), error.text());
    throw SicomError(message, error.text());
}

// Runs a statement with bound values. Unlike Sql::execute it tells a conflict with a
// concurrent run (which is retried) from any other failure.
QSqlQuery exec(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {})
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed prepare goes through the same classification, so a conflict raised while preparing
    // is also retried.
    if (!query.prepare(sql))
        fail(query, QStringLiteral("Erro ao preparar a consulta à base de dados."));
    for (const QVariant &param : params)
        query.addBindValue(param);
    if (!query.exec())
        fail(query, QStringLiteral("Erro ao executar a consulta à base de dados."));
    return query;
}

// Reads a locked selection whole (Firebird locks the rows as they are fetched).
QList<QVariantList> lockedRows(const QSqlDatabase &db, const QString &sql,
                               const QVariantList &params, int columns)
{
    // Every row is fetched before returning, so all selected rows are locked by the time the
    // caller goes on.
    QSqlQuery query = exec(db, sql, params);
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < columns; ++i)
            row << query.value(i);
        rows << row;
    }
    // An error met while fetching, such as a lock conflict on a later row, is classified and can
    // lead to a retry.
    if (query.lastError().isValid())
        fail(query, QStringLiteral("Erro ao ler o resultado da consulta."));
    return rows;
}

QVariant nullDate()
{
    // A null that still has the date type, so restoring an empty TRAVA binds a typed null.
    return QVariant(QMetaType::fromType<QDate>());
}

// ---- Step A: discounts onto the paying account ----------------------------------------------

struct OrderWalk
{
    // The key of the payment order whose cheque lines are being walked.
    QVariant ordpg;
    QString conta;   // the order's first cheque line: its account...
    QVariant contad; // ...and its detailing
    // Set when any "DESCON" line of the order uses the cash account.
    bool discountOnCash = false;
};

void moveDiscounts(const QSqlDatabase &db, const OrderWalk &order)
{
    // Nothing moves unless the order has a DESCON line on the cash account and a first line with
    // both account and detailing.
    if (!order.discountOnCash || order.conta.isEmpty() || order.contad.isNull())
        return;
    const QVariantList target{order.conta, order.contad, order.ordpg};
    // The order's DESCON cheque lines and its "Receita Desc.%" credit lines all take the first
    // line's account and detailing.
    exec(db,
         QStringLiteral("UPDATE CHEQORD     SET CONTA  = ?      , CONTAD = ?  WHERE ORDPG  = ?    "
                        "AND CHEQN  =  'DESCON' "),
         target);
    exec(db,
         QStringLiteral("UPDATE ORDCRE     SET CONTA  = ?      , CONTAD = ?  WHERE ORDPG  = ?    "
                        "AND NOME LIKE 'Receita Desc.%' "),
         target);
    const ResultSet instalments = Sql::select(
        db, QStringLiteral("SELECT PKEMP, NUMSUB FROM SUBORD   WHERE ORDPG  = ?"), {order.ordpg});
    // Each instalment of the order has its DESCSUB discount rows retargeted to the same account
    // and detailing.
    for (int i = 0; i < instalments.size(); ++i)
        exec(db,
             QStringLiteral("UPDATE DESCSUB     SET CONTA  = ?      , CONTAD = ?  WHERE PKEMP  = ?"
                            "   AND NUMSUB  = ?"),
             {order.conta, order.contad, instalments.value(i, QStringLiteral("PKEMP")),
              instalments.value(i, QStringLiteral("NUMSUB"))});
}

void discountsOntoPayingAccount(const QSqlDatabase &db, qint64 entity)
{
    // The entity's lock date is lifted for the moves and put back, as it was, in the same
    // transaction: no other workstation ever sees it cleared, and a failure rolls it back.
    const ResultSet lock = Sql::select(
        db, QStringLiteral("SELECT TRAVA FROM TABEMPRESA  WHERE EMPRESA = ?"), {entity});
    // The lock date is read first, in the select above, so it can be written back at the end.
    exec(db, QStringLiteral("UPDATE TABEMPRESA SET TRAVA = NULL   WHERE EMPRESA = ?"), {entity});

    // The cash account is the entity's first DESCON account with CLASSPI '3'. If there is none, no
    // discount moves, but the lock is still restored.
    const ResultSet cash = Sql::select(
        db,
        QStringLiteral("SELECT FIRST 1 CONTA FROM DESCON   WHERE EMPRESA = ?   AND CLASSPI = '3' "),
        {entity});
    const QString cashAccount =
        cash.isEmpty() ? QString() : cash.text(QStringLiteral("CONTA")).trimmed();
    if (!cashAccount.isEmpty()) {
        // Ordered by ORDPG, then CHEQORD. Each order's lines are therefore consecutive, and its
        // first line is the lowest CHEQORD.
        const ResultSet lines = Sql::select(
            db,
            QStringLiteral("SELECT a.ORDPG, a.CHEQORD, a.CONTA as CONTA, a.CONTAD, a.CHEQN FROM "
                           "CHEQORD a  INNER JOIN DESCON b ON b.CONTA = a.CONTA  WHERE b.EMPRESA "
                           "= ? ORDER BY 1, 2 "),
            {entity});
        OrderWalk order;
        // Control break on ORDPG. For orders 10, 10, 11: rows 0 and 1 build order 10; row 2 moves
        // order 10 and starts a fresh walk for 11; order 11 is moved after the loop.
        for (int i = 0; i < lines.size(); ++i) {
            const QVariant ordpg = lines.value(i, QStringLiteral("ORDPG"));
            if (i == 0) {
                order.ordpg = ordpg;
            } else if (ordpg.toLongLong() != order.ordpg.toLongLong()) {
                moveDiscounts(db, order);
                order = OrderWalk{ordpg, {}, {}, false};
            }
            const QString conta = lines.text(i, QStringLiteral("CONTA")).trimmed();
            if (lines.text(i, QStringLiteral("CHEQN")).trimmed() == QLatin1String("DESCON") &&
                conta == cashAccount)
                order.discountOnCash = true;
            // The first line's account is kept even when that line is itself the DESCON line.
            if (order.conta.isEmpty()) {
                order.conta = conta;
                order.contad = lines.value(i, QStringLiteral("CONTAD"));
            }
        }
        // Flushes the last order. The guard avoids moving the default, empty walk when no lines
        // exist.
        if (!lines.isEmpty())
            moveDiscounts(db, order);
    }

    // Restores TRAVA only if the entity row existed. A null stays null, and any other value is
    // bound as a date.
    if (!lock.isEmpty()) {
        const QVariant trava = lock.value(0, QStringLiteral("TRAVA"));
        exec(db, QStringLiteral("UPDATE TABEMPRESA SET TRAVA = ? WHERE EMPRESA = ?"),
             {trava.isNull() ? nullDate() : QVariant(trava.toDate()), entity});
    }
}

// ---- Step B: court columns of bank accounts --------------------------------------------------

void courtColumnsOfBankAccounts(const QSqlDatabase &db, qint64 entity)
{
    // Classification 1 or 2 compared as text: a stray classification ("X") is reported by the
    // bank-account checks that follow instead of failing a numeric conversion here.
    const ResultSet accounts = Sql::select(
        db, QStringLiteral("SELECT AGENCIA,CONTA FROM DESCON WHERE ((CONTA_XML IS NULL) OR "
                           "(CONTA_XML = '')) AND exists ( select ContaTce from cadcli where "
                           "contaTce = 'S' ) AND ( CLASSPI IN ('1', '2') ) AND EMPRESA = ?"),
        {entity});
    // Each entity account without CONTA_XML and classified 1 or 2 gets its columns from
    // courtAccount. The UPDATE matches on CONTA alone, so every DESCON row with that account
    // number receives them.
    for (int i = 0; i < accounts.size(); ++i) {
        const CourtAccount court = courtAccount(accounts.text(i, QStringLiteral("AGENCIA")),
                                                accounts.text(i, QStringLiteral("CONTA")));
        exec(db,
             QStringLiteral("UPDATE DESCON     SET AGENCIA_XML  = ?      , CONTA_XML    = ?      "
                            ", DV_CONTA_XML = ? WHERE CONTA  = ?"),
             {court.agencia, court.conta, court.digito, accounts.value(i, QStringLiteral("CONTA"))});
    }
}

// ---- Step C: budget-change types -------------------------------------------------------------

void budgetChangeTypes(const QSqlDatabase &db)
{
    // Quick exit when no DESALD row lacks Tipo_MS.
    if (Sql::select(db, QStringLiteral("SELECT FIRST 1 Nlanc FROM DESALD WHERE Tipo_MS IS NULL"))
            .isEmpty())
        return;
    // Covers every entity, since there is no EMPRESA filter. Each null TIPO_MS comes from its own
    // entry's group, and the first matching WHEN wins, so a negative sum with IE 1 becomes '09'
    // before the 'EX' test. Example: IE 2 with a DOTAC sum of 500 gives '02'. Entries that match
    // no case get '' rather than null.
    exec(db, QStringLiteral(
                 "UPDATE DESALD DS SET DS.TIPO_MS = ( SELECT CASE "
                 " WHEN SUM(A.VALOR) < 0 AND A.IE = 1 "
                 "  THEN '09 - Anulação de Dotação Orçamentária' "
                 " WHEN SUM(A.VALOR) < 0 AND A.IE >= 8 "
                 "  THEN '09 - Anulação de Dotação Orçamentária' "
                 " WHEN C.CREDITO = 'EX' THEN '11 - Crédito Extraordinário' "
                 " WHEN SUM(C.DOTAC) > 0 AND A.IE = 3 "
                 "  THEN '01 - Suplementação - Superávit Financeiro' "
                 " WHEN SUM(C.DOTAC) > 0 AND A.IE = 2 "
                 "  THEN '02 - Suplementação - Excesso de Arrecadação' "
                 " WHEN SUM(C.DOTAC) > 0 AND (A.IE = 1 OR A.IE >= 8) "
                 "  THEN '03 - Suplementação - Anulação de Dotações' "
                 " WHEN SUM(C.DOTAC) > 0 AND A.IE = 4 "
                 "  THEN '04 - Suplementação - Operação de Crédito' "
                 " WHEN SUM(C.DOTAC) = 0 AND A.IE = 3 AND (C.CREDITO IS NULL OR C.CREDITO <> 'EX') "
                 "  THEN '05 - Créditos Especiais - Superávit Financeiro' "
                 " WHEN SUM(C.DOTAC) = 0 AND A.IE = 2 AND (C.CREDITO IS NULL OR C.CREDITO <> 'EX') "
                 "  THEN '06 - Créditos Especiais - Excesso de Arrecadação' "
                 " WHEN SUM(C.DOTAC) = 0 AND (A.IE = 1 OR A.IE >= 8) "
                 "   AND (C.CREDITO IS NULL OR C.CREDITO <> 'EX') "
                 "  THEN '07 - Créditos Especiais - Anulação de Dotações' "
                 " WHEN SUM(C.DOTAC) = 0 AND A.IE = 4 AND (C.CREDITO IS NULL OR C.CREDITO <> 'EX') "
                 "  THEN '08 - Créditos Especiais - Operação de Crédito' "
                 " ELSE '' END "
                 " FROM DESALD A LEFT JOIN DESDIS C ON C.FICHA = A.FICHA WHERE A.NLANC = DS.NLANC "
                 " GROUP by C.PROGRAMA, C.ORGAO, C.FUNCAO, C.SUBFUNCAO, C.PROJATIV, A.TIPO_MS, "
                 " C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO, A.DTLAN, A.IE, C.CREDITO, "
                 " a.Nlanc ) WHERE DS.TIPO_MS IS NULL"));
}

// ---- Step D: account 431919700 ---------------------------------------------------------------

void chartAccount(const QSqlDatabase &db)
{
    // Runs only while 431919700 is absent. It then copies account 431910000, setting n6 and n7 to
    // the new code and usuario to 'T'. If 431910000 is missing, no row is inserted.
    if (!Sql::select(db, QStringLiteral("SELECT BalCo FROM conpla_tce WHERE BalCo = '431919700' "))
             .isEmpty())
        return;
    exec(db, QStringLiteral("insert into conpla_tce ( balco, titco, d_c, tipo, funcao, n1, n2, "
                            "n3, n4, n5, n6, n7, escrituracao, codigo_tce, enviado_tce, usuario ) "
                            "  select '431919700', titco, d_c, tipo, funcao, n1, n2, n3, n4, n5, "
                            "'431919700', '431919700', escrituracao, codigo_tce, enviado_tce, 'T' "
                            "from conpla_tce  where balco = '431910000' "));
}

// ---- Step E: document numbers ----------------------------------------------------------------

// DOC of a liquidation -> its fiscal-document kind; and whether the row breaks the check on
// liquidation amounts (annulled above the amount), which the database would refuse to update.
const QString kKindAndRule = QStringLiteral(
    " case when A.DOC = 'NOTA FISCAL' then '1' "
    "      when A.DOC = 'BILHETE PASSAGEM' then '2' "
    "      when A.DOC in ('CONTRATO', 'DIÁRIA', 'RECIBO', 'OUTROS') then '4' "
    "      when A.DOC = 'FOLHA DE PAGAMEN' then '5' end as TipoDocFiscal, "
    " case when CAST(A.VADEM AS NUMERIC(14,2)) - CAST(A.ANULA AS NUMERIC(14,2)) < 0 "
    "      then 1 else 0 end as FORA_DA_REGRA ");

struct Counter
{
    // TCE_CONTROLE row key for this counter, within the state 'MS', the entity and the year.
    QString kind;      // TIPO_CONTROLE
    QString docKind;   // TipoDocFiscal it numbers
    // Last number handed out. The next liquidation gets value + 1.
    qint64 value = 0;
    int startMonth = 0; // MES_INICIO; 0 when none (numbers from January)
};

// Writes the number through VIEWLIQ, keyed by the liquidation and its instalment.
void setNumber(const QSqlDatabase &db, const QVariant &pkemp, const QVariant &numsub,
               qint64 number)
{
    exec(db,
         QStringLiteral("UPDATE VIEWLIQ     SET NUMERODOC = ? WHERE PKEMP  = ?   AND NUMSUB = ?"),
         {number, pkemp, numsub});
}

void documentNumbers(const QSqlDatabase &db, const Run &run, qint64 entity, Outcome &outcome)
{
    // A non-numeric exercise or month converts to 0.
    const int ano = run.exerc.trimmed().toInt();
    const int month = run.mes.trimmed().toInt();
    // RECIBO numbers document kind '4', FOLHA kind '5' and CUPOM kind '2'. Kind '1' (an invoice)
    // has no counter.
    std::array<Counter, 3> counters{Counter{QStringLiteral("RECIBO"), QStringLiteral("4")},
                                    Counter{QStringLiteral("FOLHA"), QStringLiteral("5")},
                                    Counter{QStringLiteral("CUPOM"), QStringLiteral("2")}};
    for (Counter &counter : counters) {
        // The counter row stays locked until the commit: a concurrent run waits for it.
        const QList<QVariantList> rows = lockedRows(
            db,
            QStringLiteral("SELECT CONTROLE, MES_INICIO FROM TCE_CONTROLE  WHERE UF = 'MS'    AND "
                           "EMPRESA = ?   AND ANO = ?   AND TIPO_CONTROLE = ? WITH LOCK"),
            {entity, ano, counter.kind}, 2);
        if (!rows.isEmpty()) {
            // A null CONTROLE counts as 0.
            counter.value = rows.first().at(0).isNull() ? 0 : rows.first().at(0).toLongLong();
            counter.startMonth = rows.first().at(1).isNull() ? 0 : rows.first().at(1).toInt();
        } else {
            // A new row stores CONTROLE 0 and starts at the current month. In memory, the counter
            // starts from initialCounter instead.
            exec(db,
                 QStringLiteral("INSERT INTO TCE_CONTROLE (UF,EMPRESA,ANO,TIPO_CONTROLE,CONTROLE,"
                                "MES_INICIO) VALUES ( 'MS',?,?,?,0,?)"),
                 {entity, ano, counter.kind, month});
            counter.value = initialCounter(run.exerc);
            counter.startMonth = month;
        }
    }

    // This month's unnumbered liquidations with VADEM above zero, in the year taken from
    // CADCLI.MEXER. Ordering by date first makes numbers follow date order.
    const ResultSet liquidations = Sql::select(
        db,
        QStringLiteral("SELECT A.PKEMP,A.NUMSUB,") + kKindAndRule +
            QStringLiteral(" FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP  INNER JOIN "
                           "DESDIS C ON C.FICHA = B.FICHA  WHERE C.EMPRESA = ?   AND "
                           "EXTRACT(MONTH FROM A.DATAE) = ?   AND EXTRACT(YEAR  FROM A.DATAE) = "
                           "(SELECT CADCLI.MEXER FROM CADCLI)    AND A.NUMERODOC IS NULL    AND "
                           "(C.EXTRA = 'N' OR C.BALCO LIKE '3211%' )    AND A.VADEM > 0  ORDER BY "
                           "A.DATAE,A.PKEMP,3,A.NUMSUB "),
        {entity, month});
    for (int i = 0; i < liquidations.size(); ++i) {
        const QString kind = liquidations.text(i, QStringLiteral("TipoDocFiscal")).trimmed();
        // Invoices keep their own numbers. A kind outside the case gives an empty value, matches
        // no counter, and stays unnumbered.
        if (kind == QLatin1String("1"))
            continue;
        for (Counter &counter : counters) {
            // A counter does not number liquidations dated before its start month.
            if (counter.docKind != kind || month < counter.startMonth)
                continue;
            const QVariant pkemp = liquidations.value(i, QStringLiteral("PKEMP"));
            const QVariant numsub = liquidations.value(i, QStringLiteral("NUMSUB"));
            // A liquidation out of rule is reported and left without a number, and the counter
            // does not advance.
            if (liquidations.integer(i, QStringLiteral("FORA_DA_REGRA")) != 0) {
                outcome.skipped.append({pkemp.toLongLong(), numsub.toLongLong()});
                break;
            }
            ++counter.value;
            setNumber(db, pkemp, numsub, counter.value);
            ++outcome.numbered;
            break;
        }
    }
    // All three counters are written back whenever anything was selected, changed or not.
    if (!liquidations.isEmpty()) {
        for (const Counter &counter : counters)
            exec(db,
                 QStringLiteral("UPDATE TCE_CONTROLE    SET CONTROLE = ? WHERE UF = 'MS'    AND "
                                "EMPRESA = ?   AND ANO = ?   AND TIPO_CONTROLE = ? "),
                 {counter.value, entity, ano, counter.kind});
    }

    // The months before numbering began get numbers of their own, made of the liquidation's key
    // and its invoice, on the run of the month numbering began.
    const ResultSet first = Sql::select(
        db,
        QStringLiteral("SELECT FIRST 1 MES_INICIO FROM TCE_CONTROLE  WHERE UF = 'MS'    AND "
                       "EMPRESA = ?   AND ANO = ?   AND MES_INICIO IS NOT NULL  ORDER BY "
                       "MES_INICIO "),
        {entity, ano});
    // The earliest start month of any counter. Back numbering runs only on that month's run: if
    // numbering began in month 4, the month-4 run numbers the still-empty liquidations of months 1
    // to 3.
    const int firstMonth = first.isEmpty() ? 0 : int(first.integer(QStringLiteral("MES_INICIO")));
    if (firstMonth == 0 || firstMonth != month)
        return;
    // Ordered by key, then NOTA, so the lowest invoice of each liquidation comes first. A
    // liquidation with no invoice gets '0' from Coalesce.
    const ResultSet earlier = Sql::select(
        db,
        QStringLiteral("SELECT A.PKEMP,A.NUMSUB,") + kKindAndRule +
            QStringLiteral(", Coalesce(N.NOTA,'0') as nroDocFiscal FROM VIEWLIQ A INNER JOIN "
                           "DESPES B ON B.PKEMP = A.PKEMP  INNER JOIN DESDIS C ON C.FICHA = "
                           "B.FICHA  LEFT JOIN NOTA   N ON N.PKEMP = B.PKEMP AND N.NUMSUB = "
                           "A.NUMSUB WHERE C.EMPRESA = ?   AND EXTRACT(MONTH FROM A.DATAE) < ?   "
                           "AND EXTRACT(YEAR  FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) "
                           "   AND A.NUMERODOC IS NULL    AND C.EXTRA = 'N'    AND A.VADEM > 0  "
                           "ORDER BY A.PKEMP, A.NUMSUB, N.NOTA"),
        {entity, firstMonth});
    QSet<std::pair<qint64, qint64>> done; // a liquidation with several invoices: the first
    for (int i = 0; i < earlier.size(); ++i) {
        if (earlier.text(i, QStringLiteral("TipoDocFiscal")).trimmed() == QLatin1String("1"))
            continue;
        const qint64 pkemp = earlier.integer(i, QStringLiteral("PKEMP"));
        const qint64 numsub = earlier.integer(i, QStringLiteral("NUMSUB"));
        if (done.contains({pkemp, numsub}))
            continue;
        done.insert({pkemp, numsub});
        // The pair is marked done before this test, so an out-of-rule liquidation is reported only
        // once.
        if (earlier.integer(i, QStringLiteral("FORA_DA_REGRA")) != 0) {
            outcome.skipped.append({pkemp, numsub});
            continue;
        }
        setNumber(db, pkemp, numsub,
                  backNumber(pkemp, numsub, earlier.text(i, QStringLiteral("nroDocFiscal"))));
        ++outcome.numbered;
    }
}

Outcome adjust(const QSqlDatabase &db, const Run &run)
{
    Outcome outcome;
    const QString code = run.codEntidade.trimmed();
    const bool hasEntity = !code.isEmpty();
    // A non-numeric code gives 0, and the steps then run with entity 0.
    const qint64 entity = code.toLongLong();
    // A run of the same entity elsewhere holds this row until it commits; this one then starts
    // over on what that run wrote.
    if (hasEntity)
        lockedRows(db,
                   QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = ? WITH LOCK"),
                   {entity}, 1);
    // Step A needs both detailing and an entity. Steps C and D run even without an entity, and
    // step E also needs a month.
    if (run.detalhamento && hasEntity)
        discountsOntoPayingAccount(db, entity);
    if (hasEntity)
        courtColumnsOfBankAccounts(db, entity);
    budgetChangeTypes(db);
    chartAccount(db);
    if (!run.mes.trimmed().isEmpty() && hasEntity)
        documentNumbers(db, run, entity, outcome);
    return outcome;
}

} // namespace

Outcome FazAjustes(const QSqlDatabase &db, const Run &run)
{
    for (int attempt = 1;; ++attempt) {
        try {
            // Each attempt opens a fresh transaction. A throw leaves the guard uncommitted and
            // skips the commit below.
            TransactionGuard transaction(db);
            Outcome outcome = adjust(db, run);
            transaction.commit();
            outcome.attempts = attempt;
            return outcome;
        } catch (const ConcurrentRun &e) {
            // The sixth conflict ends the loop with SicomError, which keeps the driver detail.
            if (attempt >= kAttempts)
                throw SicomError(M::entidadeEmUso(), e.detail());
            // The waits grow 100, 200, 300, 400 and 500 ms, so five waits add up to 1.5 s.
            QThread::msleep(100 * attempt);
        }
    }
}

void FazAjustes(const PreChecks::AdjustmentInput &input)
{
    Run run;
    run.codEntidade = input.state.CodENTIDADE;
    run.exerc = input.state.Exerc;
    run.mes = input.state.Mes;
    run.detalhamento = input.settings.checkDetalhamento;
    // Exceptions from the retry loop pass through, so nothing is logged when the adjustment fails.
    const Outcome outcome = FazAjustes(input.db, run);
    for (const SkippedLiquidation &liquidation : outcome.skipped) {
        // The warning flag is raised only when at least one liquidation was skipped.
        input.state.Advertencia = true;
        input.log.Log(M::topicoLiquidacao(),
                      M::itemLiquidacao(liquidation.pkemp, liquidation.numsub),
                      M::liquidacaoSemNumero(liquidation.pkemp, liquidation.numsub),
                      M::resolverLiquidacao(), 0);
    }
}

CourtAccount courtAccount(const QString &agencia, const QString &conta)
{
    CourtAccount court;
    // The agency's digits are cut to four characters and passed to funcoes_tce_STRZERO with width
    // 4.
    court.agencia = Funcoes::funcoes_tce_STRZERO(Funcoes::OnlyDigit(agencia).left(4), 4);
    const QString text = Funcoes::OnlyDigit_Carac(conta);
    const QString trimmed = text.trimmed();
    // Everything before the last character, after trimming, is passed with width 12. The last
    // character of the untrimmed text becomes the check digit.
    court.conta = Funcoes::funcoes_tce_STRZERO(trimmed.left(trimmed.size() - 1), 12);
    court.digito = text.isEmpty() ? QString() : text.right(1);
    return court;
}

qint64 backNumber(qint64 pkemp, qint64 numsub, const QString &nota)
{
    // Funcoes::Right with 10 is applied to the digits of the invoice. Leading zeros are then
    // stripped, so they do not pad the number, and an invoice with no digits left becomes "0".
    QString invoice = Funcoes::Right(Funcoes::OnlyDigit(nota), 10);
    while (invoice.startsWith(QLatin1Char('0')))
        invoice.remove(0, 1);
    if (invoice.isEmpty())
        invoice = QStringLiteral("0");
    // Joins key, instalment and invoice. For example, pkemp 1234, numsub 2 and nota "000567" give
    // "12342567", which is kept whole because it is under 10 characters.
    return Funcoes::Right(QString::number(pkemp) + QString::number(numsub) + invoice, 10)
        .toLongLong();
}

qint64 initialCounter(const QString &exerc)
{
    // The last two characters of the exercise times 10^8: an exercise ending in 15 starts at
    // 1500000000, so its first number is 1500000001.
    return Funcoes::Right(exerc.trimmed(), 2).toLongLong() * 100000000LL;
}

} // namespace DataAdjustments
