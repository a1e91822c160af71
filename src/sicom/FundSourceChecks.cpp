/*
 * Runs the fund-source pre-checks of a generation and records each finding as an error or warning
 * entry on the PreCheckContext. Each part of a fund-source code in use is compared with fixed sets
 * of court codes. Revenue accounts are matched against the compatibility table, and budget lines
 * are matched against ledger accounts. checkAll fixes the order: the code check first, then the
 * lookup of the table's file, and the other two checks only when that file exists. In a monthly
 * run the entity of CodENTIDADE is bound as a query parameter, which narrows the code and
 * compatibility queries.
 */
#include "sicom/FundSourceChecks.h"

#include "common/Funcoes.h"
#include "data/Sql.h"
#include "sicom/FundSourceCompatibility.h"
#include "sicom/GenerationMessages.h"
#include "sicom/PreCheckContext.h"
#include "sicom/RunState.h"

#include <QSet>

namespace FundSourceChecks {

namespace {

namespace M = GenerationMessages;

// Codes the court accepts for each part of a fund-source code.
const QSet<QString> &validGroups()
{
    // Each set is built once, on first use, by a function-local static. Lookups are exact text
    // matches, so "01" or " 1" is not a valid group.
    static const QSet<QString> codes{QStringLiteral("1"), QStringLiteral("2")};
    return codes;
}

const QSet<QString> &especificacoesValidas()
{
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        for (const char *code :
             {"00", "01", "02", "03", "04", "05", "10", "12", "13", "14", "15", "16", "17", "18",
              "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "50",
              "51", "70", "71", "80", "81", "82", "88", "89", "90", "91", "92", "93", "94"})
            set.insert(QString::fromLatin1(code));
        return set;
    }();
    return codes;
}

const QSet<QString> &validDetails()
{
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        for (const char *code :
             {"002", "003", "004", "005", "006", "007", "008", "009", "010", "011", "012", "013",
              "014", "015", "016", "017", "019", "020", "021", "023", "024", "025", "027", "028",
              "029", "031", "032", "036", "037", "049", "050", "051", "052", "053", "056", "057",
              "061", "071", "072", "073", "074", "501", "502", "503", "504", "505", "000"})
            set.insert(QString::fromLatin1(code));
        return set;
    }();
    return codes;
}

// Kinds of record of the code check, numbered in the order of their names so that the query
// can sort by them.
enum Kind { BankAccount = 1, LedgerExpense = 2, BudgetExpense = 3 };

// default covers BudgetExpense and any number outside the enum.
QString kindName(int kind)
{
    switch (kind) {
    case BankAccount:
        return QStringLiteral("Conta Corrente");
    case LedgerExpense:
        return QStringLiteral("Ficha de DESPESA no Contas");
    default:
        return QStringLiteral("Ficha de DESPESA no Orçamento");
    }
}

QString kindMenu(int kind)
{
    switch (kind) {
    case BankAccount:
        return M::caminhoContaCorrente();
    case LedgerExpense:
        return M::caminhoFichaDespesa();
    default:
        return M::caminhoOrcamentoDespesa();
    }
}

// Text that is no number gives 0 from toLongLong, so the query then matches EMPRESA = 0.
qint64 entityNumber(const RunState &state)
{
    return state.CodENTIDADE.trimmed().toLongLong();
}

} // namespace

bool isValidGroup(const QString &fongrupo)
{
    return validGroups().contains(fongrupo);
}

bool isValidEspecificacao(const QString &foncodigo)
{
    return especificacoesValidas().contains(foncodigo);
}

bool isValidDetail(const QString &vingrupo)
{
    return validDetails().contains(vingrupo);
}

void checkCodes(PreCheckContext &ctx)
{
    const bool monthly = ctx.monthly();
    // The same filter goes into all three SELECTs through %2, which is why a monthly run binds the
    // entity three times.
    const QString entity = monthly ? QStringLiteral(" AND EMPRESA = ?") : QString();
    // UNION drops rows repeated across the three sources. The ordering is by kind, entity, numeric
    // FICHA (ORDEM) and then its text. Bank accounts all have ORDEM 0, so they sort by CONTAC.
    const QString sql =
        QStringLiteral("SELECT DISTINCT %1 AS TIPO, COALESCE(EMPRESA, 0) AS EMPRESA, "
                       "CAST(FICHA AS VARCHAR(20)) AS FICHA, FICHA AS ORDEM, "
                       "FONGRUPO AS FONTE_GRUPO, FONCODIGO AS FONTE_ESPECIFICACAO, "
                       "VINGRUPO AS FONTE_DETALHAMENTO FROM DESDIS WHERE FICHA_EXTRA IS NULL%2 "
                       "UNION "
                       "SELECT DISTINCT %3, COALESCE(EMPRESA, 0), CAST(FICHA AS VARCHAR(20)), "
                       "FICHA, FONGRUPO, FONCODIGO, VINGRUPO FROM DESORC WHERE 1 = 1%2 "
                       "UNION "
                       "SELECT DISTINCT %4, COALESCE(EMPRESA, 0), CONTAC, 0, "
                       "FONGRUPO, FONCODIGO, VINGRUPO FROM DESCON "
                       "WHERE DATA_ENCERRA IS NULL%2 "
                       "ORDER BY 1, 2, 4, 3")
            .arg(LedgerExpense)
            .arg(entity)
            .arg(BudgetExpense)
            .arg(BankAccount);
    QVariantList params;
    // One value for each of the three placeholders that %2 added.
    if (monthly)
        params = {entityNumber(ctx.state), entityNumber(ctx.state), entityNumber(ctx.state)};
    const ResultSet rows = Sql::select(ctx.db, sql, params);

    for (int i = 0; i < rows.size(); ++i) {
        // TIPO carries the Kind number substituted into the query, which is how kindName and
        // kindMenu pick their texts.
        const int kind = int(rows.integer(i, QStringLiteral("TIPO")));
        const QString group = rows.text(i, QStringLiteral("FONTE_GRUPO"));
        const QString especificacao = rows.text(i, QStringLiteral("FONTE_ESPECIFICACAO"));
        const QString detail = rows.text(i, QStringLiteral("FONTE_DETALHAMENTO"));
        const QString name = kindName(kind);
        const QString item = QStringLiteral(" Fonte de Recurso: ") + group + QLatin1Char('.') +
                             especificacao + QLatin1Char('.') + detail;
        // Kind 2, entity 1 and account 12 give "Entidade/Ficha de DESPESA no Contas - Ficha:
        // 1/12"; name.left(5) is "Ficha" or "Conta".
        const QString message = QStringLiteral("Entidade/") + name + QStringLiteral(" - ") +
                                name.left(5) + QStringLiteral(": ") +
                                rows.text(i, QStringLiteral("EMPRESA")) + QLatin1Char('/') +
                                Funcoes::AllTrim(rows.text(i, QStringLiteral("FICHA")));
        // Bank accounts of other entities do not stop a planning run.
        const bool onlyWarn = kind == BankAccount && !monthly;
        // Each invalid part is reported on its own, so one row can give up to three entries, each
        // with the menu path followed by its reason.
        const auto report = [&](const QString &reason) {
            if (onlyWarn)
                ctx.warning(M::topicoFonteDeRecurso(), item, message, kindMenu(kind) + reason);
            else
                ctx.error(M::topicoFonteDeRecurso(), item, message, kindMenu(kind) + reason);
        };
        if (!isValidGroup(group))
            report(M::grupoInvalido());
        if (!isValidEspecificacao(especificacao))
            report(M::especificacaoInvalida());
        if (!isValidDetail(detail))
            report(M::detalhamentoInvalido());
    }
}

void checkCompatibility(PreCheckContext &ctx, const FundSourceCompatibility &table)
{
    // Only accounts with extra = 'N' are read. cod_ms is the court code that natureKey turns into
    // the table's key.
    QString sql = QStringLiteral("select ficha, empresa, codre, fongrupo, foncodigo, vingrupo, "
                                 "cod_ms as codre_origem from recdis where extra = 'N' ");
    QVariantList params;
    if (ctx.monthly()) {
        sql += QStringLiteral("and empresa = ? ");
        // The entity filter and its one parameter are added before the ORDER BY clause, which must
        // come last.
        params << entityNumber(ctx.state);
    }
    sql += QStringLiteral("order by ficha");
    const ResultSet rows = Sql::select(ctx.db, sql, params);

    for (int i = 0; i < rows.size(); ++i) {
        const QString fongrupo = rows.text(i, QStringLiteral("fongrupo"));
        const QString foncodigo = rows.text(i, QStringLiteral("foncodigo"));
        const QString vingrupo = rows.text(i, QStringLiteral("vingrupo"));
        const QString codreOrigem = rows.text(i, QStringLiteral("codre_origem"));
        // A nature missing from the table is not compatible either, so it also ends as a warning.
        if (table.isCompatible(codreOrigem, fongrupo, foncodigo, vingrupo))
            continue;
        // The source is quoted and followed by a blank; the same text is both the entry's item and
        // part of its message.
        const QString item = QStringLiteral("Fonte de Recurso: \"") + fongrupo + QLatin1Char('.') +
                             foncodigo + QLatin1Char('.') + vingrupo + QStringLiteral("\" ");
        ctx.warning(M::topicoFonteDeRecurso(), item,
                    M::fonteIncompativel(rows.text(i, QStringLiteral("empresa")),
                                         rows.text(i, QStringLiteral("ficha")), item, codreOrigem),
                    M::configureFonteDeRecurso());
    }
}

void checkBudgetAgainstLedger(PreCheckContext &ctx)
{
    // No entity filter, so a monthly run checks every entity. A line matches a ledger account by
    // FICHA and the three fund-source parts only, not by EMPRESA. Sorting by TIPO puts expense
    // lines before revenue lines.
    const ResultSet rows = Sql::select(
        ctx.db,
        QStringLiteral("SELECT 'Ficha de DESPESA ' AS TIPO, O.FICHA, O.EMPRESA FROM DESORC O "
                       "WHERE NOT EXISTS (SELECT 1 FROM DESDIS D WHERE D.FICHA = O.FICHA "
                       "AND D.FONGRUPO = O.FONGRUPO AND D.FONCODIGO = O.FONCODIGO "
                       "AND D.VINGRUPO = O.VINGRUPO) "
                       "UNION "
                       "SELECT 'Ficha de RECEITA ' AS TIPO, O.FICHA, O.EMPRESA FROM RECORC O "
                       "WHERE NOT EXISTS (SELECT 1 FROM RECDIS D WHERE D.FICHA = O.FICHA "
                       "AND D.FONGRUPO = O.FONGRUPO AND D.FONCODIGO = O.FONCODIGO "
                       "AND D.VINGRUPO = O.VINGRUPO) "
                       "ORDER BY 1, 2"));
    for (int i = 0; i < rows.size(); ++i)
        ctx.error(M::topicoFonteDeRecurso(), M::orcamentoDisponivel(),
                  M::divergenciaFonte(rows.text(i, QStringLiteral("TIPO")),
                                      rows.text(i, QStringLiteral("FICHA")),
                                      rows.text(i, QStringLiteral("EMPRESA"))),
                  M::manutencaoFonteNaFicha());
}

void checkAll(PreCheckContext &ctx, const QString &pastaTD)
{
    // The code check runs first, so its entries are recorded even when the compatibility file is
    // missing.
    checkCodes(ctx);
    const QString path = FundSourceCompatibility::findFile(pastaTD);
    if (path.isEmpty()) {
        ctx.error(M::topicoFonteDeRecurso(), M::arquivoCompatibilidade(),
                  M::compatibilidadeNaoEncontrada(pastaTD), M::atualizeArquivosAuxiliares());
        // Returning here skips both the compatibility check and the budget check.
        return;
    }
    // load throws on an unreadable file. The exception leaves checkAll, and the entries of the
    // code check are already recorded.
    checkCompatibility(ctx, FundSourceCompatibility::load(path));
    checkBudgetAgainstLedger(ctx);
}

bool ValidarDetalhamentoFR(const QString &codigo)
{
    // Unlike isValidDetail, which compares the code as stored, the code is first padded to three
    // digits, so "5" is looked up as "005".
    return validDetails().contains(Funcoes::StrZero(codigo, 3));
}

} // namespace FundSourceChecks
