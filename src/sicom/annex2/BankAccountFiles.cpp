#include "sicom/annex2/BankAccountFiles.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "data/ResultSet.h"
#include "sicom/BalanceTable.h"
#include "sicom/BankAccountKey.h"
#include "sicom/CheckMessages.h"
#include "sicom/ErrorLog.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/BankAccountMessages.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>

#include <array>

namespace Msg = BankAccountMessages;
namespace L = BankAccountLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// ---- Queries ---------------------------------------------------------------------------------
// Every query gives the eight columns of an account and fund source: the account's suite key,
// branch, bank, court columns and classification, and the sub-account's fund source.

#define COLUNAS_CONTA(c, f)                                                                        \
    " " c ".conta, " c ".agencia, " c ".banco, " c ".agencia_xml, " c ".conta_xml, " c             \
    ".DV_Conta_xml, " c ".classpi, " f ".fongrupo||" f ".foncodigo||" f                            \
    ".vingrupo as codFonteRecurso, "

// The accounts of the entity still open on the first day of the movement. Bound: entity, d1.
#define CONTAS_ABERTAS " con.empresa = ? AND ((con.DATA_ENCERRA IS NULL) OR (con.DATA_ENCERRA >= ?)) "

// Balances by account and source of the book lines of one day (1 January: the balances brought
// into the year) or before a day (the balance before the month). Bound: entity, d1, the day.
#define SALDO_SQL(condicao)                                                                        \
    "SELECT" COLUNAS_CONTA("con", "cod")                                                           \
    "sum(CAST(cai.credi AS NUMERIC(14,2))) - sum(CAST(cai.Debit AS NUMERIC(14,2))) as "            \
    "saldoinicial FROM ordcai as cai inner join descon_detalhe as cod on cod.contad = cai.contad " \
    "inner join descon as con on con.conta = cod.conta WHERE" CONTAS_ABERTAS                       \
    "AND cai.DTLAN " condicao " ? GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 7, 1, 8"

const char *const SaldoAnteriorExercicioSql = SALDO_SQL("=");
const char *const SaldoAnteriorMesSql = SALDO_SQL("<");

// The month's movement by account and source, without the lines of the discounts withheld on
// payment orders (a line without name is movement). Bound: entity, d1, d1, d2.
const char *const MovimentoSql =
    "SELECT" COLUNAS_CONTA("con", "cod")
    "sum(CAST(case when cai.Credi > 0 then cai.Credi when cai.Debit < 0 then cai.Debit*-1 else 0 "
    "end AS NUMERIC(14,2))) as vlEntradas, sum(CAST(case when cai.Credi < 0 then cai.Credi*-1 "
    "when cai.Debit > 0 then cai.Debit else 0 end AS NUMERIC(14,2))) as vlSaidas "
    "FROM ordcai as cai inner join descon_detalhe as cod on cod.contad = cai.contad "
    "inner join descon as con on con.conta = cai.conta WHERE" CONTAS_ABERTAS
    "AND NOT (COALESCE(cai.NOME, '') LIKE 'Receita Desc.%') "
    "AND (cai.cheqn <> 'DESCON' or cai.cheqn is null) AND cai.DTLAN BETWEEN ? AND ? "
    "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 7, 1, 8";

// Two sub-accounts of one account: the same suite account, or the same court number under the
// same classification.
#define MESMA_CONTA                                                                                \
    " ((O.CONTA = D.CONTA) OR (O.CONTA_XML = D.CONTA_XML AND O.CLASSPI = D.CLASSPI)) "
#define FONTE_ORIGEM " OL.fongrupo||OL.foncodigo||OL.vingrupo "
#define FONTE_DESTINO " DL.fongrupo||DL.foncodigo||DL.vingrupo "

// The month's transfers of the entity under the origin account and the destination's source.
// Bound: entity, entity, d1, d2.
#define TRANSFERENCIAS_SQL(condicao)                                                               \
    "SELECT" COLUNAS_CONTA("O", "DL")                                                              \
    "sum(CAST(t.Valor AS NUMERIC(14,2))) as vlEntradas, sum(CAST(t.Valor AS NUMERIC(14,2))) as "   \
    "vlSaidas FROM TRANSFERENCIA T LEFT JOIN DESCON_DETALHE OL ON OL.CONTAD = T.CONTADORIGEM "     \
    "LEFT JOIN DESCON O ON O.CONTA = OL.CONTA LEFT JOIN DESCON_DETALHE DL ON DL.CONTAD = "         \
    "T.CONTADDESTINO LEFT JOIN DESCON D ON D.CONTA = DL.CONTA WHERE O.EMPRESA = ? AND D.EMPRESA "  \
    "= ? AND T.DTLAN BETWEEN ? AND ? AND " condicao " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 "            \
    "ORDER BY 7, 1, 8"

// Inside one account with the same fund source: in the book as an entry and an exit.
const char *const TransferenciasMesmaContaSql =
    TRANSFERENCIAS_SQL(FONTE_ORIGEM "=" FONTE_DESTINO "AND" MESMA_CONTA);
// Between two accounts with a change of fund source.
const char *const TransferenciasEntreContasSql =
    TRANSFERENCIAS_SQL(FONTE_ORIGEM "<>" FONTE_DESTINO "AND NOT" MESMA_CONTA);

// The budget discounts compensated on the orders paid in the month, by the account and source
// that received them. Bound: month, year, entity.
const char *const DescontosSql =
    "SELECT" COLUNAS_CONTA("con", "cod")
    "cast(coalesce(sum(a.valor), 0) as decimal(18,2)) as Total FROM descsub a inner join subord "
    "b on b.pkemp = a.pkemp and b.numsub = a.numsub INNER JOIN despes c ON c.pkemp = a.pkemp "
    "INNER JOIN recdis e ON e.ficha = a.ficha inner join ordpag i on i.ordpg = b.ordpg inner join "
    "descon_detalhe as cod on cod.contad = A.contad inner join descon as con on con.conta = "
    "A.conta WHERE EXTRACT(MONTH FROM i.dtpag) = ? AND EXTRACT(YEAR FROM i.dtpag) = ? AND "
    "E.EMPRESA = ? AND CAST(A.valor AS NUMERIC(14,2)) > 0 AND A.COMP = 'S' AND E.EXTRA = 'N' "
    "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 7, 1, 8";

// ---- Working tables ----------------------------------------------------------------------------

// The court's key of the account of a query row, as CTB writes it: bank, branch, account, check
// digit and the classification on two digits; placeholders for cash (3) and the tied
// classifications 4 and 5.
QStringList chaveConta(const ResultSet &row, bool contaTce)
{
    using Funcoes::OnlyDigit;
    using Funcoes::OnlyDigit_Carac;
    using Funcoes::StrZero;
    const QString classpi = row.text(QStringLiteral("classpi")).trimmed();
    const QString tipo = StrZero(classpi, 2);
    static const QHash<QString, QChar> placeholders{
        {QStringLiteral("3"), u'9'}, {QStringLiteral("4"), u'8'}, {QStringLiteral("5"), u'7'}};
    if (const auto p = placeholders.constFind(classpi); p != placeholders.constEnd())
        return {QString(3, *p), QString(4, *p), QString(12, *p), QString(1, *p), tipo};

    const QString banco = StrZero(row.text(QStringLiteral("banco")).left(3), 3);
    if (contaTce)
        return {banco, StrZero(OnlyDigit(row.text(QStringLiteral("agencia_xml"))).left(4), 4),
                StrZero(OnlyDigit_Carac(row.text(QStringLiteral("conta_xml"))), 12),
                OnlyDigit_Carac(row.text(QStringLiteral("DV_Conta_xml"))), tipo};
    const QString c = OnlyDigit_Carac(row.text(QStringLiteral("conta"))).trimmed();
    return {banco, StrZero(OnlyDigit(row.text(QStringLiteral("agencia"))).left(4), 4),
            StrZero(c.left(c.size() - 1), 12), c.right(1), tipo};
}

struct Saldos
{
    Money inicial;
    Money entradas;
    Money saidas;
    Money final_;

    void movimento(const Money &entrada, const Money &saida)
    {
        entradas += entrada;
        saidas += saida;
        final_ = inicial + entradas - saidas;
    }
};

struct LinhaConta
{
    QStringList chave; // BANCO, AGENCIA, CONTACORRENTE, DIGVERIF, TIPOCONTA (+ fund source)
    Saldos saldos;
    QList<int> fontes; // accounts: their rows by source, in the order they came
};

// A working table keyed by whole values, rows in the order they were created.
class Tabela
{
public:
    // The row of `chave`, created when new; `criada` tells which.
    LinhaConta &linha(const QStringList &chave, bool *criada = nullptr)
    {
        const auto found = m_indice.constFind(chave);
        if (criada)
            *criada = found == m_indice.constEnd();
        if (found != m_indice.constEnd())
            return m_linhas[*found];
        m_indice.insert(chave, int(m_linhas.size()));
        m_linhas.append({chave, {}, {}});
        return m_linhas.last();
    }
    int indice(const QStringList &chave) const { return m_indice.value(chave, -1); }
    const QList<LinhaConta> &linhas() const { return m_linhas; }

private:
    QList<LinhaConta> m_linhas;
    QHash<QStringList, int> m_indice;
};

// The financial balance summary (records 90 and 91): the balances brought into the year and
// those carried into the next month, by kind of account.
enum Coluna {
    ExercAntCaixa,
    ExercAntBanco,
    ExercAntVinculado,
    MesSegCaixa,
    MesSegBanco,
    MesSegVinculado
};
using Resumo = std::array<Money, 6>;

// The column of the kind of account (TIPOCONTA): bank "01", tied "02", "04", "05", cash "03";
// -1 for any other, which is not counted.
int colunaDoTipo(const QString &tipoConta, bool anterior)
{
    int coluna = -1;
    if (tipoConta == QLatin1String("01"))
        coluna = ExercAntBanco;
    else if (tipoConta == QLatin1String("02") || tipoConta == QLatin1String("04") ||
             tipoConta == QLatin1String("05"))
        coluna = ExercAntVinculado;
    else if (tipoConta == QLatin1String("03"))
        coluna = ExercAntCaixa;
    return coluna < 0 || anterior ? coluna : coluna + MesSegCaixa;
}

class TabelasCtb
{
public:
    // The rows of the account and of its source, created when new.
    std::pair<LinhaConta *, LinhaConta *> linhas(const QStringList &conta, const QString &fonte)
    {
        const QStringList chaveFonte = conta + QStringList{fonte};
        LinhaConta &c = m_contas.linha(conta);
        bool nova = false;
        LinhaConta &f = m_fontes.linha(chaveFonte, &nova);
        if (nova)
            c.fontes.append(m_fontes.indice(chaveFonte));
        return {&c, &f};
    }

    // AtualizarCtb90ANT / AtualizarCtb90 and the 91 variants: adds `valor` to the column of the
    // kind of account, in the entity's row and in the row of the fund source (created at zero).
    void resumo(const QString &tipoConta, const QString &fonte, const Money &valor, bool anterior)
    {
        if (!m_resumoAberto) {
            m_resumoAberto = true;
            m_resumo = {};
        }
        bool nova = false;
        m_resumoFontes.linha({fonte}, &nova);
        if (nova)
            m_valoresFontes.append(Resumo{});
        Resumo &porFonte = m_valoresFontes[m_resumoFontes.indice({fonte})];
        const int coluna = colunaDoTipo(tipoConta, anterior);
        if (coluna < 0)
            return;
        m_resumo[size_t(coluna)] += valor;
        porFonte[size_t(coluna)] += valor;
    }

    const QList<LinhaConta> &contas() const { return m_contas.linhas(); }
    const QList<LinhaConta> &fontes() const { return m_fontes.linhas(); }
    bool temResumo() const { return m_resumoAberto; }
    const Resumo &resumoEntidade() const { return m_resumo; }
    const QList<LinhaConta> &resumoFontes() const { return m_resumoFontes.linhas(); }
    const Resumo &resumoDaFonte(int i) const { return m_valoresFontes.at(i); }

private:
    Tabela m_contas;
    Tabela m_fontes;
    bool m_resumoAberto = false;
    Resumo m_resumo{};
    Tabela m_resumoFontes;
    QList<Resumo> m_valoresFontes;
};

QString valor(const Money &m)
{
    return m.toString(2, u',');
}

FieldValues camposConta(const QString &orgao, const QString &unidade, const QStringList &chave)
{
    return {{QStringLiteral("codOrgao"), orgao},          {QStringLiteral("codUnidade"), unidade},
            {QStringLiteral("banco"), chave.at(0)},       {QStringLiteral("agencia"), chave.at(1)},
            {QStringLiteral("contaCorrente"), chave.at(2)}, {QStringLiteral("digVerif"), chave.at(3)},
            {QStringLiteral("tipoConta"), chave.at(4)}};
}

FieldValues camposSaldos(const Saldos &s)
{
    return {{QStringLiteral("saldoInicial"), valor(s.inicial)},
            {QStringLiteral("vlEntradas"), valor(s.entradas)},
            {QStringLiteral("vlSaidas"), valor(s.saidas)},
            {QStringLiteral("saldoFinal"), valor(s.final_)}};
}

FieldValues camposResumo(const Resumo &r)
{
    return {{QStringLiteral("vlSaldoExercAntCaixa"), valor(r[ExercAntCaixa])},
            {QStringLiteral("vlSaldoExercAntBanco"), valor(r[ExercAntBanco])},
            {QStringLiteral("vlSaldoExercAntVinculado"), valor(r[ExercAntVinculado])},
            {QStringLiteral("vlSaldoMesSegCaixa"), valor(r[MesSegCaixa])},
            {QStringLiteral("vlSaldoMesSegBanco"), valor(r[MesSegBanco])},
            {QStringLiteral("vlSaldoMesSegVinculado"), valor(r[MesSegVinculado])}};
}

QList<LayoutField> camposDaConta()
{
    return {field("codOrgao", "N", 2),      field("codUnidade", "N", 2),
            field("banco", "N", 3),         field("agencia", "N", 4),
            field("contaCorrente", "N", 12), field("digVerif", "S", 1),
            field("tipoConta", "N", 2)};
}

QList<LayoutField> camposDoResumo()
{
    return {field("vlSaldoExercAntCaixa", "V", 13),   field("vlSaldoExercAntBanco", "V", 13),
            field("vlSaldoExercAntVinculado", "V", 13), field("vlSaldoMesSegCaixa", "V", 13),
            field("vlSaldoMesSegBanco", "V", 13),     field("vlSaldoMesSegVinculado", "V", 13)};
}

} // namespace

namespace BankAccountLayouts {

const RecordLayout &ctb10()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        camposDaConta() + QList<LayoutField>{field("saldoInicial", "V", 13),
                                             field("vlEntradas", "V", 13),
                                             field("vlSaidas", "V", 13),
                                             field("saldoFinal", "V", 13), blanks(10)});
    return layout;
}

const RecordLayout &ctb11()
{
    static const RecordLayout layout(
        QStringLiteral("11"),
        camposDaConta() + QList<LayoutField>{field("codFonteRecurso", "N", 6),
                                             field("saldoInicial", "V", 13),
                                             field("vlEntradas", "V", 13),
                                             field("vlSaidas", "V", 13),
                                             field("saldoFinal", "V", 17)});
    return layout;
}

const RecordLayout &ctb90()
{
    static const RecordLayout layout(
        QStringLiteral("90"), QList<LayoutField>{field("codOrgao", "N", 2),
                                                 field("codUnidade", "N", 2)} +
                                  camposDoResumo() + QList<LayoutField>{blanks(6)});
    return layout;
}

const RecordLayout &ctb91()
{
    static const RecordLayout layout(
        QStringLiteral("91"),
        QList<LayoutField>{field("codOrgao", "N", 2), field("codUnidade", "N", 2),
                           field("codFonteRecurso", "N", 6)} +
            camposDoResumo());
    return layout;
}

} // namespace BankAccountLayouts

void ANEXO_II_CTB(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("CTB"));
    if (!file)
        return;
    RunState &s = ctx.state;
    const QString orgao = s.EdtOrgao;
    const QString unidade = s.EdtUnidade;
    const bool contaTce = s.ContaTce == QLatin1String("S");
    if (Funcoes::Empty(orgao)) {
        s.Advertencia = false;
        ctx.log.Log(s.Arq, CheckMessages::itemCodigoOrgao(), CheckMessages::orgaoVazio(),
                    CheckMessages::resolverCampoOrgao(), 0);
    }

    // The month's movement starts on its first day; in January on the 2nd, the lines of
    // 1 January carrying the balances into the year.
    const QDate d1 = s.mes == 1 ? QDate(s.ano, 1, 2) : s.dataIni;
    const QDate d2 = s.dataFim;
    TabelasCtb t;

    // Balances brought into the year: the summary only.
    ResultSet rows = file.select(Msg::grupoConsultas(), SaldoAnteriorExercicioSql,
                                 {s.entidade, d1, QDate(s.ano, 1, 1)});
    for (const ResultSet &row : file.rows(rows)) {
        const QStringList conta = chaveConta(row, contaTce);
        t.resumo(conta.at(4), row.text(QStringLiteral("codFonteRecurso")),
                 row.money(QStringLiteral("saldoinicial")), true);
    }

    // Balances before the month.
    rows = file.select(Msg::grupoConsultas(), SaldoAnteriorMesSql, {s.entidade, d1, d1});
    for (const ResultSet &row : file.rows(rows)) {
        const QStringList conta = chaveConta(row, contaTce);
        const QString fonte = row.text(QStringLiteral("codFonteRecurso"));
        const Money saldo = row.money(QStringLiteral("saldoinicial"));
        auto [c, f] = t.linhas(conta, fonte);
        for (LinhaConta *l : {c, f}) {
            l->saldos.inicial += saldo;
            l->saldos.final_ += saldo;
            l->saldos.entradas = Money();
            l->saldos.saidas = Money();
        }
        t.resumo(conta.at(4), fonte, saldo, false);
    }

    // The entries and exits of a movement query's rows, by account and fund source (`estorno`:
    // taken back). Only the month's movement itself changes the summary's balance; the transfer
    // queries add their accounts to it with nothing.
    const auto movimentar = [&](ResultSet linhas, bool estorno, bool noResumo) {
        for (const ResultSet &row : file.rows(linhas)) {
            const QStringList conta = chaveConta(row, contaTce);
            const QString fonte = row.text(QStringLiteral("codFonteRecurso"));
            Money entradas = row.money(QStringLiteral("vlEntradas"));
            Money saidas = row.money(QStringLiteral("vlSaidas"));
            const Money saldo = noResumo ? entradas - saidas : Money();
            if (estorno) {
                entradas = -entradas;
                saidas = -saidas;
            }
            auto [c, f] = t.linhas(conta, fonte);
            c->saldos.movimento(entradas, saidas);
            f->saldos.movimento(entradas, saidas);
            t.resumo(conta.at(4), fonte, saldo, false);
        }
    };

    // The month's movement.
    movimentar(file.select(Msg::grupoConsultas(), MovimentoSql, {s.entidade, d1, d1, d2}), false,
               true);

    // Transfers inside one account with the same fund source moved nothing.
    movimentar(file.select(Msg::grupoConsultas(), TransferenciasMesmaContaSql,
                           {s.entidade, s.entidade, d1, d2}),
               true, false);

    // Budget discounts compensated on the month's orders: in and out of their account.
    rows = file.select(Msg::grupoConsultas(), DescontosSql, {s.mes, s.ano, s.entidade});
    for (const ResultSet &row : file.rows(rows)) {
        const Money total = row.money(QStringLiteral("Total"));
        auto [c, f] = t.linhas(chaveConta(row, contaTce),
                               row.text(QStringLiteral("codFonteRecurso")));
        c->saldos.movimento(total, total);
        f->saldos.movimento(total, total);
    }

    // Transfers between accounts that change the fund source: through the origin account under
    // the destination's source.
    movimentar(file.select(Msg::grupoConsultas(), TransferenciasEntreContasSql,
                           {s.entidade, s.entidade, d1, d2}),
               false, false);

    // Records 10 and 11, each record 11 posting its entries and exits to the balance table.
    for (const LinhaConta &c : t.contas()) {
        s.DescrREG = Msg::grupoCtb10();
        file.write(L::ctb10(), camposConta(orgao, unidade, c.chave) + camposSaldos(c.saldos));
        s.DescrREG = Msg::grupoCtb11();
        for (int i : c.fontes) {
            const LinhaConta &f = t.fontes().at(i);
            const QString fonte = f.chave.at(5);
            file.write(L::ctb11(), camposConta(orgao, unidade, f.chave) +
                                       FieldValues{{QStringLiteral("codFonteRecurso"), fonte}} +
                                       camposSaldos(f.saldos));
            BankAccountKey key;
            key.banco = Funcoes::StrZero(f.chave.at(0), 3);
            key.agencia = Funcoes::StrZero(f.chave.at(1), 4);
            key.conta = Funcoes::StrZero(f.chave.at(2), 12);
            key.digVerif = f.chave.at(3);
            // The classification's last digit, as the other files post it ("01" is "1").
            key.tipoConta = Funcoes::StrZero(f.chave.at(4), 1);
            const QString fonteSaldo = Funcoes::StrZero(fonte, 6);
            ctx.balance().post(QStringLiteral("CTB"), key, fonteSaldo, BalanceTable::Entrada,
                               f.saldos.entradas);
            ctx.balance().post(QStringLiteral("CTB"), key, fonteSaldo, BalanceTable::Saida,
                               f.saldos.saidas);
        }
    }

    // Records 90 and 91.
    if (t.temResumo()) {
        s.DescrREG = Msg::grupoCtb90();
        file.write(L::ctb90(), FieldValues{{QStringLiteral("codOrgao"), orgao},
                                           {QStringLiteral("codUnidade"), unidade}} +
                                   camposResumo(t.resumoEntidade()));
        s.DescrREG = Msg::grupoCtb91();
        for (int i = 0; i < t.resumoFontes().size(); ++i)
            file.write(L::ctb91(),
                       FieldValues{{QStringLiteral("codOrgao"), orgao},
                                   {QStringLiteral("codUnidade"), unidade},
                                   {QStringLiteral("codFonteRecurso"),
                                    t.resumoFontes().at(i).chave.at(0)}} +
                           camposResumo(t.resumoDaFonte(i)));
    }
}
