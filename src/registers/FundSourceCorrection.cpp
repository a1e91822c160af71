/*
 * Builds the list of fund-source items the court would refuse and writes the user's corrections
 * back. Expense and bank accounts are tested with FundSourceChecks; revenue accounts are tested
 * against the compatibility table, which also supplies the allowed codes as quoted criteria.
 * `mark` replaces each wrong part with its marker, and the user later overwrites markers with
 * codes that `sourceCodes` offers. The marker is the shared state: `apply` writes only parts whose
 * marker was replaced, all in one transaction.
 */
#include "registers/FundSourceCorrection.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"
#include "registers/FundSourceMessages.h"
#include "sicom/FundSourceChecks.h"
#include "sicom/FundSourceCompatibility.h"

#include <QRegularExpression>

#include <algorithm>

namespace M = FundSourceMessages;

namespace FundSourceCorrection {

namespace {

const QString kDespesa = QStringLiteral("DESPESA");
const QString kBanco = QStringLiteral("BANCO");
const QString kReceita = QStringLiteral("RECEITA");

// Wraps each code in single quotes and joins them with commas: {"1","2"} gives "'1','2'", and an
// empty list gives "". `criterionCodes` reverses this form.
QString quotedList(const QStringList &codes)
{
    QStringList quoted;
    for (const QString &code : codes)
        quoted << QLatin1Char('\'') + code + QLatin1Char('\'');
    return quoted.join(QLatin1Char(','));
}

FundSourceItem itemOf(const ResultSet &rows, int i, const QString &tipo, const QString &ficha)
{
    FundSourceItem item;
    item.tipo = tipo;
    item.empresa = rows.integer(i, QStringLiteral("EMPRESA"));
    item.ficha = ficha;
    item.grupo = rows.text(i, QStringLiteral("FONGRUPO")).trimmed();
    item.especificacao = rows.text(i, QStringLiteral("FONCODIGO")).trimmed();
    item.detalhamento = rows.text(i, QStringLiteral("VINGRUPO")).trimmed();
    item.subDetalhamento = rows.text(i, QStringLiteral("VINCODIGO")).trimmed();
    // Built from the trimmed stored codes before `mark` can overwrite them, so it still shows the
    // original source; the sub-detail is not part of it.
    item.fonteRecurso = item.grupo + QLatin1Char('.') + item.especificacao + QLatin1Char('.') +
                        item.detalhamento;
    return item;
}

// Marks the wrong parts of an item and writes its error text; false when nothing is wrong.
bool mark(FundSourceItem &item, bool grupoOk, bool especificacaoOk, bool detalhamentoOk)
{
    // Messages are appended in group, especificação, detail order, and then `kInvalido` closes the
    // text. When all three parts pass, the item is left untouched.
    QString erro;
    if (!grupoOk) {
        item.erroGrupo = true;
        item.grupo = FundSourceItem::grupoMarker();
        erro += M::kGrupo;
    }
    if (!especificacaoOk) {
        item.erroEspecif = true;
        item.especificacao = FundSourceItem::especificacaoMarker();
        erro += M::kEspecificacao;
    }
    if (!detalhamentoOk) {
        item.erroDetalhe = true;
        item.detalhamento = FundSourceItem::detalhamentoMarker();
        erro += M::kDetalhamento;
    }
    if (erro.isEmpty())
        return false;
    item.erro = erro + M::kInvalido;
    return true;
}

// Sort key: tipo, then categoria, then entity, then account. The DESCON and RECEITA strings order
// against each other as plain text.
bool lessThan(const FundSourceItem &a, const FundSourceItem &b)
{
    if (a.tipo != b.tipo)
        return a.tipo < b.tipo;
    if (a.categoria != b.categoria)
        return a.categoria < b.categoria;
    if (a.empresa != b.empresa)
        return a.empresa < b.empresa;
    // Account numbers compare as numbers when both are.
    bool okA = false;
    bool okB = false;
    const qint64 na = a.ficha.toLongLong(&okA);
    const qint64 nb = b.ficha.toLongLong(&okB);
    // Both fichas numeric: "9" sorts before "10", whereas text order would put "10" first. Equal
    // numbers written differently, such as "010" and "10", and non-numeric bank codes fall back to
    // text order.
    if (okA && okB && na != nb)
        return na < nb;
    return a.ficha < b.ficha;
}

} // namespace

QList<FundSourceItem> expenseAndBankItems(const QSqlDatabase &db)
{
    // Bank rows get an empty CATEGORIA so that both halves of the UNION ALL have the same columns.
    // The SQL ordering is superseded by `build`'s sort.
    const ResultSet rows = Sql::select(
        db, QStringLiteral(
                "SELECT DISTINCT 'DESPESA' AS TIPO, A.CATEC AS CATEGORIA, A.EMPRESA, "
                "CAST(A.FICHA AS VARCHAR(20)) AS FICHA, A.FONGRUPO, A.FONCODIGO, A.VINGRUPO, "
                "A.VINCODIGO FROM DESDIS A WHERE A.FICHA_EXTRA IS NULL "
                "UNION ALL "
                "SELECT DISTINCT 'BANCO' AS TIPO, '' AS CATEGORIA, E.EMPRESA, E.CONTA AS FICHA, "
                "E.FONGRUPO, E.FONCODIGO, E.VINGRUPO, E.VINCODIGO FROM DESCON E "
                "ORDER BY 1, 2, 3, 4"));
    QList<FundSourceItem> items;
    for (int i = 0; i < rows.size(); ++i) {
        const QString tipo = rows.text(i, QStringLiteral("TIPO")).trimmed();
        FundSourceItem item = itemOf(rows, i, tipo, rows.text(i, QStringLiteral("FICHA")).trimmed());
        // Only group, especificação and detail are checked; the sub-detail (VINCODIGO) is carried
        // but never judged here.
        item.categoria = rows.text(i, QStringLiteral("CATEGORIA")).trimmed();
        // The codes as stored, as the generation's check compares them.
        const bool grupoOk = FundSourceChecks::isValidGroup(rows.text(i, QStringLiteral("FONGRUPO")));
        const bool espOk =
            FundSourceChecks::isValidEspecificacao(rows.text(i, QStringLiteral("FONCODIGO")));
        const bool detOk = FundSourceChecks::isValidDetail(rows.text(i, QStringLiteral("VINGRUPO")));
        // Only items with at least one wrong part are kept.
        if (mark(item, grupoOk, espOk, detOk))
            items.append(item);
    }
    return items;
}

QList<FundSourceItem> revenueItems(const QSqlDatabase &db, const FundSourceCompatibility &table)
{
    const ResultSet rows = Sql::select(
        db, QStringLiteral("select ficha, empresa, codre, fongrupo, foncodigo, vingrupo, "
                           "vincodigo, cod_ms as codre_origem from recdis where extra = 'N' "
                           "order by ficha"));
    QList<FundSourceItem> items;
    for (int i = 0; i < rows.size(); ++i) {
        FundSourceItem item =
            itemOf(rows, i, kReceita, rows.text(i, QStringLiteral("FICHA")).trimmed());
        const QString origem = rows.text(i, QStringLiteral("CODRE_ORIGEM")).trimmed();
        // The categoria is the rubric key of the origin code. It is the text that
        // `filterByCategoria` searches.
        item.categoria = FundSourceCompatibility::natureKey(origem);
        const FundSourceCompatibility::Assessment a =
            table.assess(origem, rows.text(i, QStringLiteral("FONGRUPO")),
                         rows.text(i, QStringLiteral("FONCODIGO")),
                         rows.text(i, QStringLiteral("VINGRUPO")));
        // An unknown rubric gets all three markers but none of the erro flags, so `hasCorrection`
        // stays false, and `apply` also skips it through `erroCatec`.
        if (!a.natureFound) {
            // Corrected in the revenue mapping, not here: the parts are shown as unknown.
            item.erroCatec = true;
            item.grupo = FundSourceItem::grupoMarker();
            item.especificacao = FundSourceItem::especificacaoMarker();
            item.detalhamento = FundSourceItem::detalhamentoMarker();
            item.erro = M::kRubricaInvalida;
            items.append(item);
            continue;
        }
        // Criteria are kept only for listed items, giving the codes the rubric accepts for each
        // part.
        if (mark(item, a.groupOk, a.especificacaoOk, a.detailOk)) {
            item.criterioGru = quotedList(a.groups);
            item.criterioEsp = quotedList(a.especificacoes);
            item.criterioDet = quotedList(a.details);
            items.append(item);
        }
    }
    return items;
}

QList<FundSourceItem> build(const QSqlDatabase &db, const QString &pastaTD, QString *warning)
{
    QList<FundSourceItem> items = expenseAndBankItems(db);
    const QString path = FundSourceCompatibility::findFile(pastaTD);
    // A missing table is not an error: the expense and bank items are still returned, and
    // `warning` is written only when the caller passed one.
    if (path.isEmpty()) {
        if (warning)
            *warning = M::compatibilidadeNaoEncontrada(pastaTD);
    } else {
        items += revenueItems(db, FundSourceCompatibility::load(path));
    }
    // Sorted here because the items come from two separate queries.
    sort(items);
    return items;
}

void sort(QList<FundSourceItem> &items)
{
    // The sort is stable, so items with equal keys keep the order in which the queries returned
    // them.
    std::stable_sort(items.begin(), items.end(), lessThan);
}

QList<FundSourceItem> filterByCategoria(const QList<FundSourceItem> &items, const QString &text)
{
    const QString wanted = text.trimmed();
    // A blank filter returns the list unchanged. Any other text drops bank items, whose categoria
    // is empty.
    if (wanted.isEmpty())
        return items;
    QList<FundSourceItem> found;
    for (const FundSourceItem &item : items)
        if (item.categoria.contains(wanted, Qt::CaseInsensitive))
            found.append(item);
    return found;
}

QStringList criterionCodes(const QString &criterion)
{
    QStringList codes;
    // Each piece loses one leading and one trailing quote after trimming: "'1', '2'" gives 1 and
    // 2. Empty pieces are skipped.
    for (const QString &part : criterion.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString code = part.trimmed();
        if (code.startsWith(QLatin1Char('\'')))
            code.remove(0, 1);
        if (code.endsWith(QLatin1Char('\'')))
            code.chop(1);
        if (!code.isEmpty())
            codes << code;
    }
    return codes;
}

QList<SourceCode> sourceCodes(const QSqlDatabase &db, const QString &kind,
                              const QString &criterion)
{
    QString sql;
    QVariantList values;
    // Any kind other than "FONGRUPO" is treated as an especificação lookup.
    if (kind == QLatin1String("FONGRUPO")) {
        sql = QStringLiteral("SELECT FonGrupo AS Codigo, FonGrupoDesc AS Descricao FROM FONGRUPO "
                             "ORDER BY 1");
    } else {
        sql = QStringLiteral("SELECT FonCodigo AS Codigo, FonCodigoDesc AS Descricao FROM "
                             "FONCODIGO ");
        QStringList marks;
        // Codes are bound as parameters, not pasted into the SQL. With no codes there is no WHERE
        // clause, so every especificação is listed.
        for (const QString &code : criterionCodes(criterion)) {
            marks << QStringLiteral("?");
            values << code;
        }
        if (!marks.isEmpty())
            sql += QStringLiteral("WHERE FonCodigo IN (") + marks.join(QLatin1Char(',')) +
                   QStringLiteral(") ");
        sql += QStringLiteral("ORDER BY 1");
    }
    const ResultSet rows = Sql::select(db, sql, values);
    QList<SourceCode> codes;
    for (int i = 0; i < rows.size(); ++i)
        codes.append({rows.text(i, QStringLiteral("CODIGO")).trimmed(),
                      rows.text(i, QStringLiteral("DESCRICAO")).trimmed()});
    return codes;
}

int apply(const QSqlDatabase &db, const QList<FundSourceItem> &items)
{
    TransactionGuard transaction(db);
    int written = 0;
    for (const FundSourceItem &item : items) {
        // Unknown rubrics and items whose markers are all still in place are skipped and not
        // counted.
        if (item.erroCatec || !item.hasCorrection())
            continue;
        QStringList assignments;
        QVariantList values;
        if (item.grupoCorrected()) {
            assignments << QStringLiteral("FONGRUPO = ?");
            values << item.grupo;
        }
        if (item.especificacaoCorrected()) {
            assignments << QStringLiteral("FONCODIGO = ?");
            values << item.especificacao;
        }
        // Any tipo other than BANCO or DESPESA takes the revenue message, including a tipo that is
        // not recognised.
        const QString errorText = item.tipo == kBanco     ? M::kErroConta
                                  : item.tipo == kDespesa ? M::kErroDespesa
                                                          : M::kErroReceita;
        try {
            if (item.detalhamentoCorrected()) {
                assignments << QStringLiteral("VINGRUPO = ?") << QStringLiteral("VINCODIGO = ?");
                // The sub-detail is written with the detail, so the pair is always updated
                // together; it holds the stored VINCODIGO unless changed.
                values << item.detalhamento << item.subDetalhamento;
                const ResultSet subDetails = Sql::select(
                    db, QStringLiteral("SELECT VINCODIGO FROM VINCODIGO WHERE VINGRUPO = ?"),
                    {item.detalhamento});
                // When the new detail has no sub-detail rows at all, the generic "000" row is
                // inserted before the updates run.
                if (subDetails.isEmpty())
                    Sql::execute(db,
                                 QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, "
                                                "VINCODIGONOME) VALUES (?, '000', ?)"),
                                 {item.detalhamento, M::kSubDetalheGenerico});
            }
            const QString set = assignments.join(QStringLiteral(", "));
            QStringList tables;
            QVariant key;
            if (item.tipo == kBanco) {
                tables << QStringLiteral("UPDATE DESCON SET %1 WHERE CONTA = ?");
                key = item.ficha;
            } else if (item.tipo == kDespesa) {
                tables << QStringLiteral("UPDATE DESDIS SET %1 WHERE FICHA = ?")
                       << QStringLiteral("UPDATE DESORC SET %1 WHERE FICHA = ?");
                // Expense and revenue fichas are bound as numbers, while the bank account code
                // stays text.
                key = item.ficha.toLongLong();
            } else if (item.tipo == kReceita) {
                tables << QStringLiteral("UPDATE RECORC SET %1 WHERE FICHA = ?")
                       << QStringLiteral("UPDATE RECDIS SET %1 WHERE FICHA = ?");
                key = item.ficha.toLongLong();
            } else {
                throw SicomError(errorText + item.tipo, QStringLiteral("tipo desconhecido"));
            }
            // The same SET clause and values go to both tables of a pair. Each statement gets its
            // own copy of the values with the key appended.
            for (const QString &statement : std::as_const(tables))
                Sql::execute(db, statement.arg(set), QVariantList(values) << key);
        } catch (const SicomError &e) {
            // Any failure of this item undoes every item written so far. The error is then
            // rethrown with the kind's message.
            transaction.rollback();
            // An unrecognised tipo throws at the `else` branch with detail "tipo desconhecido"; it
            // is caught here and rethrown as the kind's message plus "tipo desconhecido".
            const QString detail = e.detail().isEmpty() ? e.message() : e.detail();
            throw SicomError(errorText + detail, detail);
        }
        // Counts items, not statements: a DESPESA item that updates two tables counts once.
        ++written;
    }
    transaction.commit();
    return written;
}

} // namespace FundSourceCorrection
