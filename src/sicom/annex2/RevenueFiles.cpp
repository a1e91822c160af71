/*
 * Builds the month's revenue file REC and revenue-annulment file ARE from database queries,
 * checking codes and fund sources along the way and posting each account movement to the run's
 * balance table. ANEXO_II_REC first gathers the forecast, month and year-to-date amounts of each
 * code into RecWorkTables, where repeated keys merge, and only then writes records 10, 11 and 12
 * in the order their keys were first met. ANEXO_II_ARE writes as it reads: each annulment row
 * gives a record 10, followed by one 11/12 pair per account row of its code. Both fetch the
 * account rows once and index them by code with porRubrica, and both take the organ and unit from
 * RunState.
 */
#include "sicom/annex2/RevenueFiles.h"

#include "common/Money.h"
#include "sicom/AccountingEntries.h"
#include "sicom/BalanceTable.h"
#include "sicom/BankAccountKey.h"
#include "sicom/CheckMessages.h"
#include "sicom/Checks.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/RevenueMessages.h"

#include <QHash>
#include <QList>

namespace Msg = RevenueMessages;

namespace {

using Layouts::blanks;
using Layouts::field;

// ---- Queries ---------------------------------------------------------------------------------
// The organ and unit codes are the run's (EdtOrgao, EdtUnidade): the records take them from the
// run instead of carrying them through every query as constant columns.

// Deduction entries of the month (suite codes beginning with "95") that do not name the revenue
// item they deduct from.
const char *const DeducoesSemFichaSql =
    "SELECT distinct rc.nlanc FROM receit rc left join recdis rd on rd.ficha = rc.ficha LEFT JOIN "
    "RECTAB C ON C.CODRE = rd.CODRE WHERE SUBSTRING(rd.CODRE FROM 1 FOR 2) = '95' and rd.EMPRESA "
    "= ? AND EXTRACT(MONTH FROM rc.DTLAN) = ? AND EXTRACT(YEAR FROM rc.DTLAN) = (SELECT "
    "CADCLI.MEXER FROM CADCLI) AND rd.EXTRA = 'N' AND c.TIPO = 'A' AND rc.FICHADEDUZ is null "
    "ORDER BY 1";

// The month's revenue entries with their court code, for the links of the accounting entries.
// The whole code is selected: two court codes may share their first eight digits (the
// deductions 9172201.01 and 9172201.02), and each record must claim only its own entries.
const char *const LancamentosSql =
    "SELECT Receit.NLanc, CAST(SUBSTRING(RecDis.Cod_MS FROM 1 FOR 10) AS VARCHAR(10)) as Cod_MS "
    "FROM Receit INNER JOIN RecDis ON RecDis.Ficha = Receit.Ficha WHERE EXTRACT(MONTH FROM "
    "Receit.DTREC) = ? AND Receit.VaRec <> 0 AND RecDis.EMPRESA = ? AND EXTRACT(YEAR FROM "
    "Receit.DTREC) = (SELECT CADCLI.MEXER FROM CADCLI) ORDER BY Receit.NLanc";

// The updated forecast of each code from the revenue-level procedure, for the month's first and
// last day.
const char *const PrevisaoSql =
    "SELECT B.EMPRESA, B.TIPO_TCE, CAST(SUBSTRING(B.COD_MS FROM 1 FOR 10) AS VARCHAR(10)) AS "
    "RUBRICA, SUBSTRING(B.COD_MS FROM 1 FOR 1), SUM(COALESCE(CAST(A.orcada_atual AS "
    "NUMERIC(14,2)), 0)) AS VLRPREVISTOATUALIZADO FROM RECEITA_NIVEL(?, ?) A LEFT JOIN RECDIS B "
    "ON B.FICHA = A.FICHA LEFT JOIN RECTAB c ON c.CODRE = B.CODRE WHERE B.EXTRA = 'N' AND C.tipo "
    "= 'A' AND B.EMPRESA = ? GROUP BY 1,2,3,4 ORDER BY 1,2,3,4";

// What each code collected between two dates: receipts of ordinary codes, negative entries of
// deductions.
const char *const ArrecadadoMesSql =
    "SELECT CAST(SUBSTRING(A.COD_MS FROM 1 FOR 10) AS VARCHAR(10)) AS RUBRICA, "
    "SUM(COALESCE(CAST(R.VAREC AS NUMERIC(14,2)), 0)) AS VLARRECADADOMES FROM RECEIT R LEFT JOIN "
    "RECDIS A ON A.FICHA = R.FICHA INNER JOIN RECTAB B ON B.CODRE = A.CODRE INNER JOIN "
    "TABEMPRESA C ON C.EMPRESA = A.EMPRESA WHERE A.EXTRA = 'N' AND C.EMPRESA = ? AND R.DTLAN "
    "BETWEEN ? AND ? AND ( ( SUBSTRING(A.COD_MS FROM 1 FOR 1) <> '9' AND R.VAREC > 0 ) OR ( "
    "SUBSTRING(A.COD_MS FROM 1 FOR 1) = '9' AND R.VAREC < 0 ) ) GROUP BY 1 ORDER BY 1";

// The same from 1 January of the year to the month's last day.
const char *const ArrecadadoAcumuladoSql =
    "SELECT CAST(SUBSTRING(A.COD_MS FROM 1 FOR 10) AS VARCHAR(10)) AS RUBRICA, "
    "SUM(COALESCE(CAST(R.VAREC AS NUMERIC(14,2)), 0)) AS VlArrecadadoAcumulado FROM RECEIT R "
    "LEFT JOIN RECDIS A ON A.FICHA = R.FICHA INNER JOIN RECTAB B ON B.CODRE = A.CODRE INNER JOIN "
    "TABEMPRESA C ON C.EMPRESA = A.EMPRESA WHERE A.EXTRA = 'N' AND C.EMPRESA = ? AND R.DTLAN >= "
    "? AND R.DTLAN <= ? AND ( ( SUBSTRING(A.COD_MS FROM 1 FOR 1) <> '9' AND R.VAREC > 0 ) OR ( "
    "SUBSTRING(A.COD_MS FROM 1 FOR 1) = '9' AND R.VAREC < 0 ) ) GROUP BY 1 ORDER BY 1";

// The month's collection of every code by the account and fund source that received it, taken
// once for all codes and split by code. An entry without a history counts as any other.
QString contasReceitaSql(const QString &contaTce)
{
    // The account columns come from BankAccountKey::PreparaSQL_ContaCorrente, built on the DESCON
    // alias "H" and the run's ContaTce setting. The positional GROUP BY and ORDER BY count the
    // columns that fragment yields, so changing what it selects shifts which column each number
    // names.
    return QStringLiteral("SELECT B.Empresa, ") +
           BankAccountKey::PreparaSQL_ContaCorrente(QStringLiteral("H"), contaTce) +
           QStringLiteral(
               " L.fongrupo||L.foncodigo||L.vingrupo as CodFontRecursos, CAST(SUBSTRING(B.COD_MS "
               "FROM 1 FOR 10) AS VARCHAR(10)) AS RUBRICA, SUM(COALESCE(CAST(G.VAREC AS "
               "NUMERIC(14,2)), 0)) AS VlRecolhimento, sum(case when SUBSTRING(COALESCE(G.HISTO, "
               "'') FROM 1 FOR 13) <> 'Receita Desc.' then g.varec when SUBSTRING(G.HISTO FROM 1 "
               "FOR 13) = 'Receita Desc.' and B.Extra = 'N' then g.varec else 0 end ) AS "
               "VlRecolhimentoRetencao FROM RECEIT G LEFT JOIN RECDIS B ON B.FICHA = G.FICHA LEFT "
               "JOIN RECTAB c ON c.CODRE = B.CODRE LEFT JOIN DESCON_DETALHE L ON L.CONTAD = "
               "G.CONTAD LEFT JOIN DESCON H ON H.CONTA = L.CONTA WHERE B.EMPRESA = ? AND "
               "EXTRACT(MONTH FROM G.DTLAN) = ? AND EXTRACT(YEAR FROM G.DTLAN) = (SELECT "
               "CADCLI.MEXER FROM CADCLI) AND B.EXTRA = 'N' AND C.tipo = 'A' AND ( ( "
               "SUBSTRING(B.COD_MS FROM 1 FOR 1) <> '9' AND G.VAREC > 0 ) OR ( SUBSTRING(B.COD_MS "
               "FROM 1 FOR 1) = '9' AND G.VAREC < 0 ) ) GROUP BY 1,2,3,4,5,6,7 ORDER BY "
               "7,1,2,3,4,5,6");
}

// The month's annulments of ordinary revenue per code.
const char *const AnulacoesSql =
    "SELECT DISTINCT C.EMPRESA, CAST(SUBSTRING(A.COD_MS FROM 1 FOR 10) AS VARCHAR(10)) AS "
    "RUBRICA, A.COD_MS, SUM(COALESCE(CAST(R.VAREC AS NUMERIC(14,2)), 0)) AS VLARRECADADOMES FROM "
    "RECEIT R LEFT JOIN RECDIS A ON A.FICHA = R.FICHA INNER JOIN RECTAB B ON B.CODRE = A.CODRE "
    "INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA INNER JOIN DESCON H ON H.CONTA = R.CONTA "
    "WHERE A.EXTRA = 'N' AND C.EMPRESA = ? AND EXTRACT(MONTH FROM R.DTLAN) = ? AND EXTRACT(YEAR "
    "FROM R.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) AND (SUBSTRING(A.COD_MS FROM 1 FOR 1) <> "
    "'9') AND (R.VAREC < 0) GROUP BY 1, 2, 3 ORDER BY 1, 2, 3";

// The same annulments by account and fund source, for all codes at once.
QString contasAnulacaoSql(const QString &contaTce)
{
    // Unlike contasReceitaSql, DESCON_DETALHE and DESCON are joined with INNER JOIN, so only
    // annulments whose entry has an account detail row appear here. The leading digit of the code
    // is also selected, which is why this query groups eight columns instead of seven.
    return QStringLiteral("SELECT DISTINCT C.EMPRESA, ") +
           BankAccountKey::PreparaSQL_ContaCorrente(QStringLiteral("H"), contaTce) +
           QStringLiteral(
               " L.fongrupo||L.foncodigo||L.vingrupo as codFonteRecurso, CAST(SUBSTRING(A.COD_MS "
               "FROM 1 FOR 10) AS VARCHAR(10)) AS RUBRICA, SUBSTRING(A.COD_MS FROM 1 FOR 1), "
               "SUM(COALESCE(CAST(R.VAREC AS NUMERIC(14,2)), 0)) AS VLARRECADADOMES FROM RECEIT R "
               "LEFT JOIN RECDIS A ON A.FICHA = R.FICHA INNER JOIN RECTAB B ON B.CODRE = A.CODRE "
               "INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA INNER JOIN DESCON_DETALHE L ON "
               "L.CONTAD = R.CONTAD INNER JOIN DESCON H ON H.CONTA = L.CONTA WHERE A.EXTRA = 'N' "
               "AND C.EMPRESA = ? AND EXTRACT(MONTH FROM R.DTLAN) = ? AND EXTRACT(YEAR FROM "
               "R.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) AND (SUBSTRING(A.COD_MS FROM 1 FOR "
               "1) <> '9') AND (R.VAREC < 0) GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 7, 1, 2, 3, "
               "4, 5, 6, 8");
}

// ---- Helpers ---------------------------------------------------------------------------------

bool deducao(const QString &rubrica)
{
    // The queries make the same split by testing the first character of COD_MS against '9'. An
    // empty code is not a deduction.
    return rubrica.startsWith(QLatin1Char('9'));
}

// The rows of a query by the revenue code of each, in the query's order.
QHash<QString, QList<int>> porRubrica(const ResultSet &rows)
{
    // Row numbers are appended in ascending order, so each code's list keeps the query's ORDER BY.
    // A code with no rows gives an empty list through value().
    QHash<QString, QList<int>> index;
    for (int i = 0; i < rows.size(); ++i)
        index[rows.text(i, QStringLiteral("RUBRICA")).trimmed()].append(i);
    return index;
}

QString chave(const QStringList &codes)
{
    // The unit-separator character keeps the parts apart as long as no part contains it: banks "1"
    // with agency "23" and bank "12" with agency "3" give different keys.
    return codes.join(QChar(0x1f));
}

FieldValues contaValues(const RunState &s, const QString &rubrica, const BankAccountKey &key)
{
    // These eight fields are shared by records 11 and 12 of both files; callers append the amount,
    // and for record 12 the fund source.
    return {
        {QStringLiteral("CODORGAO"), s.EdtOrgao},   {QStringLiteral("CODUNID"), s.EdtUnidade},
        {QStringLiteral("RUBRICA"), rubrica},       {QStringLiteral("BANCO"), key.banco},
        {QStringLiteral("AGENCIA"), key.agencia},   {QStringLiteral("CONTACOR"), key.conta},
        {QStringLiteral("DIGVERIF"), key.digVerif}, {QStringLiteral("TIPOCONTA"), key.tipoConta}};
}

// The work tables of REC. One counter numbers the new rows of all three tables, so that the
// records come out in the order their keys were first met; amounts add up when a key is met
// again.
class RecWorkTables
{
public:
    // One record 12: a fund source of an account, with the amounts of its rows summed.
    struct Fonte
    {
        QString codigo;
        Money valor;
        int sequencia = 0;
    };
    // One record 11. fontes keeps the account's sources in first-seen order, and fonteIndex maps a
    // source code to its position in fontes.
    struct Conta
    {
        BankAccountKey key;
        Money valor;
        int sequencia = 0;
        QList<Fonte> fontes;
        QHash<QString, int> fonteIndex;
    };
    // One record 10, with its accounts in first-seen order; contaIndex maps an account key made by
    // chave to its position in contas.
    struct Receita
    {
        QString rubrica;
        QString nome;
        Money previsto;
        Money mes;
        Money acumulado;
        int sequencia = 0;
        QList<Conta> contas;
        QHash<QString, int> contaIndex;
    };

    // Locates or inserts the row of a code (the organ and unit are the run's).
    Receita &receita(const QString &rubrica)
    {
        // References returned here stay valid only until the next new code is appended, because
        // appending may move the list's elements. The callers finish with r before asking for
        // another code.
        const auto it = m_index.constFind(rubrica);
        if (it != m_index.constEnd())
            return m_receitas[it.value()];
        Receita r;
        r.rubrica = rubrica;
        // The counter is shared by all three levels. For example, code A gets 1, its first account
        // 2, that account's first source 3, and then code B gets 4.
        r.sequencia = ++m_sequencia;
        m_index.insert(rubrica, int(m_receitas.size()));
        m_receitas.append(r);
        return m_receitas.last();
    }

    Conta &conta(Receita &parent, const BankAccountKey &key)
    {
        // All five parts of the key are used, so two accounts that differ only in check digit or
        // account type become separate records 11.
        const QString k = chave({key.banco, key.agencia, key.conta, key.digVerif, key.tipoConta});
        const auto it = parent.contaIndex.constFind(k);
        if (it != parent.contaIndex.constEnd())
            return parent.contas[it.value()];
        Conta c;
        c.key = key;
        c.sequencia = ++m_sequencia;
        parent.contaIndex.insert(k, int(parent.contas.size()));
        parent.contas.append(c);
        return parent.contas.last();
    }

    Fonte &fonte(Conta &parent, const QString &codigo)
    {
        const auto it = parent.fonteIndex.constFind(codigo);
        if (it != parent.fonteIndex.constEnd())
            return parent.fontes[it.value()];
        Fonte f;
        f.codigo = codigo;
        f.sequencia = ++m_sequencia;
        parent.fonteIndex.insert(codigo, int(parent.fontes.size()));
        parent.fontes.append(f);
        return parent.fontes.last();
    }

    // Mutable access to the codes in insertion order; ANEXO_II_REC walks them through
    // std::as_const.
    QList<Receita> &receitas() { return m_receitas; }

private:
    // Holds the last number given out across codes, accounts and sources.
    int m_sequencia = 0;
    QList<Receita> m_receitas;
    QHash<QString, int> m_index;
};

// The fund source of the account that received a revenue: present, of group 1 or 2, and of an
// especificação of the court's list.
void verificaFonteDaConta(RunContext &ctx, const QString &fonte, const QString &conta)
{
    // A blank source logs one error and returns before Checks::fonteRecurso, so its group and
    // especificação checks are not run on an empty code.
    if (fonte.trimmed().isEmpty()) {
        ctx.error(
            {Msg::itemGrupoFonte(), Msg::fontesDaContaVazias(conta), Msg::resolverFontesDaConta()});
        return;
    }
    Checks::fonteRecurso(ctx, fonte, Msg::resolverEspecificacaoFonteConta());
}

} // namespace

namespace RevenueLayouts {

const RecordLayout &rec10()
{
    // Built once on first call and returned by reference. SubAnnexII registers the same object
    // that ANEXO_II_REC writes with. The field widths add to 152: 2+2+9+100+13+13+13.
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("CODORGAO", "N", 2), field("CODUNID", "N", 2), field("RUBRICA", "CPFSemPontos", 9),
         field("NOMERECEITA", "S", 100), field("VlrPrevistoAtualizado", "V", 13),
         field("VlArrecadadoMes", "V", 13), field("VlArrecadadoAcumulado", "V", 13)});
    return layout;
}

const RecordLayout &rec11()
{
    // 2+2+9+3+4+12+1+2+13 = 48 characters of fields, padded with 104 blanks to the 152 of record
    // 10.
    static const RecordLayout layout(QStringLiteral("11"),
                                     {field("CODORGAO", "N", 2), field("CODUNID", "N", 2),
                                      field("RUBRICA", "CPFSemPontos", 9), field("BANCO", "N", 3),
                                      field("AGENCIA", "N", 4), field("CONTACOR", "N", 12),
                                      field("DIGVERIF", "S", 1), field("TIPOCONTA", "N", 2),
                                      field("VlRecolhimentoRetencao", "V", 13), blanks(104)});
    return layout;
}

const RecordLayout &rec12()
{
    // Record 11's fields plus a 6-digit source make 54 characters; 98 blanks pad this to 152.
    static const RecordLayout layout(
        QStringLiteral("12"),
        {field("CODORGAO", "N", 2), field("CODUNID", "N", 2), field("RUBRICA", "CPFSemPontos", 9),
         field("BANCO", "N", 3), field("AGENCIA", "N", 4), field("CONTACOR", "N", 12),
         field("DIGVERIF", "S", 1), field("TIPOCONTA", "N", 2), field("CODFONTRECURSOS", "N", 6),
         field("VlFontRecursosRetencao", "V", 13), blanks(98)});
    return layout;
}

const RecordLayout &are10()
{
    // 2+2+9+13+255 = 281 characters.
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("CODORGAO", "N", 2), field("CODUNID", "N", 2), field("RUBRICA", "CPFSemPontos", 9),
         field("VLARRECADADOMES", "V", 13), field("NOMERECEITA", "S", 255)});
    return layout;
}

const RecordLayout &are11()
{
    // 48 characters of fields, padded with 233 blanks to the 281 of ARE record 10.
    static const RecordLayout layout(QStringLiteral("11"),
                                     {field("CODORGAO", "N", 2), field("CODUNID", "N", 2),
                                      field("RUBRICA", "CPFSemPontos", 9), field("BANCO", "N", 3),
                                      field("AGENCIA", "N", 4), field("CONTACOR", "N", 12),
                                      field("DIGVERIF", "S", 1), field("TIPOCONTA", "N", 2),
                                      field("VLARRECADADOMES", "V", 13), blanks(233)});
    return layout;
}

const RecordLayout &are12()
{
    // 54 characters of fields plus 227 blanks make 281.
    static const RecordLayout layout(
        QStringLiteral("12"),
        {field("CODORGAO", "N", 2), field("CODUNID", "N", 2), field("RUBRICA", "CPFSemPontos", 9),
         field("BANCO", "N", 3), field("AGENCIA", "N", 4), field("CONTACOR", "N", 12),
         field("DIGVERIF", "S", 1), field("TIPOCONTA", "N", 2), field("codFonteRecurso", "N", 6),
         field("VLARRECADADOMES", "V", 13), blanks(227)});
    return layout;
}

} // namespace RevenueLayouts

// Returns without writing when ctx.open gives no file. The steps run in order: warn on deductions
// without their item; index entry links; gather the forecast, then the month, then the
// year-to-date amounts; and finally write. Accounts and sources are attached only to codes
// returned by the year-to-date query.
void ANEXO_II_REC(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("REC"));
    if (!file)
        return;
    RunState &s = ctx.state;
    // The court's revenue table, read from the run's shared-tables folder, supplies the names and
    // checks of the codes.
    const Checks::ReceitasTce receitasTce = Checks::ReceitasTce::load(ctx.pastaTD);
    RecWorkTables tabelas;

    // Each listed entry only raises a warning; the file is still produced.
    const ResultSet deducoes =
        file.select(Msg::grupoDeducoes(), DeducoesSemFichaSql, {s.entidade, s.mes});
    for (int i = 0; i < deducoes.size(); ++i)
        ctx.warning({Msg::itemCodigoDeducao(),
                     Msg::deducaoSemFicha(deducoes.text(i, QStringLiteral("NLANC"))),
                     Msg::resolverDeducaoSemFicha()});

    // The revenue entries of each code, when the entries are being linked.
    QHash<QString, QList<int>> lancamentosDaRubrica;
    ResultSet lancamentos;
    // Links are built only when the GerarPlanoConta setting is on and the accounting entries are
    // loaded. Otherwise lancamentosDaRubrica stays empty and the GravaLNC loop below writes
    // nothing.
    if (s.settings.checkGerarPlanoConta && ctx.entries().loaded()) {
        lancamentos = file.select(Msg::grupoRec10(), LancamentosSql, {s.mes, s.entidade});
        for (int i = 0; i < lancamentos.size(); ++i)
            lancamentosDaRubrica[lancamentos.text(i, QStringLiteral("Cod_MS")).trimmed()].append(i);
    }

    // Signed as the file reports it: a deduction's amounts are negative in the ledger.
    auto valor = [](const QString &rubrica, const Money &amount) {
        // For example, a deduction whose negative entries sum to -250.00 is stored as 250.00,
        // while an ordinary code's 1,000.00 is kept as it is.
        return deducao(rubrica) ? -amount : amount;
    };

    // The procedure is called with the month's first and last day.
    ResultSet previsao =
        file.select(Msg::grupoRec10(), PrevisaoSql, {s.dataIni, s.dataFim, s.entidade});
    for (const ResultSet &row : file.rows(previsao)) {
        const QString rubrica = row.text(QStringLiteral("RUBRICA")).trimmed();
        const Money previsto = valor(rubrica, row.money(QStringLiteral("VLRPREVISTOATUALIZADO")));
        const QString nome = Checks::rubricaReceita(ctx, receitasTce, rubrica, previsto);
        RecWorkTables::Receita &r = tabelas.receita(rubrica);
        r.nome = nome;
        // The sum is kept because the query also groups by EMPRESA and TIPO_TCE, so one code may
        // come back in several rows.
        r.previsto += previsto;
    }

    // Covers the month's first to last day of launch date.
    ResultSet mes =
        file.select(Msg::grupoRec10(), ArrecadadoMesSql, {s.entidade, s.dataIni, s.dataFim});
    for (const ResultSet &row : file.rows(mes)) {
        const QString rubrica = row.text(QStringLiteral("RUBRICA")).trimmed();
        const Money arrecadado = valor(rubrica, row.money(QStringLiteral("VLARRECADADOMES")));
        const QString nome = Checks::rubricaReceita(ctx, receitasTce, rubrica, arrecadado);
        RecWorkTables::Receita &r = tabelas.receita(rubrica);
        // The three amount loops each look up the name again. The last one to run sets the name
        // that is written.
        r.nome = nome;
        r.mes += arrecadado;
    }

    // Fetched once, before the year-to-date loop, so that each code then walks only its own rows
    // through contasDaRubrica.
    const ResultSet contas =
        file.select(Msg::grupoRec11(), contasReceitaSql(s.ContaTce), {s.entidade, s.mes});
    const QHash<QString, QList<int>> contasDaRubrica = porRubrica(contas);

    // From 1 January of the run's year to the month's last day.
    ResultSet acumulado = file.select(Msg::grupoRec10(), ArrecadadoAcumuladoSql,
                                      {s.entidade, QDate(s.ano, 1, 1), s.dataFim});
    for (const ResultSet &row : file.rows(acumulado)) {
        const QString rubrica = row.text(QStringLiteral("RUBRICA")).trimmed();
        const Money arrecadado = valor(rubrica, row.money(QStringLiteral("VlArrecadadoAcumulado")));
        const QString nome = Checks::rubricaReceita(ctx, receitasTce, rubrica, arrecadado);
        RecWorkTables::Receita &r = tabelas.receita(rubrica);
        r.nome = nome;
        r.acumulado += arrecadado;

        // Where the month's collection of the code went: account and fund source.
        ResultSet conta = contas;
        // The copy made just above, rather than contas, is moved to each row, because contas is
        // const and shared by all codes.
        for (const int i : contasDaRubrica.value(rubrica)) {
            conta.setPosition(i);
            const BankAccountKey key = BankAccountKey::fromRow(ctx, conta);
            const Money recolhido =
                valor(rubrica, conta.money(QStringLiteral("VlRecolhimentoRetencao")));
            RecWorkTables::Conta &c = tabelas.conta(r, key);
            // An account may come back in several rows of one code, one per fund source, so
            // amounts add up. For example, rows of 600.00 from source A and 400.00 from source B
            // into one account give a record 11 of 1,000.00 and two records 12.
            c.valor += recolhido;

            const QString fonte = conta.text(QStringLiteral("CodFontRecursos")).trimmed();
            // Every row's fund source is checked, even when the same source was already seen under
            // that account.
            verificaFonteDaConta(ctx, fonte, conta.text(QStringLiteral("CONTACORRENTE")));
            // The amount is already positive. An ordinary code enters the account, while a
            // deduction leaves it.
            ctx.balance().post(QStringLiteral("REC"), key, fonte,
                               deducao(rubrica) ? BalanceTable::Saida : BalanceTable::Entrada,
                               recolhido);
            tabelas.fonte(c, fonte).valor += recolhido;
        }
    }

    // Runs after every query, so each record carries its final sums.
    for (const RecWorkTables::Receita &r : std::as_const(tabelas.receitas())) {
        // A code with a forecast only is not reported.
        if (r.mes.isZero() && r.acumulado.isZero())
            continue;
        file.write(RevenueLayouts::rec10(),
                   {{QStringLiteral("CODORGAO"), s.EdtOrgao},
                    {QStringLiteral("CODUNID"), s.EdtUnidade},
                    {QStringLiteral("RUBRICA"), r.rubrica},
                    {QStringLiteral("NOMERECEITA"), r.nome},
                    {QStringLiteral("VlrPrevistoAtualizado"), r.previsto.toDatabaseText()},
                    {QStringLiteral("VlArrecadadoMes"), r.mes.toDatabaseText()},
                    {QStringLiteral("VlArrecadadoAcumulado"), r.acumulado.toDatabaseText()}});
        // After its record 10, each of the month's revenue entries whose full code equals this
        // code is linked, in entry-number order.
        for (const int i : lancamentosDaRubrica.value(r.rubrica))
            GravaLNC(ctx, {JournalSource::Receit, lancamentos.text(i, QStringLiteral("NLANC")), {}},
                     QStringLiteral("01"), 15);
        s.VsLinha.clear();

        // Each record 11 is followed directly by its own records 12.
        for (const RecWorkTables::Conta &c : r.contas) {
            FieldValues values = contaValues(s, r.rubrica, c.key);
            file.write(RevenueLayouts::rec11(),
                       values + FieldValues{{QStringLiteral("VlRecolhimentoRetencao"),
                                             c.valor.toDatabaseText()}});
            for (const RecWorkTables::Fonte &f : c.fontes)
                file.write(RevenueLayouts::rec12(),
                           values + FieldValues{{QStringLiteral("CODFONTRECURSOS"), f.codigo},
                                                {QStringLiteral("VlFontRecursosRetencao"),
                                                 f.valor.toDatabaseText()}});
        }
    }
}

// Returns without writing when ctx.open gives no file. Records are written as the annulment rows
// arrive, and no amounts are summed here. Amounts are written as absolute values; for example, an
// annulment of -120.00 is written as 120.00.
void ANEXO_II_ARE(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("ARE"));
    if (!file)
        return;
    RunState &s = ctx.state;
    const Checks::ReceitasTce receitasTce = Checks::ReceitasTce::load(ctx.pastaTD);

    // Fetched once and indexed by code before the annulments are read.
    const ResultSet contas =
        file.select(Msg::grupoAre11(), contasAnulacaoSql(s.ContaTce), {s.entidade, s.mes});
    const QHash<QString, QList<int>> contasDaRubrica = porRubrica(contas);

    ResultSet rows = file.select(Msg::grupoAre10(), AnulacoesSql, {s.entidade, s.mes});
    for (const ResultSet &row : file.rows(rows)) {
        const QString rubrica = row.text(QStringLiteral("RUBRICA")).trimmed();
        // A code missing from the court's table gives an empty name.
        const Checks::ReceitasTce::Receita *receita = receitasTce.find(rubrica);
        const QString nome = receita ? receita->especificacao : QString();

        // The organ check runs once for every annulment row.
        Checks::codigoOrgao(ctx, s.EdtOrgao, CheckMessages::orgaoVazio());
        // The error is logged, but record 10 is still written with an empty name.
        if (nome.isEmpty())
            ctx.error({Msg::itemEspecificacao(), Msg::especificacaoVazia(), {}});
        file.write(RevenueLayouts::are10(),
                   {{QStringLiteral("CODORGAO"), s.EdtOrgao},
                    {QStringLiteral("CODUNID"), s.EdtUnidade},
                    {QStringLiteral("RUBRICA"), rubrica},
                    {QStringLiteral("VLARRECADADOMES"),
                     row.money(QStringLiteral("VLARRECADADOMES")).abs().toDatabaseText()},
                    {QStringLiteral("NOMERECEITA"), nome}});

        ResultSet conta = contas;
        for (const int i : contasDaRubrica.value(rubrica)) {
            conta.setPosition(i);
            const BankAccountKey key = BankAccountKey::fromRow(ctx, conta);
            // Each row's amount is written on its own: account rows are not merged as they are in
            // REC.
            const Money anulado = conta.money(QStringLiteral("VLARRECADADOMES")).abs();
            const QString fonte = conta.text(QStringLiteral("codFonteRecurso")).trimmed();
            FieldValues values = contaValues(s, rubrica, key);
            // Appending the amount turns the shared fields into record 11.
            values << QPair<QString, QString>(QStringLiteral("VLARRECADADOMES"),
                                              anulado.toDatabaseText());
            file.write(RevenueLayouts::are11(), values);

            // Here the source is checked by BalanceTable::VerificaFonteRecurso instead of
            // verificaFonteDaConta.
            BalanceTable::VerificaFonteRecurso(ctx, fonte,
                                               conta.text(QStringLiteral("CONTACORRENTE")));
            // An ordinary code's annulment takes money out of the account, the reverse of its
            // posting in REC.
            ctx.balance().post(QStringLiteral("ARE"), key, fonte,
                               deducao(rubrica) ? BalanceTable::Entrada : BalanceTable::Saida,
                               anulado);
            // Record 12 reuses record 11's values, amount included, and adds the fund source.
            values << QPair<QString, QString>(QStringLiteral("codFonteRecurso"), fonte);
            file.write(RevenueLayouts::are12(), values);
        }
    }
}
