/*
 * Writes the LQD file (the month's liquidations) and the ALQ file (the month's annulments of
 * liquidations) of the monthly submission. Each writer opens its file through ctx.open and returns
 * when nothing comes back. It then builds one UNION query from the SQL fragments below, putting a
 * NumberFilter clause before each part's entity and month parameters. A second query fetches the
 * documents, and indexBy groups them by liquidation or annulment. For each main row the writer
 * runs the checks, writes record 10, posts the journal lines through GravaLNC and clears VsLinha,
 * then writes record 11 and one record 12 per document. One WrittenNumbers per file remembers the
 * six-character numbers already written.
 */
#include "sicom/annex2/LiquidationFiles.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "sicom/AccountingEntries.h"
#include "sicom/Checks.h"
#include "sicom/NumberFilter.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/LiquidationMessages.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace Msg = LiquidationMessages;
namespace L = LiquidationLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// ---- SQL -------------------------------------------------------------------------------------

// A liquidation movement (A) with its commitment (B), the commitment's allotment (C) and entity
// (D).
#define LIQ_FROM                                                                                   \
    " FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS C ON C.FICHA = "   \
    "B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
// Liquidations (positive movements) of commitments that still hold a value, of the entity, in the
// reference month of the fiscal year. Bound: the entity, the month.
#define LIQ_DO_MES                                                                                 \
    " AND CAST(A.VADEM AS NUMERIC(14,2)) > 0 AND CAST(B.VADEM AS NUMERIC(14,2)) <> 0 AND "         \
    "D.EMPRESA = ? AND EXTRACT(MONTH FROM A.DATAE) = ? AND EXTRACT(YEAR FROM A.DATAE) = (SELECT "  \
    "CADCLI.MEXER FROM CADCLI) "
// The same for the annulments (negative movements).
#define ANULACAO_DO_MES                                                                            \
    " AND CAST(A.VADEM AS NUMERIC(14,2)) < 0 AND CAST(B.VADEM AS NUMERIC(14,2)) <> 0 AND "         \
    "D.EMPRESA = ? AND EXTRACT(MONTH FROM A.DATAE) = ? AND EXTRACT(YEAR FROM A.DATAE) = (SELECT "  \
    "CADCLI.MEXER FROM CADCLI) "
// An allotment of earlier years' balances holds carried-over commitments.
#define RESTOS " C.BALCO LIKE '3211%' "
// COALESCE makes an allotment with a NULL BALCO count as one of the year's. A bare NULL NOT LIKE
// gives an unknown result, which would drop the row from both the year's part and the carried-over
// part.
#define NAO_RESTOS " COALESCE(C.BALCO, '') NOT LIKE '3211%' "
// The year's classification of the allotment.
#define CLASSIFICACAO_ANO                                                                          \
    "CAST(C.PROGRAMA AS VARCHAR(4)) AS CODPROGRAMA, CAST(NULL AS VARCHAR(2)) AS CODUNI_MS, "       \
    "CAST(C.FUNCAO AS VARCHAR(2)) AS CODFUNCAO, CAST(C.SUBFUNCAO AS VARCHAR(3)) AS CODSUBFUNCAO, " \
    "CAST(SUBSTRING(C.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO, "                     \
    "CAST(SUBSTRING(C.PROJATIV FROM 2 FOR 3) AS VARCHAR(3)) AS NROPROJATIV, "                      \
    "CAST(C.CATEGORIA||C.GRUPO||C.MODALIDADE||C.ELEMENTO AS VARCHAR(20)) AS ELEMENTODESPESA, "     \
    "CAST(C.DESDOBRO AS VARCHAR(2)) AS SUBELEMENTO, "
// The GROUP BY columns that match CLASSIFICACAO_ANO. The ALQ parts aggregate with SUM and MAX, so
// every non-aggregated column of the classification must appear here.
#define CLASSIFICACAO_ANO_GRUPO                                                                    \
    " C.PROGRAMA, C.FUNCAO, C.SUBFUNCAO, C.PROJATIV, C.CATEGORIA, C.GRUPO, C.MODALIDADE, "         \
    "C.ELEMENTO, C.DESDOBRO "
// The classification of origin of a carried-over commitment.
#define CLASSIFICACAO_RESTOS                                                                       \
    "CAST(SUBSTRING(B.CFPRO_ANT FROM 8 FOR 4) AS VARCHAR(4)), B.CODUNI_MS, "                       \
    "CAST(SUBSTRING(B.CFPRO_ANT FROM 1 FOR 2) AS VARCHAR(2)), "                                    \
    "CAST(SUBSTRING(B.CFPRO_ANT FROM 4 FOR 3) AS VARCHAR(3)), "                                    \
    "CAST(SUBSTRING(B.CFPRO_ANT FROM 13 FOR 1) AS VARCHAR(1)), "                                   \
    "CAST(SUBSTRING(B.CFPRO_ANT FROM 14 FOR 3) AS VARCHAR(3)), "                                   \
    "CAST(REPLACE(SUBSTRING(B.CATEC_ANT FROM 1 FOR 9), '.', '') AS VARCHAR(20)), "                 \
    "CAST('00' AS VARCHAR(2)), "
// The GROUP BY columns that match CLASSIFICACAO_RESTOS. Every column it selects is cut from these
// three fields.
#define CLASSIFICACAO_RESTOS_GRUPO " B.CFPRO_ANT, B.CODUNI_MS, B.CATEC_ANT "
// The year's fund source joins the allotment's source group, source code and binding group into at
// most 10 characters. It is selected as codFontRecursos and written into record 11.
#define FONTE_ANO " CAST(C.FONGRUPO||C.FONCODIGO||C.VINGRUPO AS VARCHAR(10)) "
// The carried-over fund source is built the same way from the commitment's own fields of origin.
#define FONTE_RESTOS " CAST(B.FRG||B.FRC||B.VINGRUPO AS VARCHAR(10)) "

// ---- LQD

// The month's liquidations of the year's commitments, one row per liquidation, with the expense
// authoriser of the allotment's unit and the allotment's fund source. The commitment filter
// follows; then bound: the entity, the month.
const char *const LqdAnoSql =
    "SELECT " CLASSIFICACAO_ANO "D.NOME AS NOMEUnidade, B.NEMPG AS NROEMPENHO, B.DATAE AS "
    "DTEMPENHO, A.DATAE AS DTLIQUIDACAO, CAST(A.PKEMP||A.NUMSUB AS VARCHAR(30)) AS NRLIQUIDACAO, "
    "A.PKEMP, A.NUMSUB, CAST('1' AS VARCHAR(1)) AS TPLIQUIDACAO, I.NOME AS respLiquidacao, I.CPF "
    "AS cpfRespLiquidacao, C.PODER AS RESP_PODER, C.ORGAO AS RESP_ORGAO, C.UNIDADE AS "
    "RESP_UNIDADE, CAST(SUBSTRING(A.PRODU FROM 1 FOR 200) AS VARCHAR(200)) AS "
    "especificacaoLiquidacao, CAST(A.VADEM AS NUMERIC(14,2)) AS VLLIQUIDADO," FONTE_ANO
    "AS codFontRecursos" LIQ_FROM "LEFT JOIN TABAUTORIZADOR I ON I.PODER = C.PODER AND I.ORGAO = "
    "C.ORGAO AND I.UNIDADE = C.UNIDADE WHERE C.EXTRA = 'N' AND" NAO_RESTOS;
// The two ? markers here take the entity and the month. They come after the NumberFilter clause in
// the text, so the caller pushes them after the parameters that clause adds.
const char *const LqdAnoWhereSql = LIQ_DO_MES;
// The month's liquidations of carried-over commitments, classified by the commitment's
// classification of origin, with the authoriser of its unit of origin and its fund source of
// origin. The commitment filter follows; then bound: the entity, the month.
const char *const LqdRestosSql =
    " UNION ALL SELECT " CLASSIFICACAO_RESTOS "D.NOME, B.NEMPG, B.DATAE, A.DATAE, "
    "CAST(A.PKEMP||A.NUMSUB AS VARCHAR(30)), A.PKEMP, A.NUMSUB, CAST('2' AS VARCHAR(1)), I.NOME, "
    "I.CPF, CAST(SUBSTRING(B.CODLO_ANT FROM 1 FOR 2) AS VARCHAR(3)), CAST(SUBSTRING(B.CODLO_ANT "
    "FROM 3 FOR 2) AS VARCHAR(3)), CAST(SUBSTRING(B.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(3)), "
    "CAST(SUBSTRING(A.PRODU FROM 1 FOR 200) AS VARCHAR(200)), CAST(SUM(A.VADEM) AS "
    "NUMERIC(14,2))," FONTE_RESTOS LIQ_FROM
    "LEFT JOIN TABAUTORIZADOR I ON I.PODER = SUBSTRING(B.CODLO_ANT FROM 1 FOR 2) AND I.ORGAO = "
    "SUBSTRING(B.CODLO_ANT FROM 3 FOR 2) AND I.UNIDADE = SUBSTRING(B.CODLO_ANT FROM 5 FOR 2) "
    "WHERE" RESTOS;
// Summing A.VADEM makes one row per liquidation of a carried-over commitment. The ORDER BY applies
// to the whole UNION and names columns by position: 16 TPLIQUIDACAO, 10 NROEMPENHO, 12
// DTLIQUIDACAO, 14 PKEMP, 15 NUMSUB. So all the year's liquidations ('1') come before the
// carried-over ones ('2'). Both parts select 24 columns in the same order, and that order must be
// kept for the positions to stay valid.
const char *const LqdRestosWhereSql =
    LIQ_DO_MES "GROUP BY" CLASSIFICACAO_RESTOS_GRUPO ", D.NOME, B.NEMPG, B.DATAE, A.DATAE, "
               "A.PKEMP, A.NUMSUB, I.NOME, I.CPF, B.CODLO_ANT, A.PRODU, B.FRG, B.FRC, B.VINGRUPO "
               "ORDER BY 16, 10, 12, 14, 15";

// The documents of the month's liquidations: the creditor of the commitment, the invoices
// registered for the liquidation (one row each) or, without any, the liquidation's own document.
// Bound: the entity, the month.
const char *const LqdDocumentosSql =
    "SELECT A.PKEMP, A.NUMSUB, E.INSMF AS CNPJCPFCredor, E.CODTIP AS tipoFornecedor, E.INEST AS "
    "nrInscEstadual, E.NIM AS nrInscMunicipal, E.CEP AS CEPMunicipio, E.UF AS ufCredor, E.NOME "
    "AS nomeCredor, COALESCE(N.NOTA, '0') AS nroDocFiscal, COALESCE(N.SERIE, 'U') AS "
    "serieDocFiscal, N.NFE_CHAVE_ACESSO AS chaveAcesso, A.DOC AS TipoDocKovi, A.NUMERODOC AS "
    "NumeroDoc, CAST(COALESCE(SUM(N.VALOR), SUM(A.VADEM)) AS NUMERIC(14,2)) AS vlDocValorTotal "
    "FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP LEFT JOIN DESFOR E ON E.CODIF = "
    "B.CODIF LEFT JOIN NOTA N ON N.PKEMP = B.PKEMP AND N.NUMSUB = A.NUMSUB INNER JOIN DESDIS C "
    "ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA WHERE 1 = 1" LIQ_DO_MES
    "GROUP BY A.PKEMP, A.NUMSUB, E.INSMF, E.CODTIP, E.INEST, E.NIM, E.CEP, E.UF, E.NOME, N.NOTA, "
    "N.SERIE, N.NFE_CHAVE_ACESSO, A.DOC, A.NUMERODOC ORDER BY 1, 2, 10, 11";

// ---- ALQ

// The annulment columns of the three kinds; LIQPKEMP is the commitment of the liquidation
// annulled.
#define ALQ_VALORES "CAST(SUM(A.VADEM) * -1 AS NUMERIC(14,2)) AS VLLIQUIDADOANULADO, "
// Annulments of liquidations of the year's ordinary commitments, with the liquidation annulled
// (E). The commitment filter follows; then bound: the entity, the month.
const char *const AlqOrdinariaSql =
    "SELECT CAST('OR' AS VARCHAR(2)) AS TIPO, " CLASSIFICACAO_ANO "B.NEMPG AS NROEMPENHO, "
    "B.DATAE AS DTEMPENHO, CAST(A.PKEMP||A.NUMSUBA AS VARCHAR(30)) AS NRLIQUIDACAO, A.DATAE AS "
    "DTANULACAO, E.DATAE AS DTLIQUIDACAO, CAST(A.PKEMP||A.NUMSUBA AS VARCHAR(30)) AS "
    "NRLIQUIDACAOANL, A.PKEMP, A.NUMSUBA, A.PKEMP AS LIQPKEMP, CAST('1' AS VARCHAR(1)) AS "
    "TPLIQUIDACAO," FONTE_ANO "AS codFontRecursos, " ALQ_VALORES
    "CAST(MAX(E.VADEM) AS NUMERIC(14,2)) AS VLLIQUIDADO" LIQ_FROM
    "LEFT JOIN VIEWLIQ E ON E.PKEMP = A.PKEMP AND E.NUMSUB = A.NUMSUBA WHERE C.EXTRA = 'N' AND "
    "COALESCE(B.TPEM, '') <> 'DA' AND" NAO_RESTOS;
// The ordinary part takes only commitments whose TPEM is not 'DA'; COALESCE makes a NULL TPEM
// count as ordinary. ALQ_VALORES flips the negative sum, so movements of -150.00 and -50.00 in one
// group give an annulled value of 200.00.
const char *const AlqOrdinariaWhereSql =
    ANULACAO_DO_MES "GROUP BY" CLASSIFICACAO_ANO_GRUPO ", B.NEMPG, B.DATAE, A.PKEMP, A.NUMSUBA, "
                    "A.DATAE, E.DATAE, C.FONGRUPO, C.FONCODIGO, C.VINGRUPO";
// Annulments on a returned advance (a commitment row of kind 'DA' pointing at the advance),
// reported under the advance (BB) and its liquidation (VV) of the same number.
const char *const AlqDevolucaoSql =
    " UNION ALL SELECT CAST('DA' AS VARCHAR(2)), " CLASSIFICACAO_ANO "BB.NEMPG, BB.DATAE, "
    "CAST(B.PKEMPA||COALESCE(A.NUMSUBA, 1) AS VARCHAR(30)), A.DATAE, VV.DATAE, "
    "CAST(A.PKEMP||COALESCE(A.NUMSUBA, 1) AS VARCHAR(30)), A.PKEMP, A.NUMSUBA, B.PKEMPA, "
    "CAST('1' AS VARCHAR(1))," FONTE_ANO ", " ALQ_VALORES
    "CAST(MAX(VV.VADEM) AS NUMERIC(14,2))" LIQ_FROM
    "INNER JOIN DESPES BB ON BB.PKEMP = B.PKEMPA LEFT JOIN VIEWLIQ VV ON VV.PKEMP = BB.PKEMP AND "
    "VV.NUMSUB = COALESCE(A.NUMSUBA, 1) WHERE C.EXTRA = 'N' AND B.TPEM = 'DA' AND" NAO_RESTOS;
// In the returned-advance part, NRLIQUIDACAO is built from the advance (B.PKEMPA) and LIQPKEMP is
// the advance. A missing NUMSUBA counts as liquidation 1 there, so these rows never have an empty
// number.
const char *const AlqDevolucaoWhereSql =
    ANULACAO_DO_MES "GROUP BY" CLASSIFICACAO_ANO_GRUPO ", BB.NEMPG, BB.DATAE, B.PKEMPA, A.PKEMP, "
                    "A.NUMSUBA, A.DATAE, VV.DATAE, C.FONGRUPO, C.FONCODIGO, C.VINGRUPO";
// Annulments of liquidations of carried-over commitments, classified as in LQD.
const char *const AlqRestosSql =
    " UNION ALL SELECT CAST('RE' AS VARCHAR(2)), " CLASSIFICACAO_RESTOS "B.NEMPG, B.DATAE, "
    "CAST(A.PKEMP||A.NUMSUBA AS VARCHAR(30)), A.DATAE, E.DATAE, CAST(A.PKEMP||A.NUMSUBA AS "
    "VARCHAR(30)), A.PKEMP, A.NUMSUBA, A.PKEMP, CAST('2' AS VARCHAR(1))," FONTE_RESTOS
    ", " ALQ_VALORES "CAST(MAX(E.VADEM) AS NUMERIC(14,2))" LIQ_FROM
    "LEFT JOIN VIEWLIQ E ON E.PKEMP = A.PKEMP AND E.NUMSUB = A.NUMSUBA WHERE C.EXTRA = 'N' "
    "AND" RESTOS;
// The ORDER BY covers all three parts by position: 19 TPLIQUIDACAO, 10 NROEMPENHO, 13 DTANULACAO,
// 16 PKEMP, 17 NUMSUBA. Every part must keep its 22 columns in the order of the first part.
const char *const AlqRestosWhereSql = ANULACAO_DO_MES
    "GROUP BY" CLASSIFICACAO_RESTOS_GRUPO ", B.NEMPG, B.DATAE, A.PKEMP, "
    "A.NUMSUBA, A.DATAE, E.DATAE, B.FRG, B.FRC, B.VINGRUPO ORDER BY 19, 10, 13, 16, 17";

// The documents of the month's annulments, by annulment (PKEMP, the liquidation's number and
// the date): the creditor, the kind of the annulled liquidation's document (G), the invoices of
// the annulment and the numbers of both documents. Bound: the entity, the month, twice.
#define ALQ_DOCUMENTOS_COLUNAS                                                                     \
    "SELECT A.PKEMP, COALESCE(A.NUMSUBA, 1) AS NUMSUBA, A.DATAE AS DTANULACAO, E.INSMF AS "        \
    "CNPJCPFCredor, E.CODTIP AS tipoFornecedor, E.INEST AS nrInscEstadual, E.NIM AS "              \
    "nrInscMunicipal, E.CEP AS CEPMunicipio, E.UF AS ufCredor, E.NOME AS nomeCredor, G.DOC AS "    \
    "TipoDocKovi, COALESCE(N.NOTA, '0') AS nroDocFiscal, COALESCE(N.SERIE, 'U') AS "               \
    "serieDocFiscal, N.NFE_CHAVE_ACESSO AS chaveAcesso, A.NUMERODOC AS NumeroDoc1, A.SERIEDOC "    \
    "AS SerieDoc1, G.NUMERODOC AS NumeroDoc2, G.SERIEDOC AS SerieDoc2, N.NUMERODOC_TCE AS "        \
    "NUMERODOC_TCE, N.SERIEDOC_TCE AS SERIEDOC_TCE, "
// This list ends with ", " because each UNION part appends the commitment whose PKEMP it selects
// as serieNota: B.PKEMP for the first part, BA.PKEMP (the advance) for the second.
#define ALQ_DOCUMENTOS_GRUPO                                                                       \
    " GROUP BY A.PKEMP, A.NUMSUBA, A.DATAE, E.INSMF, E.CODTIP, E.INEST, E.NIM, E.CEP, E.UF, "      \
    "E.NOME, G.DOC, N.NOTA, N.SERIE, N.NFE_CHAVE_ACESSO, A.NUMERODOC, A.SERIEDOC, G.NUMERODOC, "   \
    "G.SERIEDOC, N.NUMERODOC_TCE, N.SERIEDOC_TCE, "
// The first part covers ordinary commitments and every carried-over one; the second covers
// returned advances of the year, whose invoices and annulled document are looked up under the
// advance. NUMSUBA is COALESCEd to 1, which matches the "1" that ANEXO_II_ALQ uses for a manual
// annulment. The ORDER BY sorts by PKEMP, NUMSUBA, DTANULACAO, nroDocFiscal, serieDocFiscal.
const char *const AlqDocumentosSql = ALQ_DOCUMENTOS_COLUNAS
    "CAST(B.PKEMP||COALESCE(A.NUMSUBA, 1) AS VARCHAR(30)) AS serieNota, "
    "CAST(SUM(COALESCE(N.VALOR * -1, A.VADEM * -1)) AS NUMERIC(14,2)) AS vlAnulado" LIQ_FROM
    "LEFT JOIN DESFOR E ON E.CODIF = B.CODIF LEFT JOIN VIEWLIQ G ON G.PKEMP = A.PKEMP AND "
    "G.NUMSUB = COALESCE(A.NUMSUBA, 1) LEFT JOIN NOTA N ON N.PKEMP = B.PKEMP AND N.NUMSUB = "
    "A.NUMSUB WHERE C.EXTRA = 'N' AND (COALESCE(B.TPEM, '') <> 'DA' OR" RESTOS
    ")" ANULACAO_DO_MES ALQ_DOCUMENTOS_GRUPO "B.PKEMP"
    " UNION ALL " ALQ_DOCUMENTOS_COLUNAS "CAST(BA.PKEMP||COALESCE(A.NUMSUBA, 1) AS VARCHAR(30)), "
    "CAST(SUM(A.VADEM) * -1 AS NUMERIC(14,2))" LIQ_FROM
    "INNER JOIN DESPES BA ON BA.PKEMP = B.PKEMPA LEFT JOIN DESFOR E ON E.CODIF = B.CODIF LEFT "
    "JOIN VIEWLIQ G ON G.PKEMP = BA.PKEMP AND G.NUMSUB = COALESCE(A.NUMSUBA, 1) LEFT JOIN NOTA N "
    "ON N.PKEMP = BA.PKEMP AND N.NUMSUB = A.NUMSUB WHERE C.EXTRA = 'N' AND B.TPEM = 'DA' "
    "AND" NAO_RESTOS ANULACAO_DO_MES ALQ_DOCUMENTOS_GRUPO "BA.PKEMP ORDER BY 1, 2, 3, 12, 13";

// The journal events of a liquidation that LQD keys.
const QSet<QString> &eventosLiquidacao()
{
    // A function-local static, so the set is built once on first use. ANEXO_II_LQD looks events up
    // in it for every liquidation.
    static const QSet<QString> eventos{
        QStringLiteral("3.R.004"),   QStringLiteral("3.R.009"), QStringLiteral("3.R.009.1"),
        QStringLiteral("3.R.013"),   QStringLiteral("3.R.014"), QStringLiteral("3.R.015"),
        QStringLiteral("3.R.016"),   QStringLiteral("3.R.018"), QStringLiteral("3.R.020"),
        QStringLiteral("3.R.020.1"), QStringLiteral("3.R.021"), QStringLiteral("3.R.023"),
        QStringLiteral("3.R.025"),   QStringLiteral("3.R.030")};
    return eventos;
}

// ---- Shared ----------------------------------------------------------------------------------

QString col(const ResultSet &row, const char *name)
{
    // Column names are passed as Latin-1 C strings and converted here, so the callers can use
    // plain literals.
    return row.text(QString::fromLatin1(name));
}
QString col(const ResultSet &rows, int i, const char *name)
{
    // The same lookup, but by row index, for the document result sets that are read through
    // indexBy.
    return rows.text(i, QString::fromLatin1(name));
}

// The creditor kind: 2 for a company (CODTIP 1), 1 otherwise.
QString tipoCredor(const ResultSet &rows, int i)
{
    // Any text that does not parse as an integer counts as 0 and gives "1". For example, " 1 " is
    // trimmed to "1", so the creditor kind is "2".
    return col(rows, i, "tipoFornecedor").trimmed().toInt() == 1 ? QStringLiteral("2")
                                                                 : QStringLiteral("1");
}

// The unit of the key: the carried-over commitment's own unit when it has one, else the run's.
QString unidade(const RunContext &ctx, const ResultSet &row)
{
    // The year's parts select CODUNI_MS as NULL, so their rows always take the run's EdtUnidade.
    // Only a carried-over row with a unit of origin keeps its own.
    const QString propria = col(row, "CODUNI_MS");
    return Funcoes::Empty(propria) ? ctx.state.EdtUnidade : propria;
}

// The organ, function and sub-function checks of the liquidation key.
void checkKey(RunContext &ctx, const ResultSet &row)
{
    // The organ is always the run's EdtOrgao, not a value from the row. This is the same organ
    // that the records carry in CODORGAO.
    Checks::chaveAcao(ctx, ctx.state.EdtOrgao, col(row, "CODFUNCAO"), col(row, "CODSUBFUNCAO"));
}

// The numbers written by the file so far: two different liquidations whose numbers end with the
// same six characters would be read by the court as one, so the second is logged naming both.
class WrittenNumbers
{
public:
    // An empty written number is neither checked nor stored. The key is the written number passed
    // through Funcoes_StrZero to width 6. Only the first liquidation that used a key is
    // remembered. A later row of the same liquidation passes silently; a row of any other
    // liquidation is logged against that first one, however many collisions follow.
    void check(RunContext &ctx, const QString &liquidacao, const QString &numeroCompleto,
               const QString &escrito, const QString &ref)
    {
        if (Funcoes::Empty(escrito))
            return;
        const QString chave = Funcoes::Funcoes_StrZero(escrito, 6);
        const auto it = m_escritos.constFind(chave);
        if (it == m_escritos.constEnd()) {
            m_escritos.insert(chave, {liquidacao, numeroCompleto, ref});
            return;
        }
        // In ALQ several annulments of one liquidation share the same liquidation identifier, so
        // they reuse its number without being reported.
        if (it->liquidacao == liquidacao)
            return;
        ctx.error({Msg::itemNumeroLiquidacao(),
                   Msg::numerosLiquidacaoIguais(it->numero, it->ref, numeroCompleto, ref),
                   Msg::resolverNumerosIguais()});
    }

private:
    // The first liquidation that wrote a given key: its identifier, its full number before the
    // cut, and its reference for the log text.
    struct Primeiro
    {
        QString liquidacao;
        QString numero;
        QString ref;
    };
    // Keyed by the normalised six-character number. It lives as long as the WrittenNumbers, which
    // is one file run.
    QHash<QString, Primeiro> m_escritos;
};

// The rows of a per-file query by a key built from each row.
template <typename Key> QHash<QString, QList<int>> indexBy(const ResultSet &rows, Key key)
{
    // Row indices are added in result-set order, so each key's list keeps the SQL's ORDER BY.
    // Record 12 is therefore written in document order.
    QHash<QString, QList<int>> index;
    for (int i = 0; i < rows.size(); ++i)
        index[key(i)] << i;
    return index;
}

// The creditor's document: present, and with the check digits of a CPF (fewer than 14 digits)
// or of a CNPJ (14 digits).
void checkCredor(RunContext &ctx, const QString &documento, const QString &ref)
{
    // Emptiness is tested on the raw text, but the checks run on the digits only. A document of
    // fewer than 14 digits goes to the CPF check, so an 11-digit CPF and a mistyped 13-digit CNPJ
    // are both checked as CPFs. Exactly 14 digits get the CNPJ check, and more than 14 digits are
    // not checked at all.
    const QString digitos = Funcoes::OnlyDigit(documento);
    if (Funcoes::Empty(documento)) {
        ctx.error({Msg::itemDocumentoCredor(), Msg::documentoCredorVazio(ref),
                   Msg::resolverLiquidacao()});
    } else if (digitos.size() < 14) {
        if (!Funcoes::ValidaCPF(digitos))
            ctx.error(
                {Msg::itemCpfCredor(), Msg::cpfCredorInvalido(ref), Msg::resolverLiquidacao()});
    } else if (digitos.size() == 14 && !Funcoes::ValidaCNPJ(digitos)) {
        ctx.error({Msg::itemCnpjCredor(), Msg::cnpjCredorInvalido(ref), Msg::resolverLiquidacao()});
    }
}

// The creditor fields of a record 12.
FieldValues credor(const ResultSet &docs, int i)
{
    // The CEP keeps only its digits, cut to the 8-wide field; for example, "30.140-071" becomes
    // "30140071". The other values are passed through as the query returned them.
    return {
        {QStringLiteral("CNPJCPFCredor"), col(docs, i, "CNPJCPFCredor")},
        {QStringLiteral("TipoCredor"), tipoCredor(docs, i)},
        {QStringLiteral("NrInscEstadual"), col(docs, i, "nrInscEstadual")},
        {QStringLiteral("NrInscMunicipal"), col(docs, i, "nrInscMunicipal")},
        {QStringLiteral("CEPMunicipio"), Funcoes::OnlyDigit(col(docs, i, "CEPMunicipio")).left(8)},
        {QStringLiteral("UfCredor"), col(docs, i, "ufCredor")},
        {QStringLiteral("NomeCredor"), col(docs, i, "nomeCredor")}};
}

// The key fields, the liquidation key of every record, then `rest`.
QList<LayoutField> chave(QList<LayoutField> rest)
{
    // The key takes 74 characters: 4+2+2+2+3+1+3+6+2+21+6+8+6+8. The queries do not select
    // CODORGAO, CodUnidade or zeros, so each writer supplies them, together with the cut
    // NRLIQUIDACAO, in chaveValores. zeros is always given an empty value.
    QList<LayoutField> fields{field("CODPROGRAMA", "N", 4),  field("CODORGAO", "N", 2),
                              field("CodUnidade", "N", 2),   field("CODFUNCAO", "N", 2),
                              field("CODSUBFUNCAO", "N", 3), field("NATUREZAACAO", "N", 1),
                              field("NROPROJATIV", "N", 3),  field("ELEMENTODESPESA", "N", 6),
                              field("SUBELEMENTO", "N", 2),  field("zeros", "N", 21),
                              field("NROEMPENHO", "N", 6),   field("DTEMPENHO", "DSBarra", 8),
                              field("NRLIQUIDACAO", "N", 6), field("DTLIQUIDACAO", "DSBarra", 8)};
    return fields + rest;
}

// The creditor fields that close a record 12.
QList<LayoutField> credorCampos()
{
    // The creditor fields take 105 characters: 14+1+15+15+8+2+50. Their names match the keys that
    // credor() fills.
    return {field("CNPJCPFCredor", "CPFSemPontos", 14),
            field("TipoCredor", "N", 1),
            field("NrInscEstadual", "CPFSemPontos", 15),
            field("NrInscMunicipal", "CPFSemPontos", 15),
            field("CEPMunicipio", "N", 8),
            field("UfCredor", "S", 2),
            field("NomeCredor", "S", 50)};
}

} // namespace

namespace Liquidations {

// Only blanks at the end are dropped; blanks at the start, other spellings or case differences
// give an empty kind, which the writers log as an error. For example, "NOTA FISCAL   " gives "1"
// and "FOLHA DE PAGAMEN" gives "5".
QString tipoDocFiscal(const QString &doc)
{
    // The database compares texts with blanks at the end ignored.
    QString d = doc;
    while (d.endsWith(QLatin1Char(' ')))
        d.chop(1);
    if (d == QLatin1String("FOLHA DE PAGAMEN"))
        return QStringLiteral("5");
    if (d == QLatin1String("CONTRATO") || d == QStringLiteral("DIÁRIA") ||
        d == QLatin1String("RECIBO") || d == QLatin1String("OUTROS"))
        return QStringLiteral("4");
    if (d == QLatin1String("NOTA FISCAL"))
        return QStringLiteral("1");
    if (d == QLatin1String("BILHETE PASSAGEM"))
        return QStringLiteral("2");
    return {};
}

// The number is PKEMP joined with the sub-number. Up to 6 characters it is kept whole; from 7 on
// only the last 6 are kept and cortado is set. For example, PKEMP 10452 with NUMSUB 3 gives
// "104523", kept as it is; PKEMP 104520 with NUMSUB 12 gives "10452012", written as "452012".
Numero numeroLiquidacao(const QString &texto)
{
    if (texto.size() >= 7)
        return {texto.right(6), true};
    return {texto, false};
}

} // namespace Liquidations

// Writes, for each liquidation of the month, a record 10 (key, responsible person, specification),
// a record 11 (fund source and value) and one record 12 per document. It reports problems through
// ctx.error or ctx.warning and still writes the line.
void ANEXO_II_LQD(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("LQD"));
    if (!file)
        return;
    const RunState &s = ctx.state;
    const QString filtro = QStringLiteral(" AND B.NEMPG IN ");
    QVariantList params;
    // NumberFilter::clause appends its own parameters to params while it builds the text. The
    // entity and month of each part must be pushed right after that part's clause, so the values
    // follow the order of the ? markers in the final text.
    QString sql = QString::fromUtf8(LqdAnoSql) + NumberFilter::clause(filtro, s.filtro, params) +
                  QString::fromUtf8(LqdAnoWhereSql);
    params << s.entidade << s.mes;
    sql += QString::fromUtf8(LqdRestosSql) + NumberFilter::clause(filtro, s.filtro, params) +
           QString::fromUtf8(LqdRestosWhereSql);
    params << s.entidade << s.mes;
    ResultSet rows = file.select(Msg::grupoLqd10(), sql, params);
    // The documents query has no number filter and binds only the entity and the month. A
    // liquidation without invoices gets one row with number '0', series 'U' and the liquidation's
    // own value. Documents of liquidations outside the filter are fetched but never looked up.
    const ResultSet docs = file.select(Msg::grupoLqd12(), LqdDocumentosSql, {s.entidade, s.mes});
    // The key "PKEMP.NUMSUB" must be built the same way as the liquidation identifier in the loop,
    // or no documents will be found.
    const QHash<QString, QList<int>> docsDe = indexBy(docs, [&docs](int i) {
        return col(docs, i, "PKEMP") + QLatin1Char('.') + col(docs, i, "NUMSUB");
    });
    // One tracker per file, so a number clash is detected across all rows of LQD, including
    // between the year's and the carried-over liquidations.
    WrittenNumbers escritos;

    for (const ResultSet &row : file.rows(rows)) {
        const QString nroEmpenho = col(row, "NROEMPENHO");
        const QString dtLiquidacao = col(row, "DTLIQUIDACAO");
        const QString ref = Msg::referencia(nroEmpenho, dtLiquidacao);
        const QString pkemp = col(row, "PKEMP");
        const QString numsub = col(row, "NUMSUB");
        const QString liquidacao = pkemp + QLatin1Char('.') + numsub;

        checkKey(ctx, row);
        const QString nrLiquidacao = col(row, "NRLIQUIDACAO");
        const Liquidations::Numero numero = Liquidations::numeroLiquidacao(nrLiquidacao);
        // A cut number is only a warning. The line is written with the last six characters, and
        // WrittenNumbers then checks that cut value for clashes.
        if (numero.cortado)
            ctx.warning({Msg::itemNumeroLiquidacao(), Msg::numeroLiquidacaoLongo(ref),
                         Msg::resolverNumeroLongo()});
        escritos.check(ctx, liquidacao, nrLiquidacao, numero.texto, ref);
        const QString unidadeNome = col(row, "NOMEUnidade");
        const QString poder = col(row, "RESP_PODER");
        const QString orgao = col(row, "RESP_ORGAO");
        const QString unid = col(row, "RESP_UNIDADE");
        // A missing expense authoriser for the allotment's unit (an empty LEFT JOIN result) is
        // logged, naming the unit, power, organ and unit codes. The line is still written with the
        // empty fields.
        if (Funcoes::Empty(col(row, "respLiquidacao")))
            ctx.error({Msg::itemNomeResponsavel(),
                       Msg::nomeResponsavelVazio(unidadeNome, poder, orgao, unid),
                       Msg::resolverResponsavel()});
        if (Funcoes::Empty(col(row, "cpfRespLiquidacao")))
            ctx.error({Msg::itemCpfResponsavel(),
                       Msg::cpfResponsavelVazio(unidadeNome, poder, orgao, unid),
                       Msg::resolverResponsavel()});
        // Line breaks are removed before the cut to 200, the width of the especificacaoLiquidacao
        // field. The emptiness check therefore runs on the text as it is written.
        const QString especificacao =
            Funcoes::TiraEnter(col(row, "especificacaoLiquidacao")).left(200);
        if (Funcoes::Empty(especificacao))
            ctx.error({Msg::itemEspecificacao(), Msg::especificacaoVazia(ref),
                       Msg::resolverLiquidacao()});

        // These values are shared by records 10, 11 and 12 of the liquidation, so all three carry
        // the same unit and the same cut number.
        const FieldValues chaveValores{{QStringLiteral("CODORGAO"), s.EdtOrgao},
                                       {QStringLiteral("CodUnidade"), unidade(ctx, row)},
                                       {QStringLiteral("zeros"), QString()},
                                       {QStringLiteral("NRLIQUIDACAO"), numero.texto}};
        file.write(L::lqd10(), row,
                   chaveValores +
                       FieldValues{{QStringLiteral("especificacaoLiquidacao"), especificacao}});
        const QString chaveLnc = pkemp + QLatin1Char('.') + numsub;
        // This posts the liquidation's journal lines: those of this PKEMP whose event is in
        // eventosLiquidacao and whose key contains "PKEMP.NUMSUB". GravaLNC runs after record 10
        // and before record 11, and VsLinha is cleared right after it, before the next record.
        GravaLNC(ctx,
                 {JournalSource::PKEmp, pkemp,
                  [chaveLnc](const JournalLine &l) {
                      return eventosLiquidacao().contains(l.evento) && l.chave.contains(chaveLnc);
                  }},
                 QStringLiteral("06"), 76);
        ctx.state.VsLinha.clear();

        file.write(L::lqd11(), row,
                   chaveValores +
                       FieldValues{{QStringLiteral("vlRecurso"), col(row, "VLLIQUIDADO")}});

        // A liquidation with no row in the documents index gets no record 12.
        for (int i : docsDe.value(liquidacao)) {
            const QString nroDocFiscal = col(docs, i, "nroDocFiscal");
            const QString serieDocFiscal = col(docs, i, "serieDocFiscal");
            const QString doc = col(docs, i, "TipoDocKovi");
            const QString tipo = Liquidations::tipoDocFiscal(doc);
            const QString chaveAcesso = col(docs, i, "chaveAcesso");
            const Money total = docs.money(i, QStringLiteral("vlDocValorTotal"));
            if (Funcoes::Empty(nroDocFiscal))
                ctx.error({Msg::itemNumeroDocumento(), Msg::numeroDocumentoVazio(ref),
                           Msg::resolverLiquidacao()});
            if (Funcoes::Empty(serieDocFiscal))
                ctx.error({Msg::itemSerieDocumento(), Msg::serieDocumentoVazia(ref),
                           Msg::resolverLiquidacao()});
            if (tipo.isEmpty())
                ctx.error({Msg::itemTipoDocumento(), Msg::tipoDocumentoVazio(ref),
                           Msg::resolverLiquidacao()});
            if (tipo == QLatin1String("3") && Funcoes::Empty(chaveAcesso))
                ctx.error(
                    {Msg::itemChaveNfe(), Msg::chaveNfeVazia(ref), Msg::resolverLiquidacao()});
            if (total.isZero())
                ctx.error({Msg::itemValorDocumento(), Msg::valorDocumentoVazio(ref),
                           Msg::resolverLiquidacao()});
            checkCredor(ctx, col(docs, i, "CNPJCPFCredor"), ref);
            // "0" is the number the documents query gives when no invoice is registered. So a
            // per-diem without an invoice gets a warning naming the commitment.
            if (doc.trimmed() == QStringLiteral("DIÁRIA") &&
                nroDocFiscal.trimmed() == QLatin1String("0"))
                ctx.warning(
                    {Msg::itemDiaria(), Msg::diariaSemNota(nroEmpenho), Msg::resolverDiaria()});

            // An invoice by its own number, its series the liquidation's; any other document
            // by the liquidation's document number and the invoice's series.
            const bool notaFiscal = tipo == QLatin1String("1");
            // For an invoice (kind "1") the series is PKEMP and NUMSUB joined without a separator;
            // for example, 10452 and 3 give "104523". Every other kind uses its own trimmed
            // series.
            const QString numeroDoc = notaFiscal ? nroDocFiscal : col(docs, i, "NumeroDoc");
            file.write(
                L::lqd12(), row,
                chaveValores + credor(docs, i) +
                    FieldValues{
                        {QStringLiteral("TipoDocFiscal"), tipo},
                        {QStringLiteral("nroDocumento"), Funcoes::Funcoes_StrZero(numeroDoc, 10)},
                        {QStringLiteral("serieDocumento"),
                         notaFiscal ? pkemp + numsub : serieDocFiscal.trimmed()},
                        {QStringLiteral("dtDocumento"), dtLiquidacao},
                        {QStringLiteral("chaveAcesso"), Funcoes::OnlyDigit(chaveAcesso.left(44))},
                        {QStringLiteral("vlDocValorTotal"), total.toDatabaseText()},
                        {QStringLiteral("vlDocAssociado"), total.toDatabaseText()}});
        }
    }
}

// Writes, for each annulment of the month, a record 10 with the annulled liquidation. A manual
// annulment that is not on a returned advance gets nothing more. Every other annulment also gets a
// record 11 with the liquidated and annulled values, and one record 12 per document of the
// annulment.
void ANEXO_II_ALQ(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("ALQ"));
    if (!file)
        return;
    const RunState &s = ctx.state;
    QVariantList params;
    // Each part is filtered by the commitment number it reports. The returned-advance part filters
    // by the advance's number (BB.NEMPG), because that is the commitment it writes.
    QString sql = QString::fromUtf8(AlqOrdinariaSql) +
                  NumberFilter::clause(QStringLiteral(" AND B.NEMPG IN "), s.filtro, params) +
                  QString::fromUtf8(AlqOrdinariaWhereSql);
    params << s.entidade << s.mes;
    sql += QString::fromUtf8(AlqDevolucaoSql) +
           NumberFilter::clause(QStringLiteral(" AND BB.NEMPG IN "), s.filtro, params) +
           QString::fromUtf8(AlqDevolucaoWhereSql);
    params << s.entidade << s.mes;
    sql += QString::fromUtf8(AlqRestosSql) +
           NumberFilter::clause(QStringLiteral(" AND B.NEMPG IN "), s.filtro, params) +
           QString::fromUtf8(AlqRestosWhereSql);
    params << s.entidade << s.mes;
    ResultSet rows = file.select(Msg::grupoAlq10(), sql, params);
    // The UNION has two parts, each with its own entity and month markers, so the pair is bound
    // twice.
    const ResultSet docs =
        file.select(Msg::grupoAlq12(), AlqDocumentosSql, {s.entidade, s.mes, s.entidade, s.mes});
    // The key is the commitment, the annulled sub-number and the annulment date as col returns it,
    // for example "10452.3@<date>". Two annulments of one liquidation on different days keep their
    // documents apart.
    const auto anulacao = [](const QString &pkemp, const QString &numsuba, const QString &data) {
        return pkemp + QLatin1Char('.') + numsuba + QLatin1Char('@') + data;
    };
    const QHash<QString, QList<int>> docsDe = indexBy(docs, [&](int i) {
        return anulacao(col(docs, i, "PKEMP"), col(docs, i, "NUMSUBA"), col(docs, i, "DTANULACAO"));
    });
    WrittenNumbers escritos;

    for (const ResultSet &row : file.rows(rows)) {
        const QString nroEmpenho = col(row, "NROEMPENHO");
        const QString dtLiquidacao = col(row, "DTLIQUIDACAO");
        const QString ref = Msg::referencia(nroEmpenho, dtLiquidacao);
        const QString pkemp = col(row, "PKEMP");
        const QString numsuba = col(row, "NUMSUBA");
        // A NULL NUMSUBA marks an annulment entered by hand. In the ordinary and carried-over
        // parts, PKEMP joined with NULL gives NULL in SQL, so NRLIQUIDACAO is empty and the
        // warning below is logged.
        const bool manual = row.isNull(QStringLiteral("NUMSUBA"));

        checkKey(ctx, row);
        const QString nrLiquidacao = col(row, "NRLIQUIDACAO");
        const Liquidations::Numero numero = Liquidations::numeroLiquidacao(nrLiquidacao);
        if (numero.cortado)
            ctx.warning({Msg::itemNumeroLiquidacao(), Msg::numeroLiquidacaoLongo(ref),
                         Msg::resolverNumeroLongo()});
        if (Funcoes::Empty(nrLiquidacao))
            ctx.warning({Msg::itemNumeroAnulacao(), Msg::numeroAnulacaoVazio(ref),
                         Msg::resolverAnulacaoManual()});
        const Liquidations::Numero anulada =
            Liquidations::numeroLiquidacao(col(row, "NRLIQUIDACAOANL"));
        if (anulada.cortado)
            ctx.warning({Msg::itemNumeroAnulacao(), Msg::numeroAnulacaoLongo(ref),
                         Msg::resolverNumeroLongo()});
        // The liquidation identifier is LIQPKEMP plus the sub-number, taken as "1" when manual,
        // matching the COALESCE of the returned-advance part. For a returned advance LIQPKEMP is
        // the advance, so annulments on it share the advance's liquidation number without a clash.
        escritos.check(
            ctx, col(row, "LIQPKEMP") + QLatin1Char('.') + (manual ? QStringLiteral("1") : numsuba),
            nrLiquidacao, numero.texto, ref);

        const FieldValues chaveValores{{QStringLiteral("CODORGAO"), s.EdtOrgao},
                                       {QStringLiteral("CodUnidade"), unidade(ctx, row)},
                                       {QStringLiteral("zeros"), QString()},
                                       {QStringLiteral("NRLIQUIDACAO"), numero.texto},
                                       {QStringLiteral("nroAnulacao"), anulada.texto}};
        file.write(L::alq10(), row, chaveValores);
        // This uses the raw sub-number, so a manual annulment matches journal keys containing
        // "PKEMP." together with any event starting "3.R".
        const QString chaveLnc = pkemp + QLatin1Char('.') + numsuba;
        GravaLNC(ctx,
                 {JournalSource::PKEmp, pkemp,
                  [chaveLnc](const JournalLine &l) {
                      return l.evento.startsWith(QLatin1String("3.R")) &&
                             l.chave.contains(chaveLnc);
                  }},
                 QStringLiteral("07"), 90);
        ctx.state.VsLinha.clear();

        // An annulment entered by hand points at no liquidation: it has no fund source or
        // document of its own to report.
        if (manual && col(row, "TIPO") != QLatin1String("DA"))
            continue;
        const QString anulado = col(row, "VLLIQUIDADOANULADO");
        // VLLIQUIDADO is NULL when the LEFT JOIN finds no liquidation with that sub-number. Record
        // 11 then reports the annulled value as the liquidated value as well.
        const QString liquidado =
            row.isNull(QStringLiteral("VLLIQUIDADO")) ? anulado : col(row, "VLLIQUIDADO");
        file.write(L::alq11(), row,
                   chaveValores + FieldValues{{QStringLiteral("vlLiquidadoFR"), liquidado},
                                              {QStringLiteral("vlAnuladoFR"), anulado}});

        // This must build the same key as the index above. The documents query COALESCEs NUMSUBA
        // to 1, hence the "1" for a manual annulment.
        const QString chaveDocs =
            anulacao(pkemp, manual ? QStringLiteral("1") : numsuba, col(row, "DTANULACAO"));
        for (int i : docsDe.value(chaveDocs)) {
            const QString tipo = Liquidations::tipoDocFiscal(col(docs, i, "TipoDocKovi"));
            const Money valor = docs.money(i, QStringLiteral("vlAnulado"));
            const QString documento = col(docs, i, "CNPJCPFCredor");
            const QString nome = col(docs, i, "nomeCredor");
            if (tipo.isEmpty())
                ctx.error({Msg::itemTipoDocumento(), Msg::tipoDocumentoVazio(ref),
                           Msg::resolverLiquidacao()});
            if (tipo == QLatin1String("3") && Funcoes::Empty(col(docs, i, "chaveAcesso")))
                ctx.error(
                    {Msg::itemChaveNfe(), Msg::chaveNfeVazia(ref), Msg::resolverLiquidacao()});
            if (Funcoes::Empty(col(docs, i, "ufCredor")))
                ctx.error({Msg::itemUfCredor(), Msg::ufCredorVazia(documento, nome),
                           Msg::resolverFornecedores()});
            if (Funcoes::Empty(col(docs, i, "CEPMunicipio")))
                ctx.error({Msg::itemCepCredor(), Msg::cepCredorVazio(documento, nome),
                           Msg::resolverFornecedores()});
            if (valor.isZero())
                ctx.error({Msg::itemValorAnulado(), Msg::valorAnuladoVazio(ref),
                           Msg::resolverLiquidacao()});

            // An invoice by its number (or the one kept for the court), its series the annulled
            // liquidation's; any other document by the annulment's own number and series when
            // it has one, else by those of the liquidation annulled.
            QString numeroDoc;
            QString serie;
            // For an invoice, the values kept for the court (NUMERODOC_TCE, SERIEDOC_TCE) win
            // whenever they are not NULL. Otherwise the invoice number and serieNota (the
            // commitment and the annulled sub-number joined) are used.
            if (tipo == QLatin1String("1")) {
                numeroDoc = docs.value(i, QStringLiteral("NUMERODOC_TCE")).isNull()
                                ? col(docs, i, "nroDocFiscal")
                                : col(docs, i, "NUMERODOC_TCE");
                serie = docs.value(i, QStringLiteral("SERIEDOC_TCE")).isNull()
                            ? col(docs, i, "serieNota")
                            : col(docs, i, "SERIEDOC_TCE").trimmed();
            } else {
                numeroDoc = col(docs, i, "NumeroDoc2");
                serie = col(docs, i, "SerieDoc2").trimmed();
                const QString numero1 = col(docs, i, "NumeroDoc1");
                const QString serie1 = col(docs, i, "SerieDoc1").trimmed();
                // If either the annulment's own number or its own series is filled, both are taken
                // from the annulment, even when the other one is empty; the empty one then gets
                // the default below. For example, number "" with series "A" gives "0" and "A".
                if (!Funcoes::Empty(numero1) || !Funcoes::Empty(serie1)) {
                    numeroDoc = numero1;
                    serie = serie1;
                }
                if (Funcoes::Empty(numeroDoc))
                    numeroDoc = QStringLiteral("0");
                if (Funcoes::Empty(serie))
                    serie = QStringLiteral("U");
            }
            // Unlike LQD, record 12 here has no access-key field and carries one value, the
            // annulled amount summed from the invoices, or from the movement when there is none.
            file.write(L::alq12(), row,
                       chaveValores + credor(docs, i) +
                           FieldValues{{QStringLiteral("TipoDocFiscal"), tipo},
                                       {QStringLiteral("nroDocumento"),
                                        Funcoes::Funcoes_StrZero(numeroDoc, 10)},
                                       {QStringLiteral("serieDocumento"), serie},
                                       {QStringLiteral("dtDocumento"), dtLiquidacao},
                                       {QStringLiteral("vlAnulado"), valor.toDatabaseText()}});
        }
    }
}

namespace LiquidationLayouts {

// The key (74) plus 1+13+50+11+200 = 275 characters gives 349, the same as records 11 and 12.
// Changing a width here needs the blanks of the sibling layouts changed to match.
const RecordLayout &lqd10()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        chave({field("TPLIQUIDACAO", "N", 1), field("VLLIQUIDADO", "V", 13),
               field("respLiquidacao", "S", 50), field("cpfRespLiquidacao", "CPFSemPontos", 11),
               field("especificacaoLiquidacao", "S", 200)}));
    return layout;
}

const RecordLayout &lqd11()
{
    // After the key, 6+13 plus 256 blanks = 275 characters, so record 11 has the same length as
    // record 10. codFontRecursos comes straight from the row.
    static const RecordLayout layout(
        QStringLiteral("11"),
        chave({field("codFontRecursos", "N", 6), field("vlRecurso", "V", 13), blanks(256)}));
    return layout;
}

const RecordLayout &lqd12()
{
    // After the key, 2+10+8+8+44+13+13 = 98 characters, then the 105 creditor characters, then 72
    // blanks: 275 in all, the same as records 10 and 11.
    static const RecordLayout layout(
        QStringLiteral("12"),
        chave(QList<LayoutField>{field("TipoDocFiscal", "N", 2), field("nroDocumento", "N", 10),
                                 field("serieDocumento", "S", 8),
                                 field("dtDocumento", "DSBarra", 8), field("chaveAcesso", "N", 44),
                                 field("vlDocValorTotal", "V", 13),
                                 field("vlDocAssociado", "V", 13)} +
              credorCampos() + QList<LayoutField>{blanks(72)}));
    return layout;
}

const RecordLayout &alq10()
{
    // The key plus 6+8+1+13+13+119 = 160 characters gives 234, the same as ALQ records 11 and 12.
    // DTANULACAO, TPLIQUIDACAO and both values come from the row.
    static const RecordLayout layout(
        QStringLiteral("10"),
        chave({field("nroAnulacao", "N", 6), field("DTANULACAO", "DSBarra", 8),
               field("TPLIQUIDACAO", "N", 1), field("VLLIQUIDADO", "V", 13),
               field("VLLIQUIDADOANULADO", "V", 13), blanks(119)}));
    return layout;
}

const RecordLayout &alq11()
{
    // After the key, 6+8+6+13+13 plus 114 blanks = 160 characters, matching record 10.
    static const RecordLayout layout(
        QStringLiteral("11"),
        chave({field("nroAnulacao", "N", 6), field("DTANULACAO", "DSBarra", 8),
               field("codFontRecursos", "N", 6), field("vlLiquidadoFR", "V", 13),
               field("vlAnuladoFR", "V", 13), blanks(114)}));
    return layout;
}

const RecordLayout &alq12()
{
    // After the key, 6+8+2+10+8+8+13 = 55 characters plus the 105 creditor characters = 160, so
    // this record needs no closing blanks to match records 10 and 11.
    static const RecordLayout layout(
        QStringLiteral("12"),
        chave(QList<LayoutField>{field("nroAnulacao", "N", 6), field("DTANULACAO", "DSBarra", 8),
                                 field("TipoDocFiscal", "N", 2), field("nroDocumento", "N", 10),
                                 field("serieDocumento", "S", 8),
                                 field("dtDocumento", "DSBarra", 8), field("vlAnulado", "V", 13)} +
              credorCampos()));
    return layout;
}

} // namespace LiquidationLayouts
