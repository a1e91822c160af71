/*
 * Writes the court's payment-order files for one entity: OPS for the month's payments and AOP for
 * the month's reversals of payments. Each entry point opens its file through the run context and
 * hands it to Ops or Aop. Their run() reads the month's cash total, then one driving query with a
 * row per order and commitment. For each row it writes record 10, then records 11 (liquidations),
 * 12 and 13 (per bank account, document and fund source) and 14 (withholdings), all behind the
 * same key. Ops loads monthly totals into hashes before its loop, and it loads cheque totals and
 * hand-entered carried-over liquidations on first need. Records 12 and 13 amounts go to the run's
 * balance table, as outflow for OPS and inflow for AOP, except for extra-budgetary orders.
 */
#include "sicom/annex2/PaymentOrderFiles.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "sicom/AccountingEntries.h"
#include "sicom/BalanceTable.h"
#include "sicom/BankAccountKey.h"
#include "sicom/CheckMessages.h"
#include "sicom/Checks.h"
#include "sicom/ErrorLog.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/PaymentOrderMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QStringList>

namespace Msg = PaymentOrderMessages;
namespace L = PaymentOrderLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// ---- Queries ---------------------------------------------------------------------------------
// Every query takes the month and then the entity, in this order, before its own values; the
// month is one of the installation's year (CADCLI.MEXER).

#define MES_ANO(coluna)                                                                            \
    " EXTRACT(MONTH FROM " coluna ") = ? AND EXTRACT(YEAR FROM " coluna                            \
    ") = (SELECT MEXER FROM CADCLI) "

// Compensation rows ('DESCONTO') move no money.
#define SEM_COMPENSACAO " AND (A.CHEQN <> 'DESCONTO' OR A.CHEQN IS NULL) "

// The payment type of an allotment B: 2 budget, 3 carried-over payables, 9 extra-budgetary.
#define TIPO_OP(b)                                                                                 \
    " CASE WHEN " b ".EXTRA = 'N' THEN '2' WHEN " b ".BALCO LIKE '3211%' AND " b                   \
    ".EXTRA = 'S' THEN '3' WHEN " b ".BALCO NOT LIKE '3211%' AND " b                               \
    ".EXTRA = 'S' THEN '9' ELSE '8' END "

// The court's kind and number of the document of a payment row A on account H.
#define DOCUMENTO                                                                                  \
    " CASE WHEN H.CLASSPI = '3' THEN '05' WHEN A.TIPODOCFINAN = '2' THEN '01' WHEN "               \
    "A.TIPODOCFINAN = '5' THEN '03' WHEN A.TIPODOCFINAN = '6' THEN '02' ELSE '99' END AS "         \
    "TIPODOCUMENTO, CASE WHEN H.CLASSPI = '3' THEN 'A;999999999999999' WHEN A.CHEQN = '' OR "      \
    "A.CHEQN = '0' OR UPPER(SUBSTRING(A.CHEQN FROM 1 FOR 1)) BETWEEN 'A' AND 'Z' THEN 'B;' || "    \
    "A.ID ELSE 'C;' || A.CHEQN END AS NRDOCUMENTO, "

// The kinds of commitment. A carried-over allotment (3211...) is reported as such, once, even
// when it is not marked extra-budgetary.
#define FILTRO_OR " B.EXTRA = 'N' AND COALESCE(B.BALCO, '') NOT LIKE '3211%' "
// FILTRO_RE takes every 3211 allotment whatever its EXTRA flag, and FILTRO_EX only non-3211
// extra-budgetary ones, so no row is selected by two filters. FILTRO_OR's COALESCE lets an
// allotment with a null BALCO count as OR when EXTRA is 'N'. RE and EX compare BALCO directly and
// leave such a row out.
#define FILTRO_RE " B.BALCO LIKE '3211%' "
#define FILTRO_EX " (B.BALCO NOT LIKE '3211%' AND B.EXTRA = 'S') "

// OPS: the month's cash total (payments through accounts of classification 3).
const char *const CaixaSql =
    "SELECT CAST(SUM(A.VALOR) AS NUMERIC(14,2)) AS VLDOCUMENTO FROM RATEIO_PAGAMENTO A "
    "INNER JOIN ORDPAG O ON O.ORDPG = A.ORDPG INNER JOIN DESSUB C ON C.PKEMP = A.PKEMP AND "
    "C.NUMSUB = A.NUMSUB INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS B ON "
    "B.FICHA = E.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = A.EMPRESA INNER JOIN DESCON F ON "
    "F.CONTA = A.CONTA WHERE" MES_ANO("A.DTLAN") "AND B.EMPRESA = ? AND A.VALOR > 0 AND "
    "F.CLASSPI = '3'" SEM_COMPENSACAO;

// OPS: the cheque numbers of the month's payments ("teste.crc").
const char *const ChequesSql =
    "SELECT DISTINCT A.ORDPG AS PAGAMENTO, A.CHEQN AS NUMEROPAG FROM RATEIO_PAGAMENTO A "
    "INNER JOIN ORDPAG O ON O.ORDPG = A.ORDPG INNER JOIN DESSUB C ON C.PKEMP = A.PKEMP AND "
    "C.NUMSUB = A.NUMSUB INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS B ON "
    "B.FICHA = E.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = A.EMPRESA INNER JOIN DESCON F ON "
    "F.CONTA = A.CONTA WHERE" MES_ANO("A.DTLAN") "AND B.EMPRESA = ? AND A.VALOR > 0 AND "
    "A.TIPODOCFINAN = '2'" SEM_COMPENSACAO "ORDER BY 1, 2";

// OPS, the orders: one row per order and commitment. %1: the element and %2 the sub-element of
// carried-over commitments ("Preservar Dotação Antiga"). Bound: month and entity, three times.
#define OPS_CREDOR                                                                                 \
    " CAST(E.NEMPG AS INTEGER) AS NROEMPENHO, A.ORDPG AS NROOP, " TIPO_OP("B") " AS TIPOOP, "      \
    "%3 AS DTINSCRICAO, A.DTLAN AS DTEMISSAO, CAST(SUBSTRING(G.NOME FROM 1 FOR 50) AS "            \
    "VARCHAR(50)) AS NOMECREDOR, E.CODIF, G.CODTIP, G.INSMF AS CPFCNPJ, "                          \
    "CAST(SUBSTRING(O.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS ESPECIFICACAOOP, D.NOME_TESOU "    \
    "AS NOMERESPOP, D.CPF_TESOU AS CPFRESPOP, CASE WHEN B.BALCO NOT LIKE '3211%' AND B.EXTRA = "   \
    "'S' THEN CAST(E.PKEMP AS VARCHAR(12)) ELSE '000000' END AS NREXTRAORCAMENTARIA, "             \
    "CAST(SUM(E.VADEM) AS NUMERIC(14,2)) AS VADEM, CAST(SUM(A.VALOR) AS NUMERIC(14,2)) AS "        \
    "VALOROP FROM RATEIO_PAGAMENTO A INNER JOIN ORDPAG O ON O.ORDPG = A.ORDPG INNER JOIN DESPES "  \
    "E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS B ON B.FICHA = E.FICHA INNER JOIN TABEMPRESA D ON "  \
    "D.EMPRESA = A.EMPRESA INNER JOIN DESFOR G ON G.CODIF = E.CODIF WHERE" MES_ANO("A.DTLAN")      \
    "AND B.EMPRESA = ? AND CAST(A.VALOR AS NUMERIC(14,2)) > 0 AND "
// Groups by the 22 non-aggregated columns: the nine classification columns of each branch, then
// the thirteen of OPS_CREDOR up to NREXTRAORCAMENTARIA. VADEM and VALOROP are the sums, so a
// column added before them needs its position added here.
#define OPS_GRUPO                                                                                  \
    " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22 "

// Three UNION branches, OR, RE and EX, each closing OPS_CREDOR with its FILTRO_ macro, hence one
// month and entity pair per branch. ORDER BY 10, 11 sorts by commitment number, then order. The RE
// branch rebuilds the classification from CFPRO_ANT and takes element and sub-element from %1 and
// %2. %3 sits in every branch inside OPS_CREDOR, and run() fills the EX branch's separately.
const char *const OpsSql =
    "SELECT DISTINCT 'OR' AS TIPO, CAST(NULL AS VARCHAR(2)) AS CODUNI_MS, CAST(B.PROGRAMA AS "
    "VARCHAR(4)) AS CODPROGRAMA, CAST(B.FUNCAO AS VARCHAR(2)) AS CODFUNCAO, CAST(B.SUBFUNCAO AS "
    "VARCHAR(3)) AS CODSUBFUNCAO, CAST(SUBSTRING(B.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS "
    "NATUREZAACAO, CAST(SUBSTRING(B.PROJATIV FROM 2 FOR 3) AS VARCHAR(3)) AS NROPROJATIV, "
    "CAST(B.CATEGORIA || B.GRUPO || B.MODALIDADE || B.ELEMENTO AS VARCHAR(6)) AS "
    "ELEMENTODESPESA, CAST(B.DESDOBRO AS VARCHAR(2)) AS SUBELEMENTO," OPS_CREDOR FILTRO_OR
    OPS_GRUPO
    "UNION ALL "
    "SELECT DISTINCT 'RE', CAST(E.CODUNI_MS AS VARCHAR(2)), CAST(SUBSTRING(E.CFPRO_ANT FROM 8 "
    "FOR 4) AS VARCHAR(4)), CAST(SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2) AS VARCHAR(2)), "
    "CAST(SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3) AS VARCHAR(3)), CAST(SUBSTRING(E.CFPRO_ANT FROM "
    "13 FOR 1) AS VARCHAR(1)), CAST(SUBSTRING(E.CFPRO_ANT FROM 14 FOR 3) AS VARCHAR(3)), "
    "CAST(%1 AS VARCHAR(6)), CAST(%2 AS VARCHAR(2))," OPS_CREDOR FILTRO_RE OPS_GRUPO
    "UNION ALL "
    "SELECT DISTINCT 'EX', CAST(NULL AS VARCHAR(2)), '0000', '00', '000', '0', '000', "
    "'000000', '00'," OPS_CREDOR FILTRO_EX OPS_GRUPO "ORDER BY 10, 11";

// OPS, record 11 of the year's and extra-budgetary commitments: the liquidations an order
// pays. %1: the kind's filter. Bound: month, entity, commitment number, order.
const char *const OpsLiquidacoesSql =
    "SELECT (SELECT Z.PKEMP || Z.NUMSUB FROM VIEWLIQ Z WHERE Z.PKEMP = A.PKEMP AND Z.NUMSUB = "
    "C.NUMLIQ) AS NUMLIQ, (SELECT Z.DATAE FROM VIEWLIQ Z WHERE Z.PKEMP = A.PKEMP AND Z.NUMSUB = "
    "C.NUMLIQ) AS DATALIQUIDA, (SELECT SUM(Z.VADEM) FROM VIEWLIQ Z WHERE Z.PKEMP = A.PKEMP AND "
    "Z.NUMSUB = C.NUMLIQ) AS VLLIQUIDACAO, CAST(SUM(A.VALOR) AS NUMERIC(14,2)) AS "
    "VLOPVINCULADOLIQUIDACAO FROM RATEIO_PAGAMENTO A INNER JOIN DESSUB C ON C.PKEMP = A.PKEMP "
    "AND C.NUMSUB = A.NUMSUB INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS B ON "
    "B.FICHA = E.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = A.EMPRESA INNER JOIN DESCON F ON "
    "F.CONTA = A.CONTA WHERE" MES_ANO("A.DTLAN") "AND B.EMPRESA = ? AND %1 AND A.NEMPG = ? AND "
    "A.ORDPG = ? GROUP BY A.PKEMP, C.NUMLIQ ORDER BY A.PKEMP, C.NUMLIQ";

// OPS, record 11 of carried-over payables: a liquidation of the year is numbered by the
// commitment of the year, an earlier one by the commitment it was carried over from. Bound:
// month, entity, commitment number, order, fiscal year.
const char *const OpsLiquidacoesRestosSql =
    "WITH TABRESTOS AS (SELECT 'RE' AS TIPO, E.PKEMPR || Z.NUMSUB AS NUMLIQ_PROC, Z.PKEMP || "
    "Z.NUMSUB AS NUMLIQ_NAOPROC, Z.DATAE AS DATALIQUIDA, Z.VADEM AS VLLIQUIDACAO, A.VALOR AS "
    "VLOPVINCULADOLIQUIDACAO FROM RATEIO_PAGAMENTO A INNER JOIN DESSUB C ON C.PKEMP = A.PKEMP "
    "AND C.NUMSUB = A.NUMSUB INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS B ON "
    "B.FICHA = E.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = A.EMPRESA INNER JOIN DESCON F ON "
    "F.CONTA = A.CONTA LEFT JOIN VIEWLIQ Z ON Z.PKEMP = A.PKEMP AND Z.NUMSUB = C.NUMLIQ "
    "WHERE" MES_ANO("A.DTLAN") "AND B.EMPRESA = ? AND A.VALOR > 0 AND " FILTRO_RE
    "AND A.NEMPG = ? AND A.ORDPG = ?) "
    "SELECT TIPO, CASE WHEN EXTRACT(YEAR FROM DATALIQUIDA) = ? THEN NUMLIQ_NAOPROC ELSE "
    "NUMLIQ_PROC END AS NUMLIQ, DATALIQUIDA, VLLIQUIDACAO, CAST(SUM(VLOPVINCULADOLIQUIDACAO) AS "
    "NUMERIC(14,2)) AS VLOPVINCULADOLIQUIDACAO FROM TABRESTOS GROUP BY 1, 2, 3, 4 ORDER BY 2, 3";

// The liquidations of carried-over payables as entered by hand; the first by number of a
// commitment and order replaces every liquidation of its record 11. Bound: entity.
const char *const LiquidacoesRestosManuaisSql =
    "SELECT NUMEMP, NUMOP, NUMLIQ, DATALIQ, VALORLIQ FROM TCEMS_LIQRESTOS WHERE EMPRESA = ? "
    "ORDER BY NUMEMP, NUMOP, NUMLIQ";

// OPS, records 12 and 13: the order's movement per bank account, fund source and document.
// %1: the bank-account key fragment; %2: the kind's filter (W1); %3: the amount (the rows'
// sum, or 0 for the orders paid only by compensation).
const char *const OpsMovimentoSql =
    "SELECT D.EMPRESA, %1 L.FONGRUPO || L.FONCODIGO || L.VINGRUPO AS FONTERECURSO," DOCUMENTO
    "A.DTLAN AS DATAEMISSAO, %3 AS VLASSOCIADO FROM RATEIO_PAGAMENTO A INNER JOIN ORDPAG O ON "
    "O.ORDPG = A.ORDPG INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESSUB C ON C.PKEMP = "
    "A.PKEMP AND C.NUMSUB = A.NUMSUB INNER JOIN DESDIS B ON B.FICHA = E.FICHA INNER JOIN "
    "TABEMPRESA D ON D.EMPRESA = A.EMPRESA INNER JOIN DESCON_DETALHE L ON L.CONTAD = A.CONTAD "
    "INNER JOIN DESCON H ON H.CONTA = L.CONTA WHERE" MES_ANO("A.DTLAN") "AND B.EMPRESA = ? %2 "
    "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 9, 8, 2, 3, 4, 6";

// The movement filters by kind, after month and entity: payments only, a reversal being AOP's
// even within the month. Bound: the order, the commitment.
const char *const MovimentoOr = " AND A.VALOR > 0 AND B.EXTRA = 'N' AND A.ORDPG = ? "
                                "AND A.NEMPG = ? ";
// RE has the same shape as OR, with the 3211 allotment filter in place of EXTRA = 'N'; both bind
// the order, then the commitment.
const char *const MovimentoRe = " AND A.VALOR > 0 AND B.BALCO LIKE '3211%' AND A.ORDPG = ? "
                                "AND A.NEMPG = ? ";
// %1 is the commitment filter. movimento() passes ' AND A.NEMPG = ? ' on the first query, so every
// kind binds order then commitment. On the compensation retry it passes an empty text, and the
// query then binds the order alone.
const char *const MovimentoEx = " AND A.VALOR > 0 AND " FILTRO_EX " AND A.ORDPG = ? %1 ";

// OPS, the document of a record 12 that is neither cash nor a cheque: the order's total of the
// month (W2), for every order at once; the extra-budgetary ones by order and commitment. Bound:
// month, entity.
const char *const TotaisOrdemSql =
    "SELECT A.ORDPG, CAST(SUM(A.VALOR) AS NUMERIC(14,2)) AS VLDOCUMENTO FROM RATEIO_PAGAMENTO A "
    "INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS B ON B.FICHA = E.FICHA "
    "WHERE" MES_ANO("A.DTLAN") "AND B.EMPRESA = ? AND A.VALOR > 0" SEM_COMPENSACAO
    "AND A.ORDPG IS NOT NULL GROUP BY A.ORDPG";
// Same totals, split by commitment as well. movimento() takes the document value of EX orders from
// here and that of the other kinds from TotaisOrdemSql.
const char *const TotaisOrdemEmpenhoSql =
    "SELECT A.ORDPG, A.NEMPG, CAST(SUM(A.VALOR) AS NUMERIC(14,2)) AS VLDOCUMENTO FROM "
    "RATEIO_PAGAMENTO A INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS B ON B.FICHA "
    "= E.FICHA WHERE" MES_ANO("A.DTLAN") "AND B.EMPRESA = ? AND A.VALOR > 0" SEM_COMPENSACAO
    "AND A.ORDPG IS NOT NULL AND A.NEMPG IS NOT NULL GROUP BY A.ORDPG, A.NEMPG";

// OPS, the cheques: the month's total of each number (W3). Bound: month, entity.
const char *const TotaisChequeSql =
    "SELECT A.CHEQN, CAST(SUM(A.VALOR) AS NUMERIC(14,2)) AS VLDOCUMENTO FROM RATEIO_PAGAMENTO A "
    "INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS B ON B.FICHA = E.FICHA "
    "INNER JOIN DESCON H ON H.CONTA = A.CONTA WHERE" MES_ANO("A.DTLAN") "AND B.EMPRESA = ? "
    "AND A.VALOR > 0" SEM_COMPENSACAO "AND A.CHEQN IS NOT NULL GROUP BY A.CHEQN";

// A cheque number as the database compares it: trailing blanks do not count.
QString chaveCheque(const QString &numero)
{
    // Counts back over trailing spaces only, so '123  ' and '123' give the same key, while leading
    // blanks and other whitespace stay. The totals read by totalCheque() and each lookup both pass
    // through here, so the two sides compare the same way.
    qsizetype n = numero.size();
    while (n > 0 && numero.at(n - 1) == QLatin1Char(' '))
        --n;
    return numero.left(n);
}

// OPS: the deductions of the orders compensated as budget revenue, by commitment number and
// order. Bound: month, entity.
const char *const DescontosOrcamentariosSql =
    "SELECT C.NEMPG, B.ORDPG, CAST(COALESCE(SUM(A.VALOR), 0) AS DECIMAL(18,2)) AS TOTAL FROM "
    "DESCSUB A INNER JOIN SUBORD B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB INNER JOIN "
    "DESPES C ON C.PKEMP = A.PKEMP INNER JOIN RECDIS E ON E.FICHA = A.FICHA INNER JOIN ORDPAG I "
    "ON I.ORDPG = B.ORDPG WHERE" MES_ANO("I.DTPAG") "AND E.EMPRESA = ? AND CAST(A.VALOR AS "
    "NUMERIC(14,2)) > 0 AND A.COMP = 'S' AND E.EXTRA = 'N' AND C.NEMPG IS NOT NULL GROUP BY "
    "C.NEMPG, B.ORDPG";

// Record 14: the withholdings of an order. %1: the kind of withholding; %2: the amount; %3:
// the filters after month and entity.
const char *const RetencoesSql =
    "SELECT %1 AS TIPORETENCAO, E.EXTRA, CAST(SUM(%2) AS NUMERIC(14,2)) AS VLRETENCAO FROM "
    "DESCSUB A INNER JOIN SUBORD B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB INNER JOIN "
    "DESPES C ON C.PKEMP = A.PKEMP INNER JOIN DESDIS D ON D.FICHA = C.FICHA INNER JOIN RECDIS E "
    "ON E.FICHA = A.FICHA LEFT JOIN EXTRA F ON (F.EXTRA = E.FICHA_EXTRA) LEFT JOIN TIPO_EXTRA TE "
    "ON TE.CODIGO = F.COD_TIPOEXTRA LEFT JOIN RECTAB G ON G.CODRE = E.CODRE INNER JOIN "
    "TABEMPRESA H ON H.EMPRESA = D.EMPRESA INNER JOIN ORDPAG I ON I.ORDPG = B.ORDPG "
    "WHERE" MES_ANO("I.DTPAG") "AND H.EMPRESA = ? %3 GROUP BY 1, 2 ORDER BY 1, 2";

// Opens the CASE that maps the extra-revenue type and subtype to a withholding kind. RetencaoOps
// and RetencaoAop each append their own WHEN branches, ELSE '99' and END, so this fragment is not
// a complete expression on its own.
#define RETENCAO_TIPO_EXTRA                                                                        \
    "CASE WHEN TE.CODTIPO = 1 AND TE.CODSUBTIPO = 1 THEN '01' WHEN TE.CODTIPO = 1 AND "            \
    "TE.CODSUBTIPO = 2 THEN '04' WHEN TE.CODTIPO = 1 AND TE.CODSUBTIPO = 3 THEN '02' WHEN "        \
    "TE.CODTIPO = 1 AND TE.CODSUBTIPO = 4 THEN '03' "
// OPS also classifies by the revenue's COD_MS before falling back to '99'; AOP's version falls
// back directly.
const char *const RetencaoOps = RETENCAO_TIPO_EXTRA
    "WHEN E.COD_MS = '11130501' THEN '03' WHEN E.COD_MS = '11120431' THEN '02' WHEN E.COD_MS = "
    "'11120434' THEN '02' ELSE '99' END";
const char *const RetencaoAop = RETENCAO_TIPO_EXTRA "ELSE '99' END";

// A commitment of 2014 or before on carried-over payables, for its second classification.
// Bound: entity, commitment number.
const char *const DotacaoAntigaSql =
    "SELECT DP.NEMPG, DP.PKEMP, DP.FICHA, DP.DATAE, DP.CATEC_ANT, DP.CATEC_ANT2 FROM DESPES DP "
    "INNER JOIN DESDIS C ON C.FICHA = DP.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
    "WHERE EXTRACT(YEAR FROM DP.DATAE) <= 2014 AND C.BALCO LIKE '3211%' AND "
    "CAST(DP.VADEM AS NUMERIC(14,2)) > 0 AND C.EMPRESA = ? AND DP.NEMPG = ?";

// ---- AOP -------------------------------------------------------------------------------------

// AOP, the reversals: one row per reversed order, commitment and day. A is the reversal row; for
// returned advances, carried-over payables and extra-budgetary commitments the reversed
// payment R is the first payment of the commitment returned (C, through E.PKEMPA). Amounts are
// summed over the reversal rows only, never over a join that repeats them. Bound: month and
// entity, four times.
#define AOP_FROM                                                                                   \
    " FROM RATEIO_PAGAMENTO A INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS G ON "    \
    "G.FICHA = E.FICHA INNER JOIN TABEMPRESA F ON F.EMPRESA = G.EMPRESA INNER JOIN DESFOR H ON "   \
    "H.CODIF = E.CODIF "
// For the returned-payment branches: C is the commitment named by E.PKEMPA, R its first positive
// payment row by smallest ID, O that payment's order, and T the sum of all its positive payments.
// The LEFT joins keep a reversal whose returned commitment has no payment; its R, O and T columns
// are then null.
#define AOP_RETORNO                                                                                \
    " INNER JOIN DESPES C ON C.PKEMP = E.PKEMPA LEFT JOIN RATEIO_PAGAMENTO R ON R.ID = (SELECT "   \
    "MIN(R2.ID) FROM RATEIO_PAGAMENTO R2 WHERE R2.PKEMP = C.PKEMP AND R2.VALOR > 0) LEFT JOIN "    \
    "ORDPAG O ON O.ORDPG = R.ORDPG LEFT JOIN (SELECT T.PKEMP, SUM(T.VALOR) AS TOTAL FROM "         \
    "RATEIO_PAGAMENTO T WHERE T.VALOR > 0 GROUP BY T.PKEMP) T ON T.PKEMP = C.PKEMP "
// Only negative rows of the month are reversals. The trailing AND is completed by each branch's
// kind filter.
#define AOP_WHERE                                                                                  \
    " WHERE CAST(A.VALOR AS NUMERIC(14,2)) < 0 AND" MES_ANO("A.DTLAN") "AND F.EMPRESA = ? AND "
// The specification comes from O, which is the reversal row's own order in the OR branch and the
// returned payment's order in the others.
#define AOP_CREDOR                                                                                 \
    " CAST(SUBSTRING(H.NOME FROM 1 FOR 50) AS VARCHAR(50)) AS NOMECREDOR, E.CODIF, H.CODTIP, "     \
    "H.INSMF AS CPFCNPJ, CAST(SUBSTRING(O.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS "              \
    "ESPECIFICACAOOP, "
// In the returned-payment branches, several columns come from the returned commitment's first
// payment: the reported order, the inscription and emission dates and the RETORNO_ pair (R.ORDPG,
// C.DATAE, O.DTPAG, R.PKEMP, R.NUMSUB). A.ORDPG, the reversal rows' own order, becomes
// ORDEM_ESTORNO so those rows can be found later.
#define AOP_RETORNO_COLUNAS                                                                        \
    " CAST(E.NEMPG AS INTEGER), R.ORDPG, CAST(A.DTLAN AS DATE), " TIPO_OP("G") ", C.DATAE, "       \
    "O.DTPAG," AOP_CREDOR "R.PKEMP, R.NUMSUB, A.ORDPG, "
// Groups by the first 26 columns, everything but VLOPANULACAO. Each joined source gives at most
// one row per reversal row (R by a single ID, O by order, P and T pre-grouped), so the sum counts
// each reversal row once.
#define AOP_GRUPO                                                                                  \
    " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, "     \
    "23, 24, 25, 26 "

// Four branches, hence four month and entity pairs: OR (budget, not an advance 'DA', not 3211), DA
// (returned advances), RE (3211) and EX. OR sums VALOR + DESCO and takes the original value from
// P, the order's positive rows for the commitment. The others sum VALOR alone, use R.VALOR as the
// original value, and use O.VALOR (DA) or T.TOTAL (RE, EX) as VLDOCUMENTO. RE builds its element
// from CATEC_ANT characters 1, 3, 5-6 and 8-9. Rows are sorted by commitment, order and reversal
// date.
const char *const AopSql =
    "SELECT A.PKEMP, 'OR' AS TIPO, CAST(NULL AS VARCHAR(2)) AS CODUNI_MS, CAST(G.PROGRAMA AS "
    "VARCHAR(4)) AS CODPROGRAMA, CAST(G.FUNCAO AS VARCHAR(2)) AS CODFUNCAO, CAST(G.SUBFUNCAO AS "
    "VARCHAR(3)) AS CODSUBFUNCAO, CAST(SUBSTRING(G.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS "
    "NATUREZAACAO, CAST(SUBSTRING(G.PROJATIV FROM 2 FOR 3) AS VARCHAR(3)) AS NROPROJATIV, "
    "CAST(G.CATEGORIA || G.GRUPO || G.MODALIDADE || G.ELEMENTO AS VARCHAR(6)) AS "
    "ELEMENTODESPESA, CAST(G.DESDOBRO AS VARCHAR(2)) AS SUBELEMENTO, CAST(E.NEMPG AS INTEGER) "
    "AS NROEMPENHO, A.ORDPG AS NROOP, CAST(A.DTLAN AS DATE) AS DATAANULACAO, " TIPO_OP("G")
    " AS TIPOOP, E.DATAE AS DTINSCRICAO, O.DTPAG AS DTEMISSAO," AOP_CREDOR "A.PKEMP AS "
    "RETORNO_PKEMP, CAST(NULL AS INTEGER) AS RETORNO_NUMSUB, A.ORDPG AS ORDEM_ESTORNO, "
    "P.ORIGINAL AS VLROPORIGINAL, CAST(NULL AS NUMERIC(14,2)) AS VLDOCUMENTO, CAST(SUM(A.VALOR "
    "+ A.DESCO) * -1 AS NUMERIC(14,2)) AS VLOPANULACAO" AOP_FROM
    "INNER JOIN ORDPAG O ON O.ORDPG = A.ORDPG LEFT JOIN (SELECT D.ORDPG, D.PKEMP, "
    "CAST(SUM(D.VALOR + D.DESCO) AS NUMERIC(14,2)) AS ORIGINAL FROM RATEIO_PAGAMENTO D WHERE "
    "D.VALOR > 0 GROUP BY D.ORDPG, D.PKEMP) P ON P.ORDPG = A.ORDPG AND P.PKEMP = A.PKEMP"
    AOP_WHERE "G.EXTRA = 'N' AND COALESCE(E.TPEM, '') <> 'DA' AND COALESCE(G.BALCO, '') NOT "
    "LIKE '3211%'" AOP_GRUPO
    "UNION ALL "
    "SELECT A.PKEMP, 'DA', NULL, G.PROGRAMA, G.FUNCAO, G.SUBFUNCAO, SUBSTRING(G.PROJATIV FROM 1 "
    "FOR 1), SUBSTRING(G.PROJATIV FROM 2 FOR 3), G.CATEGORIA || G.GRUPO || G.MODALIDADE || "
    "G.ELEMENTO, G.DESDOBRO," AOP_RETORNO_COLUNAS "R.VALOR, O.VALOR, CAST(SUM(A.VALOR) * -1 AS "
    "NUMERIC(14,2))" AOP_FROM AOP_RETORNO AOP_WHERE "G.EXTRA = 'N' AND E.TPEM = 'DA'" AOP_GRUPO
    "UNION ALL "
    "SELECT A.PKEMP, 'RE', E.CODUNI_MS, SUBSTRING(E.CFPRO_ANT FROM 8 FOR 4), SUBSTRING("
    "E.CFPRO_ANT FROM 1 FOR 2), SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3), SUBSTRING(E.CFPRO_ANT FROM "
    "13 FOR 1), SUBSTRING(E.CFPRO_ANT FROM 14 FOR 3), SUBSTRING(E.CATEC_ANT FROM 1 FOR 1) || "
    "SUBSTRING(E.CATEC_ANT FROM 3 FOR 1) || SUBSTRING(E.CATEC_ANT FROM 5 FOR 2) || "
    "SUBSTRING(E.CATEC_ANT FROM 8 FOR 2), '00'," AOP_RETORNO_COLUNAS "R.VALOR, T.TOTAL, "
    "CAST(SUM(A.VALOR) * -1 AS NUMERIC(14,2))" AOP_FROM AOP_RETORNO AOP_WHERE
    "G.BALCO LIKE '3211%'" AOP_GRUPO
    "UNION ALL "
    "SELECT A.PKEMP, 'EX', NULL, '0000', '00', '000', '0', '000', '000000', '00',"
    AOP_RETORNO_COLUNAS "R.VALOR, T.TOTAL, CAST(SUM(A.VALOR) * -1 AS NUMERIC(14,2))" AOP_FROM
    AOP_RETORNO AOP_WHERE "(G.EXTRA = 'S' AND G.BALCO NOT LIKE '3211%')" AOP_GRUPO
    "ORDER BY 11, 12, 13";

// AOP, record 11 of a budget reversal: the liquidations the reversed instalments paid. Bound:
// month, entity, commitment key, order.
const char *const AopLiquidacoesSql =
    "SELECT DISTINCT V.PKEMP || V.NUMSUB AS NUMLIQ, V.DATAE AS DATALIQUIDA, V.VADEM AS "
    "VLLIQUIDACAO FROM RATEIO_PAGAMENTO A INNER JOIN DESSUB DS ON DS.PKEMP = A.PKEMP AND "
    "DS.NUMSUB = A.NUMSUB INNER JOIN VIEWLIQ V ON V.PKEMP = DS.PKEMP AND V.NUMSUB = DS.NUMLIQ "
    "WHERE A.VALOR < 0 AND" MES_ANO("A.DTLAN") "AND A.EMPRESA = ? AND A.PKEMP = ? AND "
    "A.ORDPG = ? ORDER BY 1";

// AOP, record 11 of the other reversals: the liquidation the returned payment paid. Bound: the
// returned commitment and instalment.
const char *const AopLiquidacaoRetornoSql =
    "SELECT DISTINCT V.PKEMP || V.NUMSUB AS NUMLIQ, V.DATAE AS DATALIQUIDA, V.VADEM AS "
    "VLLIQUIDACAO FROM DESSUB DS INNER JOIN VIEWLIQ V ON V.PKEMP = DS.PKEMP AND V.NUMSUB = "
    "DS.NUMLIQ WHERE DS.PKEMP = ? AND DS.NUMSUB = ? ORDER BY 1";

// AOP, records 12 and 13: the reversal's rows per bank account, fund source, document and
// instalment. %1: the bank-account key fragment. Bound: month, entity, commitment key, order
// of the reversal rows, day.
const char *const AopMovimentoSql =
    "SELECT A.EMPRESA, %1 L.FONGRUPO || L.FONCODIGO || L.VINGRUPO AS FONTERECURSO," DOCUMENTO
    "CAST(A.DTLAN AS DATE) AS DATAEMISSAO, A.NUMSUB, CAST(SUM(A.VALOR) * -1 AS NUMERIC(14,2)) "
    "AS VLASSOCIADO FROM RATEIO_PAGAMENTO A INNER JOIN DESCON_DETALHE L ON L.CONTAD = A.CONTAD "
    "INNER JOIN DESCON H ON H.CONTA = L.CONTA WHERE A.VALOR < 0 AND" MES_ANO("A.DTLAN")
    "AND A.EMPRESA = ? AND A.PKEMP = ? AND A.ORDPG IS NOT DISTINCT FROM ? AND "
    "CAST(A.DTLAN AS DATE) = ? GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 10, 9, 2, 3, 4, 6";

// AOP, the sequel of the extra-budgetary renumbering. Bound: entity, commitment number.
const char *const RenumeracaoExtraSql =
    "SELECT NUMEROPARA FROM SICOM_MS_EXTRA WHERE EMPRESA = ? AND CATEGORIA = 1 AND NUMERODE = ?";

// Query texts are kept as C strings so that the macros can concatenate them; this converts one for
// binding and for arg().
QString sql(const char *text)
{
    return QString::fromUtf8(text);
}

QString col(const ResultSet &row, const char *name)
{
    return row.text(QString::fromLatin1(name));
}

// ---- Shared steps ----------------------------------------------------------------------------

// The creditor kind: 2 for a company (CODTIP 1), 1 otherwise.
QString tipoCredor(const ResultSet &row)
{
    // CODTIP is trimmed and read as a number. ' 1' gives '2'; any other value, including an empty
    // or non-numeric one read as 0, gives '1'.
    return col(row, "CODTIP").trimmed().toInt() == 1 ? QStringLiteral("2") : QStringLiteral("1");
}

// DDMMYYYY of a date text DD/MM/YYYY; empty for an empty date.
QString ddmmyyyy(const QString &data)
{
    // Keeps the digits only, so the two slashes drop and the eight digits stay in day, month, year
    // order. A date given in another format is not reordered.
    return Funcoes::OnlyDigit(data);
}

// A liquidation number of at most six characters, or its last six with a warning.
QString numeroLiquidacao(RunContext &ctx, const QString &numero, const QString &ordem)
{
    // Trims first, so surrounding blanks do not count. NUMLIQ is built as PKEMP followed by
    // NUMSUB. PKEMP 1234 with NUMSUB 12 gives '123412', which is kept whole. PKEMP 12345 with
    // NUMSUB 12 gives '1234512', which logs a warning naming the order passed as `ordem` and
    // returns '234512'.
    const QString n = numero.trimmed();
    if (n.size() <= 6)
        return n;
    ctx.warning({Msg::itemNumeroLiquidacao(), Msg::numeroLiquidacaoLongo(ordem),
                 Msg::resolverNumeroLiquidacao()});
    return n.right(6);
}

// The element, function and sub-function checks of an order's classification.
void checkClassificacao(RunContext &ctx, const QString &elemento, const QString &funcao,
                        const QString &subfuncao, bool ops)
{
    // With `ops` set, the placeholder values of an EX row ('000000', '00', '000') skip their
    // checks. Otherwise only an empty value skips, which is why estorno() passes an empty function
    // and sub-function for EX rows. Function and sub-function go through StrZero to two and three
    // places before the shared Checks.
    const QString e = elemento.trimmed();
    if ((ops ? e != QLatin1String("000000") : !e.isEmpty()) &&
        !ctx.log.Valida_Campos_Arquivos(e, QStringLiteral("D")))
        ctx.error({Msg::itemElementoDespesa(), Msg::elementoInexistente(e), {}});
    const QString f = funcao.trimmed();
    if (ops ? f != QLatin1String("00") : !f.isEmpty())
        Checks::funcao(ctx, Funcoes::StrZero(f, 2));
    const QString s = subfuncao.trimmed();
    if (ops ? s != QLatin1String("000") : !s.isEmpty())
        Checks::subFuncao(ctx, Funcoes::StrZero(s, 3));
}

// The prefix of every OPS record, in the court's order, followed by `rest`:
// 4+2+2+2+3+1+3+6+2+21+6+6 = 58 characters. chaveDe() supplies a value under each of these names.
QList<LayoutField> chave(QList<LayoutField> rest)
{
    const QList<LayoutField> fields{
        field("codPrograma", "N", 4),      field("codOrgao", "N", 2),
        field("codUnidade", "N", 2),       field("codFuncao", "N", 2),
        field("codSubFuncao", "N", 3),     field("naturezaAcao", "N", 1),
        field("nroProjAtiv", "N", 3),      field("elementoDespesa", "N", 6),
        field("subElemento", "N", 2),      field("zeros", "N", 21),
        field("nroEmpenho", "N", 6),       field("nroOP", "N", 6)};
    return fields + rest;
}

// AOP inserts the reversal date and number right after the common key, giving a 58+8+3 =
// 69-character prefix. estorno() appends dtAnulacao and nrAnulacaoOP to chaveDe()'s values to fill
// it.
QList<LayoutField> chaveAop(QList<LayoutField> rest)
{
    return chave(QList<LayoutField>{field("dtAnulacao", "DSBarra", 8),
                                    field("nrAnulacaoOP", "N", 3)} +
                 rest);
}

// The bank-account block of records 12 and 13: 2+3+4+12+1+2+15 = 39 characters, filled by
// contaDe() under the same seven names.
QList<LayoutField> conta()
{
    return {field("codUnidadeFinanceira", "N", 2), field("banco", "N", 3),
            field("agencia", "N", 4),              field("contaCorrente", "N", 12),
            field("digVerif", "S", 1),             field("tipoConta", "N", 2),
            field("nroDocumento", "N", 15)};
}

// The unit of a driving row: the commitment's own for carried-over payables that have one, else
// the run's.
QString unidadeDe(RunContext &ctx, const ResultSet &row)
{
    // CODUNI_MS is null in every branch but RE, in OPS and AOP alike. So only a carried-over
    // commitment with its own unit overrides the run's unit, after StrZero to two places.
    const QString uniMs = col(row, "CODUNI_MS").trimmed();
    return uniMs.isEmpty() ? ctx.state.EdtUnidade : Funcoes::StrZero(uniMs, 2);
}

// The key of a driving row: its classification, the run's organ, the row's unit, the
// commitment and the order.
FieldValues chaveDe(RunContext &ctx, const ResultSet &row, const QString &numEmp)
{
    // Only the unit is normalised here; the other values are passed as the row holds them.
    // nroEmpenho comes from the caller because extra-budgetary orders report '0'. 'zeros' holds a
    // single 0 for the 21-digit numeric field.
    return {{QStringLiteral("codPrograma"), col(row, "CODPROGRAMA")},
            {QStringLiteral("codOrgao"), ctx.state.EdtOrgao},
            {QStringLiteral("codUnidade"), unidadeDe(ctx, row)},
            {QStringLiteral("codFuncao"), col(row, "CODFUNCAO")},
            {QStringLiteral("codSubFuncao"), col(row, "CODSUBFUNCAO")},
            {QStringLiteral("naturezaAcao"), col(row, "NATUREZAACAO")},
            {QStringLiteral("nroProjAtiv"), col(row, "NROPROJATIV")},
            {QStringLiteral("elementoDespesa"), col(row, "ELEMENTODESPESA")},
            {QStringLiteral("subElemento"), col(row, "SUBELEMENTO")},
            {QStringLiteral("zeros"), QStringLiteral("0")},
            {QStringLiteral("nroEmpenho"), numEmp},
            {QStringLiteral("nroOP"), col(row, "NROOP")}};
}

// The bank-account fields of records 12 and 13 after the financial unit `unidade`.
FieldValues contaDe(const QString &unidade, const BankAccountKey &key, const QString &numDoc)
{
    // OPS passes the run's unit for every kind; AOP passes the driving row's unit from
    // unidadeDe().
    return {{QStringLiteral("codUnidadeFinanceira"), unidade},
            {QStringLiteral("banco"), key.banco},
            {QStringLiteral("agencia"), key.agencia},
            {QStringLiteral("contaCorrente"), key.conta},
            {QStringLiteral("digVerif"), key.digVerif},
            {QStringLiteral("tipoConta"), key.tipoConta},
            {QStringLiteral("nroDocumento"), numDoc}};
}

// The kind ("A" cash, "B" a payment row, "C" a cheque) and the 15-digit number of a document.
struct Documento
{
    QString tipo;
    // Digits of the stored number, zero-padded by StrZero to the 15 places of nroDocumento.
    QString numero;
    QString texto; // the number as stored
};

// Splits the NRDOCUMENTO text built by the DOCUMENTO macro at its first ';'. For 'C;12-3', tipo is
// 'C', texto is '12-3' (used to look up the cheque total) and numero is the digits '123' padded to
// 15. 'B;' rows carry the payment row's ID. A text with no ';' becomes the tipo alone, with an
// empty texto.
Documento documento(const QString &nrDocumento)
{
    const QString tipo = nrDocumento.section(QLatin1Char(';'), 0, 0);
    const QString numero = nrDocumento.section(QLatin1Char(';'), 1);
    return {tipo, Funcoes::StrZero(Funcoes::OnlyDigit(numero), 15), numero};
}

// Reads the first column of the first row, looked up by that column's own name. A query returning
// no rows gives a default Money.
Money scalarMoney(SicomFile &file, const QString &caption, const QString &text,
                  const QVariantList &params)
{
    const ResultSet rows = file.select(caption, text, params);
    return rows.isEmpty() ? Money() : rows.money(0, rows.columns().value(0));
}

// The kind of an order row: its queries differ by the commitment's allotment.
enum class Tipo { OR, RE, EX };

// Any text other than 'RE' or 'EX', AOP's 'DA' included, maps to OR. Aop does not call this and
// compares the text itself.
Tipo tipoDe(const ResultSet &row)
{
    const QString t = col(row, "TIPO").trimmed();
    return t == QLatin1String("RE") ? Tipo::RE : t == QLatin1String("EX") ? Tipo::EX : Tipo::OR;
}

// ---- OPS -------------------------------------------------------------------------------------

class Ops
{
public:
    // Keeps references only: the context and the file must outlive run(), and one Ops serves one
    // file.
    Ops(RunContext &ctx, SicomFile &file) : m_ctx(ctx), m_file(file) {}

    // The cash total and the per-order totals are loaded before the loop because movimento() reads
    // them for every order. The cheque totals and hand-entered liquidations are loaded later, on
    // first need.
    void run()
    {
        const RunState &s = m_ctx.state;
        m_vlCaixa = scalarMoney(m_file, Msg::grupoOps10(), sql(CaixaSql), {s.mes, s.entidade});
        avisoCheques();
        leTotais();

        // Default element and sub-element of the RE branch: characters 1-6 and 7-8 of CATEC_ANT
        // once its dots are removed.
        QString elemento = QStringLiteral("SUBSTRING(REPLACE(E.CATEC_ANT, '.', '') FROM 1 FOR 6)");
        QString subElemento =
            QStringLiteral("SUBSTRING(REPLACE(E.CATEC_ANT, '.', '') FROM 7 FOR 2)");
        // With checkDotacao set, commitments dated 2015 or earlier take their classification from
        // CATEC_ANT2, falling back to CATEC_ANT when that is null; later ones keep CATEC_ANT. The
        // same expression is built twice, once per substring range.
        if (s.settings.checkDotacao) {
            const auto preservada = [](const QString &parte) {
                return QStringLiteral("CASE WHEN EXTRACT(YEAR FROM E.DATAE) <= 2015 THEN "
                                      "SUBSTRING(REPLACE(COALESCE(E.CATEC_ANT2, E.CATEC_ANT), "
                                      "'.', '') %1) ELSE SUBSTRING(REPLACE(E.CATEC_ANT, '.', '') "
                                      "%1) END")
                    .arg(parte);
            };
            elemento = preservada(QStringLiteral("FROM 1 FOR 6"));
            subElemento = preservada(QStringLiteral("FROM 7 FOR 2"));
        }
        // %3 is the commitment date: the commitment's, or the payment's for extra-budgetary
        // commitments (not written).
        QString driving = sql(OpsSql);
        // Splits at the start of the EX branch. On the left, arg() fills %1 and %2 of the RE
        // branch and %3 of both OR and RE with E.DATAE. On the right the only marker left is %3,
        // so a single-argument arg() gives it A.DTLAN.
        const qsizetype ex = driving.indexOf(QLatin1String("SELECT DISTINCT 'EX'"));
        driving = driving.left(ex).arg(elemento, subElemento, QStringLiteral("E.DATAE")) +
                  driving.mid(ex).arg(QStringLiteral("A.DTLAN"));
        // One month and entity pair per UNION branch, in branch order.
        const QVariantList params{s.mes, s.entidade, s.mes, s.entidade, s.mes, s.entidade};
        ResultSet rows = m_file.select(Msg::grupoOps10(), driving, params);
        for (const ResultSet &row : m_file.rows(rows))
            ordem(row);
    }

private:
    // The month's totals every order asks for, read once for the file and kept by order.
    void leTotais()
    {
        // All three hashes key by numbers read with toLongLong, the same form movimento() derives
        // from the row texts, so '042' and '42' meet. The pairs are stored order first, then
        // commitment, matching the lookups.
        const QVariantList params{m_ctx.state.mes, m_ctx.state.entidade};
        ResultSet rows = m_file.select(Msg::grupoOps10(), sql(TotaisOrdemSql), params);
        for (int i = 0; i < rows.size(); ++i)
            m_totalOrdem.insert(rows.value(i, QStringLiteral("ORDPG")).toLongLong(),
                                rows.money(i, QStringLiteral("VLDOCUMENTO")));
        rows = m_file.select(Msg::grupoOps10(), sql(TotaisOrdemEmpenhoSql), params);
        for (int i = 0; i < rows.size(); ++i)
            m_totalOrdemEmpenho.insert({rows.value(i, QStringLiteral("ORDPG")).toLongLong(),
                                        rows.value(i, QStringLiteral("NEMPG")).toLongLong()},
                                       rows.money(i, QStringLiteral("VLDOCUMENTO")));
        rows = m_file.select(Msg::grupoOps10(), sql(DescontosOrcamentariosSql), params);
        for (int i = 0; i < rows.size(); ++i)
            m_desconto.insert({rows.value(i, QStringLiteral("ORDPG")).toLongLong(),
                               rows.value(i, QStringLiteral("NEMPG")).toLongLong()},
                              rows.money(i, QStringLiteral("TOTAL")));
    }

    // The liquidation of a carried-over payable entered by hand for a commitment and order:
    // the table is read once, at the first carried-over order.
    const QStringList *liquidacaoManual(qint64 empenho, qint64 ordem)
    {
        // Rows arrive sorted by commitment, order and NUMLIQ, and only the first row per
        // commitment and order is kept, so the lowest NUMLIQ in the database's order wins. Nothing
        // is inserted after loading, so the returned pointer into m_manuais stays valid; nullptr
        // means there is no hand entry.
        if (!m_manuaisLidos) {
            m_manuaisLidos = true;
            const ResultSet rows = m_file.select(
                Msg::grupoOps10(), sql(LiquidacoesRestosManuaisSql), {m_ctx.state.entidade});
            for (int i = 0; i < rows.size(); ++i) {
                const QPair<qint64, qint64> chave{
                    rows.value(i, QStringLiteral("NUMEMP")).toLongLong(),
                    rows.value(i, QStringLiteral("NUMOP")).toLongLong()};
                if (!m_manuais.contains(chave))
                    m_manuais.insert(chave, {rows.text(i, QStringLiteral("NUMLIQ")),
                                             rows.text(i, QStringLiteral("DATALIQ")),
                                             rows.text(i, QStringLiteral("VALORLIQ"))});
            }
        }
        const auto it = m_manuais.constFind({empenho, ordem});
        return it == m_manuais.constEnd() ? nullptr : &*it;
    }

    // The cheque numbers without a digit, when "teste.crc" asks for them.
    void avisoCheques()
    {
        // Runs only when a file named teste.crc is present in the log file's directory. Each
        // cheque number of the month with no digit in it then logs a warning naming the order and
        // the number.
        const QDir pasta = QFileInfo(m_ctx.log.logFilePath()).absoluteDir();
        if (!QFileInfo::exists(pasta.filePath(QStringLiteral("teste.crc"))))
            return;
        const ResultSet rows = m_file.select(Msg::grupoOps10(), sql(ChequesSql),
                                             {m_ctx.state.mes, m_ctx.state.entidade});
        for (int i = 0; i < rows.size(); ++i) {
            const QString numero = rows.text(i, QStringLiteral("NUMEROPAG"));
            if (Funcoes::OnlyDigit(numero).isEmpty())
                m_ctx.warning({Msg::itemNumeroDocumento(),
                               Msg::numeroDocumentoInvalido(
                                   rows.text(i, QStringLiteral("PAGAMENTO")).trimmed(), numero),
                               Msg::resolverNumeroDocumento()});
        }
    }

    // Extra-budgetary orders (TIPOOP 9, which only the EX branch can produce) report commitment 0
    // and the commitment key PKEMP as nroExtraOrcamentaria. They write no record 11 and post
    // nothing to the balance table. Every other row reports its commitment number and 0.
    void ordem(const ResultSet &row)
    {
        RunContext &ctx = m_ctx;
        const RunState &s = ctx.state;
        const Tipo tipo = tipoDe(row);
        const QString tipoOp = col(row, "TIPOOP").trimmed();
        const bool extra = tipoOp == QLatin1String("9");
        const QString nroEmpenho = col(row, "NROEMPENHO").trimmed();
        const QString nroOp = col(row, "NROOP").trimmed();
        const QString numEmp = extra ? QStringLiteral("0") : nroEmpenho;
        const QString numExt = extra ? col(row, "NREXTRAORCAMENTARIA").trimmed()
                                     : QStringLiteral("0");

        Checks::codigoOrgao(ctx, s.EdtOrgao, CheckMessages::orgaoVazio());
        // A missing treasurer CPF or name only logs an error. The record is still written with the
        // empty value, as with every check in this method.
        if (Funcoes::Empty(col(row, "CPFRESPOP")))
            ctx.error({Msg::itemCpfTesoureiro(), Msg::cpfTesoureiroVazio(),
                       Msg::resolverTesoureiro()});
        if (Funcoes::Empty(col(row, "NOMERESPOP")))
            ctx.error({Msg::itemNomeTesoureiro(), Msg::nomeTesoureiroVazio(),
                       Msg::resolverTesoureiro()});
        checkClassificacao(ctx, col(row, "ELEMENTODESPESA"), col(row, "CODFUNCAO"),
                           col(row, "CODSUBFUNCAO"), true);

        const QString inscricao = col(row, "DTINSCRICAO");
        // EX rows send eight zeros; the other kinds send the digits of DTINSCRICAO.
        const QString dataEmpenho =
            tipo == Tipo::EX ? QStringLiteral("00000000") : ddmmyyyy(inscricao);

        // The check is chosen by digit count: under 14 digits the document is validated as a CPF,
        // 14 or more as a CNPJ. An empty field logs only the empty-field error.
        const QString documento = Funcoes::OnlyDigit(col(row, "CPFCNPJ")).trimmed();
        if (Funcoes::Empty(col(row, "CPFCNPJ")))
            ctx.error({Msg::itemDocumentoCredor(), Msg::documentoCredorVazio(nroOp),
                       Msg::resolverOrdemPagamento()});
        else if (documento.size() < 14 && !Funcoes::ValidaCPF(documento))
            ctx.error({Msg::itemCpfCredor(), Msg::cpfCredorInvalido(nroOp),
                       Msg::resolverOrdemPagamento()});
        else if (documento.size() >= 14 && !Funcoes::ValidaCNPJ(documento))
            ctx.error({Msg::itemCnpjCredor(), Msg::cnpjCredorInvalido(nroOp),
                       Msg::resolverOrdemPagamento()});
        // Reads the year from characters 7-10 of the DD/MM/YYYY text. An empty date would read as
        // year 0, so the emptiness test keeps it out.
        if (inscricao.mid(6, 4).toInt() < 2013 && !inscricao.isEmpty())
            verificaDotacao(nroEmpenho);

        // The same key prefixes records 10 to 14 of this order.
        const FieldValues key = chaveDe(ctx, row, numEmp);
        m_file.write(
            L::ops10(),
            key + FieldValues{
                      {QStringLiteral("tipoOP"), tipoOp},
                      {QStringLiteral("dtInscricao"), dataEmpenho},
                      {QStringLiteral("dtEmissao"), col(row, "DTEMISSAO")},
                      {QStringLiteral("vlOP"), col(row, "VALOROP")},
                      {QStringLiteral("nomeCredor"), col(row, "NOMECREDOR").trimmed().left(50)},
                      {QStringLiteral("tipoCredor"), tipoCredor(row)},
                      {QStringLiteral("cpfCnpjCredor"), col(row, "CPFCNPJ")},
                      {QStringLiteral("especificacaoOP"),
                       Funcoes::TiraEnter(col(row, "ESPECIFICACAOOP")).trimmed().left(200)},
                      {QStringLiteral("cpfRespOP"), col(row, "CPFRESPOP")},
                      {QStringLiteral("nomeRespOP"), col(row, "NOMERESPOP").trimmed().left(50)},
                      {QStringLiteral("nroExtraOrcamentaria"), numExt}});
        // The order's journal lines are keyed for LNC right after its record 10, by order number,
        // with code '10' and the value 60 as given.
        GravaLNC(ctx, {JournalSource::OrdPgSeq, nroOp}, QStringLiteral("10"), 60);

        // tipoTexto only names the record groups in the log captions; the queries are chosen by
        // `tipo`.
        const QString tipoTexto = col(row, "TIPO").trimmed();
        if (!extra)
            liquidacoes(tipo, tipoTexto, key, nroEmpenho, nroOp);
        movimento(tipo, tipoTexto, key, nroEmpenho, nroOp, extra);
        retencoes(tipo, tipoTexto, key, nroEmpenho, nroOp, numExt);
    }

    void liquidacoes(Tipo tipo, const QString &tipoTexto, const FieldValues &key,
                     const QString &nroEmpenho, const QString &nroOp)
    {
        const RunState &s = m_ctx.state;
        ResultSet rows;
        // The RE query binds the fiscal year fifth, after month, entity, commitment and order. The
        // other kinds bind four values and get their kind filter through %1.
        if (tipo == Tipo::RE) {
            rows = m_file.select(Msg::grupo11(tipoTexto), OpsLiquidacoesRestosSql,
                                 {s.mes, s.entidade, nroEmpenho.toLongLong(),
                                  nroOp.toLongLong(), s.ano});
        } else {
            const QString filtro = QString::fromLatin1(
                tipo == Tipo::OR ? " A.VALOR > 0 AND B.EXTRA = 'N' "
                                 : " A.VALOR > 0 AND " FILTRO_EX);
            rows = m_file.select(Msg::grupo11(tipoTexto), sql(OpsLiquidacoesSql).arg(filtro),
                                 {s.mes, s.entidade, nroEmpenho.toLongLong(),
                                  nroOp.toLongLong()});
        }
        for (int i = 0; i < rows.size(); ++i) {
            QString numero = rows.text(i, QStringLiteral("NUMLIQ"));
            QString data = rows.text(i, QStringLiteral("DATALIQUIDA"));
            QString valor = rows.text(i, QStringLiteral("VLLIQUIDACAO"));
            // A hand-entered liquidation for this commitment and order overrides number, date and
            // value on every row the query returned. vlOPVinculadoLiquidacao stays each row's own
            // amount.
            if (tipo == Tipo::RE) {
                if (const QStringList *manual =
                        liquidacaoManual(nroEmpenho.toLongLong(), nroOp.toLongLong())) {
                    numero = manual->at(0);
                    data = manual->at(1);
                    valor = manual->at(2);
                }
            }
            m_file.write(L::ops11(),
                         key + FieldValues{{QStringLiteral("nroLiquidacao"),
                                            numeroLiquidacao(m_ctx, numero, nroOp)},
                                           {QStringLiteral("dtLiquidacao"), data},
                                           {QStringLiteral("vlLiquidacao"), valor},
                                           {QStringLiteral("vlOPVinculadoLiquidacao"),
                                            rows.text(i, QStringLiteral(
                                                             "VLOPVINCULADOLIQUIDACAO"))}});
        }
    }

    // The first attempt uses the kind's filter plus SEM_COMPENSACAO and sums the rows. The
    // three-argument arg() substitutes in one pass, so a '%' inside the bank-account fragment or
    // the filter is not read again as a marker. Binding is month, entity, order, commitment for
    // every kind.
    void movimento(Tipo tipo, const QString &tipoTexto, const FieldValues &key,
                   const QString &nroEmpenho, const QString &nroOp, bool extra)
    {
        RunContext &ctx = m_ctx;
        const RunState &s = ctx.state;
        const qint64 ordem = nroOp.toLongLong();
        const qint64 empenho = nroEmpenho.toLongLong();
        const QString fragmento =
            BankAccountKey::PreparaSQL_ContaCorrente(QStringLiteral("H"), s.ContaTce);
        const QString empenhoEx = QStringLiteral(" AND A.NEMPG = ? ");
        const QString filtro = tipo == Tipo::OR   ? sql(MovimentoOr)
                               : tipo == Tipo::RE ? sql(MovimentoRe)
                                                  : sql(MovimentoEx).arg(empenhoEx);
        const QVariantList params{s.mes, s.entidade, ordem, empenho};

        ResultSet rows = m_file.select(
            Msg::grupo12(tipoTexto),
            sql(OpsMovimentoSql)
                .arg(fragmento, filtro + QStringLiteral(SEM_COMPENSACAO),
                     QStringLiteral("CAST(SUM(A.VALOR) AS NUMERIC(14,2))")),
            params);
        if (rows.isEmpty()) {
            // Paid only by compensation: the same rows without money, extra-budgetary ones by
            // the order alone.
            const bool ex = tipo == Tipo::EX;
            rows = m_file.select(
                Msg::grupo12(tipoTexto),
                sql(OpsMovimentoSql)
                    .arg(fragmento, ex ? sql(MovimentoEx).arg(QString()) : filtro,
                         QStringLiteral("CAST(0 AS NUMERIC(14,2))")),
                ex ? QVariantList{s.mes, s.entidade, ordem} : params);
        }
        // With no rows even then, the order gets no records 12 and 13; its records 11 and 14 are
        // still written.
        if (rows.isEmpty())
            return;

        // The order's total of the month, the document of every row that is neither cash nor
        // a cheque (once per document, however many payment rows it groups).
        const Money totalOrdem = tipo == Tipo::EX ? m_totalOrdemEmpenho.value({ordem, empenho})
                                                  : m_totalOrdem.value(ordem);
        // The order's budget-revenue deductions for this commitment are added once, to the first
        // row only, and only when positive. With rows of 100.00 and 50.00 and a deduction of
        // 10.00, records 12 and 13 and the balance posting get 110.00 and 50.00.
        const Money desconto = m_desconto.value({ordem, empenho});
        bool descontoSomado = false;

        for (int i = 0; i < rows.size(); ++i) {
            // setPosition makes row i current for BankAccountKey::fromRow and for the text() and
            // money() calls below that take no row index.
            rows.setPosition(i);
            const BankAccountKey conta = BankAccountKey::fromRow(ctx, rows);
            const Documento doc = documento(rows.text(QStringLiteral("NRDOCUMENTO")));
            Money valorDocumento = totalOrdem;
            // Accounts of tipoConta 3 report the month's cash total, and cheques ('C') the month's
            // total for their number. Any other document keeps the order's total.
            if (conta.tipoConta.trimmed() == QLatin1String("3"))
                valorDocumento = m_vlCaixa;
            else if (doc.tipo == QLatin1String("C"))
                valorDocumento = totalCheque(doc.texto);
            Money associado = rows.money(QStringLiteral("VLASSOCIADO"));
            if (!descontoSomado && desconto > Money()) {
                associado += desconto;
                descontoSomado = true;
            }
            const QString valor = associado.toDatabaseText();
            const FieldValues movimento = key + contaDe(s.EdtUnidade, conta, doc.numero);
            m_file.write(
                L::ops12(),
                movimento + FieldValues{
                                {QStringLiteral("tipoDocumento"),
                                 rows.text(QStringLiteral("TIPODOCUMENTO"))},
                                {QStringLiteral("vlDocumento"), valorDocumento.toDatabaseText()},
                                {QStringLiteral("dtEmissao"),
                                 rows.text(QStringLiteral("DATAEMISSAO"))},
                                {QStringLiteral("vlAssociado"), valor}});
            const QString fonte = rows.text(QStringLiteral("FONTERECURSO"));
            // The fund source is checked for every row, extra-budgetary ones included, while only
            // non-extra rows are posted as outflow.
            BalanceTable::VerificaFonteRecurso(ctx, fonte,
                                               rows.text(QStringLiteral("CONTACORRENTE")));
            if (!extra)
                ctx.balance().post(QStringLiteral("OPS"), conta, fonte, BalanceTable::Saida,
                                   associado);
            // Record 13 repeats record 12's prefix with the fund source and the same associated
            // amount.
            m_file.write(L::ops13(),
                         movimento + FieldValues{{QStringLiteral("fonteRecurso"), fonte},
                                                 {QStringLiteral("vlAssociado"), valor}});
        }
    }

    // The month's total of a cheque number; every number's is read at the first cheque.
    Money totalCheque(const QString &cheque)
    {
        // Loaded at the first cheque of any order and reused for the whole file. Both sides go
        // through chaveCheque, so '123 ' on a row finds '123' in the totals. An unknown number
        // yields a default Money.
        if (!m_chequesLidos) {
            m_chequesLidos = true;
            const ResultSet rows = m_file.select(Msg::grupoOps10(), sql(TotaisChequeSql),
                                                 {m_ctx.state.mes, m_ctx.state.entidade});
            for (int i = 0; i < rows.size(); ++i)
                m_cheques.insert(chaveCheque(rows.text(i, QStringLiteral("CHEQN"))),
                                 rows.money(i, QStringLiteral("VLDOCUMENTO")));
        }
        return m_cheques.value(chaveCheque(cheque));
    }

    void retencoes(Tipo tipo, const QString &tipoTexto, const FieldValues &key,
                   const QString &nroEmpenho, const QString &nroOp, const QString &numExt)
    {
        const RunState &s = m_ctx.state;
        // OR and RE also bind the commitment number; EX binds only the order, with its allotment
        // filter. So params holds three or four values to match the placeholders, and only
        // positive compensated (COMP 'S') amounts count.
        QString filtro = QStringLiteral(" AND CAST(A.VALOR AS NUMERIC(14,2)) > 0 AND B.ORDPG = ? "
                                        "AND A.COMP = 'S' ");
        QVariantList params{s.mes, s.entidade, nroOp.toLongLong()};
        if (tipo == Tipo::EX) {
            filtro += QStringLiteral(" AND (D.BALCO NOT LIKE '3211%' AND D.EXTRA = 'S') ");
        } else {
            filtro += tipo == Tipo::OR ? QStringLiteral(" AND C.NEMPG = ? AND D.EXTRA = 'N' ")
                                       : QStringLiteral(" AND C.NEMPG = ? AND D.BALCO LIKE "
                                                        "'3211%' ");
            params << nroEmpenho.toLongLong();
        }
        const ResultSet rows = m_file.select(
            Msg::grupo14(tipoTexto),
            sql(RetencoesSql).arg(sql(RetencaoOps), QStringLiteral("A.VALOR"), filtro), params);
        for (int i = 0; i < rows.size(); ++i) {
            // An empty EXTRA is treated like 'S' and the row is written.
            const QString extra = rows.text(i, QStringLiteral("EXTRA")).trimmed();
            if (!extra.isEmpty() && extra != QLatin1String("S"))
                continue; // budget revenue: added to the movement instead
            const QString kind = rows.text(i, QStringLiteral("TIPORETENCAO"));
            // Only the catch-all kind 99 carries a description, the fixed text 'DESCONTO EXTRA';
            // the other kinds go blank.
            m_file.write(L::ops14(),
                         key + FieldValues{{QStringLiteral("tipoRetencao"), kind},
                                           {QStringLiteral("nroExtraOrcamentaria"), numExt},
                                           {QStringLiteral("descricaoRetencao"),
                                            kind == QLatin1String("99")
                                                ? QStringLiteral("DESCONTO EXTRA")
                                                : QString()},
                                           {QStringLiteral("vlRetencao"),
                                            rows.text(i, QStringLiteral("VLRETENCAO"))}});
        }
    }

    // A commitment of before 2013 whose second classification is missing.
    void verificaDotacao(const QString &nroEmpenho)
    {
        // The answer is cached per commitment text, so the query runs once per number. The
        // warning, though, is logged on every call that finds the classification missing, once per
        // order of that commitment. A commitment the query does not return counts as missing, as
        // does an empty CATEC_ANT2.
        auto it = m_dotacaoFaltando.constFind(nroEmpenho);
        if (it == m_dotacaoFaltando.constEnd()) {
            const ResultSet rows = m_file.select(Msg::grupoOps10(), sql(DotacaoAntigaSql),
                                                 {m_ctx.state.entidade, nroEmpenho.toLongLong()});
            it = m_dotacaoFaltando.insert(
                nroEmpenho,
                rows.isEmpty() || Funcoes::Empty(rows.text(0, QStringLiteral("CATEC_ANT2"))));
        }
        if (*it)
            m_ctx.warning({Msg::itemDotacao2012(), Msg::dotacao2012(nroEmpenho),
                           Msg::resolverDotacao2012()});
    }

    RunContext &m_ctx;
    SicomFile &m_file;
    // The month's cash total, read once and used for every cash-account row.
    Money m_vlCaixa;
    QHash<QString, Money> m_cheques; // by number
    bool m_chequesLidos = false;
    // Order totals of the month by order number, the default vlDocumento of non-EX record 12 rows.
    QHash<qint64, Money> m_totalOrdem;
    QHash<QPair<qint64, qint64>, Money> m_totalOrdemEmpenho; // by order and commitment
    QHash<QPair<qint64, qint64>, Money> m_desconto;          // by order and commitment
    QHash<QPair<qint64, qint64>, QStringList> m_manuais;     // by commitment and order
    bool m_manuaisLidos = false;
    QHash<QString, bool> m_dotacaoFaltando; // by commitment number, asked once each
};

// ---- AOP -------------------------------------------------------------------------------------

class Aop
{
public:
    Aop(RunContext &ctx, SicomFile &file) : m_ctx(ctx), m_file(file) {}

    // Reads the cash total first, then binds one month and entity pair for each of the four UNION
    // branches of AopSql.
    void run()
    {
        const RunState &s = m_ctx.state;
        m_vlCaixa = scalarMoney(m_file, Msg::grupoAop10(), sql(CaixaSql), {s.mes, s.entidade});
        const QVariantList params{s.mes, s.entidade, s.mes, s.entidade,
                                  s.mes, s.entidade, s.mes, s.entidade};
        ResultSet rows = m_file.select(Msg::grupoAop10(), AopSql, params);
        for (const ResultSet &row : m_file.rows(rows))
            estorno(row);
    }

private:
    // `ex` follows the branch text and `extra` the order type; TIPO_OP gives '9' only in the EX
    // branch. An extra-budgetary reversal reports its commitment number as nroExtraOrcamentaria,
    // unless SICOM_MS_EXTRA maps it to a NUMEROPARA. That lookup is queried for each such row.
    void estorno(const ResultSet &row)
    {
        RunContext &ctx = m_ctx;
        const RunState &s = ctx.state;
        const QString tipoTexto = col(row, "TIPO").trimmed();
        const bool ex = tipoTexto == QLatin1String("EX");
        const QString tipoOp = col(row, "TIPOOP").trimmed();
        const bool extra = tipoOp == QLatin1String("9");
        const QString nroEmpenho = col(row, "NROEMPENHO").trimmed();
        const QString nroOp = col(row, "NROOP").trimmed();
        QString numExt = QStringLiteral("0");
        if (extra) {
            numExt = nroEmpenho;
            const ResultSet para = m_file.select(Msg::grupoAop10(), sql(RenumeracaoExtraSql),
                                                 {s.entidade, nroEmpenho.toLongLong()});
            if (!para.isEmpty())
                numExt = para.text(0, QStringLiteral("NUMEROPARA")).trimmed();
        }

        Checks::codigoOrgao(ctx, s.EdtOrgao, CheckMessages::orgaoVazio());
        // For EX rows the placeholder function and sub-function are blanked, because with `ops`
        // false only an empty value skips its check. The element is checked unless it is empty.
        checkClassificacao(ctx, col(row, "ELEMENTODESPESA"),
                           ex ? QString() : col(row, "CODFUNCAO"),
                           ex ? QString() : col(row, "CODSUBFUNCAO"), false);

        const QString dataAnulacao = col(row, "DATAANULACAO");
        const FieldValues key =
            chaveDe(ctx, row, extra ? QStringLiteral("0") : nroEmpenho) +
            FieldValues{{QStringLiteral("dtAnulacao"), dataAnulacao},
                        {QStringLiteral("nrAnulacaoOP"), QStringLiteral("001")}};
        // vlOP is the absolute VLROPORIGINAL: the order's positive VALOR + DESCO for this
        // commitment in OR, and the returned payment row's R.VALOR in the other branches.
        m_file.write(
            L::aop10(),
            key + FieldValues{
                      {QStringLiteral("tipoOP"), tipoOp},
                      {QStringLiteral("dtInscricao"),
                       ex ? QStringLiteral("00000000") : ddmmyyyy(col(row, "DTINSCRICAO"))},
                      {QStringLiteral("dtEmissao"), col(row, "DTEMISSAO")},
                      {QStringLiteral("vlOP"),
                       row.money(QStringLiteral("VLROPORIGINAL")).abs().toDatabaseText()},
                      {QStringLiteral("vlAnulacao"), col(row, "VLOPANULACAO")},
                      {QStringLiteral("nomeCredor"), col(row, "NOMECREDOR").trimmed().left(50)},
                      {QStringLiteral("tipoCredor"), tipoCredor(row)},
                      {QStringLiteral("cpfCnpjCredor"), col(row, "CPFCNPJ")},
                      {QStringLiteral("especificacaoOP"),
                       Funcoes::TiraEnter(col(row, "ESPECIFICACAOOP")).trimmed().left(200)},
                      {QStringLiteral("nroExtraOrcamentaria"), numExt}});

        // Record 11: the liquidations of the reversed payment.
        const bool orcamentaria = tipoTexto == QLatin1String("OR");
        // OR reversals find their liquidations through the reversal rows (month, entity,
        // commitment key, order). The other branches use the returned payment's commitment and
        // instalment. These are null when the returned commitment has no payment, and a null
        // binding matches no row, so no record 11 is then written.
        const ResultSet liquidacoes =
            orcamentaria
                ? m_file.select(Msg::grupo11(tipoTexto), AopLiquidacoesSql,
                                {s.mes, s.entidade, row.integer(QStringLiteral("PKEMP")),
                                 row.value(QStringLiteral("ORDEM_ESTORNO"))})
                : m_file.select(Msg::grupo11(tipoTexto), AopLiquidacaoRetornoSql,
                                {row.value(QStringLiteral("RETORNO_PKEMP")),
                                 row.value(QStringLiteral("RETORNO_NUMSUB"))});
        // Liquidation values are written as absolute values.
        for (int i = 0; i < liquidacoes.size(); ++i)
            m_file.write(L::aop11(),
                         key + FieldValues{{QStringLiteral("nroLiquidacao"),
                                            numeroLiquidacao(
                                                ctx, liquidacoes.text(i, QStringLiteral("NUMLIQ")),
                                                nroOp)},
                                           {QStringLiteral("dtLiquidacao"),
                                            liquidacoes.text(i, QStringLiteral("DATALIQUIDA"))},
                                           {QStringLiteral("vlLiquidacao"),
                                            liquidacoes.money(i, QStringLiteral("VLLIQUIDACAO"))
                                                .abs()
                                                .toDatabaseText()}});

        // Records 12 and 13: the money that came back, per account, source and document.
        ResultSet mov = m_file.select(
            Msg::grupo12(tipoTexto),
            sql(AopMovimentoSql)
                .arg(BankAccountKey::PreparaSQL_ContaCorrente(QStringLiteral("H"), s.ContaTce)),
            {s.mes, s.entidade, row.integer(QStringLiteral("PKEMP")),
             row.value(QStringLiteral("ORDEM_ESTORNO")), row.date(QStringLiteral("DATAANULACAO"))});
        // Set from each movement row, so after the loop it holds the last row's instalment; with
        // no rows it stays null and record 14 is skipped. The movement query matches the reversal
        // rows by commitment key and by reversal day. It matches ORDEM_ESTORNO with IS NOT
        // DISTINCT FROM, so rows with no order still match a null.
        QVariant ultimaParcela;
        for (int i = 0; i < mov.size(); ++i) {
            mov.setPosition(i);
            const BankAccountKey conta = BankAccountKey::fromRow(ctx, mov);
            const Documento doc = documento(mov.text(QStringLiteral("NRDOCUMENTO")));
            const Money associado = mov.money(QStringLiteral("VLASSOCIADO"));
            // OR rows use their own amount as the document value. DA uses the returned order's
            // O.VALOR, and RE and EX the returned commitment's positive total T.TOTAL. Cash
            // accounts take the month's cash total instead.
            Money valorDocumento =
                orcamentaria ? associado : row.money(QStringLiteral("VLDOCUMENTO"));
            if (conta.tipoConta.trimmed() == QLatin1String("3"))
                valorDocumento = m_vlCaixa;
            // The financial unit is the row's (a carried-over payable's own unit).
            const FieldValues movimento = key + contaDe(unidadeDe(ctx, row), conta, doc.numero);
            m_file.write(
                L::aop12(),
                movimento + FieldValues{
                                {QStringLiteral("tipoDocumento"),
                                 mov.text(QStringLiteral("TIPODOCUMENTO"))},
                                {QStringLiteral("vlDocumento"), valorDocumento.toDatabaseText()},
                                {QStringLiteral("dtEmissao"),
                                 mov.text(QStringLiteral("DATAEMISSAO"))},
                                {QStringLiteral("vlAssociado"), associado.toDatabaseText()}});
            const QString fonte = mov.text(QStringLiteral("FONTERECURSO"));
            BalanceTable::VerificaFonteRecurso(ctx, fonte,
                                               mov.text(QStringLiteral("CONTACORRENTE")));
            m_file.write(L::aop13(),
                         movimento + FieldValues{{QStringLiteral("fonteRecurso"), fonte},
                                                 {QStringLiteral("vlAssociado"),
                                                  associado.toDatabaseText()}});
            // Only non-extra reversals are posted, as inflow, the counterpart of the OPS outflow.
            if (!extra)
                ctx.balance().post(QStringLiteral("AOP"), conta, fonte, BalanceTable::Entrada,
                                   associado);
            ultimaParcela = mov.value(QStringLiteral("NUMSUB"));
        }

        // Record 14: the withholdings given back with the reversed instalment.
        if (ultimaParcela.isNull())
            return;
        // Binds month, entity, commitment number and that instalment. The kind filter follows the
        // branch text, with OR and DA both taking EXTRA = 'N'. Amounts are summed as A.VALOR * -1.
        QString filtro = QStringLiteral(" AND C.NEMPG = ? AND A.COMP = 'S' AND A.NUMSUB = ? ");
        filtro += tipoTexto == QLatin1String("RE")
                      ? QStringLiteral(" AND D.BALCO LIKE '3211%' ")
                  : ex ? QStringLiteral(" AND (D.BALCO NOT LIKE '3211%' AND D.EXTRA = 'S') ")
                       : QStringLiteral(" AND D.EXTRA = 'N' ");
        const ResultSet retencoes = m_file.select(
            Msg::grupo14(tipoTexto),
            sql(RetencoesSql).arg(sql(RetencaoAop), QStringLiteral("A.VALOR * -1"), filtro),
            {s.mes, s.entidade, nroEmpenho.toLongLong(), ultimaParcela});
        // Unlike OPS, every withholding row is written whatever its revenue's EXTRA, and aop14 has
        // no description field.
        for (int i = 0; i < retencoes.size(); ++i)
            m_file.write(L::aop14(),
                         key + FieldValues{{QStringLiteral("tipoRetencao"),
                                            retencoes.text(i, QStringLiteral("TIPORETENCAO"))},
                                           {QStringLiteral("vlRetencao"),
                                            retencoes.text(i, QStringLiteral("VLRETENCAO"))},
                                           {QStringLiteral("nroExtraOrcamentaria"), numExt}});
    }

    RunContext &m_ctx;
    SicomFile &m_file;
    Money m_vlCaixa;
};

} // namespace

namespace PaymentOrderLayouts {

// Each layout is built once on its first call and then shared. The OPS record fields after the
// code add up to 420 characters: the key's 58 plus 362 here. The blanks of ops11 to ops14 pad to
// the same total, so resizing a field needs its blanks adjusted.
const RecordLayout &ops10()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        chave({field("tipoOP", "N", 1), field("dtInscricao", "S", 8),
               field("dtEmissao", "DSBarra", 8), field("vlOP", "V", 13),
               field("nomeCredor", "S", 50), field("tipoCredor", "N", 1),
               field("cpfCnpjCredor", "CPFSemPontos", 14), field("especificacaoOP", "S", 200),
               field("cpfRespOP", "CPFSemPontos", 11), field("nomeRespOP", "S", 50),
               field("nroExtraOrcamentaria", "N", 6)}));
    return layout;
}

// 58 + 6 + 8 + 13 + 13 + 322 = 420.
const RecordLayout &ops11()
{
    static const RecordLayout layout(
        QStringLiteral("11"),
        chave({field("nroLiquidacao", "N", 6), field("dtLiquidacao", "DSBarra", 8),
               field("vlLiquidacao", "V", 13), field("vlOPVinculadoLiquidacao", "V", 13),
               blanks(322)}));
    return layout;
}

// 58 + 39 + 2 + 13 + 8 + 13 + 287 = 420.
const RecordLayout &ops12()
{
    static const RecordLayout layout(
        QStringLiteral("12"),
        chave(conta() + QList<LayoutField>{field("tipoDocumento", "N", 2),
                                           field("vlDocumento", "V", 13),
                                           field("dtEmissao", "DSBarra", 8),
                                           field("vlAssociado", "V", 13), blanks(287)}));
    return layout;
}

// 58 + 39 + 6 + 13 + 304 = 420.
const RecordLayout &ops13()
{
    static const RecordLayout layout(
        QStringLiteral("13"),
        chave(conta() + QList<LayoutField>{field("fonteRecurso", "N", 6),
                                           field("vlAssociado", "V", 13), blanks(304)}));
    return layout;
}

// 58 + 2 + 6 + 50 + 13 + 291 = 420. Field order differs from aop14, which puts the value before
// the extra-budgetary number; the writers pass values by field name.
const RecordLayout &ops14()
{
    static const RecordLayout layout(
        QStringLiteral("14"),
        chave({field("tipoRetencao", "N", 2), field("nroExtraOrcamentaria", "N", 6),
               field("descricaoRetencao", "S", 50), field("vlRetencao", "V", 13), blanks(291)}));
    return layout;
}

// The AOP record fields after the code add up to 383 characters: the 69-character prefix plus 314
// here.
const RecordLayout &aop10()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        chaveAop({field("tipoOP", "N", 1), field("dtInscricao", "S", 8),
                  field("dtEmissao", "DSBarra", 8), field("vlOP", "V", 13),
                  field("vlAnulacao", "V", 13), field("nomeCredor", "S", 50),
                  field("tipoCredor", "N", 1), field("cpfCnpjCredor", "CPFSemPontos", 14),
                  field("especificacaoOP", "S", 200), field("nroExtraOrcamentaria", "N", 6)}));
    return layout;
}

// 69 + 6 + 8 + 13 + 287 = 383; the reversal has no vlOPVinculadoLiquidacao.
const RecordLayout &aop11()
{
    static const RecordLayout layout(
        QStringLiteral("11"),
        chaveAop({field("nroLiquidacao", "N", 6), field("dtLiquidacao", "DSBarra", 8),
                  field("vlLiquidacao", "V", 13), blanks(287)}));
    return layout;
}

// 69 + 39 + 2 + 13 + 8 + 13 + 239 = 383.
const RecordLayout &aop12()
{
    static const RecordLayout layout(
        QStringLiteral("12"),
        chaveAop(conta() + QList<LayoutField>{field("tipoDocumento", "N", 2),
                                              field("vlDocumento", "V", 13),
                                              field("dtEmissao", "DSBarra", 8),
                                              field("vlAssociado", "V", 13), blanks(239)}));
    return layout;
}

// 69 + 39 + 6 + 13 + 256 = 383.
const RecordLayout &aop13()
{
    static const RecordLayout layout(
        QStringLiteral("13"),
        chaveAop(conta() + QList<LayoutField>{field("fonteRecurso", "N", 6),
                                              field("vlAssociado", "V", 13), blanks(256)}));
    return layout;
}

// 69 + 2 + 13 + 6 + 293 = 383.
const RecordLayout &aop14()
{
    static const RecordLayout layout(
        QStringLiteral("14"),
        chaveAop({field("tipoRetencao", "N", 2), field("vlRetencao", "V", 13),
                  field("nroExtraOrcamentaria", "N", 6), blanks(293)}));
    return layout;
}

} // namespace PaymentOrderLayouts

// When the context opens no file, nothing is queried or written.
void ANEXO_II_OPS(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("OPS"));
    if (!file)
        return;
    Ops(ctx, file).run();
}

// Same for AOP. The two files are independent, and each reads the month's cash total itself.
void ANEXO_II_AOP(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("AOP"));
    if (!file)
        return;
    Aop(ctx, file).run();
}
