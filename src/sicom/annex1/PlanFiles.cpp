#include "sicom/annex1/PlanFiles.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "sicom/ErrorLog.h"
#include "sicom/FieldFormatter.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"
#include "sicom/annex1/IdentificationMessages.h"
#include "sicom/annex1/OrganChecks.h"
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
    bool ok = false;
    const int year = state.Exerc.trimmed().toInt(&ok);
    if (!ok || year < 1900 || year > 9999)
        throw SicomError(
            QStringLiteral("O exercício \"%1\" da geração não é um ano válido.").arg(state.Exerc),
            QStringLiteral("PlanFiles: Exerc inválido"));
    return QDate(year, 1, 1);
}

// A date of the law records: DDMMYYYY, or eight zeros when missing (fields of type N 8).
QString dataOuZeros(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000");
}

// A text of the plan's register as the files take it: line breaks removed, blanks around cut.
QString semQuebras(const QString &text)
{
    return Funcoes::TiraEnter(text).trimmed();
}

// An amount of a log message: dot thousands separators and two decimals ("1.234,50").
QString valorMensagem(const Money &amount)
{
    return amount.toString(2, u',', u'.');
}

// The publication means of the plan's laws in the court's table: always "4".
const QString MeioPublicacao = QStringLiteral("4");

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
    bool ok = false;
    const qlonglong codigoOrgao = orgao.trimmed().toLongLong(&ok);
    QStringList parts{programa, ok ? QString::number(codigoOrgao) : QStringLiteral("-"), funcao,
                      subfuncao, natureza, numero};
    for (QString &part : parts)
        while (part.endsWith(QLatin1Char(' ')))
            part.chop(1);
    return parts.join(QChar(0x1f));
}

} // namespace

namespace PlanLayouts {

const RecordLayout &lppLei()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("nroLeiPPA", "N", 6), field("dataLeiPPA", "N", 8), field("brancos", "S", 296)}, 310);
    return layout;
}

const RecordLayout &lppPublicacao()
{
    static const RecordLayout layout(QStringLiteral("11"),
                                     {field("codMeioPublicacao", "N", 2),
                                      field("descMeioPPA", "S", 300),
                                      field("dataPubLeiPPA", "N", 8)},
                                     310);
    return layout;
}

const RecordLayout &lppAlteracao()
{
    static const RecordLayout layout(QStringLiteral("20"),
                                     {field("nroLeiAlteracao", "N", 6),
                                      field("dataLeiAlteracao", "N", 8),
                                      field("brancos", "S", 296)},
                                     310);
    return layout;
}

const RecordLayout &lppAlteracaoPublicacao()
{
    static const RecordLayout layout(QStringLiteral("21"),
                                     {field("codMeioPublicacao", "N", 2),
                                      field("VeicPubl", "S", 300),
                                      field("dataPubLeiAlteracao", "N", 8)},
                                     310);
    return layout;
}

const RecordLayout &pro()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("CODPROGRAMA", "N", 4), field("constante", "S", 1), field("NOMEPROGRAMA", "S", 50),
         field("OBJETIVO", "S", 300), field("TOTRECURSOS1ANO", "V", 15),
         field("TOTRECURSOS2ANO", "V", 15), field("TOTRECURSOS3ANO", "V", 15),
         field("TOTRECURSOS4ANO", "V", 15)},
        415);
    return layout;
}

const RecordLayout &amp()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("CODPROGRAMA", "N", 4),         field("CODORGAO", "N", 2),
         field("CODUNIDADE", "N", 2),          field("CODFUNCAO", "N", 2),
         field("CODSUBFUNCAO", "N", 3),        field("NATUREZAACAO", "N", 1),
         field("NROPROJATIV", "N", 3),         field("ESFERAORCAMENTARIA", "N", 1),
         field("DESCACAODETALHADA", "S", 200), field("brancos1", "S", 100),
         field("brancos2", "S", 100),          field("DESCACAOREDUZIDA", "S", 60),
         field("UNIDADEMEDIDA", "N", 2),       field("METAS1ANO", "V", 15),
         field("METAS2ANO", "V", 15),          field("METAS3ANO", "V", 15),
         field("METAS4ANO", "V", 15),          field("RECURSOS1ANO", "V", 15),
         field("RECURSOS2ANO", "V", 15),       field("RECURSOS3ANO", "V", 15),
         field("RECURSOS4ANO", "V", 15)},
        600);
    return layout;
}

} // namespace PlanLayouts

void ANEXO_I_LPP(RunContext &ctx)
{
    RunState &state = ctx.state;
    state.NomeARQ = QStringLiteral("LPP") + state.Exerc;
    if (!ctx.writer.Criar_Arquivo())
        return;
    const QDate vigencia = primeiroDeJaneiro(state);
    state.DescrREG = Msg::grupoLeiPpa();
    ResultSet leis = ctx.writer.ExecutaSQL(QString::fromLatin1(LeiPpaSql));
    ctx.observer.setPartialProgressRange(leis.size());
    while (!leis.eof()) {
        const QString nroLei = leis.text(QStringLiteral("nroLeiPPA"));
        const QDate dataLei = leis.date(QStringLiteral("dataLeiPPA"));
        if (Funcoes::Empty(nroLei))
            ctx.Log(Msg::itemNumeroLeiPpa(), Msg::numeroLeiPpaVazio(), Msg::resolverNumeroLeiPpa());
        if (!dataLei.isValid())
            ctx.Log(Msg::itemDataLeiPpa(), Msg::dataLeiPpaVazia(), Msg::resolverDataLeiPpa());
        ctx.writer.GravaRegistro(PlanLayouts::lppLei(),
                                 QStringList{nroLei, dataOuZeros(dataLei), QString()});

        // A publication date still to come is no publication.
        QDate publicacao = leis.date(QStringLiteral("dataPubLeiPPA"));
        if (!publicacao.isValid() || publicacao > ctx.hoje()) {
            ctx.Log(Msg::itemDataPublicacaoPpa(), Msg::dataPublicacaoPpaInvalida(),
                    Msg::resolverDataPublicacaoPpa());
            publicacao = QDate();
        }
        ctx.writer.GravaRegistro(PlanLayouts::lppPublicacao(),
                                 QStringList{MeioPublicacao,
                                             leis.text(QStringLiteral("descMeioPPA")),
                                             dataOuZeros(publicacao)});

        state.DescrREG = Msg::grupoAlteracoesPpa();
        const ResultSet alteracao =
            ctx.writer.ExecutaSQL(QString::fromLatin1(AlteracaoPpaSql), {vigencia});
        if (!alteracao.eof()) {
            // The number as record 10 takes it: its first six characters.
            ctx.writer.GravaRegistro(
                PlanLayouts::lppAlteracao(),
                QStringList{alteracao.text(QStringLiteral("LEI")).left(6),
                            dataOuZeros(alteracao.date(QStringLiteral("DTLEI"))), QString()});
            ctx.writer.GravaRegistro(
                PlanLayouts::lppAlteracaoPublicacao(),
                QStringList{MeioPublicacao, alteracao.text(QStringLiteral("VEICPUBL")),
                            dataOuZeros(alteracao.date(QStringLiteral("DTPUBL")))});
        }
        ctx.writer.Incrementa(leis);
    }
    ctx.writer.Fechar_Arquivo(310);
}

void ANEXO_I_PRO(RunContext &ctx)
{
    RunState &state = ctx.state;
    state.NomeARQ = QStringLiteral("PRO") + state.Exerc;
    if (!ctx.writer.Criar_Arquivo())
        return;
    state.DescrREG = Msg::grupoProgramas();
    ResultSet rows =
        ctx.writer.ExecutaSQL(QString::fromLatin1(ProgramasSql), {primeiroDeJaneiro(state)});
    ctx.observer.setPartialProgressRange(rows.size());
    while (!rows.eof()) {
        ctx.writer.GravaRegistro(PlanLayouts::pro(),
                                 QStringList{rows.text(QStringLiteral("CODPROGRAMA")),
                                             QStringLiteral("1"),
                                             semQuebras(rows.text(QStringLiteral("NOMEPROGRAMA"))),
                                             semQuebras(rows.text(QStringLiteral("OBJETIVO"))),
                                             rows.text(QStringLiteral("TOTRECURSOS1ANO")),
                                             rows.text(QStringLiteral("TOTRECURSOS2ANO")),
                                             rows.text(QStringLiteral("TOTRECURSOS3ANO")),
                                             rows.text(QStringLiteral("TOTRECURSOS4ANO"))});
        ctx.writer.Incrementa(rows);
    }
    ctx.writer.Fechar_Arquivo(415);
}

void ANEXO_I_AMP(RunContext &ctx)
{
    RunState &state = ctx.state;
    state.NomeARQ = QStringLiteral("AMP") + state.Exerc;
    if (!ctx.writer.Criar_Arquivo())
        return;
    state.DescrREG = Msg::grupoAcoes();
    if (VerificaOrgaoDuplicado(ctx))
        ctx.Log(Msg::itemCodigoOrgao(), IdentificationMessages::orgaoDuplicado(),
                Msg::resolverCampoOrgao());

    ResultSet rows =
        ctx.writer.ExecutaSQL(QString::fromLatin1(AcoesSql), {primeiroDeJaneiro(state)});
    ctx.observer.setPartialProgressRange(rows.size());
    AmpKeyList CdsAMP_DSP;
    while (!rows.eof()) {
        const QString programa = rows.text(QStringLiteral("CODPROGRAMA"));
        const QString orgao = rows.text(QStringLiteral("CODORGAO"));
        const QString unidade = rows.text(QStringLiteral("CODUNIDADE"));
        const QString funcao = rows.text(QStringLiteral("CODFUNCAO"));
        const QString subfuncao = rows.text(QStringLiteral("CODSUBFUNCAO"));
        const QString natureza = rows.text(QStringLiteral("NATUREZAACAO"));
        const QString numero = rows.text(QStringLiteral("NROPROJATIV"));
        const QString detalhada = semQuebras(rows.text(QStringLiteral("DESCACAODETALHADA")));
        const QString reduzida = semQuebras(rows.text(QStringLiteral("DESCACAOREDUZIDA")));
        const QString unidadeMedida = rows.text(QStringLiteral("UNIDADEMEDIDA"));

        if (Funcoes::Empty(orgao))
            ctx.Log(Msg::itemCodigoOrgao(), Msg::orgaoVazio(programa), Msg::resolverCampoOrgao());
        if (Funcoes::Empty(detalhada))
            ctx.Log(Msg::itemAcaoDetalhada(), Msg::acaoDetalhadaVazia(programa, natureza, numero),
                    Msg::resolverDescricaoProjAtiv());
        if (Funcoes::Empty(reduzida))
            ctx.Log(Msg::itemAcaoReduzida(), Msg::acaoReduzidaVazia(programa, natureza, numero),
                    Msg::resolverIndicadorProjAtiv());
        if (Funcoes::Empty(unidadeMedida))
            ctx.Log(Msg::itemUnidadeMedida(),
                    Msg::unidadeMedidaInvalida(programa, natureza, numero),
                    Msg::resolverUnidadeMedida());
        if (!ctx.log.Valida_Campos_Arquivos(Ret(QStringLiteral("N"), funcao, 2),
                                            QStringLiteral("FC")))
            ctx.Log(Msg::itemCodigoFuncao(), Msg::funcaoInexistente(funcao, programa),
                    Msg::resolverFuncaoSubFuncao());
        if (!ctx.log.Valida_Campos_Arquivos(Ret(QStringLiteral("N"), subfuncao, 3),
                                            QStringLiteral("SF")))
            ctx.Log(Msg::itemCodigoSubFuncao(), Msg::subFuncaoInexistente(subfuncao, programa),
                    Msg::resolverFuncaoSubFuncao());

        AmpKeyList::Row chave;
        chave.key = {programa, orgao, unidade, funcao, subfuncao, natureza, numero};
        for (int ano = 0; ano < 4; ++ano)
            chave.RECURSO[ano] = rows.money(QStringLiteral("RECURSOS%1ANO").arg(ano + 1));
        CdsAMP_DSP.append(chave);

        // A negative resource is reported once per plan year, against the file's first line.
        for (int ano = 0; ano < 4; ++ano)
            if (chave.RECURSO.at(ano) < Money())
                ctx.log.Log(state.Arq, Msg::itemValorRecursos(ano + 1),
                            Msg::recursoNegativo(valorMensagem(chave.RECURSO.at(ano)), programa),
                            Msg::resolverRecursosAcao(), 1);

        QStringList values{programa,     orgao,     unidade,   funcao,
                           subfuncao,    natureza,  numero,    esferaOrcamentaria(funcao),
                           detalhada,    QString(), QString(), reduzida,
                           unidadeMedida};
        for (int ano = 1; ano <= 4; ++ano)
            values << rows.text(QStringLiteral("METAS%1ANO").arg(ano));
        for (int ano = 1; ano <= 4; ++ano)
            values << rows.text(QStringLiteral("RECURSOS%1ANO").arg(ano));
        ctx.writer.GravaRegistro(PlanLayouts::amp(), values);
        state.FezAMP = true;
        ctx.writer.Incrementa(rows);
    }
    // The list of this run replaces the one of an earlier run only once it is complete.
    if (!rows.isEmpty())
        CdsAMP_DSP.save(ctx.pastaD);
    ctx.writer.Fechar_Arquivo(600);
}

bool AMP_VERIFICA_CHAVES(const RunContext &ctx, const AmpKeyList &CdsAMP_DSP,
                         const AmpKeyList::Key &key)
{
    if (!ctx.state.FezAMP)
        return true;
    return CdsAMP_DSP.find(key) != nullptr;
}

bool AMP_VERIFICA_VALOR_RECURSO(RunContext &ctx, AmpKeyList &CdsAMP_DSP, const AmpKeyList::Key &key,
                                const QString &empresa)
{
    if (!ctx.state.FezAMP)
        return true;
    const AmpKeyList::Row *acao = CdsAMP_DSP.find(key);
    if (!acao)
        return false;

    // The appropriations of every action and organ, added up by one query the first time.
    if (!CdsAMP_DSP.somasDotacaoLidas) {
        const ResultSet rs = Sql::select(ctx.db, QString::fromLatin1(SomaDotacaoSql));
        for (int i = 0; i < rs.size(); ++i)
            CdsAMP_DSP.somasDotacao.insert(
                chaveSoma(rs.text(i, QStringLiteral("PROGRAMA")),
                          rs.text(i, QStringLiteral("CODAUDESP")),
                          rs.text(i, QStringLiteral("FUNCAO")),
                          rs.text(i, QStringLiteral("SUBFUNCAO")),
                          rs.text(i, QStringLiteral("NATUREZA")),
                          rs.text(i, QStringLiteral("NUMERO"))),
                rs.money(i, QStringLiteral("RECURSO")));
        CdsAMP_DSP.somasDotacaoLidas = true;
    }
    const Money valorDsp = CdsAMP_DSP.somasDotacao.value(
        chaveSoma(key.CODPROGRAMA, key.CODORGAO, key.CODFUNCAO, key.CODSUBFUNCAO,
                  key.NATUREZAACAO, key.NROPROJATIV));

    // The plan year of the fiscal year: 1 to 4; outside the plan the action has nothing.
    if (!CdsAMP_DSP.anoInicialPpa) {
        const ResultSet plano = Sql::select(ctx.db, QString::fromLatin1(AnoInicialPpaSql));
        CdsAMP_DSP.anoInicialPpa =
            plano.isEmpty() ? 0 : int(plano.integer(0, QStringLiteral("ANOINI")));
    }
    const int diferenca = ctx.state.Exerc.trimmed().toInt() - *CdsAMP_DSP.anoInicialPpa;
    int ano = 0;
    Money valorAmp;
    if (diferenca >= 0 && diferenca <= 3) {
        ano = diferenca + 1;
        valorAmp = acao->RECURSO.at(diferenca);
    }

    if (valorDsp == valorAmp)
        return true;
    ctx.Log(Msg::itemIntegridadeAmpDsp(),
            Msg::recursosDiferentes(ano, empresa, key.CODPROGRAMA, key.CODORGAO, key.CODFUNCAO,
                                    key.CODSUBFUNCAO, key.NATUREZAACAO, key.NROPROJATIV,
                                    valorMensagem(valorAmp), valorMensagem(valorDsp)),
            Msg::resolverIntegridadeAmpDsp());
    return false;
}
