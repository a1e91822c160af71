#include "sicom/annex2/AccountingEntryFiles.h"

#include "common/Funcoes.h"
#include "sicom/AccountingEntries.h"
#include "sicom/ErrorLog.h"
#include "sicom/OrganChecks.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/AccountingEntryMessages.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <tuple>

namespace Msg = AccountingEntryMessages;
namespace L = AccountingEntryLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// ---- PCT -------------------------------------------------------------------------------------

// The entity with its organ code and type.
const char *const PctUnidadeSql =
    "SELECT   A.EMPRESA,   A.CODAUDESP AS CODORGAO,   A.TIPO_TCE AS TipoOrgao  FROM   "
    "TABEMPRESA A  where   a.EMPRESA = ? ORDER BY   A.CodAudesp ";

// The level of an account: k when it is its own ancestor of level k, else 7; and the digits of
// the level: 1 for levels 1 to 5, 2 for 6 and 7.
#define PCT_NIVEL                                                                                  \
    "CASE WHEN ct.BALCO = ct.N1 THEN '1' WHEN ct.BALCO = ct.N2 THEN '2' WHEN ct.BALCO = ct.N3 "    \
    "THEN '3' WHEN ct.BALCO = ct.N4 THEN '4' WHEN ct.BALCO = ct.N5 THEN '5' WHEN ct.BALCO = "      \
    "ct.N6 THEN '6' ELSE '7' END"
#define PCT_DIGITOS                                                                                \
    "CASE WHEN ct.BALCO IN (ct.N1, ct.N2, ct.N3, ct.N4, ct.N5) THEN '1' ELSE '2' END"
#define PCT_INDICADOR                                                                              \
    "CASE WHEN ct.IDENTIFICADOR_SUP_FINAN = 'F' THEN '1' WHEN ct.IDENTIFICADOR_SUP_FINAN = 'P' "   \
    "THEN '2' ELSE '0' END"
// The month condition: in January the accounts reported from January, in any other month those
// reported from that month or before.
#define PCT_MES_JANEIRO "(CAST(? AS VARCHAR(2)) = ct.ENVIADO_TCE ) "
#define PCT_MES_OUTROS "(CAST(? AS VARCHAR(2)) >= ct.ENVIADO_TCE ) "

#define PCT_NIVEIS(MES)                                                                            \
    "SELECT DISTINCT " PCT_NIVEL " AS Nivel, " PCT_DIGITOS " AS QtdDigitosNivel FROM CONPLA_TCE " \
    "ct WHERE (ct.CODIGO_TCE IS NOT NULL) AND (ct.CODIGO_TCE <> '') AND (ct.ENVIADO_TCE <> 'N' ) " \
    "AND " MES "ORDER BY 1, 2"
const char *const PctNiveisJaneiroSql = PCT_NIVEIS(PCT_MES_JANEIRO);
const char *const PctNiveisSql = PCT_NIVEIS(PCT_MES_OUTROS);

#define PCT_CONTAS(MES)                                                                            \
    "SELECT DISTINCT " PCT_NIVEL " AS nivel, " PCT_DIGITOS " AS qtDigitosNivel, ct.BALCO AS "      \
    "codConta, " PCT_INDICADOR " AS indicadorCalcSupFinanceiro, CASE WHEN ct.BALCO = ct.N1 THEN "  \
    "'' WHEN ct.BALCO = ct.N2 THEN ct.N1 WHEN ct.BALCO = ct.N3 THEN ct.N2 WHEN ct.BALCO = ct.N4 "  \
    "THEN ct.N3 WHEN ct.BALCO = ct.N5 THEN ct.N4 WHEN ct.BALCO = ct.N6 THEN ct.N5 ELSE ct.N6 END " \
    "AS codContaSuperior, ct.TITCO AS descricao, Coalesce(ct.d_c, '') AS naturezaConta, ct.Tipo " \
    "AS tipoConta, CASE WHEN Coalesce(ct.CODIGO_TCE, '') <> '' THEN ct.CODIGO_TCE ELSE ct.BALCO "  \
    "END AS contaPCASP, " PCT_INDICADOR " AS indicadorCalcSupPCASP FROM CONPLA_TCE CT WHERE "      \
    "(ct.CODIGO_TCE IS NOT NULL) AND (ct.CODIGO_TCE <> '') AND " MES "ORDER BY 1, 2, 3, 4, 5, "    \
    "6, 7"
const char *const PctContasJaneiroSql = PCT_CONTAS(PCT_MES_JANEIRO);
const char *const PctContasSql = PCT_CONTAS(PCT_MES_OUTROS);

// The nature of the first account of a branch that has one (the accounts in code order).
const char *const PctNaturezaSql =
    "SELECT first 1   coalesce(c.D_C, '') as DebCred FROM   CONPLA_TCE c WHERE   c.balco like "
    "?  and ((C.D_C IS NOT NULL) and (C.D_C <> '')) ORDER BY c.balco";

// ---- LNC -------------------------------------------------------------------------------------

#define LNC_SOMAS                                                                                  \
    "  SUM(COALESCE(CAST(C.debit AS NUMERIC(14,2)), 0)) AS debito,   SUM(COALESCE(CAST(C.credi "   \
    "AS NUMERIC(14,2)), 0)) AS credito "
#define LNC_ATRIBUTO                                                                               \
    "  CASE WHEN P.IDENTIFICADOR_SUP_FINAN = 'F' THEN '1' WHEN P.IDENTIFICADOR_SUP_FINAN = 'P' "   \
    "THEN '2' ELSE '0' END AS atributoConta, "
#define LNC_NATUREZA                                                                               \
    "  case     when C.debit > 0 then 'D'     when C.credi > 0 then 'C'   end AS natLancamento, "
// The entries of the entity in the month whose accounts are related to the court's chart and
// reported from the month. The month is bound as its first and last days, which the index on
// (UG, DATAE) serves.
#define LNC_LANCAMENTOS_DE                                                                         \
    "FROM   CONDIA_TCE C   INNER JOIN CONPLA_TCE P ON P.BALCO = C.BALCO   INNER JOIN TABEMPRESA "  \
    "E ON E.EMPRESA = C.UG WHERE   ( C.UG = ? )   AND ( C.datae BETWEEN ? AND ? )   AND ( "       \
    "P.Codigo_TCE IS NOT NULL )   AND ( P.CODIGO_TCE <> '')        AND ( P.ENVIADO_TCE <> 'N' )  " \
    "AND (CAST(? AS VARCHAR(2)) >= P.ENVIADO_TCE ) "
#define LNC_TIPO                                                                                   \
    "  CASE     WHEN C.ie IN(0,1,2,3) then '1'     WHEN C.ie IN(4)       then '2'   ELSE '3'   "   \
    "END AS tipoLancamento, "

// Pass 1, January: the opening entry of the year (lines without key and event). The organ code,
// the date (01/01) and the kind ("1") are the same for every row and are added by the routine.
const char *const AberturaSql =
    "SELECT Distinct   E.EMPRESA,   E.TIPO_TCE AS TipoOrgao,   C.Chave    AS Chave,   C.Evento   "
    "AS Evento, " LNC_SOMAS LNC_LANCAMENTOS_DE "  AND ( C.Chave      IS NULL )   AND ( C.Evento   "
    "  IS NULL ) group by 1,2,3,4";
const char *const AberturaHistoricoSql =
    "SELECT   FIRST 1 SEQUENCIA, Substring(DISCRI from 1 for 1000) as HISTORICO FROM ConDia_TCE "
    "WHERE CHAVE IS NULL AND EVENTO IS NULL   AND UG = ? ORDER BY DATAE,SEQUENCIA ";
// Every opening line of the entity, whatever its date; accounts without a court account come
// too, to be logged. Debits before credits of one account.
const char *const AberturaDetalheSql =
    "SELECT   P.balco AS codConta,   P.Codigo_TCE AS CODIGO_TCE, " LNC_ATRIBUTO LNC_NATUREZA
        LNC_SOMAS "FROM   CONDIA_TCE C   INNER JOIN CONPLA_TCE P ON P.BALCO = C.BALCO WHERE "
    "C.Chave IS NULL AND C.Evento IS NULL   AND C.UG = ?  AND ((P.ENVIADO_TCE IS NULL) OR ( "
    "P.ENVIADO_TCE <> 'N' ))   group by 1,2,3,4 ORDER BY 1, 4 DESC";

// Passes 2 and 3 read the history, the accounts and the detail of all the month's entries at
// once, each row led by the entry it belongs to (its key, event and date: the first three
// columns), and the routine hands each entry its own rows. KEY is the column that identifies an
// entry: CHAVE in pass 2, CODIGO_PAT in pass 3.
#define LNC_GRUPO(KEY) "C." KEY " AS GRUPO_CHAVE, C.EVENTO AS GRUPO_EVENTO, C.DATAE AS GRUPO_DATA, "
#define LNC_DO_MES(KEY)                                                                            \
    "C.UG = ? AND C.DATAE BETWEEN ? AND ? AND C." KEY " IS NOT NULL AND C.EVENTO IS NOT NULL "
// The first journal line of each entry: its sequence number and its history.
#define LNC_HISTORICO(KEY)                                                                         \
    "SELECT " LNC_GRUPO(KEY) "C.SEQUENCIA, Substring(C.DISCRI from 1 for 1000) as HISTORICO "     \
    "FROM ConDia_TCE C INNER JOIN (SELECT MIN(C.SEQUENCIA) AS PRIMEIRA FROM ConDia_TCE C WHERE "   \
    LNC_DO_MES(KEY) "GROUP BY C." KEY ", C.EVENTO, C.DATAE) M ON M.PRIMEIRA = C.SEQUENCIA "        \
    "ORDER BY C.SEQUENCIA"
// The accounts of each entry's lines, in line order.
#define LNC_CONTAS(KEY)                                                                            \
    "SELECT " LNC_GRUPO(KEY) "P.balco as codConta, P.CODIGO_TCE AS CODIGO_TCE FROM CONDIA_TCE C " \
    "INNER JOIN CONPLA_TCE P ON P.BALCO = C.BALCO WHERE " LNC_DO_MES(KEY)                          \
    " AND ((P.ENVIADO_TCE IS NULL) OR (P.ENVIADO_TCE <> 'N')) ORDER BY C.SEQUENCIA"
// Each entry's amounts by account and nature, debits before credits of one account.
#define LNC_DETALHE(KEY)                                                                           \
    "SELECT " LNC_GRUPO(KEY) "P.balco AS codConta, " LNC_ATRIBUTO LNC_NATUREZA LNC_SOMAS           \
    "FROM   CONDIA_TCE C   INNER JOIN CONPLA_TCE P ON P.BALCO = C.BALCO WHERE " LNC_DO_MES(KEY)   \
    " AND ( P.Codigo_TCE IS NOT NULL )   AND ( P.CODIGO_TCE <> '')        AND ( P.ENVIADO_TCE "   \
    "<> 'N' ) group by 1,2,3,4,5,6 ORDER BY 1, 2, 3, 4, 6 DESC"

// Pass 2, every month: the entries with a key and an event, but the event "5.R.006"; one per
// key, event, date and kind, in date and key order.
const char *const LancamentosSql =
    "SELECT Distinct   E.EMPRESA,   E.TIPO_TCE AS TipoOrgao,   C.Chave    AS Chave,   C.Evento   "
    "AS Evento,   C.datae    AS dataRegistro, " LNC_TIPO LNC_SOMAS LNC_LANCAMENTOS_DE
    "  and ( C.Chave      IS NOT NULL )   and ( C.Evento     IS NOT NULL )   and ( C.Evento     "
    "<> '5.R.006' ) group by 1,2,3,4,5,6 ORDER BY 5, 3, 4, 6";
const char *const LancamentoHistoricoSql = LNC_HISTORICO("CHAVE");
const char *const LancamentoContasSql = LNC_CONTAS("CHAVE");
const char *const LancamentoDetalheSql = LNC_DETALHE("CHAVE");

// Pass 3, every month: the event "5.R.006", keyed by CODIGO_PAT.
const char *const PatrimonioSql =
    "SELECT Distinct   E.EMPRESA,   E.TIPO_TCE AS TipoOrgao,   C.codigo_pat AS codigo_pat,   "
    "C.Evento   AS Evento,   C.datae    AS dataRegistro, " LNC_TIPO LNC_SOMAS LNC_LANCAMENTOS_DE
    "  and ( C.Chave      IS NOT NULL )   and ( C.Evento     = '5.R.006' ) group by 1,2,3,4,5,6 "
    "ORDER BY 5, 3, 4, 6";
const char *const PatrimonioHistoricoSql = LNC_HISTORICO("CODIGO_PAT");
const char *const PatrimonioDetalheSql = LNC_DETALHE("CODIGO_PAT");

QString col(const ResultSet &row, const char *name)
{
    return row.text(QString::fromLatin1(name));
}

QString contaPreenchida(const QString &conta)
{
    return Funcoes::ZerosDireita(conta.trimmed(), QLatin1Char('0'), 30);
}

// ---- PCT working tables ----------------------------------------------------------------------

struct ContaPct
{
    QString codConta;
    QString indicador;
    QString codContaSuperior;
    QString nivel;
    QString descricao;
    QString natureza;
    QString tipoConta;
    QString contaPcasp;
    QString indicadorPcasp;
};

// ---- LNC passes ------------------------------------------------------------------------------

// The queries of one pass of LNC and how an entry of it is identified.
struct Passagem
{
    const char *lancamentos;
    const char *historico;
    const char *contas; // the check of the accounts without a court account; none in pass 3
    const char *detalhe;
    const char *chave;  // the entry row's column of the key: "CHAVE" or "CODIGO_PAT"
    bool abertura = false;
};

// An entry's key, event and date as one text. Trailing blanks do not count, as in the
// database's comparisons of the key and the event.
QString grupo(const QString &chave, const QString &evento, const QDate &data)
{
    auto semBrancos = [](const QString &t) {
        qsizetype n = t.size();
        while (n > 0 && t.at(n - 1) == QLatin1Char(' '))
            --n;
        return t.left(n);
    };
    return semBrancos(chave) + QChar(0x1f) + semBrancos(evento) + QChar(0x1f) +
           data.toString(Qt::ISODate);
}

// The rows of one of a pass's queries, handed out by entry in the query's order. The opening
// pass's queries are the entity's, the same for every entry of the pass.
class Grupos
{
public:
    Grupos() = default;
    Grupos(const ResultSet &rows, bool porLancamento) : m_columns(rows.columns())
    {
        for (int i = 0; i < rows.size(); ++i) {
            const QString g = porLancamento ? grupo(rows.text(i, QStringLiteral("GRUPO_CHAVE")),
                                                    rows.text(i, QStringLiteral("GRUPO_EVENTO")),
                                                    rows.date(i, QStringLiteral("GRUPO_DATA")))
                                            : QString();
            m_rows[g].append(rows.rows().at(i));
        }
    }

    ResultSet of(const QString &g) const { return ResultSet(m_columns, m_rows.value(g)); }

private:
    QStringList m_columns;
    QHash<QString, QList<QVariantList>> m_rows;
};

class LncWriter
{
public:
    LncWriter(RunContext &ctx, SicomFile &file) : m_ctx(ctx), m_file(file) {}

    void run(const Passagem &p)
    {
        const RunState &s = m_ctx.state;
        const QDate inicio(s.Exerc.toInt(), s.Mes.toInt(), 1);
        const QDate fim = inicio.addMonths(1).addDays(-1);
        ResultSet entries = m_file.select(Msg::grupoLnc10(), p.lancamentos,
                                          {s.entidade, inicio, fim, s.Mes});
        if (entries.isEmpty())
            return;

        // The history, accounts and detail of every entry of the pass, read once.
        const QVariantList filtro =
            p.abertura ? QVariantList{s.entidade} : QVariantList{s.entidade, inicio, fim};
        const bool porLancamento = !p.abertura;
        const Grupos historico(m_file.select(Msg::grupoLnc10(), p.historico, filtro),
                               porLancamento);
        const Grupos contas = p.contas ? Grupos(m_file.select(Msg::grupoLnc11(), p.contas, filtro),
                                                porLancamento)
                                       : Grupos();
        const Grupos detalhe(m_file.select(Msg::grupoLnc11(), p.detalhe, filtro), porLancamento);

        for (const ResultSet &row : m_file.rows(entries)) {
            // An entry without key (a null CODIGO_PAT) has no lines: a null matches nothing.
            if (!p.abertura && row.isNull(QString::fromLatin1(p.chave))) {
                entry(p, row, {}, {}, {});
                continue;
            }
            const QString g = p.abertura ? QString()
                                         : grupo(col(row, p.chave), col(row, "EVENTO"),
                                                 row.date(QStringLiteral("DATAREGISTRO")));
            entry(p, row, historico.of(g), contas.of(g), detalhe.of(g));
        }
    }

private:
    void entry(const Passagem &p, const ResultSet &row, const ResultSet &historico,
               const ResultSet &contas, const ResultSet &detalhe)
    {
        RunState &s = m_ctx.state;
        const QString chave = col(row, p.chave);
        const QDate data = p.abertura ? QDate() : row.date(QStringLiteral("DATAREGISTRO"));

        // The entry's number and history: those of its first journal line.
        const QString numero = historico.isEmpty() ? QString() : col(historico, "SEQUENCIA");
        const QString texto = historico.isEmpty() ? QString() : col(historico, "HISTORICO");

        const QString tipoOrgao =
            BuscaOrgao(m_ctx, col(row, "EMPRESA").trimmed(), s.EdtOrgao, col(row, "TipoOrgao"));

        QString codigoArquivo = QStringLiteral("00");
        QString chaveArquivo;
        if (!numero.isEmpty()) {
            const QString key = m_ctx.entries().key(numero.toLongLong());
            codigoArquivo = key.left(2);
            chaveArquivo = key.mid(2, 150);
        }
        if (codigoArquivo == QLatin1String("00"))
            chaveArquivo = QString(150, QLatin1Char('0'));

        // Kind "1" is dated the first day of its month; the others carry their own date.
        const QString tipo = p.abertura ? QStringLiteral("1") : col(row, "TIPOLANCAMENTO");
        QString dataTexto = p.abertura ? QStringLiteral("01/01/") + s.Exerc
                                       : data.toString(QStringLiteral("dd/MM/yyyy"));
        if (tipo == QLatin1String("1"))
            dataTexto = QStringLiteral("01/") + dataTexto.mid(3, 2) + QLatin1Char('/') +
                        dataTexto.mid(6, 4);

        s.DescrREG = Msg::grupoLnc10();
        m_file.write(L::lnc10(), {{QStringLiteral("tipoOrgao"), tipoOrgao},
                                  {QStringLiteral("numLancamento"), numero},
                                  {QStringLiteral("mes"), s.Mes},
                                  {QStringLiteral("dataLancamento"), dataTexto},
                                  {QStringLiteral("tipoLancamento"), tipo},
                                  {QStringLiteral("dataRegistro"), dataTexto},
                                  {QStringLiteral("historico"), texto}});

        for (int i = 0; i < contas.size(); ++i)
            if (Funcoes::Empty(contas.text(i, QStringLiteral("CODIGO_TCE"))))
                logar(Msg::itemContaLancamento(),
                      Msg::contaNaoRelacionadaChave(
                          contas.text(i, QStringLiteral("codConta")).trimmed(), chave));

        for (int i = 0; i < detalhe.size(); ++i) {
            const QString conta = detalhe.text(i, QStringLiteral("codConta")).trimmed();
            if (p.abertura && Funcoes::Empty(detalhe.text(i, QStringLiteral("CODIGO_TCE")))) {
                logar(Msg::itemContaAbertura(), Msg::contaNaoRelacionada(conta));
                continue;
            }
            const Money debito = detalhe.money(i, QStringLiteral("DEBITO"));
            const Money valor =
                debito > Money() ? debito : detalhe.money(i, QStringLiteral("CREDITO"));
            m_file.write(L::lnc11(),
                         {{QStringLiteral("tipoOrgao"), tipoOrgao},
                          {QStringLiteral("numLancamento"), numero},
                          {QStringLiteral("codConta"), contaPreenchida(conta)},
                          {QStringLiteral("atributoConta"),
                           detalhe.text(i, QStringLiteral("atributoConta"))},
                          {QStringLiteral("natLancamento"),
                           detalhe.text(i, QStringLiteral("natLancamento"))},
                          {QStringLiteral("valor"), valor.toString(2, u',')},
                          {QStringLiteral("codigoArquivo"), codigoArquivo},
                          {QStringLiteral("chaveArquivo"), chaveArquivo}});
        }
    }

    // LNC logs under the label "LNC", at the current line.
    void logar(const QString &item, const QString &mensagem)
    {
        m_ctx.state.Advertencia = false;
        m_ctx.log.Log(Msg::arquivoLnc(), item, mensagem, Msg::resolverPcasp(), m_ctx.state.Seq);
    }

    RunContext &m_ctx;
    SicomFile &m_file;
};

} // namespace

namespace AccountingEntryLayouts {

const RecordLayout &pct10()
{
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("TipoUnidade", "N", 2), field("TipoEnvio", "N", 1),
                                      blanks(174)});
    return layout;
}

const RecordLayout &pct11()
{
    static const RecordLayout layout(QStringLiteral("11"),
                                     {field("TipoUnidade", "N", 2), field("Nivel", "N", 2),
                                      field("qtdDigitosNivel", "N", 2), blanks(171)});
    return layout;
}

const RecordLayout &pct12()
{
    static const RecordLayout layout(
        QStringLiteral("12"),
        {field("TipoUnidade", "N", 2), field("CodConta", "N", 30), field("IndicadorCalcSup", "N", 1),
         field("CodContaSuperior", "N", 30), field("Nivel", "N", 2), field("Descricao", "S", 100),
         field("NaturezaConta", "S", 1), field("TipoConta", "S", 1), field("ContaPCASP", "N", 9),
         field("IndicadorCalcSupPCASP", "N", 1)});
    return layout;
}

const RecordLayout &lnc10()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("tipoOrgao", "N", 2), field("numLancamento", "N", 13), field("mes", "N", 2),
         field("dataLancamento", "DSBarra", 8), field("tipoLancamento", "N", 1),
         field("dataRegistro", "DSBarra", 8), field("historico", "S", 1000)});
    return layout;
}

const RecordLayout &lnc11()
{
    static const RecordLayout layout(
        QStringLiteral("11"),
        {field("tipoOrgao", "N", 2), field("numLancamento", "N", 13), field("codConta", "N", 30),
         field("atributoConta", "N", 1), field("natLancamento", "S", 1), field("valor", "V", 13),
         field("codigoArquivo", "N", 2), field("chaveArquivo", "S", 150), blanks(822)});
    return layout;
}

} // namespace AccountingEntryLayouts

void ANEXO_II_PCT(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("PCT"));
    if (!file)
        return;
    RunState &s = ctx.state;
    if (!s.settings.checkGerarPlanoConta)
        return;

    // Unit types of the entity and the kind of submission; the last row's serve the accounts.
    const bool janeiro = s.Mes == QLatin1String("01");
    const QString tipoEnvio = janeiro ? QStringLiteral("0") : QStringLiteral("2");
    std::map<QString, QString> pct10; // unit type -> kind of submission
    QString tipoOrgao;
    ResultSet unidades = file.select(Msg::grupoPct10Definindo(), PctUnidadeSql, {s.entidade});
    for (const ResultSet &row : file.rows(unidades)) {
        tipoOrgao = BuscaOrgao(ctx, col(row, "EMPRESA").trimmed(), col(row, "CODORGAO"),
                               col(row, "TipoOrgao"))
                        .trimmed();
        pct10.emplace(tipoOrgao, tipoEnvio);
    }

    std::map<std::tuple<QString, QString, QString>, bool> pct11; // unit type, level, digits
    std::map<std::tuple<QString, QString, QString>, ContaPct> pct12; // type, account, indicator
    if (!pct10.empty()) {
        ResultSet niveis = file.select(Msg::grupoPct11Definindo(),
                                       janeiro ? PctNiveisJaneiroSql : PctNiveisSql, {s.Mes});
        for (const ResultSet &row : file.rows(niveis))
            pct11.emplace(std::make_tuple(tipoOrgao, col(row, "Nivel").trimmed(),
                                          col(row, "QtdDigitosNivel").trimmed()),
                          true);

        QHash<QString, QString> naturezaDoRamo; // branch prefix -> nature found
        ResultSet contas = file.select(Msg::grupoPct12Definindo(),
                                       janeiro ? PctContasJaneiroSql : PctContasSql, {s.Mes});
        for (const ResultSet &row : file.rows(contas)) {
            QString natureza = col(row, "naturezaConta").trimmed();
            if (natureza.isEmpty()) {
                const QString ramo = Funcoes::RemoveZeroDireita(col(row, "codConta").trimmed());
                if (!naturezaDoRamo.contains(ramo)) {
                    const ResultSet n = file.select(Msg::grupoPct12Definindo(), PctNaturezaSql,
                                                    {ramo + QLatin1Char('%')});
                    naturezaDoRamo.insert(ramo, n.isEmpty() ? QString()
                                                            : col(n, "DebCred").trimmed());
                }
                natureza = naturezaDoRamo.value(ramo);
            }
            if (natureza.isEmpty())
                continue; // no nature of its own nor in its branch: not reported
            ContaPct conta;
            conta.codConta = contaPreenchida(col(row, "codConta"));
            conta.indicador = col(row, "indicadorCalcSupFinanceiro");
            conta.codContaSuperior = contaPreenchida(col(row, "codContaSuperior"));
            conta.nivel = col(row, "nivel").trimmed();
            conta.descricao =
                Funcoes::SemAcentos(Funcoes::TiraEnter(col(row, "descricao")).left(100));
            conta.natureza = natureza;
            conta.tipoConta = col(row, "tipoConta");
            conta.contaPcasp = col(row, "contaPCASP").trimmed();
            conta.indicadorPcasp = col(row, "indicadorCalcSupPCASP");
            pct12.emplace(std::make_tuple(tipoOrgao, conta.codConta, conta.indicador), conta);
        }
    }

    // For each unit type: its record 10, its levels, its accounts.
    for (const auto &[tipo, envio] : pct10) {
        s.DescrREG = Msg::grupoPct10();
        file.write(L::pct10(),
                   {{QStringLiteral("TipoUnidade"), tipo}, {QStringLiteral("TipoEnvio"), envio}});
        s.DescrREG = Msg::grupoPct11();
        for (const auto &[nivel, _] : pct11)
            if (std::get<0>(nivel) == tipo)
                file.write(L::pct11(), {{QStringLiteral("TipoUnidade"), tipo},
                                        {QStringLiteral("Nivel"), std::get<1>(nivel)},
                                        {QStringLiteral("qtdDigitosNivel"), std::get<2>(nivel)}});
        s.DescrREG = Msg::grupoPct12();
        for (const auto &[chave, c] : pct12)
            if (std::get<0>(chave) == tipo)
                file.write(L::pct12(), {{QStringLiteral("TipoUnidade"), tipo},
                                        {QStringLiteral("CodConta"), c.codConta},
                                        {QStringLiteral("IndicadorCalcSup"), c.indicador},
                                        {QStringLiteral("CodContaSuperior"), c.codContaSuperior},
                                        {QStringLiteral("Nivel"), c.nivel},
                                        {QStringLiteral("Descricao"), c.descricao},
                                        {QStringLiteral("NaturezaConta"), c.natureza},
                                        {QStringLiteral("TipoConta"), c.tipoConta},
                                        {QStringLiteral("ContaPCASP"), c.contaPcasp},
                                        {QStringLiteral("IndicadorCalcSupPCASP"),
                                         c.indicadorPcasp}});
    }
}

void ANEXO_II_LNC(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("LNC"));
    if (!file)
        return;
    if (!ctx.state.settings.checkGerarPlanoConta)
        return;

    LncWriter writer(ctx, file);
    if (ctx.state.Mes == QLatin1String("01"))
        writer.run({AberturaSql, AberturaHistoricoSql, nullptr, AberturaDetalheSql, "CHAVE", true});
    writer.run({LancamentosSql, LancamentoHistoricoSql, LancamentoContasSql, LancamentoDetalheSql,
                "CHAVE"});
    writer.run({PatrimonioSql, PatrimonioHistoricoSql, nullptr, PatrimonioDetalheSql,
                "CODIGO_PAT"});
    file.close();

    // The key list of the run, beside the error log (whose folder may not exist yet).
    const QDir folder = QFileInfo(ctx.log.logFilePath()).absoluteDir();
    QDir().mkpath(folder.path());
    ctx.entries().keyPacket().save(folder.filePath(QStringLiteral("CHAVE_LNC.XML")));
}
