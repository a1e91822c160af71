/*
 * Writes two monthly fixed-width files from the database: EXT, with the month's extra-budgetary
 * receipts and payments, and AEX, with their reversals. Each entry point opens its file through
 * the run context and runs a fixed sequence of passes. A pass selects its driving rows and, when
 * it has one, a movement query, whose rows Movimentos indexes by record number. It then writes a
 * record 10 per driving row, followed by a pair 11 and 12 per matching movement row. classificar
 * checks each row's classification and reports failures through the context, and postarFonte posts
 * every record 12 amount to the balance table that the run shares.
 */
#include "sicom/annex2/ExtraBudgetaryFiles.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "data/Sql.h"
#include "sicom/AccountingEntries.h"
#include "sicom/BalanceTable.h"
#include "sicom/BankAccountKey.h"
#include "sicom/CheckMessages.h"
#include "sicom/Checks.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/ExtraBudgetaryMessages.h"

#include <QHash>

#include <optional>

namespace Msg = ExtraBudgetaryMessages;
namespace L = ExtraBudgetaryLayouts;
using Msg::Coluna;

namespace {

using Layouts::blanks;
using Layouts::field;

// ---- Queries ---------------------------------------------------------------------------------
// The organ and unit codes of the run, the category and the record kind are constants of the
// records, given when they are written. Every query takes the entity and the month, in this
// order; the month is one of the installation's year (CADCLI.MEXER).

#define MES_ANO(coluna)                                                                            \
    " EXTRACT(MONTH FROM " coluna ") = ? AND EXTRACT(YEAR FROM " coluna                            \
    ") = (SELECT MEXER FROM CADCLI) "

// FROM clause shared by the receipt queries. The joins before it are left joins, but the inner
// join on EXTRA drops any receipt whose item has no extra account in the same entity.
#define RECEITAS_EXTRA                                                                             \
    " FROM RECEIT REC LEFT JOIN RECDIS RD ON (REC.FICHA = RD.FICHA) LEFT JOIN TABEMPRESA E ON "    \
    "(E.EMPRESA = RD.EMPRESA) INNER JOIN EXTRA C ON C.EXTRA = RD.FICHA_EXTRA AND C.EMPRESA = "     \
    "E.EMPRESA LEFT JOIN TIPO_EXTRA TE ON TE.CODIGO = C.COD_TIPOEXTRA "

// FROM clause shared by the payment queries; the inner join on EXTRA filters in the same way as
// for receipts. The TIPO_EXTRA join is left to each query, so the movement query, which selects no
// classification, does without it.
#define PAGAMENTOS_EXTRA                                                                           \
    " FROM RATEIO_PAGAMENTO RP LEFT JOIN DESPES DP ON DP.PKEMP = RP.PKEMP LEFT JOIN DESDIS DD ON " \
    "DD.FICHA = DP.FICHA LEFT JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA INNER JOIN EXTRA C ON "  \
    "C.EXTRA = DD.FICHA_EXTRA AND C.EMPRESA = E.EMPRESA "

// Aliases read by classificar. In each driving query these three columns come right after the
// description, so they fall inside the positional GROUP BY 1 to 7 together with the number, FICHA
// and description (or, for AEX, the date).
#define CLASSIFICACAO                                                                              \
    " TE.CODTIPO AS TIPOLANCAMENTO, TE.CODSUBTIPO AS SUBTIPO, TE.CODDESDSUBTIPO AS "               \
    "DESDOBRASUBTIPO, "

// EXT, receipts: one row per receipt of the month. %1: the description column.
const char *const ExtReceitasSql =
    "SELECT C.BALCO, REC.NLANC AS NREXTRAORCAMENTARIA, REC.FICHA AS FICHA, "
    "CAST(SUBSTRING(%1 FROM 1 FOR 250) AS VARCHAR(250)) AS DESCEXTRAORC, " CLASSIFICACAO
    "SUM(REC.VAREC) AS VLLANCAMENTO" RECEITAS_EXTRA
    "WHERE RD.EXTRA = 'S' AND C.BALCO NOT LIKE '3211%' AND RD.EMPRESA = ? AND REC.VAREC > 0 "
    "AND" MES_ANO("REC.DTREC") "GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 3, 1, 2";

// EXT, receipts: the bank account and fund-source sub-account of each receipt, found by the
// receipt (CHAVE_NUMERO, CHAVE_FICHA). Receipts booked from discounts withheld on payments move
// no money of their own.
const char *const ExtReceitasMovimentoSql =
    "SELECT REC.NLANC AS CHAVE_NUMERO, REC.FICHA AS CHAVE_FICHA, E.EMPRESA, %1 "
    "L.FONGRUPO || L.FONCODIGO || L.VINGRUPO AS FONTERECURSO, SUM(REC.VAREC) AS VLRECOLHIMENTO "
    "FROM RECEIT REC LEFT JOIN RECDIS RD ON (REC.FICHA = RD.FICHA) LEFT JOIN TABEMPRESA E ON "
    "(E.EMPRESA = RD.EMPRESA) INNER JOIN EXTRA C ON C.EXTRA = RD.FICHA_EXTRA AND C.EMPRESA = "
    "E.EMPRESA LEFT JOIN DESCON_DETALHE L ON L.CONTAD = REC.CONTAD LEFT JOIN DESCON H ON H.CONTA "
    "= L.CONTA WHERE RD.EXTRA = 'S' AND RD.EMPRESA = ? AND REC.VAREC > 0 AND" MES_ANO("REC.DTREC")
    "AND NOT (COALESCE(REC.HISTO, '') LIKE 'Receita Desc.%') "
    "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8";

// EXT, payments: one row per extra-budgetary commitment paid in the month, discounts included.
// %1: the description column.
const char *const ExtPagamentosSql =
    "SELECT C.BALCO, DP.PKEMP AS NREXTRAORCAMENTARIA, DP.FICHA AS FICHA, "
    "CAST(SUBSTRING(%1 FROM 1 FOR 250) AS VARCHAR(250)) AS DESCEXTRAORC, " CLASSIFICACAO
    "SUM(RP.VALOR + RP.DESCO) AS VLLANCAMENTO" PAGAMENTOS_EXTRA
    "LEFT JOIN TIPO_EXTRA TE ON TE.CODIGO = C.COD_TIPOEXTRA "
    "WHERE DD.EXTRA = 'S' AND C.BALCO NOT LIKE '3211%' AND RP.VALOR > 0 AND DD.EMPRESA = ? "
    "AND" MES_ANO("RP.DTLAN") "GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 3, 1, 2";

// EXT, payments: the money paid per bank account and fund-source sub-account, by commitment.
const char *const ExtPagamentosMovimentoSql =
    "SELECT DP.PKEMP AS CHAVE_NUMERO, DP.FICHA AS CHAVE_FICHA, E.EMPRESA, %1 "
    "L.FONGRUPO || L.FONCODIGO || L.VINGRUPO AS FONTERECURSO, SUM(RP.VALOR) AS VLRECOLHIMENTO"
    PAGAMENTOS_EXTRA
    "LEFT JOIN DESCON_DETALHE L ON L.CONTAD = RP.CONTAD LEFT JOIN DESCON H ON H.CONTA = L.CONTA "
    "WHERE DD.EXTRA = 'S' AND DD.EMPRESA = ? AND" MES_ANO("RP.DTLAN") "AND RP.VALOR > 0 "
    "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8";

// AEX, receipt reversals. %1: the number of the record; %2: the ledger filter; %3: the pass's
// own filter. ESTORNOS lists the reversal entries a record stands for.
const char *const AexReceitasSql =
    "SELECT %1 AS NREXTRAORCAMENTARIA, REC.FICHA AS FICHA, "
    "CAST(SUBSTRING(REC.HISTO FROM 1 FOR 250) AS VARCHAR(250)) AS DESCEXTRAORC, " CLASSIFICACAO
    "CAST(REC.DTLAN AS DATE) AS DATAANULACAO, SUM(REC.VAREC) * -1 AS VLANULACAO, "
    "CAST(LIST(REC.NLANC) AS VARCHAR(4000)) AS ESTORNOS" RECEITAS_EXTRA
    "WHERE RD.EXTRA = 'S' AND %2 AND RD.EMPRESA = ? AND REC.VAREC < 0 %3 AND" MES_ANO("REC.DTREC")
    "GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 3, 1, 2, 7";

// AEX, receipt reversals: the bank account of each, by the record's number (%1).
const char *const AexReceitasMovimentoSql =
    "SELECT %1 AS CHAVE_NUMERO, E.EMPRESA, %2 "
    "H.FONGRUPO || H.FONCODIGO || H.VINGRUPO AS FONTERECURSO, "
    "SUM(REC.VAREC) * -1 AS VLANULACAOMOVIMENTACAO "
    "FROM RECEIT REC LEFT JOIN RECDIS RD ON (REC.FICHA = RD.FICHA) LEFT JOIN TABEMPRESA E ON "
    "(E.EMPRESA = RD.EMPRESA) INNER JOIN EXTRA C ON C.EXTRA = RD.FICHA_EXTRA AND C.EMPRESA = "
    "E.EMPRESA LEFT JOIN DESCON H ON H.CONTA = REC.CONTA "
    "WHERE RD.EXTRA = 'S' AND RD.EMPRESA = ? AND REC.VAREC < 0 AND" MES_ANO("REC.DTREC")
    "AND %1 IS NOT NULL GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7";

// AEX, payment reversals. %1: the ledger filter.
const char *const AexPagamentosSql =
    "SELECT DP.PKEMP AS NREXTRAORCAMENTARIA, DP.FICHA AS FICHA, "
    "CAST(SUBSTRING(DP.PRODU FROM 1 FOR 250) AS VARCHAR(250)) AS DESCEXTRAORC, " CLASSIFICACAO
    "CAST(RP.DTLAN AS DATE) AS DATAANULACAO, SUM(RP.VALOR) * -1 AS VLANULACAO "
    "FROM DESPES DP LEFT JOIN DESDIS DD ON (DP.FICHA = DD.FICHA) LEFT JOIN TABEMPRESA E ON "
    "(E.EMPRESA = DD.EMPRESA) INNER JOIN EXTRA C ON C.EXTRA = DD.FICHA_EXTRA AND C.EMPRESA = "
    "E.EMPRESA LEFT JOIN TIPO_EXTRA TE ON TE.CODIGO = C.COD_TIPOEXTRA LEFT JOIN RATEIO_PAGAMENTO "
    "RP ON RP.PKEMP = DP.PKEMP "
    "WHERE DD.EXTRA = 'S' AND %1 AND DD.EMPRESA = ? AND RP.VALOR < 0 AND" MES_ANO("RP.DTLAN")
    "GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 3, 1, 2, 7";

// AEX, payment reversals: the bank account of each, by commitment. %2: the ledger filter.
const char *const AexPagamentosMovimentoSql =
    "SELECT DP.PKEMP AS CHAVE_NUMERO, E.EMPRESA, %1 "
    "H.FONGRUPO || H.FONCODIGO || H.VINGRUPO AS FONTERECURSO, "
    "SUM(RP.VALOR) * -1 AS VLANULACAOMOVIMENTACAO" PAGAMENTOS_EXTRA
    "LEFT JOIN DESCON H ON H.CONTA = RP.CONTA "
    "WHERE DD.EXTRA = 'S' AND DD.EMPRESA = ? %2 AND" MES_ANO("RP.DTLAN") "AND RP.VALOR < 0 "
    "GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7";

// The receipt a reversal without a named posting annuls: the latest receipt of the same
// commitment and amount on or before the reversal. Parameters: commitment, date, amount.
const char *const ReceitaEstornadaSql =
    "SELECT FIRST 1 NLANC FROM RECEIT WHERE PKEMP = ? AND DTLAN <= ? AND VAREC > 0 "
    "AND VAREC = CAST(CAST(? AS VARCHAR(30)) AS NUMERIC(18,2)) ORDER BY NLANC DESC";

// The receipt by which a transfer between entities arrived, for the reversal of that receipt.
const char *const OrigemReceitaSql =
    "SELECT TE.IDEXTRAANULADO_MS2 AS ID FROM RECEIT REC INNER JOIN TRANSFENTIDADE TE ON "
    "TE.TRANSFENTIDADE = REC.TRANSFENTIDADE WHERE REC.NLANC = ?";

// The commitment of the payment by which a transfer left, for the return of that transfer. The
// payment is joined on the left, so that a return whose payment was never indicated is seen.
const char *const OrigemPagamentoSql =
    "SELECT RP.PKEMP AS ID FROM DESPES DP INNER JOIN TRANSFENTIDADE TE ON TE.TRANSFENTIDADE = "
    "DP.TRANSFENTIDADE LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ID = TE.IDEXTRAANULADO_MS "
    "WHERE DP.PKEMP = ?";

// Filter for reversal passes 1, 2 and 5: it excludes both ledgers, so transfer reversals are
// reported only by passes 3 and 4, which take LedgerTransferencias instead.
const char *const LedgerComum = "C.BALCO NOT LIKE '3211%' AND C.BALCO NOT LIKE '3237%'";
const char *const LedgerTransferencias = "C.BALCO LIKE '3237%'";

// The query texts are UTF-8 literals; turning them into QString lets arg fill their %1, %2 and %3
// placeholders.
QString sql(const char *text)
{
    return QString::fromUtf8(text);
}

// The description column of "Descrição das Fichas Extras" (0 the sub-type breakdown's, 1 the
// posting's history, 2 the extra account's).
QString colunaDescricao(int escolha, bool receitas)
{
    // Any choice other than 1 or 2 gets the breakdown description, as 0 does. For example, choice
    // 1 in the payment pass gives DP.PRODU, and choice 2 gives C.DESCRICAO in both passes.
    switch (escolha) {
    case 1:
        return receitas ? QStringLiteral("REC.HISTO") : QStringLiteral("DP.PRODU");
    case 2:
        return QStringLiteral("C.DESCRICAO");
    default:
        return QStringLiteral("TE.DESCR_DESDOBRA");
    }
}

// Exact string comparison with no trimming or padding, so callers pad the value with StrZero
// first; "4" alone would not match "04".
bool umDe(const QString &value, std::initializer_list<const char *> codes)
{
    for (const char *code : codes)
        if (value == QLatin1String(code))
            return true;
    return false;
}

// ---- Shared steps --------------------------------------------------------------------------

// The court's classification of the row's extra account; a value whose check fails stays
// empty and is written as blanks.
struct Classificacao
{
    QString tipo;     // 2 digits
    QString subTipo;  // 3 digits
    QString desdobra; // 3 digits
};

// Each of the three values is trimmed, padded by StrZero and kept only if it passes its rule.
// Every failure is reported as an error that cites the row's FICHA and leaves that field empty,
// but the function always returns, so the caller still writes the record.
Classificacao classificar(RunContext &ctx, const ResultSet &row, Coluna coluna)
{
    Classificacao c;
    const QString ficha = row.text(QStringLiteral("FICHA")).trimmed();
    const auto erro = [&](const QString &item, const QString &mensagem, const QString &resolver) {
        ctx.error({item, mensagem, Msg::comFicha(resolver, ficha)});
    };

    // Runs for every classified row, so the organ code is checked once per record 10 rather than
    // once per file.
    Checks::codigoOrgao(ctx, ctx.state.EdtOrgao, CheckMessages::orgaoVazio());

    const QString tipo = row.text(QStringLiteral("TIPOLANCAMENTO")).trimmed();
    if (tipo.isEmpty()) {
        erro(Msg::itemTipo(), Msg::tipoNaoInformado(), Msg::resolverTipoFichaExtra());
    } else {
        // After padding to two digits, only 01 to 05 are accepted; anything else is reported with
        // the message for this pass's column.
        const QString t = Funcoes::StrZero(tipo, 2);
        if (umDe(t, {"01", "02", "03", "04", "05"}))
            c.tipo = t;
        else
            erro(Msg::itemTipo(), Msg::tipoInvalido(coluna), Msg::resolverTipoFichaExtra());
    }

    const QString subTipo = row.text(QStringLiteral("SUBTIPO")).trimmed();
    if (subTipo.isEmpty()) {
        erro(Msg::itemSubTipo(), Msg::subTipoNaoInformado(), Msg::resolverTipoFichaExtra());
    } else {
        // A sub-type that pads to 000 is rejected; any other three-digit value is accepted here.
        const QString s = Funcoes::StrZero(subTipo, 3);
        if (s != QLatin1String("000"))
            c.subTipo = s;
        else
            erro(Msg::itemSubTipo(), Msg::subTipoZero(coluna), Msg::resolverTipoFichaExtra());
    }

    const QString desdobra = row.text(QStringLiteral("DESDOBRASUBTIPO")).trimmed();
    // With no breakdown the function returns at once, so the type-specific rules below never run
    // and desdobra stays empty.
    if (desdobra.isEmpty()) {
        erro(Msg::itemDesdobramentoVazio(coluna), Msg::desdobramentoNaoInformado(),
             Msg::resolverTipoFichaExtra());
        return c;
    }
    const QString d = Funcoes::StrZero(desdobra, 3);
    const bool zero = d == QLatin1String("000");
    QString falha;
    // The breakdown rule depends on the tipo and subTipo already accepted; if either was rejected
    // it is empty and falls to the last branch, which requires 000. Traced: tipo 04, sub-type 003,
    // breakdown 002 passes; breakdown 005 fails as out of range; tipo 02 with breakdown 001 fails
    // because it must be zero.
    if (c.tipo == QLatin1String("01") && umDe(c.subTipo, {"001", "002", "003", "004"})) {
        // For these pairs any non-zero breakdown is accepted; only 000 fails.
        if (zero)
            falha = Msg::desdobramentoZeroTipo1();
    } else if (c.tipo == QLatin1String("04") && c.subTipo == QLatin1String("001")) {
        if (zero)
            falha = Msg::desdobramentoZeroTipo4SubTipo1();
    } else if (c.tipo == QLatin1String("04") && c.subTipo == QLatin1String("003")) {
        if (zero)
            falha = Msg::desdobramentoZeroTipo4SubTipo3();
        else if (!umDe(d, {"001", "002"}))
            falha = Msg::desdobramentoForaTipo4SubTipo3();
    } else if (!zero) {
        falha = Msg::desdobramentoPrecisaSerZero();
    }
    // Only a breakdown with no failure is kept; otherwise the error cites this pass's column.
    if (falha.isEmpty())
        c.desdobra = d;
    else
        erro(Msg::itemDesdobramentoRegra(coluna), falha, Msg::resolverDesdobramento(coluna));
    return c;
}

// The fund-source checks of a record 12, then its posting to the balance table.
void postarFonte(RunContext &ctx, const QString &arquivo, const BankAccountKey &key,
                 const QString &fonte, BalanceTable::Direction direcao, const Money &valor)
{
    // Whatever the check finds, the amount below is posted anyway, so the balance table covers
    // every record 12 written.
    Checks::fonteRecurso(ctx, fonte, Msg::resolverEspecificacaoFonte());
    ctx.balance().post(arquivo, key, fonte, direcao, valor);
}

// The rows of a movement query found by the record they belong to: the query's CHAVE_NUMERO
// (and CHAVE_FICHA when it has one), read once per pass.
class Movimentos
{
public:
    // Builds the index once per pass. Each row position is appended to the list for its key, so
    // two bank accounts of the same receipt share one key in query order. Without CHAVE_FICHA, the
    // second half of the key is empty, which matches of called with only the number.
    explicit Movimentos(ResultSet rows) : m_rows(std::move(rows))
    {
        const bool ficha = m_rows.hasColumn(QStringLiteral("CHAVE_FICHA"));
        for (int i = 0; i < m_rows.size(); ++i)
            m_index[chave(m_rows.text(i, QStringLiteral("CHAVE_NUMERO")),
                          ficha ? m_rows.text(i, QStringLiteral("CHAVE_FICHA")) : QString())]
                .append(i);
    }

    static QString chave(const QString &numero, const QString &ficha)
    {
        // Both parts are trimmed so that padded database values match the trimmed numbers the
        // passes look up; "  123 " and "45" give "123|45".
        return numero.trimmed() + QLatin1Char('|') + ficha.trimmed();
    }

    // The rows of a record, in the query's order, with the cursor on each in turn.
    QList<int> of(const QString &numero, const QString &ficha = {}) const
    {
        // Returns row positions only; the caller moves the result set's cursor with setPosition.
        // An unknown key gives an empty list, so that record gets no records 11 and 12.
        return m_index.value(chave(numero, ficha));
    }
    // Returned by reference so the caller can position the cursor on the indexed rows. The index
    // holds positions, so these rows must stay in the order they were read.
    ResultSet &rows() { return m_rows; }

private:
    ResultSet m_rows;
    QHash<QString, QList<int>> m_index;
};

// Maps the account key to the field names of contaBancaria, for records 11 and 12.
FieldValues conta(const BankAccountKey &key)
{
    return {{QStringLiteral("banco"), key.banco},
            {QStringLiteral("agencia"), key.agencia},
            {QStringLiteral("contaCorrente"), key.conta},
            {QStringLiteral("digVerif"), key.digVerif},
            {QStringLiteral("tipoConta"), key.tipoConta}};
}

// ---- EXT -------------------------------------------------------------------------------------

struct PassoExt
{
    // Chooses the description column and turns on the check for missing movements, which applies
    // only to payments.
    bool receitas;
    Coluna coluna;
    // Driving query; its %1 takes the description column.
    const char *driving;
    // Movement query; its %1 takes the bank-account fragment built for alias H.
    const char *movimento;
    // Group label under which the movement query is run.
    QString grupoMovimento;
    // Direction of the balance-table postings made by this pass's records 12.
    BalanceTable::Direction direcao;
    // Category written in every record of the pass: "0" for receipts, "1" for payments.
    QString categoria;
    // Journal source that keys the LNC lines of each record 10.
    JournalSource fonteLancamento;
};

void passoExt(RunContext &ctx, SicomFile &file, const PassoExt &p)
{
    // The same setting chooses both the description column and which error an empty description
    // reports.
    const int escolha = ctx.state.settings.comboDescrExtra;
    // Both queries bind the entity and then the month, the order of their placeholders.
    const QVariantList params{ctx.state.entidade, ctx.state.mes};
    ResultSet rows = file.select(
        Msg::grupoExt10(), sql(p.driving).arg(colunaDescricao(escolha, p.receitas)), params);
    Movimentos movimentos(file.select(
        p.grupoMovimento,
        sql(p.movimento).arg(BankAccountKey::PreparaSQL_ContaCorrente(QStringLiteral("H"),
                                                                      ctx.state.ContaTce)),
        params));

    for (const ResultSet &row : file.rows(rows)) {
        const QString ficha = row.text(QStringLiteral("FICHA")).trimmed();
        const QString numero = row.text(QStringLiteral("NREXTRAORCAMENTARIA")).trimmed();
        const Classificacao c = classificar(ctx, row, p.coluna);
        const QString descricao = row.text(QStringLiteral("DESCEXTRAORC"));
        // Choices 1 and 2 send the user to the posting's or account's description; any other
        // choice sends them to the breakdown.
        if (Funcoes::Empty(descricao)) {
            if (escolha == 1 || escolha == 2)
                ctx.error({Msg::itemDescricaoFicha(), Msg::descricaoFichaVazia(),
                           Msg::comFicha(Msg::resolverDescricaoFicha(), ficha)});
            else
                ctx.error({Msg::itemDescricaoDesdobramento(), Msg::descricaoDesdobramentoVazia(),
                           Msg::comFicha(Msg::resolverDesdobramento(Coluna::ExtReceitas), ficha)});
        }

        // Key fields shared by the records 10, 11 and 12 of one posting; a rejected classification
        // is empty here and goes out as blanks.
        const FieldValues chave{{QStringLiteral("codOrgao"), ctx.state.EdtOrgao},
                                {QStringLiteral("codUnidade"), ctx.state.EdtUnidade},
                                {QStringLiteral("categoria"), p.categoria},
                                {QStringLiteral("tipoLancamento"), c.tipo},
                                {QStringLiteral("subTipo"), c.subTipo},
                                {QStringLiteral("desdobraSubTipo"), c.desdobra},
                                {QStringLiteral("nrExtraOrcamentaria"), numero}};
        // The description is passed through TiraEnter before being written into the 50-wide field,
        // although the query allows up to 250 characters.
        file.write(L::ext10(), chave + FieldValues{
                                           {QStringLiteral("descExtraOrc"),
                                            Funcoes::TiraEnter(descricao)},
                                           {QStringLiteral("vlLancamento"),
                                            row.text(QStringLiteral("VLLANCAMENTO"))}});
        // Keys the journal lines of the posting's document by the same number that record 10
        // carries.
        GravaLNC(ctx, {p.fonteLancamento, numero, {}}, QStringLiteral("08"), 21);

        // Looked up by number and FICHA, since both EXT movement queries select CHAVE_FICHA.
        const QList<int> contas = movimentos.of(numero, ficha);
        // A deposit or a transfer paid without a bank movement in the month.
        if (!p.receitas && contas.isEmpty() &&
            umDe(Funcoes::StrZero(row.text(QStringLiteral("TIPOLANCAMENTO")), 2), {"01", "04"}))
            ctx.error({Msg::itemMovimentacao(),
                       Msg::movimentacaoObrigatoria(numero.left(10).trimmed(), ficha), {}});

        ResultSet &mov = movimentos.rows();
        for (const int i : contas) {
            // The cursor must be on the indexed row before fromRow and the text reads, which read
            // the current row.
            mov.setPosition(i);
            const BankAccountKey key = BankAccountKey::fromRow(ctx, mov);
            const QString valor = mov.text(QStringLiteral("VLRECOLHIMENTO"));
            const FieldValues movimento = chave + conta(key) +
                                          FieldValues{{QStringLiteral("codUnidadeFinanceira"),
                                                       ctx.state.EdtUnidade}};
            file.write(L::ext11(),
                       movimento + FieldValues{{QStringLiteral("vlRecolhimento"), valor}});
            const QString fonte = mov.text(QStringLiteral("FONTERECURSO"));
            // Money::parse reads the same text that records 11 and 12 write, so the posted amount
            // matches the file.
            postarFonte(ctx, QStringLiteral("EXT"), key, fonte, p.direcao, Money::parse(valor));
            file.write(L::ext12(), movimento + FieldValues{{QStringLiteral("fonteRecurso"), fonte},
                                                          {QStringLiteral("vlRecolhimento"),
                                                           valor}});
        }
    }
}

// ---- AEX -------------------------------------------------------------------------------------

enum class PassoAex { EstornoSemLancamento = 1, EstornoDoLancamento, EstornoTransferencia,
                      // Values start at 1 and their order matters: passoAex treats every pass up
                      // to EstornoTransferencia as a receipt pass, so reordering them would change
                      // categoria, the journal keys and the posting direction.
                      DevolucaoTransferencia, EstornoPagamento };

// The number a pass-1 reversal is reported under: the receipt it reverses, when one of its
// commitment and amount precedes it.
QString receitaEstornada(RunContext &ctx, const ResultSet &row)
{
    // With no commitment there is nothing to match, and the record is written with an empty
    // number.
    const QString pkemp = row.text(QStringLiteral("NREXTRAORCAMENTARIA")).trimmed();
    if (pkemp.isEmpty())
        return {};
    // Binds the commitment as an integer, the reversal date, and the amount with two decimals and
    // a dot, which the query casts to NUMERIC(18,2) for an exact match. An amount of 150.5 is sent
    // as "150.50". VLANULACAO is already positive because its query multiplies by -1, so it can
    // match a positive VAREC.
    const ResultSet found =
        Sql::select(ctx.db, sql(ReceitaEstornadaSql),
                    {pkemp.toLongLong(), row.date(QStringLiteral("DATAANULACAO")),
                     row.money(QStringLiteral("VLANULACAO")).toString(2, u'.')});
    return found.isEmpty() ? QString() : found.text(0, QStringLiteral("NLANC"));
}

// The origin of a reversal of a transfer between entities (passes 3 and 4): the ID of the last
// row the lookup returns; a row without it is logged.
QString origemTransferencia(RunContext &ctx, PassoAex passo, const QString &numero)
{
    if (numero.isEmpty())
        return {};
    // Pass 3 looks up the receipt's transfer; pass 4 looks up the commitment's payment.
    const bool receita = passo == PassoAex::EstornoTransferencia;
    const ResultSet found = Sql::select(
        ctx.db, sql(receita ? OrigemReceitaSql : OrigemPagamentoSql), {numero.toLongLong()});
    // No matching row returns an empty number silently; only a row without an ID is reported.
    if (found.isEmpty())
        return {};
    // The last row wins when several match. An empty ID, such as a null from the left join of the
    // payment query, is reported and still returned, so the record is written with an empty
    // number.
    const QString id = found.text(found.size() - 1, QStringLiteral("ID")).trimmed();
    if (id.isEmpty())
        ctx.error({Msg::itemAex(), Msg::origemNaoIndicada(),
                   receita ? Msg::resolverEstornoTransferencia()
                           : Msg::resolverDevolucaoDuodecimo()});
    return id;
}

void passoAex(RunContext &ctx, SicomFile &file, PassoAex passo)
{
    const QVariantList params{ctx.state.entidade, ctx.state.mes};
    // Passes 1 to 3 are receipt passes, given the order of the enum.
    const bool receitas = passo <= PassoAex::EstornoTransferencia;
    // A single account fragment serves every pass that has a movement query.
    const QString fragmento =
        BankAccountKey::PreparaSQL_ContaCorrente(QStringLiteral("H"), ctx.state.ContaTce);

    QString driving;
    QString movimento;
    switch (passo) {
    // No movement query is set here, so this pass writes record 10 alone.
    case PassoAex::EstornoSemLancamento:
        // A reversal that names the posting it annuls is reported by the next pass, once.
        driving = sql(AexReceitasSql).arg(QStringLiteral("REC.PKEMP"), sql(LedgerComum),
                                          QStringLiteral("AND (REC.NLANC_ANULA IS NULL)"));
        break;
    case PassoAex::EstornoDoLancamento:
        // The record is numbered by the annulled posting, and the movement query is keyed the same
        // way, so of(registro) finds its accounts.
        driving = sql(AexReceitasSql).arg(QStringLiteral("REC.NLANC_ANULA"), sql(LedgerComum),
                                          QStringLiteral("AND (REC.NLANC_ANULA IS NOT NULL)"));
        movimento = sql(AexReceitasMovimentoSql).arg(QStringLiteral("REC.NLANC_ANULA"), fragmento);
        break;
    case PassoAex::EstornoTransferencia:
        // The ledger filter keeps only transfers, and the pass adds no filter of its own.
        driving = sql(AexReceitasSql).arg(QStringLiteral("REC.NLANC"),
                                          sql(LedgerTransferencias), QString());
        movimento = sql(AexReceitasMovimentoSql).arg(QStringLiteral("REC.NLANC"), fragmento);
        break;
    case PassoAex::DevolucaoTransferencia:
        driving = sql(AexPagamentosSql).arg(sql(LedgerTransferencias));
        // In this movement query, %1 takes the account fragment and %2 an extra condition
        // beginning with AND.
        movimento = sql(AexPagamentosMovimentoSql)
                        .arg(fragmento, QStringLiteral("AND ") + sql(LedgerTransferencias));
        break;
    case PassoAex::EstornoPagamento:
        driving = sql(AexPagamentosSql).arg(sql(LedgerComum));
        // The movement query gets no ledger condition; only the driving query's LedgerComum limits
        // which records look up movements.
        movimento = sql(AexPagamentosMovimentoSql).arg(fragmento, QString());
        break;
    }

    ResultSet rows = file.select(passo == PassoAex::EstornoSemLancamento ? Msg::grupoAexEstornosOp()
                                                                         : Msg::grupoAex10(),
                                 driving, params);
    // Stays empty in pass 1, which has no movement query; the row loop then skips records 11 and
    // 12.
    std::optional<Movimentos> movimentos;
    if (!movimento.isEmpty())
        movimentos.emplace(file.select(passo == PassoAex::EstornoPagamento
                                           ? Msg::grupoAexMovDespesas()
                                           : Msg::grupoAexMovimento(),
                                       movimento, params));

    // Same category codes as EXT: "0" for receipts, "1" for payments.
    const QString categoria = receitas ? QStringLiteral("0") : QStringLiteral("1");
    for (const ResultSet &row : file.rows(rows)) {
        const Classificacao c = classificar(ctx, row, Coluna::Aex);
        // registro, the driving row's own number, is used to find movements and to key payment
        // journals; numero is the number the records report.
        const QString registro = row.text(QStringLiteral("NREXTRAORCAMENTARIA")).trimmed();
        QString numero;
        // Pass 1 reports the receipt found by amount, passes 3 and 4 the transfer origin, and
        // passes 2 and 5 the row's own number.
        switch (passo) {
        case PassoAex::EstornoSemLancamento:
            numero = receitaEstornada(ctx, row);
            break;
        case PassoAex::EstornoTransferencia:
        case PassoAex::DevolucaoTransferencia:
            numero = origemTransferencia(ctx, passo, registro);
            break;
        default:
            numero = registro;
        }

        // The date is part of the key, so records 11 and 12 repeat it after the classification.
        const FieldValues chave{{QStringLiteral("codOrgao"), ctx.state.EdtOrgao},
                                {QStringLiteral("codUnidade"), ctx.state.EdtUnidade},
                                {QStringLiteral("categoria"), categoria},
                                {QStringLiteral("tipoLancamento"), c.tipo},
                                {QStringLiteral("subTipo"), c.subTipo},
                                {QStringLiteral("desdobraSubTipo"), c.desdobra},
                                {QStringLiteral("nrExtraOrcamentaria"), numero},
                                {QStringLiteral("dtAnulacao"),
                                 row.text(QStringLiteral("DATAANULACAO"))}};
        file.write(L::aex10(), chave + FieldValues{{QStringLiteral("vlAnulacao"),
                                                    row.text(QStringLiteral("VLANULACAO"))}});
        // The reversal's own documents: its receipt entries, or the commitment paid back.
        if (receitas) {
            // ESTORNOS is the LIST of reversal entry numbers joined by commas, such as "101,102";
            // each entry gets its own journal key. SkipEmptyParts makes an empty list produce
            // none.
            for (const QString &nlanc :
                 row.text(QStringLiteral("ESTORNOS")).split(u',', Qt::SkipEmptyParts))
                GravaLNC(ctx, {JournalSource::Receit, nlanc.trimmed(), {}}, QStringLiteral("09"),
                         29);
        } else {
            // Payment reversals key their journal by commitment, taken from the row itself rather
            // than from numero.
            GravaLNC(ctx, {JournalSource::PKEmp, registro, {}}, QStringLiteral("09"), 29);
        }

        if (!movimentos)
            continue;
        ResultSet &mov = movimentos->rows();
        // Looked up by number alone, since the AEX movement queries select no CHAVE_FICHA.
        for (const int i : movimentos->of(registro)) {
            mov.setPosition(i);
            const BankAccountKey key = BankAccountKey::fromRow(ctx, mov);
            const QString valor = mov.text(QStringLiteral("VLANULACAOMOVIMENTACAO"));
            const FieldValues conta11 = chave + conta(key) +
                                        FieldValues{{QStringLiteral("codUnidadeFinanceira"),
                                                     ctx.state.EdtUnidade}};
            file.write(L::aex11(),
                       conta11 + FieldValues{{QStringLiteral("vlAnulacaoMovimentacao"), valor}});
            const QString fonte = mov.text(QStringLiteral("FONTERECURSO"));
            // Opposite to EXT: a receipt reversal leaves the account and a payment reversal comes
            // back into it.
            postarFonte(ctx, QStringLiteral("AEX"), key, fonte,
                        receitas ? BalanceTable::Saida : BalanceTable::Entrada,
                        Money::parse(valor));
            file.write(L::aex12(),
                       conta11 + FieldValues{{QStringLiteral("fonteRecurso"), fonte},
                                             {QStringLiteral("vlAnulacaoMovimentacao"), valor}});
        }
    }
}

// The head of every EXT record: the posting's key.
QList<LayoutField> chaveExt()
{
    // Key fields, in fixed order, at the head of all six layouts (AEX through chaveAex); changing
    // a width here shifts every record of both files.
    return {field("codOrgao", "N", 2),       field("codUnidade", "N", 2),
            field("categoria", "N", 1),      field("tipoLancamento", "S", 2),
            field("subTipo", "S", 3),        field("desdobraSubTipo", "S", 3),
            field("nrExtraOrcamentaria", "N", 6)};
}

// The bank account of a movement, after the financial unit.
QList<LayoutField> contaBancaria()
{
    // Field names match those filled in by conta; this list follows the key in every record 11 and
    // 12.
    return {field("codUnidadeFinanceira", "N", 2), field("banco", "N", 3),
            field("agencia", "N", 4),              field("contaCorrente", "N", 12),
            field("digVerif", "S", 1),             field("tipoConta", "N", 2)};
}

QList<LayoutField> chaveAex()
{
    // The AEX key is the EXT key plus the annulment date, in the same order in which passoAex
    // fills chave.
    return chaveExt() + QList<LayoutField>{field("dtAnulacao", "DSBarra", 8)};
}

} // namespace

namespace ExtraBudgetaryLayouts {

const RecordLayout &ext10()
{
    // Built on the first call as a function-local static and reused after that; the same pattern
    // holds for every layout below.
    static const RecordLayout layout(
        QStringLiteral("10"), chaveExt() + QList<LayoutField>{field("descExtraOrc", "S", 50),
                                                              field("vlLancamento", "V", 13)});
    return layout;
}

const RecordLayout &ext11()
{
    // The trailing blanks pad the record after its amount.
    static const RecordLayout layout(QStringLiteral("11"),
                                     chaveExt() + contaBancaria() +
                                         QList<LayoutField>{field("vlRecolhimento", "V", 13),
                                                            blanks(26)});
    return layout;
}

const RecordLayout &ext12()
{
    // Record 12 has the same head as record 11 but inserts the fund source before the amount, with
    // fewer trailing blanks.
    static const RecordLayout layout(
        QStringLiteral("12"),
        chaveExt() + contaBancaria() +
            QList<LayoutField>{field("fonteRecurso", "N", 6), field("vlRecolhimento", "V", 13),
                               blanks(20)});
    return layout;
}

const RecordLayout &aex10()
{
    // Record 10 of AEX carries no description, only the amount and blanks.
    static const RecordLayout layout(
        QStringLiteral("10"),
        chaveAex() + QList<LayoutField>{field("vlAnulacao", "V", 13), blanks(30)});
    return layout;
}

const RecordLayout &aex11()
{
    // Same account part as EXT record 11, behind the longer AEX key.
    static const RecordLayout layout(
        QStringLiteral("11"), chaveAex() + contaBancaria() +
                                  QList<LayoutField>{field("vlAnulacaoMovimentacao", "V", 13),
                                                     blanks(6)});
    return layout;
}

const RecordLayout &aex12()
{
    // Ends at the amount, with no trailing blanks.
    static const RecordLayout layout(
        QStringLiteral("12"),
        chaveAex() + contaBancaria() +
            QList<LayoutField>{field("fonteRecurso", "N", 6),
                               field("vlAnulacaoMovimentacao", "V", 13)});
    return layout;
}

} // namespace ExtraBudgetaryLayouts

// If the context does not open the file, nothing is written or posted. Receipts run before
// payments, so in the file every receipt record comes before any payment record.
void ANEXO_II_EXT(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("EXT"));
    if (!file)
        return;
    passoExt(ctx, file,
             {true, Coluna::ExtReceitas, ExtReceitasSql, ExtReceitasMovimentoSql,
              Msg::grupoExtMovReceitas(), BalanceTable::Entrada, QStringLiteral("0"),
              JournalSource::Receit});
    passoExt(ctx, file,
             {false, Coluna::ExtDespesas, ExtPagamentosSql, ExtPagamentosMovimentoSql,
              Msg::grupoExtMovDespesas(), BalanceTable::Saida, QStringLiteral("1"),
              JournalSource::PKEmp});
}

void ANEXO_II_AEX(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("AEX"));
    if (!file)
        return;
    // Passes run in enum order, which is also the order of their records in the file.
    for (const PassoAex passo :
         {PassoAex::EstornoSemLancamento, PassoAex::EstornoDoLancamento,
          PassoAex::EstornoTransferencia, PassoAex::DevolucaoTransferencia,
          PassoAex::EstornoPagamento})
        passoAex(ctx, file, passo);
}
