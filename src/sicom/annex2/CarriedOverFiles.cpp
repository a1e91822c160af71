/*
 * Writes two files for one entity. RSP runs RspSql, bound to the organ code, the month twice and
 * the entity. Each kept row gets its organ check and its rebuilt allotment of origin, and becomes
 * a record 10; in January, a commitment dated before the fiscal year also gets a record 12. COB
 * runs CobSql and writes one record 10 per work, after logging the problems with its code,
 * address, inspector, unit of measure and quantity. Both routines read the run's settings from
 * ctx.state. RSP also changes DescrREG there, so the log entries raised while a record is written
 * carry that record's caption.
 */
#include "sicom/annex2/CarriedOverFiles.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "sicom/Checks.h"
#include "sicom/ErrorLog.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/CarriedOverMessages.h"

namespace Msg = CarriedOverMessages;
namespace L = CarriedOverLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// The commitments of earlier years held by the carried-over allotments (balance account
// "3211…") of the entity, one row per commitment in order of year and number, with their
// classification of origin ("YY" standing for the unit), their original value and what was paid
// and liquidated of them in the reference month of the fiscal year. Bound: the organ code, the
// month twice, the entity.
const char *const RspSql =
    "WITH recursive TABRSP AS ( SELECT CAST(? AS VARCHAR(10)) AS CODORGAO, "
    "substring(B.codlo_ant FROM 3 FOR 2) as UnidAnt, "
    "SUBSTRING(B.CFPRO_ANT FROM 8 FOR 4) || 'YY'|| SUBSTRING(B.CFPRO_ANT FROM 1 FOR 2) || "
    "SUBSTRING(B.CFPRO_ANT FROM 4 FOR 3) || SUBSTRING(B.CFPRO_ANT FROM 13 FOR 1) || "
    "SUBSTRING(B.CFPRO_ANT FROM 14 FOR 3) || Substring(replace(Coalesce(b.CATEC_ANT2, "
    "b.CATEC_ANT), '.', '') from 1 for 6)|| Substring(replace(Coalesce(b.CATEC_ANT2, "
    "b.CATEC_ANT), '.', '') from 7 for 2) AS DOTORIGP2002, "
    "C.EMPRESA, EXTRACT(YEAR FROM B.DATAE) AS ANO_RESTO, B.pkEmp AS PKEMP, "
    "B.nempg AS NROEMPENHO, b.datae AS DTEMPENHO, e.nome AS NomeCredor, "
    "b.coduni_ms AS CodUni_MS, cast(suM(b.vadem) as numeric(14,2)) as VlOriginal, "
    "(SELECT COALESCE(cast(SUM(Z.VALOR) as numeric(14,2)),0 ) FROM RATEIO_PAGAMENTO Z "
    "INNER JOIN DESPES Y ON Y.PKEMP = Z.PKEMP INNER JOIN DESDIS W ON W.FICHA = Y.FICHA "
    "WHERE W.BALCO LIKE '3211%' AND Y.PKEMP = B.PKEMP AND EXTRACT(YEAR FROM Y.DATAE) = "
    "EXTRACT(YEAR FROM B.DATAE) AND W.empresa = C.EMPRESA AND EXTRACT(MONTH FROM Z.DTLAN) = ? "
    "AND EXTRACT(YEAR FROM Z.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) ) AS VlBaixaPgto, "
    "( SELECT COALESCE(CAST(SUM(VIEWLIQ.VADEM) AS NUMERIC(14,2)), 0) FROM VIEWLIQ "
    "INNER JOIN DESPES ON DESPES.PKEMP = VIEWLIQ.PKEMP INNER JOIN DESDIS ON DESDIS.FICHA = "
    "DESPES.FICHA WHERE DESPES.PKEMP = B.PKEMP AND DESDIS.EMPRESA = C.EMPRESA AND "
    "EXTRACT(MONTH FROM VIEWLIQ.DATAE) = ? AND EXTRACT(YEAR FROM VIEWLIQ.DATAE) = "
    "(SELECT CADCLI.MEXER FROM CADCLI) ) AS VLLIQUIDADO "
    "FROM despes b INNER JOIN desdis c ON c.ficha = b.ficha "
    "INNER JOIN TabEmpresa d ON d.empresa = c.empresa INNER JOIN desfor e ON e.codif = b.codif "
    "WHERE c.balco LIKE '3211%' AND C.EMPRESA = ? AND CAST(b.vadem AS NUMERIC(14,2)) > 0 "
    "AND EXTRACT(YEAR FROM b.datae) < (SELECT CADCLI.mexer FROM cadcli) "
    "GROUP BY SUBSTRING(B.CFPRO_ANT FROM 8 FOR 4) || 'YY'|| SUBSTRING(B.CFPRO_ANT FROM 1 FOR 2) "
    "|| SUBSTRING(B.CFPRO_ANT FROM 4 FOR 3) || SUBSTRING(B.CFPRO_ANT FROM 13 FOR 1) || "
    "SUBSTRING(B.CFPRO_ANT FROM 14 FOR 3) || Substring(replace(Coalesce(b.CATEC_ANT2, "
    "b.CATEC_ANT), '.', '') from 1 for 6)|| Substring(replace(Coalesce(b.CATEC_ANT2, "
    "b.CATEC_ANT), '.', '') from 7 for 2), substring(B.codlo_ant FROM 3 FOR 2), C.EMPRESA, "
    "EXTRACT(YEAR FROM B.DATAE), B.PKEMP, B.NEMPG, B.DATAE, E.NOME, b.coduni_ms "
    "Order by B.nempg ) "
    "select CODORGAO, UNIDANT, DOTORIGP2002, EMPRESA, ANO_RESTO, NROEMPENHO, DTEMPENHO, "
    "NOMECREDOR, CODUNI_MS, SUM(VLORIGINAL) AS VLORIGINAL, SUM(VLBAIXAPGTO) AS VLBAIXAPGTO, "
    "SUM(VLLIQUIDADO) AS VLLIQUIDADO from tabRSP GROUP BY 1,2,3,4,5,6,7,8,9 ORDER BY 5,6";

// Every work of the entity, with the organ and unit codes of the run and its first inspector,
// in order of work code (the same file for the same data). Bound: the organ code, the unit
// code, the entity.
const char *const CobSql =
    "SELECT CAST(? AS VARCHAR(10)) AS CODORGAO, CAST(? AS VARCHAR(10)) AS CodUnidade, "
    "c.unidade AS UnidadeMedida, CAST(c.quant AS NUMERIC(14,0)) as Quantidade, "
    "c.ano AS ANOOBRA, c.sequencial AS CODOBRA, c.descricao AS ESPECIFICACAO, "
    "c.lat_inicial as Latitude, c.long_inicial as Longitude, c.localizacao as enderecoObra, "
    "c.bairro as bairroObra, (SELECT first 1 f.nome FROM CADFISCAL f Left JOIN cadobrafiscal d "
    "ON d.numfiscal = f.codigo where d.numobra = C.SEQUENCIAL ) AS NOMEFISCALOBRA, "
    "(SELECT first 1 f.cpf FROM CADFISCAL f Left JOIN cadobrafiscal d ON d.numfiscal = "
    "f.codigo where d.numobra = C.SEQUENCIAL ) AS CPFFISCALOBRA "
    "FROM cadobra c INNER JOIN TabEmpresa t ON T.empresa = C.empresa WHERE T.EMPRESA = ? "
    "ORDER BY c.sequencial";

// Reads a column of the current row as text. The name is given as a Latin-1 literal, so it must be
// plain ASCII.
QString col(const ResultSet &row, const char *name)
{
    return row.text(QString::fromLatin1(name));
}

// The checks of a work's inspector: none registered is one entry, not three.
void fiscal(RunContext &ctx, const QString &nome, const QString &cpf, const QString &codObra)
{
    // The inspector counts as nameless when Funcoes::Empty says so.
    const bool semNome = Funcoes::Empty(nome);
    // The CPF counts as missing when it has no digits at all, so a value of only dots and dashes
    // is logged as empty rather than as invalid.
    const bool semCpf = Funcoes::OnlyDigit(cpf).isEmpty();
    // Only the first failing check is logged. A missing name with a malformed CPF gives only the
    // name entry, and ValidaCPF runs only when both name and digits are present.
    if (semNome && semCpf)
        ctx.error({Msg::itemFiscalObra(), Msg::fiscalObraInexistente(codObra),
                   Msg::resolverFiscaisDaObra()});
    else if (semNome)
        ctx.error({Msg::itemNomeFiscalObra(), Msg::nomeFiscalObraVazio(codObra),
                   Msg::resolverFiscaisDaObra()});
    else if (semCpf)
        ctx.error({Msg::itemCpfFiscalObra(), Msg::cpfFiscalObraVazio(codObra),
                   Msg::resolverCadastroFiscais()});
    else if (!Funcoes::ValidaCPF(cpf))
        ctx.error({Msg::itemCpfFiscalObra(), Msg::cpfFiscalObraInvalido(codObra),
                   Msg::resolverCadastroFiscais()});
}

} // namespace

namespace CarriedOver {

// Example: dotacao "1234YY0102003…" with codUniMs "3" becomes "123403…". With an empty codUniMs,
// the run's unit code replaces "YY" as it is, trimmed but not padded. A null classification makes
// the query's concatenation null, so the text is empty and the result is "0".
QString dotacaoOrigem(const QString &dotacao, const QString &codUniMs, const QString &codUnidade)
{
    QString out = dotacao.trimmed();
    if (out.isEmpty())
        return QStringLiteral("0");
    const QString unidade = Funcoes::Empty(codUniMs)
                                ? codUnidade.trimmed()
                                : Funcoes::Funcoes_StrZero(codUniMs.trimmed(), 2);
    // Only the first "YY" is replaced. Text without one is returned unchanged, apart from the
    // trimming.
    const qsizetype at = out.indexOf(QLatin1String("YY"));
    if (at >= 0)
        out.replace(at, 2, unidade);
    return out;
}

bool unidadeMedidaValida(const QString &unidade)
{
    // Built once, on the first call, and shared by every later call.
    static const QStringList validas{
        QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
        QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("11"),
        QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"),
        QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("21"), QStringLiteral("22"),
        QStringLiteral("23"), QStringLiteral("24"), QStringLiteral("31"), QStringLiteral("32"),
        QStringLiteral("33"), QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("51"),
        QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("54"), QStringLiteral("61"),
        QStringLiteral("62"), QStringLiteral("99")};
    // The unit is trimmed and padded to two characters before the lookup, so "7" matches "07" and
    // is valid, while "8" becomes "08", which is not in the list.
    return validas.contains(Funcoes::funcoes_tce_STRZERO(unidade.trimmed(), 2));
}

} // namespace CarriedOver

namespace CarriedOverLayouts {

const RecordLayout &rsp()
{
    // The zeros field is written empty. VlOriginalSaldo has no query column and receives
    // VLORIGINAL in ANEXO_II_RSP, so both value fields carry the original value. VlBaixaPgto is
    // the month's payments from the query.
    static const RecordLayout layout(
        QStringLiteral("10"), {field("CODORGAO", "N", 2), field("zeros", "N", 21),
                               field("DOTORIGP2002", "CPFSemPontos", 23),
                               field("NROEMPENHO", "N", 6), field("DTEMPENHO", "DSBarra", 8),
                               field("NomeCredor", "S", 50), field("VlOriginal", "V", 13),
                               field("VlOriginalSaldo", "V", 13), field("VlBaixaPgto", "V", 13)});
    return layout;
}

const RecordLayout &rspEncampacao()
{
    // The fixo and codOrgaoAtribuicao fields have no query column and are supplied at write time:
    // "02" and the row's organ code. UnidAnt comes from the query's substring of codlo_ant.
    static const RecordLayout layout(QStringLiteral("12"),
                                     {field("CODORGAO", "N", 2), field("zeros", "N", 21),
                                      field("DOTORIGP2002", "CPFSemPontos", 23),
                                      field("NROEMPENHO", "N", 6), field("DTEMPENHO", "DSBarra", 8),
                                      field("NomeCredor", "S", 50), field("fixo", "S", 2),
                                      field("codOrgaoAtribuicao", "N", 2), field("UnidAnt", "N", 2),
                                      field("VlOriginal", "V", 13), blanks(20)});
    return layout;
}

const RecordLayout &cob()
{
    // Every field but the inspector's CPF is overridden at write time with a trimmed or cut value.
    // CPFFISCALOBRA is written straight from the row, in the CPFSemPontos format.
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("CODORGAO", "N", 2), field("CodUnidade", "N", 2), field("CODOBRA", "N", 4),
         field("ANOOBRA", "N", 4), field("ESPECIFICACAO", "S", 100), field("Latitude", "N", 8),
         field("Longitude", "N", 8), field("UnidadeMedida", "S", 2), field("Quantidade", "N", 5),
         field("enderecoObra", "S", 100), field("bairroObra", "S", 20),
         field("NOMEFISCALOBRA", "S", 50), field("CPFFISCALOBRA", "CPFSemPontos", 11)});
    return layout;
}

} // namespace CarriedOverLayouts

void ANEXO_II_RSP(RunContext &ctx)
{
    // When open gives no file, the routine returns without a query or a line.
    auto file = ctx.open(QStringLiteral("RSP"));
    if (!file)
        return;
    const RunState &s = ctx.state;
    // The bound values must follow the order of the placeholders in RspSql: the organ code in the
    // CTE's select, the month in the payment subquery, the month in the liquidation subquery, then
    // the entity in the WHERE.
    ResultSet rows = file.select(Msg::grupoRsp(), RspSql, {s.EdtOrgao, s.mes, s.mes, s.entidade});
    // January reports every carried-over commitment, each one from before the fiscal year with
    // its assignment; the other months only those with a payment or liquidation in the month.
    const bool janeiro = s.mes == 1;
    for (const ResultSet &row : file.rows(rows)) {
        // Outside January, a row is skipped only when both amounts of the month are zero. In
        // March, a commitment paid 0 and liquidated 150.00 is still written.
        if (!janeiro && row.money(QStringLiteral("VLBAIXAPGTO")).isZero() &&
            row.money(QStringLiteral("VLLIQUIDADO")).isZero())
            continue;
        Checks::codigoOrgao(ctx, col(row, "CODORGAO"), Msg::orgaoVazio());
        // Each row builds its allotment once, so records 10 and 12 carry the same text.
        const QString dotacao = CarriedOver::dotacaoOrigem(col(row, "DOTORIGP2002"),
                                                           col(row, "CODUNI_MS"), s.EdtUnidade);
        file.write(L::rsp(), row,
                   {{QStringLiteral("zeros"), QString()},
                    {QStringLiteral("DOTORIGP2002"), dotacao},
                    {QStringLiteral("VlOriginalSaldo"), col(row, "VLORIGINAL")}});
        // Both the January test and the year test must hold, so record 12 never appears in the
        // other months.
        if (janeiro && row.date(QStringLiteral("DTEMPENHO")).year() < s.ano) {
            // The caption is switched only around the write of record 12. It is restored before
            // the next row, so that row's organ check is logged under group 10.
            ctx.state.DescrREG = Msg::grupoRspEncampacao();
            file.write(L::rspEncampacao(), row,
                       {{QStringLiteral("zeros"), QString()},
                        {QStringLiteral("DOTORIGP2002"), dotacao},
                        {QStringLiteral("fixo"), QStringLiteral("02")},
                        {QStringLiteral("codOrgaoAtribuicao"), col(row, "CODORGAO")}});
            ctx.state.DescrREG = Msg::grupoRsp();
        }
    }
}

void ANEXO_II_COB(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("COB"));
    if (!file)
        return;
    // Not const, because the empty-organ branch sets Advertencia before its log call.
    RunState &s = ctx.state;
    // Bound in placeholder order: the organ code, the unit code, the entity.
    ResultSet rows = file.select(Msg::grupoCob(), CobSql, {s.EdtOrgao, s.EdtUnidade, s.entidade});
    for (const ResultSet &row : file.rows(rows)) {
        const QString codOrgao = col(row, "CODORGAO").trimmed();
        if (Funcoes::Empty(codOrgao)) {
            // The organ is the entity's, the same for every work: one entry, on the first line.
            s.Advertencia = false;
            // The last argument is 1, which places the entry on the first line, as the comment
            // above says.
            ctx.log.Log(s.Arq, Msg::itemCodigoOrgao(), Msg::orgaoDaEntidadeVazio(s.CodENTIDADE),
                        Msg::resolverCampoOrgao(), 1);
        }
        const QString codObra = col(row, "CODOBRA").trimmed();
        // A code of five or more characters is logged but still written, into a field of four
        // positions.
        if (codObra.size() > 4)
            ctx.error({Msg::itemCodigoObra(), Msg::codigoObraLongo(codObra), Msg::resolverObras()});
        // Cut to the field's 100 positions before trimming, so a value that is blank within those
        // positions is logged as empty.
        const QString endereco = col(row, "enderecoObra").left(100).trimmed();
        if (Funcoes::Empty(endereco))
            ctx.error(
                {Msg::itemEnderecoObra(), Msg::enderecoObraVazio(codObra), Msg::resolverObras()});
        const QString bairro = col(row, "bairroObra").left(20).trimmed();
        if (Funcoes::Empty(bairro))
            ctx.error({Msg::itemBairroObra(), Msg::bairroObraVazio(codObra), Msg::resolverObras()});
        // Cut to 50 positions but not trimmed, and written exactly as it was checked.
        const QString nomeFiscal = col(row, "NOMEFISCALOBRA").left(50);
        const QString cpfFiscal = col(row, "CPFFISCALOBRA");
        fiscal(ctx, nomeFiscal, cpfFiscal, codObra);

        // A valid unit of measure typed with one digit is written with two, as the court's code.
        const QString unidade = col(row, "UnidadeMedida").trimmed();
        // Fallback when the unit is empty or invalid: its first two characters, trimmed. An
        // invalid "AB" is logged and still written as "AB".
        QString unidadeEscrita = unidade.left(2).trimmed();
        if (Funcoes::Empty(unidade))
            ctx.error(
                {Msg::itemUnidadeMedida(), Msg::unidadeMedidaVazia(codObra), Msg::resolverObras()});
        else if (!CarriedOver::unidadeMedidaValida(unidade))
            ctx.error({Msg::itemUnidadeMedida(), Msg::unidadeMedidaInvalida(codObra),
                       Msg::resolverObras()});
        else
            unidadeEscrita = Funcoes::funcoes_tce_STRZERO(unidade, 2);

        // Five positions: a longer quantity is logged, since its first five digits are another
        // number.
        const QString quantidade = col(row, "Quantidade").trimmed();
        // Example: "123456" is logged, and "12345" is written.
        if (quantidade.size() > 5)
            ctx.error({Msg::itemQuantidadeObra(), Msg::quantidadeObraLonga(codObra),
                       Msg::resolverObras()});

        // CPFFISCALOBRA is not listed, so the layout writes it from the row unchanged.
        file.write(L::cob(), row,
                   {{QStringLiteral("CODORGAO"), codOrgao},
                    {QStringLiteral("CodUnidade"), col(row, "CodUnidade").trimmed()},
                    {QStringLiteral("CODOBRA"), codObra},
                    {QStringLiteral("ESPECIFICACAO"), col(row, "ESPECIFICACAO").trimmed()},
                    {QStringLiteral("Latitude"), col(row, "Latitude").left(8).trimmed()},
                    {QStringLiteral("Longitude"), col(row, "Longitude").left(8).trimmed()},
                    {QStringLiteral("UnidadeMedida"), unidadeEscrita},
                    {QStringLiteral("Quantidade"), quantidade.left(5)},
                    {QStringLiteral("enderecoObra"), endereco},
                    {QStringLiteral("bairroObra"), bairro},
                    {QStringLiteral("NOMEFISCALOBRA"), nomeFiscal}});
    }
}
