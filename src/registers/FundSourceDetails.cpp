/*
 * Reads and writes the fund-source details (VINGRUPO rows) and their sub-details (VINCODIGO rows)
 * through the Sql helpers. search picks one of three SELECTs and returns FundSubDetail rows; tree
 * groups those rows into branches, and locate finds a child by the text childText gives it. Each
 * write (ensureBuiltIn, save, remove, saveDetail, removeDetail) runs in its own TransactionGuard
 * and reaches commit() only as its last step, so a SicomError thrown earlier skips the commit.
 * save pads and checks the codes before it touches the database, and it keeps the stored codes,
 * name, tipo and classe of the built-in pair 001/001.
 */
#include "registers/FundSourceDetails.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"
#include "registers/FundSourceCorrection.h"
#include "registers/FundSourceMessages.h"

namespace M = FundSourceMessages;

namespace FundSourceDetails {

namespace {

// The same code serves as both the detail and the sub-detail of the built-in pair, so isBuiltIn
// compares both halves with it.
const QString kBuiltInCode = QStringLiteral("001");
const QString kBuiltInDetailName = QStringLiteral("ORDINÁRIO");
const QString kBuiltInName = QStringLiteral("Recurso Próprio Município");

// Blank or whitespace-only text becomes a QString-typed null, so the column stores NULL instead of
// an empty string. Other text is passed untrimmed: "  " binds NULL, while " A " binds " A ".
QVariant nullable(const QString &text)
{
    return text.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// Builds the sub-detail of row i. DETALHAMENTO is the only text kept untrimmed. VINGRUPONOME is
// read only when the select carries that column, so one function serves selects with and without
// the join.
FundSubDetail subDetailOf(const ResultSet &rows, int i)
{
    FundSubDetail sub;
    sub.vingrupo = rows.text(i, QStringLiteral("VINGRUPO")).trimmed();
    sub.vincodigo = rows.text(i, QStringLiteral("VINCODIGO")).trimmed();
    sub.nome = rows.text(i, QStringLiteral("VINCODIGONOME")).trimmed();
    sub.tipo = rows.text(i, QStringLiteral("TIPO")).trimmed();
    sub.classe = rows.text(i, QStringLiteral("CLASSE")).trimmed();
    sub.detalhamento = rows.text(i, QStringLiteral("DETALHAMENTO"));
    // A NULL EMPRESA leaves the optional empty instead of giving 0.
    if (!rows.value(i, QStringLiteral("EMPRESA")).isNull())
        sub.empresa = rows.integer(i, QStringLiteral("EMPRESA"));
    sub.vincodigoTce = rows.text(i, QStringLiteral("VINCODIGO_TCE")).trimmed();
    if (rows.hasColumn(QStringLiteral("VINGRUPONOME")))
        sub.vingrupoNome = rows.text(i, QStringLiteral("VINGRUPONOME")).trimmed();
    return sub;
}

// The VINCODIGO columns every sub-detail select reads. They are qualified by table because each
// caller joins VINGRUPO and appends VINGRUPO.VINGRUPONOME.
const QString kColumns = QStringLiteral(
    "VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO, VINCODIGO.VINCODIGONOME, VINCODIGO.TIPO, "
    "VINCODIGO.CLASSE, VINCODIGO.DETALHAMENTO, VINCODIGO.EMPRESA, VINCODIGO.VINCODIGO_TCE");

} // namespace

// Trims, then left-pads with '0' to three characters: " 7" gives "007" and "12" gives "012". A
// blank code stays "", and a code of three or more characters is returned trimmed but never cut,
// so "1234" stays "1234".
QString padCode(const QString &code)
{
    const QString t = code.trimmed();
    if (t.isEmpty() || t.size() >= 3)
        return t;
    return t.rightJustified(3, QLatin1Char('0'));
}

// Compares exactly, without trimming or padding, so "1"/"1" is not the built-in pair. save passes
// the original codes as they were read.
bool isBuiltIn(const QString &vingrupo, const QString &vincodigo)
{
    return vingrupo == kBuiltInCode && vincodigo == kBuiltInCode;
}

// Seeds the database only when VINGRUPO is empty. If any detail exists, the function returns false
// and writes nothing.
bool ensureBuiltIn(const QSqlDatabase &db)
{
    TransactionGuard transaction(db);
    if (Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM VINGRUPO")).toLongLong() > 0)
        return false;
    Sql::execute(db, QStringLiteral("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES (?, ?)"),
                 {kBuiltInCode, kBuiltInDetailName});
    // The sub-detail is inserted only when it is missing, so a leftover VINCODIGO row 001/001 is
    // not duplicated. The built-in row always gets CLASSE 'E' and TIPO 'R'.
    if (Sql::scalar(db,
                    QStringLiteral("SELECT COUNT(*) FROM VINCODIGO WHERE VINGRUPO = ? AND "
                                   "VINCODIGO = ?"),
                    {kBuiltInCode, kBuiltInCode})
            .toLongLong() == 0)
        Sql::execute(db,
                     QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, "
                                    "CLASSE, TIPO) VALUES (?, ?, ?, 'E', 'R')"),
                     {kBuiltInCode, kBuiltInCode, kBuiltInName});
    transaction.commit();
    return true;
}

// values must follow the order of the '?' marks in sql. The name condition comes first in WHERE,
// so its values go first, followed by the criterion codes.
QList<FundSubDetail> search(const QSqlDatabase &db, const QString &text, const QString &criterion,
                            bool onlyInUse)
{
    QVariantList values;
    QString filter;
    // A blank criterion, or one containing 'X', adds no filter. Each code from criterionCodes gets
    // one '?', so two codes give "VINCODIGO.VINGRUPO IN (?,?)". If no codes come back, no filter
    // is added and every row matches.
    if (!criterion.trimmed().isEmpty() && !criterion.contains(QLatin1Char('X'))) {
        const QStringList codes = FundSourceCorrection::criterionCodes(criterion);
        QStringList marks;
        for (const QString &code : codes) {
            marks << QStringLiteral("?");
            values << code;
        }
        if (!marks.isEmpty())
            filter = QStringLiteral("VINCODIGO.VINGRUPO IN (") + marks.join(QLatin1Char(',')) +
                     QLatin1Char(')');
    }

    QString sql;
    // A non-blank text takes precedence over onlyInUse, which is then ignored.
    if (!text.trimmed().isEmpty()) {
        const Funcoes::CondicaoPesquisa condition =
            Funcoes::PESQUISA(QStringLiteral("VINCODIGO.VINCODIGONOME"), text);
        QVariantList all;
        for (const QString &v : condition.valores)
            all << v;
        all += values;
        values = all;
        // Orders by the detail's name, not its code, so two details with equal names still form
        // separate runs only if their rows do not interleave.
        sql = QStringLiteral("SELECT ") + kColumns +
              QStringLiteral(", VINGRUPO.VINGRUPONOME FROM VINCODIGO LEFT JOIN VINGRUPO ON "
                             "VINGRUPO.VINGRUPO = VINCODIGO.VINGRUPO WHERE ") +
              condition.sql + (filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter) +
              QStringLiteral(" ORDER BY VINGRUPO.VINGRUPONOME, VINCODIGO.VINCODIGONOME");
    } else if (onlyInUse) {
        // The inner join drops sub-details whose detail row is missing, unlike the LEFT JOIN of
        // the other branches. A row is kept when RECDIS, DESDIS or DESCON refers to its pair.
        sql = QStringLiteral("SELECT ") + kColumns +
              QStringLiteral(
                  ", VINGRUPO.VINGRUPONOME FROM VINCODIGO INNER JOIN VINGRUPO ON "
                  "VINGRUPO.VINGRUPO = VINCODIGO.VINGRUPO WHERE (EXISTS (SELECT 1 FROM RECDIS "
                  "WHERE RECDIS.VINGRUPO = VINCODIGO.VINGRUPO AND RECDIS.VINCODIGO = "
                  "VINCODIGO.VINCODIGO) OR EXISTS (SELECT 1 FROM DESDIS WHERE DESDIS.VINGRUPO = "
                  "VINCODIGO.VINGRUPO AND DESDIS.VINCODIGO = VINCODIGO.VINCODIGO) OR EXISTS "
                  "(SELECT 1 FROM DESCON WHERE DESCON.VINGRUPO = VINCODIGO.VINGRUPO AND "
                  "DESCON.VINCODIGO = VINCODIGO.VINCODIGO))") +
              (filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter) +
              QStringLiteral(" ORDER BY VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO");
    } else {
        // Here the criterion filter is the whole WHERE clause.
        sql = QStringLiteral("SELECT ") + kColumns +
              QStringLiteral(", VINGRUPO.VINGRUPONOME FROM VINCODIGO LEFT JOIN VINGRUPO ON "
                             "VINGRUPO.VINGRUPO = VINCODIGO.VINGRUPO") +
              (filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter) +
              QStringLiteral(" ORDER BY VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO");
    }
    const ResultSet rows = Sql::select(db, sql, values);
    QList<FundSubDetail> list;
    list.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        list.append(subDetailOf(rows, i));
    return list;
}

// Gives "GGG CCC   name", for example "001 002   X". The detail takes characters 0–2 and the
// sub-detail characters 4–6, which locate relies on.
QString childText(const FundSubDetail &sub)
{
    return sub.vingrupo + QLatin1Char(' ') + sub.vincodigo + QStringLiteral("   ") + sub.nome;
}

// A new branch starts whenever the header text differs from the previous row's, not only when that
// header has never been seen. Rows must therefore arrive grouped: details A, B, A give three
// branches. A detail missing from VINGRUPO yields a header of its code and three blanks.
QList<TreeNode> tree(const QList<FundSubDetail> &rows)
{
    QList<TreeNode> nodes;
    QString current;
    for (const FundSubDetail &row : rows) {
        const QString text = row.vingrupo + QStringLiteral("   ") + row.vingrupoNome;
        if (nodes.isEmpty() || text != current) {
            nodes.append({row.vingrupo, text, {}});
            current = text;
        }
        nodes.last().children.append(row);
    }
    return nodes;
}

// Searches in branch order and returns the first match. GroupAndCode needs filter to be a prefix
// of "GGG CCC": "001 0" matches "001 002", but a filter longer than seven characters never
// matches. Code needs characters 4–6 to equal filter exactly, so "2" does not match "002".
std::pair<int, int> locate(const QList<TreeNode> &nodes, const QString &filter, LocateBy by)
{
    if (filter.trimmed().isEmpty())
        return {-1, -1};
    for (int n = 0; n < nodes.size(); ++n) {
        const QList<FundSubDetail> &children = nodes.at(n).children;
        for (int c = 0; c < children.size(); ++c) {
            const QString text = childText(children.at(c));
            const bool found = by == LocateBy::GroupAndCode
                                   ? text.left(7).startsWith(filter)
                                   : text.mid(4, 3) == filter;
            if (found)
                return {n, c};
        }
    }
    return {-1, -1};
}

QList<FundDetail> details(const QSqlDatabase &db)
{
    const ResultSet rows = Sql::select(
        db, QStringLiteral("SELECT VINGRUPO, VINGRUPONOME FROM VINGRUPO ORDER BY VINGRUPO"));
    QList<FundDetail> list;
    for (int i = 0; i < rows.size(); ++i)
        list.append({rows.text(i, QStringLiteral("VINGRUPO")).trimmed(),
                     rows.text(i, QStringLiteral("VINGRUPONOME")).trimmed()});
    return list;
}

// Matches the code exactly as passed; callers pad it first where needed.
std::optional<FundDetail> findDetail(const QSqlDatabase &db, const QString &vingrupo)
{
    const ResultSet rows = Sql::select(
        db, QStringLiteral("SELECT VINGRUPO, VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = ?"),
        {vingrupo});
    if (rows.isEmpty())
        return std::nullopt;
    return FundDetail{rows.text(0, QStringLiteral("VINGRUPO")).trimmed(),
                      rows.text(0, QStringLiteral("VINGRUPONOME")).trimmed()};
}

// The LEFT JOIN keeps a sub-detail whose detail is missing, with vingrupoNome left empty.
std::optional<FundSubDetail> findSubDetail(const QSqlDatabase &db, const QString &vingrupo,
                                           const QString &vincodigo)
{
    const ResultSet rows =
        Sql::select(db,
                    QStringLiteral("SELECT ") + kColumns +
                        QStringLiteral(", VINGRUPO.VINGRUPONOME FROM VINCODIGO LEFT JOIN "
                                       "VINGRUPO ON VINGRUPO.VINGRUPO = VINCODIGO.VINGRUPO "
                                       "WHERE VINCODIGO.VINGRUPO = ? AND VINCODIGO.VINCODIGO = ?"),
                    {vingrupo, vincodigo});
    if (rows.isEmpty())
        return std::nullopt;
    return subDetailOf(rows, 0);
}

// Reports only the first missing field, in the order detail, sub-detail, tipo. Name and classe may
// stay blank.
QString check(const FundSubDetail &sub)
{
    if (sub.vingrupo.trimmed().isEmpty())
        return M::kGrupoObrigatorio;
    if (sub.vincodigo.trimmed().isEmpty())
        return M::kCodigoObrigatorio;
    if (sub.tipo.trimmed().isEmpty())
        return M::kTipoObrigatorio;
    return {};
}

void save(const QSqlDatabase &db, const FundSubDetail &typed,
          const std::optional<std::pair<QString, QString>> &original)
{
    // Works on a copy, so the padding and the built-in override never reach the caller's object.
    FundSubDetail sub = typed;
    sub.vingrupo = padCode(sub.vingrupo);
    sub.vincodigo = padCode(sub.vincodigo);
    const QString problem = check(sub);
    if (!problem.isEmpty())
        throw SicomError(problem);

    TransactionGuard transaction(db);
    // For the built-in pair, the stored codes, name, tipo and classe replace the typed ones,
    // leaving only detalhamento and empresa open to change. If the stored row is gone, the typed
    // values are kept.
    if (original && isBuiltIn(original->first, original->second)) {
        // The built-in pair keeps what identifies it; the rest may change.
        const std::optional<FundSubDetail> stored =
            findSubDetail(db, original->first, original->second);
        if (stored) {
            sub.vingrupo = stored->vingrupo;
            sub.vincodigo = stored->vincodigo;
            sub.nome = stored->nome;
            sub.tipo = stored->tipo;
            sub.classe = stored->classe;
        }
    }
    // A new row, or an edit whose padded key differs from the original, must not land on an
    // existing pair. An edit that keeps its key skips the lookup, which would otherwise find the
    // row itself.
    const bool keyChanged =
        !original || original->first != sub.vingrupo || original->second != sub.vincodigo;
    if (keyChanged && findSubDetail(db, sub.vingrupo, sub.vincodigo))
        throw SicomError(M::kVinculoJaExiste);

    // The order matches the INSERT columns and the first seven marks of the UPDATE. vincodigoTce
    // is not written.
    const QVariantList values{sub.vingrupo,
                              sub.vincodigo,
                              nullable(sub.nome),
                              nullable(sub.tipo),
                              nullable(sub.classe),
                              nullable(sub.detalhamento),
                              sub.empresa ? QVariant(*sub.empresa)
                                          : QVariant(QMetaType::fromType<qint64>())};
    if (!original) {
        Sql::execute(db,
                     QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, "
                                    "TIPO, CLASSE, DETALHAMENTO, EMPRESA) VALUES "
                                    "(?, ?, ?, ?, ?, ?, ?)"),
                     values);
    } else {
        // The UPDATE may move the row to a new key; the original pair is bound last for the WHERE
        // clause. A count other than one throws before commit.
        const int changed = Sql::execute(
            db,
            QStringLiteral("UPDATE VINCODIGO SET VINGRUPO = ?, VINCODIGO = ?, VINCODIGONOME = ?, "
                           "TIPO = ?, CLASSE = ?, DETALHAMENTO = ?, EMPRESA = ? "
                           "WHERE VINGRUPO = ? AND VINCODIGO = ?"),
            QVariantList(values) << original->first << original->second);
        if (changed != 1)
            throw SicomError(M::kErroGravar, QStringLiteral("sub-detail not found"));
    }
    transaction.commit();
}

// Only DESPES is checked; rows in RECDIS, DESDIS or DESCON do not block the delete. A pair that
// does not exist deletes nothing and raises no error.
void remove(const QSqlDatabase &db, const QString &vingrupo, const QString &vincodigo)
{
    TransactionGuard transaction(db);
    const ResultSet used = Sql::select(
        db, QStringLiteral("SELECT FIRST 1 1 FROM DESPES WHERE VINGRUPO = ? AND VINCODIGO = ?"),
        {vingrupo, vincodigo});
    if (!used.isEmpty())
        throw SicomError(M::kVinculoComEmpenhos);
    Sql::execute(db, QStringLiteral("DELETE FROM VINCODIGO WHERE VINGRUPO = ? AND VINCODIGO = ?"),
                 {vingrupo, vincodigo});
    transaction.commit();
}

void saveDetail(const QSqlDatabase &db, const FundDetail &typed,
                const std::optional<QString> &original)
{
    // The code is padded before the duplicate check, so "1" and "001" count as the same detail.
    const QString code = padCode(typed.vingrupo);
    if (code.isEmpty())
        throw SicomError(M::kDigiteCodigoGrupo);
    TransactionGuard transaction(db);
    // The duplicate check runs only for a new detail or a changed code, so an edit that keeps its
    // code does not find itself.
    if ((!original || *original != code) && findDetail(db, code))
        throw SicomError(M::kGrupoJaExiste);
    if (!original) {
        Sql::execute(db,
                     QStringLiteral("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES (?, ?)"),
                     {code, nullable(typed.nome)});
    } else {
        // A code change is refused while any VINCODIGO row still points at the old code. *original
        // is compared untrimmed and unpadded with the padded code.
        if (*original != code &&
            !Sql::select(db, QStringLiteral("SELECT FIRST 1 1 FROM VINCODIGO WHERE VINGRUPO = ?"),
                         {*original})
                 .isEmpty())
            throw SicomError(M::kGrupoEmUso);
        // The updated row count is not checked, so a missing original changes nothing and the
        // transaction still commits.
        Sql::execute(db,
                     QStringLiteral("UPDATE VINGRUPO SET VINGRUPO = ?, VINGRUPONOME = ? "
                                    "WHERE VINGRUPO = ?"),
                     {code, nullable(typed.nome), *original});
    }
    transaction.commit();
}

// Refused while any sub-detail points at the code. A code with no row deletes nothing, and the
// transaction still commits.
void removeDetail(const QSqlDatabase &db, const QString &vingrupo)
{
    TransactionGuard transaction(db);
    if (!Sql::select(db, QStringLiteral("SELECT FIRST 1 1 FROM VINCODIGO WHERE VINGRUPO = ?"),
                     {vingrupo})
             .isEmpty())
        throw SicomError(M::kGrupoEmUso);
    Sql::execute(db, QStringLiteral("DELETE FROM VINGRUPO WHERE VINGRUPO = ?"), {vingrupo});
    transaction.commit();
}

} // namespace FundSourceDetails
