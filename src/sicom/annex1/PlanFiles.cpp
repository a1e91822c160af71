/*
 * Writes the three multi-year plan files and checks lines of the budget-expense file against the
 * plan's actions. Each writer starts with ctx.open and stops when it gives no file. It then runs a
 * query bound to 1 January of the fiscal year and walks the rows with file.rows. Each row is
 * written through a fixed layout, with some columns replaced by computed values. AMP also fills an
 * AmpKeyList, saves it to ctx.pastaD and sets RunState::FezAMP. The two AMP_VERIFICA checks read
 * that flag and the list, which must therefore be produced first in the same run. The value check
 * stores the appropriation sums and the plan's first year in the list the first time it needs
 * them.
 */
#include "sicom/annex1/PlanFiles.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "sicom/Checks.h"
#include "sicom/ErrorLog.h"
#include "sicom/FieldFormatter.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex1/LawRecords.h"
#include "sicom/annex1/PlanMessages.h"

#include <QDate>

namespace Msg = PlanMessages;

namespace {

using Layouts::field;

// ---- Queries ---------------------------------------------------------------------------------

// The plan's law (normally one row).
const char *const LeiPpaSql =
    "SELECT   CAST('1' AS VARCHAR(1)) AS ORDEM,   CAST(SUBSTRING(A.LEI FROM 1 FOR 6) AS "
    "VARCHAR(6)) as nroLeiPPA,   A.DTLEI AS dataLeiPPA,   A.VEICPUBL AS descMeioPPA,   A.DTPUBL "
    "AS dataPubLeiPPA FROM   PPA_CADASTRO A WHERE   A.TIPO_LANC = 'NV'   AND A.MODULO = 'PPA' "
    "ORDER BY 1";

// The amending law in force from 1 January of the fiscal year (bound) with the highest number.
// Law numbers are text: a longer number is the higher one, so "1000" comes before "999".
const char *const AlteracaoPpaSql =
    "select   first 1 a.* from   ppa_cadastro a where      a.modulo = 'ALT'      and "
    "a.tipo_lanc = 'AL'      and a.vigini = ? order by char_length(trim(a.lei)) desc, a.lei desc";

// The plan's actions in force on 1 January of the fiscal year (bound), by programme, with the
// resources of the four plan years.
const char *const ProgramasSql =
    " select  A.PROGRAMA AS CODPROGRAMA,   CAST(SUBSTRING(A.nomeprograma FROM 1 FOR 50) AS "
    "VARCHAR(50)) AS NOMEPROGRAMA,   (SELECT CAST(SUBSTRING(H.OBJETIVO FROM 1 FOR 230) AS "
    "VARCHAR(230)) FROM TABPROGRAMA H WHERE H.PROGRAMA = A.PROGRAMA) AS OBJETIVO,   "
    "SUM(COALESCE(A.ano1_final, 0)) AS TOTRECURSOS1ANO,   SUM(COALESCE(A.ano2_final, 0)) AS "
    "TOTRECURSOS2ANO,   SUM(COALESCE(A.ano3_final, 0)) AS TOTRECURSOS3ANO,   "
    "SUM(COALESCE(A.ano4_final, 0)) AS TOTRECURSOS4ANO FROM   ppa_lista_acoes('A', ?) A   "
    "INNER JOIN TABEMPRESA B ON B.empresa = A.EMPRESA   INNER JOIN TABPROJATIV C ON C.PROJATIV "
    "= A.PROJATIV   LEFT JOIN CADUNIMEDIDA D ON D.SIGLA = C.UNIDADE GROUP BY 1, 2, 3 ORDER BY "
    "1, 2, 3";

// The same actions by programme, organ, unit, function, sub-function and project/activity, with
// their descriptions, unit of measure, targets and resources of the four plan years.
const char *const AcoesSql =
    "SELECT   A.PROGRAMA AS CODPROGRAMA,   B.CODAUDESP AS CODORGAO,   B.COD_UNID AS "
    "CODUNIDADE,   A.FUNCAO AS CODFUNCAO,   A.SUBFUNCAO AS CODSUBFUNCAO,   "
    "CAST(SUBSTRING(A.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO,   "
    "CAST(SUBSTRING(A.PROJATIV FROM 2 FOR 3) AS VARCHAR(3)) AS NROPROJATIV,   A.NOMEPROJATIV AS "
    "DESCACAODETALHADA,   CAST(SUBSTRING(C.INDICADOR FROM 1 FOR 30) AS VARCHAR(30)) AS "
    "DESCACAOREDUZIDA,   CAST(SUBSTRING(D.TCEMT_COD FROM 1 FOR 2) AS VARCHAR(2)) AS "
    "UNIDADEMEDIDA,   SUM(COALESCE(A.meta1_final, 0)) AS METAS1ANO,   "
    "SUM(COALESCE(A.meta2_final, 0)) AS METAS2ANO,   SUM(COALESCE(A.meta3_final, 0)) AS "
    "METAS3ANO,   SUM(COALESCE(A.meta4_final, 0)) AS METAS4ANO,   SUM(COALESCE(A.ano1_final, "
    "0)) AS RECURSOS1ANO,   SUM(COALESCE(A.ano2_final, 0)) AS RECURSOS2ANO,   "
    "SUM(COALESCE(A.ano3_final, 0)) AS RECURSOS3ANO,   SUM(COALESCE(A.ano4_final, 0)) AS "
    "RECURSOS4ANO FROM   ppa_lista_acoes('A', ?) A   INNER JOIN TABEMPRESA B ON B.empresa = "
    "A.EMPRESA   INNER JOIN TABPROJATIV C ON C.PROJATIV = A.PROJATIV   LEFT JOIN CADUNIMEDIDA D "
    "ON D.SIGLA = C.UNIDADE GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 1, 2, 3, 4, 5, 6, 7";

// The appropriations of one action of one organ (the unit is not part of the sum). The codes
// are compared as the texts they are, whatever their length.
const char *const SomaDotacaoSql =
    "SELECT   A.PROGRAMA,   B.CODAUDESP,   A.FUNCAO,   A.SUBFUNCAO,   SUBSTRING(A.PROJATIV FROM 1 "
    "FOR 1) AS NATUREZA,   SUBSTRING(A.PROJATIV FROM 2 FOR 3) AS NUMERO,   SUM(A.DOTAC) AS "
    "RECURSO FROM   DESORC A   INNER JOIN TABEMPRESA B ON B.empresa = A.EMPRESA GROUP BY 1, 2, "
    "3, 4, 5, 6 ";

// The plan's first year.
const char *const AnoInicialPpaSql =
    "select first 1 a.* from Ppa_Cadastro a where a.modulo = 'PPA'";

// ---- Helpers ---------------------------------------------------------------------------------

// 1 January of the fiscal year: the date on which the plan's actions and amending laws are taken.
QDate primeiroDeJaneiro(const RunState &state)
{
    // Exerc is trimmed before parsing, so " 2024 " gives 1 January 2024. Text that is not a
    // number, such as "20x4", throws SicomError, and so does a number outside 1900..9999. Every
    // writer here therefore fails before writing any line when Exerc is bad.
    bool ok = false;
    const int year = state.Exerc.trimmed().toInt(&ok);
    if (!ok || year < 1900 || year > 9999)
        throw SicomError(
            QStringLiteral("O exercício \"%1\" da geração não é um ano válido.").arg(state.Exerc),
            QStringLiteral("PlanFiles: Exerc inválido"));
    return QDate(year, 1, 1);
}

// A text of the plan's register as the files take it: line breaks removed, blanks around cut.
QString semQuebras(const QString &text)
{
    // The trim comes after TiraEnter, so blanks at either end that were next to a removed break
    // are cut too.
    return Funcoes::TiraEnter(text).trimmed();
}

// Returns "2" when Ret("N", funcao, 2) is one of the four listed codes, and "1" otherwise. The
// result is AMP's one-digit ESFERAORCAMENTARIA field.
QString esferaOrcamentaria(const QString &funcao)
{
    // Social assistance, social security and health, and the court's code 77, belong to the
    // social-security budget.
    static const QStringList seguridade{QStringLiteral("08"), QStringLiteral("09"),
                                        QStringLiteral("10"), QStringLiteral("77")};
    return seguridade.contains(Ret(QStringLiteral("N"), funcao, 2)) ? QStringLiteral("2")
                                                                    : QStringLiteral("1");
}

// Key of an action's appropriation sum. Texts compare as the database compares them (trailing
// blanks do not count); the organ code as the integer column holds it, so that a code that is
// not a whole number matches no entity.
QString chaveSoma(const QString &programa, const QString &orgao, const QString &funcao,
                  const QString &subfuncao, const QString &natureza, const QString &numero)
{
    // The organ code is parsed as a whole number after trimming, so "07", " 7" and "7" all give
    // "7" and fall under one key. A code that does not parse becomes "-". Example: ("0001", "07",
    // "10", "301", "2", "001 ") gives the parts 0001, 7, 10, 301, 2 and 001.
    bool ok = false;
    const qlonglong codigoOrgao = orgao.trimmed().toLongLong(&ok);
    QStringList parts{programa, ok ? QString::number(codigoOrgao) : QStringLiteral("-"),
                      funcao,   subfuncao,
                      natureza, numero};
    // Only trailing blanks are chopped; leading blanks stay part of the key, so " 10" and "10" do
    // not match.
    for (QString &part : parts)
        while (part.endsWith(QLatin1Char(' ')))
            part.chop(1);
    // U+001F joins the parts so that the boundaries stay fixed: "1"+"23" and "12"+"3" give
    // different keys.
    return parts.join(QChar(0x1f));
}

} // namespace

namespace PlanLayouts {

// Number and date take 6+8 characters, and 296 blanks bring the record to 310. That is the same
// width as record 11's fields (2+300+8).
const RecordLayout &lppLei()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("nroLeiPPA", "N", 6), field("dataLeiPPA", "N", 8), Layouts::blanks(296)});
    return layout;
}

// codMeioPublicacao and dataPubLeiPPA are always overridden by the writer. descMeioPPA comes
// straight from the row (VEICPUBL) into a 300-character text field.
const RecordLayout &lppPublicacao()
{
    static const RecordLayout layout(QStringLiteral("11"), {field("codMeioPublicacao", "N", 2),
                                                            field("descMeioPPA", "S", 300),
                                                            field("dataPubLeiPPA", "N", 8)});
    return layout;
}

// Same shape as record 10 (6+8+296). The writer fills it only from overrides, without a row.
const RecordLayout &lppAlteracao()
{
    static const RecordLayout layout(QStringLiteral("20"),
                                     {field("nroLeiAlteracao", "N", 6),
                                      field("dataLeiAlteracao", "N", 8), Layouts::blanks(296)});
    return layout;
}

const RecordLayout &lppAlteracaoPublicacao()
{
    static const RecordLayout layout(QStringLiteral("21"), {field("codMeioPublicacao", "N", 2),
                                                            field("VeicPubl", "S", 300),
                                                            field("dataPubLeiAlteracao", "N", 8)});
    return layout;
}

// "constante" is always written as "1". The query already cuts NOMEPROGRAMA to 50, which matches
// its field, and OBJETIVO to 230 inside a 300-character field.
const RecordLayout &pro()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("CODPROGRAMA", "N", 4), field("constante", "S", 1), field("NOMEPROGRAMA", "S", 50),
         field("OBJETIVO", "S", 300), field("TOTRECURSOS1ANO", "V", 15),
         field("TOTRECURSOS2ANO", "V", 15), field("TOTRECURSOS3ANO", "V", 15),
         field("TOTRECURSOS4ANO", "V", 15)});
    return layout;
}

// NATUREZAACAO and NROPROJATIV are the first character and the next three of PROJATIV. For
// example, "2001" gives 2 and 001. The two 100-blank fillers sit between the detailed and the
// reduced description. The query cuts the reduced description to 30 characters inside a
// 60-character field.
const RecordLayout &amp()
{
    static const RecordLayout layout(QStringLiteral("10"), {field("CODPROGRAMA", "N", 4),
                                                            field("CODORGAO", "N", 2),
                                                            field("CODUNIDADE", "N", 2),
                                                            field("CODFUNCAO", "N", 2),
                                                            field("CODSUBFUNCAO", "N", 3),
                                                            field("NATUREZAACAO", "N", 1),
                                                            field("NROPROJATIV", "N", 3),
                                                            field("ESFERAORCAMENTARIA", "N", 1),
                                                            field("DESCACAODETALHADA", "S", 200),
                                                            Layouts::blanks(100),
                                                            Layouts::blanks(100),
                                                            field("DESCACAOREDUZIDA", "S", 60),
                                                            field("UNIDADEMEDIDA", "N", 2),
                                                            field("METAS1ANO", "V", 15),
                                                            field("METAS2ANO", "V", 15),
                                                            field("METAS3ANO", "V", 15),
                                                            field("METAS4ANO", "V", 15),
                                                            field("RECURSOS1ANO", "V", 15),
                                                            field("RECURSOS2ANO", "V", 15),
                                                            field("RECURSOS3ANO", "V", 15),
                                                            field("RECURSOS4ANO", "V", 15)});
    return layout;
}

} // namespace PlanLayouts

// Each row of the law query gives records 10 and 11. The amendment query then runs inside the same
// loop, and when it finds a law, records 20 and 21 follow that row's pair.
void ANEXO_I_LPP(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("LPP"));
    if (!file)
        return;
    // Taken before the first query, so an invalid Exerc throws before any line of LPP is written.
    const QDate vigencia = primeiroDeJaneiro(ctx.state);
    ResultSet leis = file.select(Msg::grupoLeiPpa(), LeiPpaSql);
    for (const ResultSet &lei : file.rows(leis)) {
        const QString nroLei = lei.text(QStringLiteral("nroLeiPPA"));
        const QDate dataLei = lei.date(QStringLiteral("dataLeiPPA"));
        // The problems are only logged; record 10 is still written with whatever the row holds.
        if (Funcoes::Empty(nroLei))
            ctx.error(
                {Msg::itemNumeroLeiPpa(), Msg::numeroLeiPpaVazio(), Msg::resolverNumeroLeiPpa()});
        if (!dataLei.isValid())
            ctx.error({Msg::itemDataLeiPpa(), Msg::dataLeiPpaVazia(), Msg::resolverDataLeiPpa()});
        // The date is replaced by its DDMMYYYY text, or by an empty value when invalid, instead of
        // the raw column.
        file.write(PlanLayouts::lppLei(), lei,
                   {{QStringLiteral("dataLeiPPA"), LawRecords::data(dataLei)}});

        // A publication date still to come is no publication.
        QDate publicacao = lei.date(QStringLiteral("dataPubLeiPPA"));
        // Both a missing date and a future one are logged and then cleared. For example, with
        // today 10/03 and a publication on 15/03, record 11 carries an empty date.
        if (!publicacao.isValid() || publicacao > ctx.hoje()) {
            ctx.error({Msg::itemDataPublicacaoPpa(), Msg::dataPublicacaoPpaInvalida(),
                       Msg::resolverDataPublicacaoPpa()});
            publicacao = QDate();
        }
        // The publication means code always comes from LawRecords::meioPublicacao, whatever the
        // row holds.
        file.write(PlanLayouts::lppPublicacao(), lei,
                   {{QStringLiteral("codMeioPublicacao"), LawRecords::meioPublicacao()},
                    {QStringLiteral("dataPubLeiPPA"), LawRecords::data(publicacao)}});

        // The bound date must equal VIGINI exactly. Among several amendments in force that day,
        // the one with the longest number wins, and then the highest by text: "1000" beats "999".
        const ResultSet alteracao =
            file.select(Msg::grupoAlteracoesPpa(), AlteracaoPpaSql, {vigencia});
        // With no amendment, neither 20 nor 21 is written. Record 20 takes only the first six
        // characters of LEI and DTLEI as DDMMYYYY.
        if (!alteracao.eof()) {
            // The number as record 10 takes it: its first six characters.
            file.write(
                PlanLayouts::lppAlteracao(),
                {{QStringLiteral("nroLeiAlteracao"), alteracao.text(QStringLiteral("LEI")).left(6)},
                 {QStringLiteral("dataLeiAlteracao"),
                  LawRecords::data(alteracao.date(QStringLiteral("DTLEI")))}});
            // Record 21 takes VeicPubl from the amendment row. Its publication date is only
            // formatted and not checked against today, unlike record 11.
            file.write(PlanLayouts::lppAlteracaoPublicacao(), alteracao,
                       {{QStringLiteral("codMeioPublicacao"), LawRecords::meioPublicacao()},
                        {QStringLiteral("dataPubLeiAlteracao"),
                         LawRecords::data(alteracao.date(QStringLiteral("DTPUBL")))}});
        }
    }
}

// One line per programme row. The name and objective lose their line breaks, and "constante" is
// set to "1".
void ANEXO_I_PRO(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("PRO"));
    if (!file)
        return;
    // The action list is taken as in force on 1 January, the same date AMP uses.
    ResultSet rows =
        file.select(Msg::grupoProgramas(), ProgramasSql, {primeiroDeJaneiro(ctx.state)});
    for (const ResultSet &row : file.rows(rows))
        file.write(
            PlanLayouts::pro(), row,
            {{QStringLiteral("constante"), QStringLiteral("1")},
             {QStringLiteral("NOMEPROGRAMA"), semQuebras(row.text(QStringLiteral("NOMEPROGRAMA")))},
             {QStringLiteral("OBJETIVO"), semQuebras(row.text(QStringLiteral("OBJETIVO")))}});
}

// Each action row is checked, its key and four resources are recorded, and the line is written
// even when a check logs a problem.
void ANEXO_I_AMP(RunContext &ctx)
{
    RunState &state = ctx.state;
    auto file = ctx.open(QStringLiteral("AMP"));
    if (!file)
        return;
    // Runs before the action query, so it logs its findings even when the query returns no rows.
    Checks::orgaoDuplicado(ctx);

    ResultSet rows = file.select(Msg::grupoAcoes(), AcoesSql, {primeiroDeJaneiro(state)});
    // Collects one row per written action. It is only saved after the loop.
    AmpKeyList CdsAMP_DSP;
    for (const ResultSet &row : file.rows(rows)) {
        const QString programa = row.text(QStringLiteral("CODPROGRAMA"));
        const QString orgao = row.text(QStringLiteral("CODORGAO"));
        const QString funcao = row.text(QStringLiteral("CODFUNCAO"));
        const QString subfuncao = row.text(QStringLiteral("CODSUBFUNCAO"));
        const QString natureza = row.text(QStringLiteral("NATUREZAACAO"));
        const QString numero = row.text(QStringLiteral("NROPROJATIV"));
        const QString detalhada = semQuebras(row.text(QStringLiteral("DESCACAODETALHADA")));
        const QString reduzida = semQuebras(row.text(QStringLiteral("DESCACAOREDUZIDA")));

        // The organ message names the programme, so repeated entries can be told apart.
        Checks::codigoOrgao(ctx, orgao, Msg::orgaoVazio(programa));
        if (Funcoes::Empty(detalhada))
            ctx.error({Msg::itemAcaoDetalhada(),
                       Msg::acaoDetalhadaVazia(programa, natureza, numero),
                       Msg::resolverDescricaoProjAtiv()});
        if (Funcoes::Empty(reduzida))
            ctx.error({Msg::itemAcaoReduzida(), Msg::acaoReduzidaVazia(programa, natureza, numero),
                       Msg::resolverIndicadorProjAtiv()});
        // The unit code is the first two characters of the TCE code of the unit of measure, and
        // only an empty result is logged.
        if (Funcoes::Empty(row.text(QStringLiteral("UNIDADEMEDIDA"))))
            ctx.error({Msg::itemUnidadeMedida(),
                       Msg::unidadeMedidaInvalida(programa, natureza, numero),
                       Msg::resolverUnidadeMedida()});
        Checks::funcao(ctx, funcao, Msg::programa(programa), Msg::resolverFuncaoSubFuncao());
        Checks::subFuncao(ctx, subfuncao, Msg::programa(programa), Msg::resolverFuncaoSubFuncao());

        // The key holds all seven codes, unit included, exactly as the query returns them.
        AmpKeyList::Row chave;
        chave.key = {programa, orgao, row.text(QStringLiteral("CODUNIDADE")), funcao, subfuncao,
                     natureza, numero};
        // RECURSO[0..3] take RECURSOS1ANO..RECURSOS4ANO; the index is the plan year minus one.
        for (int ano = 0; ano < 4; ++ano)
            chave.RECURSO[ano] = row.money(QStringLiteral("RECURSOS%1ANO").arg(ano + 1));
        CdsAMP_DSP.append(chave);

        // A negative resource is reported once per plan year, against the file's first line.
        for (int ano = 0; ano < 4; ++ano)
            if (chave.RECURSO.at(ano) < Money())
                ctx.log.Log(
                    state.Arq, Msg::itemValorRecursos(ano + 1),
                    Msg::recursoNegativo(CheckMessages::valor(chave.RECURSO.at(ano)), programa),
                    Msg::resolverRecursosAcao(), 1);

        // Only the sphere and the two cleaned descriptions replace row values; every other field
        // comes from the row as queried.
        file.write(PlanLayouts::amp(), row,
                   {{QStringLiteral("ESFERAORCAMENTARIA"), esferaOrcamentaria(funcao)},
                    {QStringLiteral("DESCACAODETALHADA"), detalhada},
                    {QStringLiteral("DESCACAOREDUZIDA"), reduzida}});
        // Set inside the loop, so it becomes true only once at least one action line is written.
        state.FezAMP = true;
    }
    // The list of this run replaces the one of an earlier run only once it is complete.
    if (!rows.isEmpty())
        CdsAMP_DSP.save(ctx.pastaD);
}

// The lookup uses all seven codes, unit included, unlike the value check, whose sum ignores the
// unit.
bool AMP_VERIFICA_CHAVES(const RunContext &ctx, const AmpKeyList &CdsAMP_DSP,
                         const AmpKeyList::Key &key)
{
    if (!ctx.state.FezAMP)
        return true;
    return CdsAMP_DSP.find(key) != nullptr;
}

// Flow: find the action by its seven codes, get the appropriation sum of its organ-level key and
// pick the resource of the fiscal year's plan year. Exact equality passes; anything else is
// logged.
bool AMP_VERIFICA_VALOR_RECURSO(RunContext &ctx, AmpKeyList &CdsAMP_DSP, const AmpKeyList::Key &key,
                                const QString &empresa)
{
    if (!ctx.state.FezAMP)
        return true;
    // Gives false with no log entry, because AMP_VERIFICA_CHAVES reports a missing key.
    const AmpKeyList::Row *acao = CdsAMP_DSP.find(key);
    if (!acao)
        return false;

    // The appropriations of every action and organ, added up by one query the first time.
    if (!CdsAMP_DSP.somasDotacaoLidas) {
        // One unfiltered query sums DESORC for every action and organ. The flag keeps it from
        // running again for each DSP line, so later changes to DESORC in the same run are not
        // seen.
        const ResultSet rs = Sql::select(ctx.db, QString::fromUtf8(SomaDotacaoSql));
        for (int i = 0; i < rs.size(); ++i)
            CdsAMP_DSP.somasDotacao.insert(
                chaveSoma(
                    rs.text(i, QStringLiteral("PROGRAMA")), rs.text(i, QStringLiteral("CODAUDESP")),
                    rs.text(i, QStringLiteral("FUNCAO")), rs.text(i, QStringLiteral("SUBFUNCAO")),
                    rs.text(i, QStringLiteral("NATUREZA")), rs.text(i, QStringLiteral("NUMERO"))),
                rs.money(i, QStringLiteral("RECURSO")));
        CdsAMP_DSP.somasDotacaoLidas = true;
    }
    // Built with the same chaveSoma as the cached sums, so organ "07" in the DSP key finds the sum
    // stored under CODAUDESP 7.
    const Money valorDsp = CdsAMP_DSP.somasDotacao.value(
        chaveSoma(key.CODPROGRAMA, key.CODORGAO, key.CODFUNCAO, key.CODSUBFUNCAO, key.NATUREZAACAO,
                  key.NROPROJATIV));

    // The plan year of the fiscal year: 1 to 4; outside the plan the action has nothing.
    if (!CdsAMP_DSP.anoInicialPpa) {
        // Read once and cached. The value is ANOINI of the first PPA row, or 0 when there is none,
        // which puts every fiscal year outside the plan.
        const ResultSet plano = Sql::select(ctx.db, QString::fromUtf8(AnoInicialPpaSql));
        CdsAMP_DSP.anoInicialPpa =
            plano.isEmpty() ? 0 : int(plano.integer(0, QStringLiteral("ANOINI")));
    }
    // Exerc already passed primeiroDeJaneiro when AMP ran, since FezAMP is true. Example: Exerc
    // 2024 and first year 2022 give 2, which is plan year 3 and RECURSO[2].
    const int diferenca = ctx.state.Exerc.trimmed().toInt() - *CdsAMP_DSP.anoInicialPpa;
    int ano = 0;
    Money valorAmp;
    // Outside 0..3, ano stays 0 and valorAmp keeps its default value, so the comparison runs
    // against that default.
    if (diferenca >= 0 && diferenca <= 3) {
        ano = diferenca + 1;
        valorAmp = acao->RECURSO.at(diferenca);
    }

    // An exact comparison of the two amounts: any difference, even one cent, is logged.
    if (valorDsp == valorAmp)
        return true;
    // The message carries ano, which is 0 when the fiscal year lies outside the plan's four years,
    // plus both amounts formatted by CheckMessages::valor.
    ctx.error(
        {Msg::itemIntegridadeAmpDsp(),
         Msg::recursosDiferentes(ano, empresa, key.CODPROGRAMA, key.CODORGAO, key.CODFUNCAO,
                                 key.CODSUBFUNCAO, key.NATUREZAACAO, key.NROPROJATIV,
                                 CheckMessages::valor(valorAmp), CheckMessages::valor(valorDsp)),
         Msg::resolverIntegridadeAmpDsp()});
    return false;
}
