#include "sicom/annex2/BudgetChangeFiles.h"

#include "common/FileNames.h"
#include "common/Funcoes.h"
#include "common/Money.h"
#include "sicom/AccountingEntries.h"
#include "sicom/Checks.h"
#include "sicom/ErrorLog.h"
#include "sicom/NumberFilter.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/BudgetChangeMessages.h"

#include <QHash>

namespace Msg = BudgetChangeMessages;
namespace L = BudgetChangeLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// The balance of a record 10: the appropriation of the entity's allotments of the action, each
// counted once, plus the action's changes of the fiscal year with their month before the
// reference month (`operador` "<") or up to it ("<="). Parameters: entity, entity, month.
QString saldoAcao(const char *operador)
{
    return QStringLiteral(
               "(SELECT COALESCE(cast(SUM(H.DOTAC) as numeric(14,2)),0) FROM DESDIS H WHERE "
               "H.EMPRESA = ? AND H.PROGRAMA = X.PROGRAMA AND H.ORGAO = X.ORGAO AND H.FUNCAO = "
               "X.FUNCAO AND H.SUBFUNCAO = X.SUBFUNCAO AND H.PROJATIV = X.PROJATIV) + (SELECT "
               "COALESCE(SUM(Z.VALOR), 0) FROM DESALD Z INNER JOIN DESDIS H ON H.FICHA = Z.FICHA "
               "WHERE H.EMPRESA = ? AND H.PROGRAMA = X.PROGRAMA AND H.ORGAO = X.ORGAO AND "
               "H.FUNCAO = X.FUNCAO AND H.SUBFUNCAO = X.SUBFUNCAO AND H.PROJATIV = X.PROJATIV AND "
               "EXTRACT(month FROM Z.DTLAN) %1 ? AND EXTRACT(YEAR FROM Z.DTLAN) = (SELECT "
               "CADCLI.MEXER FROM CADCLI))")
        .arg(QLatin1String(operador));
}

// The month's changed actions of the entity (the sub-function filter goes between the two
// parts), with their balances before the month and at its end. Parameters: organ code, the
// two balances' (saldoAcao), unit code, month, [sub-functions of the filter], entity.
QString acoesSql(const QString &filtro)
{
    return QStringLiteral(
               "SELECT X.PROGRAMA AS CODPROGRAMA, CAST(? AS VARCHAR(10)) AS CODORGAO, X.UNIDADE "
               "AS CodUnidade, X.FUNCAO AS CODFUNCAO, X.SUBFUNCAO AS CODSUBFUNCAO, "
               "CAST(SUBSTRING(X.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO, "
               "CAST(SUBSTRING(X.PROJATIV FROM 2 FOR 4) AS VARCHAR(3)) AS NROPROJATIV, X.PROGRAMA "
               "AS PROGRAMA, X.ORGAO AS ORGAO, X.UNIDADE AS UNIDADE, X.FUNCAO AS FUNCAO, "
               "X.SUBFUNCAO AS SUBFUNCAO, X.PROJATIV AS PROJATIV, %1 AS VLSALDOANT, %2 AS "
               "VLSALDOATUAL FROM (SELECT DISTINCT B.PROGRAMA, B.ORGAO, COALESCE(B.UNIDADE_TCE, "
               "CAST(? AS VARCHAR(10))) AS UNIDADE, B.FUNCAO, B.SUBFUNCAO, B.PROJATIV FROM DESALD "
               "A INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN TABEMPRESA C ON C.EMPRESA = "
               "B.EMPRESA INNER JOIN CADDECRETO D ON D.DECRETO = A.DECRETO WHERE EXTRACT(month "
               "FROM A.DTLAN) = ? %3 and c.EMPRESA = ? AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT "
               "CADCLI.MEXER FROM CADCLI) AND A.VALOR <> 0) X ORDER BY X.PROGRAMA, X.ORGAO, "
               "X.UNIDADE, X.FUNCAO, X.SUBFUNCAO, X.PROJATIV")
        .arg(saldoAcao("<"), saldoAcao("<="), filtro);
}

// The balance of a record 11 (or 12, with `fonte`): the appropriation of the entity's allotments
// of the entry's action and element (and fund source) plus their entries numbered before the
// entry (`operador` "<") or up to it ("<="). "Z.NLANC + 0" keeps the engine from reading the
// changes by their number (every change numbered before the entry, for each entry): it reads
// the action's allotments and their changes instead.
QString saldoLancamento(const char *operador, bool fonte)
{
    const QString mesmaFonte =
        fonte ? QStringLiteral(" AND H.fongrupo||H.foncodigo = B.fongrupo||B.foncodigo")
              : QString();
    return QStringLiteral(
               "(SELECT COALESCE(SUM(H.DOTAC), 0) FROM DESDIS H WHERE H.EMPRESA = C.EMPRESA AND "
               "H.PROGRAMA = B.PROGRAMA AND H.ORGAO = B.ORGAO AND H.FUNCAO = B.FUNCAO AND "
               "H.SUBFUNCAO = B.SUBFUNCAO AND H.PROJATIV = B.PROJATIV AND "
               "H.CATEGORIA||H.GRUPO||H.MODALIDADE||H.ELEMENTO = "
               "B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO%1) + (SELECT COALESCE(SUM(Z.VALOR), "
               "0) FROM DESALD Z INNER JOIN DESDIS H ON H.FICHA = Z.FICHA WHERE H.EMPRESA = "
               "C.EMPRESA AND H.PROGRAMA = B.PROGRAMA AND H.ORGAO = B.ORGAO AND H.FUNCAO = "
               "B.FUNCAO AND H.SUBFUNCAO = B.SUBFUNCAO AND H.PROJATIV = B.PROJATIV AND "
               "H.CATEGORIA||H.GRUPO||H.MODALIDADE||H.ELEMENTO = "
               "B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO%1 AND Z.NLANC + 0 %2 A.NLANC)")
        .arg(mesmaFonte, QLatin1String(operador));
}

// The month's change entries of the entity, each with its action (as the actions query groups
// it), element, fund source and balances: records 11 and 12 of every action, read once for the
// file, in the order of the actions and, within an action, of their dates and numbers.
// Parameters: unit code, month, [sub-functions of the filter], entity.
QString lancamentosSql(const QString &filtro)
{
    return QStringLiteral(
               "SELECT B.PROGRAMA, B.ORGAO, COALESCE(B.UNIDADE_TCE, CAST(? AS VARCHAR(10))) AS "
               "UNIDADE, B.FUNCAO, B.SUBFUNCAO, B.PROJATIV, "
               "B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO AS ELEMENTODESPESA, A.DTLAN AS "
               "DTALTERACAO, Substring(A.TIPO_MS from 1 for 2) AS TIPOALTERACAO, A.NLANC AS "
               "SEQUENCIA, A.VALOR AS VLALTERACAO, B.fongrupo||B.foncodigo as FonteRecurso, %1 AS "
               "VLSALDOANT, %2 AS VLSALDOATUAL, %3 AS VLSALDOANTFONTE, %4 AS VLSALDOATUALFONTE "
               "FROM DESALD A INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN TABEMPRESA C ON "
               "C.EMPRESA = B.EMPRESA INNER JOIN CADDECRETO D ON D.DECRETO = A.DECRETO WHERE "
               "EXTRACT(month FROM A.DTLAN) = ? %5 and c.EMPRESA = ? AND EXTRACT(YEAR FROM "
               "A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) AND A.VALOR <> 0 ORDER BY 1, 2, 3, 4, "
               "5, 6, A.DTLAN, A.NLANC")
        .arg(saldoLancamento("<", false), saldoLancamento("<=", false), saldoLancamento("<", true),
             saldoLancamento("<=", true), filtro);
}

// The law records: the laws of the month's decrees that meet the record's condition, one row
// per law and date, its amount each of its decrees' increases counted once (a decree with
// several entries, or a law with several decrees, is not multiplied by its joined rows).
// `condicao` is the record's condition on the decree's entries (B) and their allotments (C);
// `paramorc` excludes the budget law itself. Parameters: month, entity.
QString leiSql(const char *coluna, bool paramorc, const char *condicao)
{
    return QStringLiteral(
               "SELECT X.LEI, X.DataLei, SUM(X.VALOR) AS %1 FROM (SELECT A.DECRETO, A.LEI, "
               "A.DTLEI as DataLei, (SELECT SUM(Z.VALOR) FROM DESALD Z WHERE Z.DECRETO = "
               "A.DECRETO AND Z.VALOR > 0 ) AS VALOR FROM CADDECRETO A WHERE A.LEI IS NOT NULL "
               "%2AND EXTRACT(MONTH FROM A.DTLAN) = ? AND EXISTS (SELECT 1 FROM DESALD B INNER "
               "JOIN DESDIS C ON C.FICHA = B.FICHA WHERE B.DECRETO = A.DECRETO and C.EMPRESA = ? "
               "AND %3)) X Group by 1,2 ORDER BY 1,2")
        .arg(QString::fromLatin1(coluna),
             paramorc ? QStringLiteral("AND A.LEI <> (SELECT PARAMORC.LEI FROM PARAMORC) ")
                      : QString(),
             QString::fromUtf8(condicao));
}

// The laws that amend the multi-year plan, dated from the month. Parameter: month.
const char *const AlteracaoPpaSql =
    "select DISTINCT A.LEI, A.DTLEI as DataLei from ppa_cadastro a where a.modulo = 'ALT' and "
    "a.tipo_lanc = 'AL' AND EXTRACT(MONTH FROM A.DTINIALT) = ? AND EXTRACT(YEAR FROM A.DTINIALT) "
    "= (SELECT CADCLI.MEXER FROM CADCLI) order by a.lei desc";

QList<LayoutField> chaveAcao()
{
    return {field("CODPROGRAMA", "N", 4),  field("CODORGAO", "N", 2),
            field("CodUnidade", "N", 2),   field("CODFUNCAO", "N", 2),
            field("CODSUBFUNCAO", "N", 3), field("NATUREZAACAO", "N", 1),
            field("NROPROJATIV", "N", 3)};
}

QList<LayoutField> detalhe(bool comFonte)
{
    QList<LayoutField> f = chaveAcao();
    f << field("ELEMENTODESPESA", "N", 6) << field("DTALTERACAO", "DSBarra", 8)
      << field("nroAlteracao", "N", 3) << field("TIPOALTERACAO", "N", 2);
    if (comFonte)
        f << field("FonteRecurso", "N", 3);
    f << field("VLALTERACAO", "V", 13) << field("VLSALDOANT", "V", 13)
      << field("VLSALDOATUAL", "V", 13);
    if (!comFonte)
        f << blanks(3);
    return f;
}

RecordLayout lei(const char *tipo, const char *valor)
{
    QList<LayoutField> f{field("nroLei", "N", 6), field("DataLei", "DSBarra", 8)};
    if (valor)
        f << field(valor, "V", 13) << blanks(51);
    else
        f << blanks(64);
    return RecordLayout(QString::fromLatin1(tipo), f);
}

QString col(const ResultSet &row, const char *name)
{
    return row.text(QString::fromLatin1(name));
}

QString absoluto(const Money &valor)
{
    return valor.abs().toDatabaseText();
}

// The action of a change entry or of a record 10, as the actions query groups them.
QString chaveDe(const ResultSet &row)
{
    return QStringList{col(row, "PROGRAMA"), col(row, "ORGAO"),     col(row, "UNIDADE"),
                       col(row, "FUNCAO"),   col(row, "SUBFUNCAO"), col(row, "PROJATIV")}
        .join(QChar(0x1f));
}

// Appends the filter box's sub-functions to the query: bound as the three-digit codes the
// allotments keep ("061" for 61, never cut: 1301 matches no code), so that the text column
// compares with them as typed (the column widened so that a longer number binds and matches
// nothing).
QString filtroSubFuncao(const RunContext &ctx, QVariantList &params)
{
    const qsizetype antes = params.size();
    const QString sql = NumberFilter::clause(
        QStringLiteral(" and CAST(B.SUBFUNCAO AS VARCHAR(20)) IN "), ctx.state.filtro, params);
    for (qsizetype i = antes; i < params.size(); ++i)
        params[i] = QStringLiteral("%1").arg(params.at(i).toLongLong(), 3, 10, QLatin1Char('0'));
    return sql;
}

class AocWriter
{
public:
    AocWriter(RunContext &ctx, SicomFile &file) : m_ctx(ctx), m_file(file) {}

    void write()
    {
        const RunState &s = m_ctx.state;
        QVariantList params{s.EdtOrgao, s.entidade, s.entidade,   s.mes, s.entidade,
                            s.entidade, s.mes,      s.EdtUnidade, s.mes};
        QString sql = acoesSql(filtroSubFuncao(m_ctx, params));
        params << s.entidade;
        ResultSet acoes = m_file.select(Msg::grupoAcoes(), sql, params);
        if (acoes.isEmpty())
            return;

        QVariantList lparams{s.EdtUnidade, s.mes};
        sql = lancamentosSql(filtroSubFuncao(m_ctx, lparams));
        lparams << s.entidade;
        m_lancamentos = m_file.select(Msg::grupoElementos(), sql, lparams);
        for (int i = 0; i < m_lancamentos.size(); ++i) {
            m_lancamentos.setPosition(i);
            m_porAcao[chaveDe(m_lancamentos)].append(i);
        }

        m_nroAlteracao = 0;
        for (const ResultSet &acao : m_file.rows(acoes))
            escreveAcao(acao);

        escreveLeis();
    }

private:
    void escreveAcao(const ResultSet &acao)
    {
        const QString funcao = col(acao, "CODFUNCAO");
        const QString subfuncao = col(acao, "CODSUBFUNCAO");
        Checks::chaveAcao(m_ctx, col(acao, "CODORGAO"), funcao, subfuncao);

        m_chave = {{QStringLiteral("CODPROGRAMA"), col(acao, "CODPROGRAMA")},
                   {QStringLiteral("CODORGAO"), col(acao, "CODORGAO")},
                   {QStringLiteral("CodUnidade"), col(acao, "CodUnidade")},
                   {QStringLiteral("CODFUNCAO"), funcao},
                   {QStringLiteral("CODSUBFUNCAO"), subfuncao},
                   {QStringLiteral("NATUREZAACAO"), col(acao, "NATUREZAACAO")},
                   {QStringLiteral("NROPROJATIV"), col(acao, "NROPROJATIV")}};
        FieldValues valores = m_chave;
        valores << qMakePair(QStringLiteral("VLSALDOANT"),
                             absoluto(acao.money(QStringLiteral("VLSALDOANT"))))
                << qMakePair(QStringLiteral("VLSALDOATUAL"),
                             absoluto(acao.money(QStringLiteral("VLSALDOATUAL"))));
        m_file.write(L::acao(), valores);

        const QList<int> lancamentos = m_porAcao.value(chaveDe(acao));
        // The accounting entries of each change entry of the action belong to its record 10.
        for (const int i : lancamentos)
            GravaLNC(
                m_ctx,
                {JournalSource::DesAld, m_lancamentos.text(i, QStringLiteral("SEQUENCIA")), {}},
                QStringLiteral("03"), 19);
        m_ctx.state.VsLinha.clear();

        for (const int i : lancamentos) {
            m_lancamentos.setPosition(i);
            escreveLancamento(m_lancamentos);
        }
    }

    FieldValues detalhe(const ResultSet &l, const QString &tipo, const QString &valor,
                        const QString &saldoAnt, const QString &saldoAtual) const
    {
        FieldValues v = m_chave;
        v << qMakePair(QStringLiteral("ELEMENTODESPESA"), col(l, "ELEMENTODESPESA"))
          << qMakePair(QStringLiteral("DTALTERACAO"), col(l, "DTALTERACAO"))
          << qMakePair(QStringLiteral("nroAlteracao"), QString::number(m_nroAlteracao))
          << qMakePair(QStringLiteral("TIPOALTERACAO"), tipo)
          << qMakePair(QStringLiteral("VLALTERACAO"), valor)
          << qMakePair(QStringLiteral("VLSALDOANT"), saldoAnt)
          << qMakePair(QStringLiteral("VLSALDOATUAL"), saldoAtual);
        return v;
    }

    FieldValues comFonte(FieldValues v, const ResultSet &l) const
    {
        v << qMakePair(QStringLiteral("FonteRecurso"), col(l, "FonteRecurso"));
        return v;
    }

    void escreveLancamento(const ResultSet &l)
    {
        ++m_nroAlteracao;
        const QString tipo = col(l, "TIPOALTERACAO");
        const Money valor = l.money(QStringLiteral("VLALTERACAO"));
        const QString saldoAnt = col(l, "VLSALDOANT");
        const QString saldoAtual = col(l, "VLSALDOATUAL");
        const QString fonteAnt = col(l, "VLSALDOANTFONTE");
        const QString fonteAtual = col(l, "VLSALDOATUALFONTE");
        if (tipo != QLatin1String("16")) {
            m_file.write(L::elemento(), detalhe(l, tipo, absoluto(valor), saldoAnt, saldoAtual));
            m_file.write(L::fonte(),
                         comFonte(detalhe(l, tipo, absoluto(valor), fonteAnt, fonteAtual), l));
            return;
        }
        // Type 16: a zero pair of type 16, then the valued pair as an increase or a reduction
        // under the next change number.
        const QString zero = Money().toDatabaseText();
        const QString troca = valor.sign() >= 0 ? QStringLiteral("01") : QStringLiteral("03");
        m_file.write(L::elemento(), detalhe(l, tipo, zero, zero, zero));
        m_file.write(L::fonte(), comFonte(detalhe(l, tipo, zero, zero, zero), l));
        ++m_nroAlteracao;
        m_file.write(L::elemento(), detalhe(l, troca, absoluto(valor), saldoAnt, saldoAtual));
        m_file.write(L::fonte(),
                     comFonte(detalhe(l, troca, absoluto(valor), fonteAnt, fonteAtual), l));
    }

    void escreveLeis()
    {
        const GenerationSettings &op = m_ctx.state.settings;
        const QVariantList params{m_ctx.state.mes, m_ctx.state.entidade};
        escreveLei(L::suplementacao(), Msg::leiSuplementacao(), Msg::grupoSuplementacao(),
                   leiSql("VLAUTORIZADO", true, "C.DOTAC > 0 AND (C.CREDITO <> 'RE')"), params,
                   "VLAUTORIZADO");
        if (op.checkFazReg93) {
            escreveLei(L::creditoEspecial(), Msg::leiCreditoEspecial(), Msg::grupoCreditoEspecial(),
                       leiSql("VLAUTORIZADO", false,
                              "C.DOTAC = 0 AND ((C.CREDITO IS NULL) or (C.CREDITO = 'ES'))"),
                       params, "VLAUTORIZADO");
            escreveLei(L::realocacao(), Msg::leiRealocacao(), Msg::grupoRealocacao(),
                       leiSql("vlRealocRec", true, "((C.CREDITO IS NULL) or (C.CREDITO = 'RE'))"),
                       params, "vlRealocRec");
            escreveLei(L::alteracaoPpa(), Msg::leiAlteracaoPpa(), Msg::grupoAlteracaoPpa(),
                       QString::fromUtf8(AlteracaoPpaSql), {m_ctx.state.mes}, nullptr);
        }
        escreveLei(L::decretos(), Msg::leiDecretos(), Msg::grupoDecretos(),
                   leiSql("VLDECRETO", true,
                          "C.DOTAC = 0 AND ((C.CREDITO IS NULL) or (C.CREDITO = 'DEC'))"),
                   params, "VLDECRETO");
    }

    void escreveLei(const RecordLayout &layout, const Msg::LawTexts &textos, const QString &grupo,
                    const QString &sql, const QVariantList &params, const char *valor)
    {
        ResultSet leis = m_file.select(grupo, sql, params);
        for (const ResultSet &row : m_file.rows(leis)) {
            const QString lei = col(row, "LEI");
            const QDate data = row.date(QStringLiteral("DataLei"));
            const QString numero = BudgetChanges::numeroLei(lei, data);
            if (!data.isValid()) {
                // No date: the record cannot carry the law; logged on line 1, not written.
                logLei(textos, Msg::dataLeiInvalida(textos, lei));
                continue;
            }
            if (numero.size() < 6)
                logLei(textos, Msg::numeroLeiInvalido(textos, lei));
            const QString documento =
                QString::fromUtf8(textos.prefixo) + numero + QStringLiteral(".doc");
            if (FileNames::find(m_ctx.state.PathTXT, documento).isEmpty())
                m_ctx.warning({Msg::itemDocumentoLei(textos, numero),
                               Msg::documentoLeiAusente(textos), Msg::resolverDocumentoLei()});
            FieldValues v{{QStringLiteral("nroLei"), numero},
                          {QStringLiteral("DataLei"), col(row, "DataLei")}};
            if (valor)
                v << qMakePair(QString::fromLatin1(valor), col(row, valor));
            if (layout.recordType() == QLatin1String("94"))
                v << qMakePair(QStringLiteral("fixo"), QStringLiteral("1"));
            m_file.write(layout, v);
        }
    }

    void logLei(const Msg::LawTexts &textos, const QString &mensagem)
    {
        m_ctx.state.Advertencia = false;
        m_ctx.log.Log(m_ctx.state.Arq, QString::fromUtf8(textos.item), mensagem, Msg::resolverLei(),
                      1);
    }

    RunContext &m_ctx;
    SicomFile &m_file;
    ResultSet m_lancamentos;
    QHash<QString, QList<int>> m_porAcao; // action -> its entries' rows, in the query's order
    FieldValues m_chave;
    int m_nroAlteracao = 0;
};

} // namespace

namespace BudgetChangeLayouts {

const RecordLayout &acao()
{
    static const RecordLayout l = [] {
        QList<LayoutField> f = chaveAcao();
        f << field("VLSALDOANT", "V", 13) << field("VLSALDOATUAL", "V", 13) << blanks(35);
        return RecordLayout(QStringLiteral("10"), f);
    }();
    return l;
}
const RecordLayout &elemento()
{
    static const RecordLayout l(QStringLiteral("11"), detalhe(false));
    return l;
}
const RecordLayout &fonte()
{
    static const RecordLayout l(QStringLiteral("12"), detalhe(true));
    return l;
}
const RecordLayout &suplementacao()
{
    static const RecordLayout l = lei("90", "VLAUTORIZADO");
    return l;
}
const RecordLayout &creditoEspecial()
{
    static const RecordLayout l = lei("91", "VLAUTORIZADO");
    return l;
}
const RecordLayout &realocacao()
{
    static const RecordLayout l = lei("92", "vlRealocRec");
    return l;
}
const RecordLayout &alteracaoPpa()
{
    static const RecordLayout l = lei("93", nullptr);
    return l;
}
const RecordLayout &decretos()
{
    static const RecordLayout l(QStringLiteral("94"),
                                {field("nroLei", "N", 6), field("DataLei", "DSBarra", 8),
                                 field("VLDECRETO", "V", 13), field("fixo", "S", 1), blanks(50)});
    return l;
}

} // namespace BudgetChangeLayouts

namespace BudgetChanges {

QString numeroLei(const QString &lei, const QDate &dataLei)
{
    QString digitos;
    for (const QChar c : lei) {
        if (c.isDigit() && c.unicode() < 128)
            digitos += c;
        else if (!digitos.isEmpty())
            break;
    }
    QString numero = Funcoes::Funcoes_StrZero(digitos.left(4), 4);
    if (dataLei.isValid())
        numero += QStringLiteral("%1").arg(dataLei.year() % 100, 2, 10, QLatin1Char('0'));
    return numero;
}

} // namespace BudgetChanges

void ANEXO_II_AOC(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("AOC"));
    if (!file)
        return;
    AocWriter(ctx, file).write();
}
