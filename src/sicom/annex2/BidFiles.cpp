/*
 * Writes the six monthly bid files (ABL, RPL, HBL, JGL, HML, PRL) of the month's homologated bids.
 * Each ANEXO_II_* routine opens its file through the context and stops when the file does not open
 * or the bid setting is off; otherwise it runs a query built from the shared SQL pieces below and
 * writes records through the BidLayouts at the end, overriding some numeric fields with trimmed
 * digits. The placeholders of every query are filled in the order they appear: organ and unit from
 * the key in the select list, then month and entity from the selection. Item numbering follows the
 * PARAMCOPRAS grouping setting read by BidFiles::FazAgrupamentoItens. JGL and HML also write a
 * record 30 built from other rows, and ABL writes its survey records after each bid.
 */
#include "sicom/annex2/BidFiles.h"

#include "common/Funcoes.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/BidMessages.h"

#include <QHash>

namespace Msg = BidMessages;
namespace L = BidLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// ---- Query pieces shared by the six files ------------------------------------------------------

// The bid key every record starts with: the organ and unit codes of the run (bound), the bid's
// year and its process number, both from PROCLIC "999999/99".
const char *const ChaveSql =
    "CAST(? AS VARCHAR(2)) AS codOrgao, CAST(? AS VARCHAR(2)) AS codUnidade, "
    "CAST( SUBSTRING( CadLicitacao.ProcLic FROM 8 FOR 2) AS INT) + 2000 AS exercicioLicitacao, "
    "SUBSTRING( CadLicitacao.ProcLic FROM 1 FOR 6) AS nroProcessoLicitatorio";

// The winning proposals of the bids and their items.
const char *const SelecaoJoinsSql =
    "CadPro_Final INNER JOIN CadPro_Proposta ON CadPro_Proposta.NumLic = CadPro_Final.NumLic "
    "AND CadPro_Proposta.Sessao = CadPro_Final.Ult_Sessao AND CadPro_Proposta.CodIf = "
    "CadPro_Final.CodIf AND CadPro_Proposta.ItEmp = CadPro_Final.ItEmp INNER JOIN CadProLic ON "
    "CadProLic.NumLic = CadPro_Proposta.NumLic AND CadProLic.Item = CadPro_Proposta.Item INNER "
    "JOIN CadLicitacao ON CadLicitacao.NumLic = CadPro_Final.NumLic INNER JOIN CadLic ON "
    "CadLic.NumLic = CadLicitacao.NumLic";

// A bid closed and homologated in the reference month and year, of the run's entity (month and
// entity bound, in this order).
const char *const HomologadaSql =
    "CadLic.Comp = '3' AND CadLic.DtHom is not null AND EXTRACT(MONTH FROM CadLic.DtHom )= ? "
    "AND EXTRACT(YEAR FROM CadLic.DtHom )= (SELECT CADCLI.MEXER FROM CADCLI) AND CadLic.Empresa "
    "= ?";

// ... with a winning proposal.
QString selecao()
{
    // The winning-proposal filter adds no placeholder, so the bound values stay month then entity,
    // as in HomologadaSql.
    return QStringLiteral("CadPro_Final.subem = '1' AND ") + QString::fromUtf8(HomologadaSql);
}

// The bids of the month, for the files that start from other tables (month and entity bound).
QString selecaoIn()
{
    // The month's selection is wrapped in a subquery on bid numbers, so files that join other
    // tables (commission, bidders, opinions) list a bid once per row of their own tables, not once
    // per winning item. Its two placeholders still follow the key's two in the statement.
    return QStringLiteral("CadLic.NumLic IN ( SELECT CadPro_Final.numlic FROM ") +
           QString::fromUtf8(SelecaoJoinsSql) + QStringLiteral(" WHERE ") + selecao() +
           QStringLiteral(" )");
}

// Characters 5 to 8 of LoteLic give the lot number; a null LoteLic puts every item in lot '1'.
const char *const LoteSql =
    "COALESCE( SUBSTRING(CadPro_Proposta.LoteLic FROM 5 FOR 4),'1') AS nroLote";

// The supplier's CodTip picks both the document kind and the number. '02' gives kind 1 and '01'
// gives kind 2, both with the insmf number; any other CodTip gives kind 3 and the supplier's own
// code.
const char *const DocumentoSql =
    "CASE WHEN DesFor.CodTip = '02' THEN 1 WHEN DesFor.CodTip = '01' THEN 2 ELSE '3' END AS "
    "tipoDocumento, CASE WHEN DesFor.CodTip = '02' THEN DesFor.insmf WHEN DesFor.CodTip = '01' "
    "THEN DesFor.insmf ELSE DesFor.codif END AS nroDocumento";

// Inner joins bring in the item's product description and its unit code, matched on the product's
// first unit. An item with no product or no unit row drops out of every query that uses them.
const char *const ProdutoJoinsSql =
    " INNER JOIN CadEst ON CadEst.CadPro = CadProLic.CadPro INNER JOIN CadUniMedida ON "
    "CadUniMedida.Sigla = CadEst.Unid1";

// The entity's own address, telephone and e-mail, for the persons of a bid.
const char *const EnderecoEntidadeJoinSql =
    " INNER JOIN TabEmpresa ON TabEmpresa.Empresa = CadLic.Empresa";

// Shortens the conversion of the UTF-8 SQL constants, which include accented literals such as the
// auction type names.
QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// The item number of a record and the column that compares with it.
struct Numeracao
{
    // The select expression that yields the column named nroItem.
    QString nroItem; // "CadProLic.Item_AG AS nroItem" or "CadPro_Final.ItemP AS nroItem"
    // The column that hmlDataSql selects as itemHomologado, so that HML can match its record 30
    // rows to the nroItem of record 10.
    QString coluna;  // "CadProLic.Item_AG" or "CadProLic.ItemP"
};

// Runs the PARAMCOPRAS query on each call, so each file that numbers items reads the setting once
// when it starts.
Numeracao numeracao(RunContext &ctx)
{
    // With grouping on, items are numbered by their grouped number; otherwise by the proposal's
    // item number.
    if (BidFiles::FazAgrupamentoItens(ctx))
        return {QStringLiteral("CadProLic.Item_AG AS nroItem"),
                QStringLiteral("CadProLic.Item_AG")};
    return {QStringLiteral("CadPro_Final.ItemP AS nroItem"), QStringLiteral("CadProLic.ItemP")};
}

// Parameters of the key followed by those of the month's selection.
QVariantList parametros(const RunState &s)
{
    // Matches the four placeholders of the queries that take only the key and the month's
    // selection. ABL's survey query takes its own list, with the bid number in between.
    return {s.EdtOrgao, s.EdtUnidade, s.mes, s.entidade};
}

// The digits of a document, act number, telephone or postcode as a numeric field of `width`
// holds them: of a longer digit string its last `width` digits, so that the line keeps its
// length.
QString digitos(const QString &value, int width)
{
    // Example with width 11: "123.456.789-012" gives the digits "123456789012" (12 digits), and
    // the result keeps the last 11, "23456789012". A shorter or empty digit string is returned as
    // it is.
    const QString d = Funcoes::OnlyDigit(value);
    return d.size() > width ? d.right(width) : d;
}

QString col(const ResultSet &row, const char *name)
{
    // Reads the named column of the row the result set is on as text, so it also works on a result
    // set moved by setPosition.
    return row.text(QString::fromLatin1(name));
}

// ---- ABL ---------------------------------------------------------------------------------------

QString ablSql()
{
    // DISTINCT is needed because the winning-proposal and product joins give one row per winning
    // item. The select-list CASE maps the bid's type text to the modality code, and any unmatched
    // text gives '0'. Invitees are counted only for invitation bids. The publication date is the
    // earliest publication, with ties broken by publication code, or null when there is none.
    // numlic is selected only to bind the survey query of each bid.
    return QStringLiteral("SELECT DISTINCT ") + fromUtf8(ChaveSql) +
           QStringLiteral(
               ", CASE WHEN CadLic.LICIT like 'MAT / SERV - CONVITE' THEN '1' WHEN CadLic.LICIT "
               "like 'OBRA CONVITE' THEN '1' WHEN CadLic.LICIT like 'MAT / SERV - TOMADA' THEN "
               "'2' WHEN CadLic.LICIT like 'OBRA TOMADA' THEN '2' WHEN CadLic.LICIT like 'MAT / "
               "SERV - CONCORRENCIA' THEN '3' WHEN CadLic.LICIT like 'OBRA CONCORRENCIA' THEN "
               "'3' WHEN CadLic.LICIT LIKE 'LEIL%' THEN '7' WHEN CadLic.LICIT LIKE 'DISPENSA%' "
               "THEN '0' WHEN CadLic.LICIT LIKE 'INEX%' THEN '0' WHEN CadLic.LICIT like 'PREGÃO "
               "PRESENCIAL' THEN '5' WHEN CadLic.LICIT like 'PREGÃO ELETRÔNICO' THEN '6' ELSE "
               "'0' END AS codModalidadeLicitacao, CadLic.NumPro AS nroModalidade, CASE WHEN "
               "CadLic.RegistroPreco = 'N' THEN '2' ELSE '1' END AS naturezaProcedimento, "
               "CadLic.dataE AS dtAbertura, CadLic.dataE AS dtEditalConvite, ( SELECT FIRST 1 "
               "DtPub FROM PublicLic WHERE PublicLic.NumLic = CadLic.NumLic ORDER BY "
               "PublicLic.DtPub, PublicLic.CodPubl ) AS dtPublicacaoEditalDO, CadLic.dtReal AS "
               "dtRecebimentoDoc, '' AS tipoLicitacao, COALESCE(CadLic.EspecieTCE,'2') AS "
               "naturezaObjeto, CadLic.Discr AS Objeto, '' AS regimeExecucaoObras, CASE WHEN ( "
               "CadLic.Licit like 'MAT / SERV - CONVITE%' ) or ( CadLic.Licit like 'OBRA "
               "CONVITE%' ) THEN ( SELECT COUNT( DISTINCT Convidado.CodIf ) FROM "
               "CadPro_Proposta Convidado WHERE Convidado.NumLic = CadLic.NumLic ) ELSE 0 END AS "
               "nroConvidado, '' AS clausulaProrrogacao, CASE WHEN CadLic.PrazoExtp like 'M' "
               "THEN '2' ELSE '1' END AS unidadeMedidaPrazoExecucao, CadLic.PrazoEx AS "
               "prazoExecucao, CadLic.Discr9 AS formaPagamento, '' AS criterioAceitabilidade, "
               "'2' AS descontoTabela, CadLic.numlic AS numlic FROM ") +
           fromUtf8(SelecaoJoinsSql) + fromUtf8(ProdutoJoinsSql) + QStringLiteral(" WHERE ") +
           selecao();
}

// The price survey of one bid: the winning quotation of each item (bid, month and entity
// bound after the key).
QString ablPesquisaSql(const Numeracao &n)
{
    // The bound values are organ and unit for the key, then the bid number, then month and entity
    // for the selection. Only quotations won by the quoting supplier are kept. The quoted
    // quantities are summed over the rows that share the first ten columns, so each lot and item
    // gives one row per date, description, value and unit.
    return QStringLiteral("SELECT ") + fromUtf8(ChaveSql) + QStringLiteral(", ") +
           fromUtf8(LoteSql) + QStringLiteral(", ") + n.nroItem +
           QStringLiteral(", CadOrc.DtOrc AS dtCotacao, CadEst.Disc1 AS dscItem, "
                          "CadProLic.VaMed1 AS vlItem, CadUniMedida.tcemt_cod AS unidade, "
                          "SUM(iCadOrc.Qtd) AS quantidade FROM ") +
           fromUtf8(SelecaoJoinsSql) + fromUtf8(ProdutoJoinsSql) +
           QStringLiteral(
               " INNER JOIN CadOrc ON CadOrc.NumLic = CadLicitacao.NumLic INNER JOIN iCadOrc ON "
               "iCadOrc.NumOrc = CadOrc.NumOrc AND iCadOrc.Item = CadProLic.ItemOrc INNER JOIN "
               "vCadOrc ON vCadOrc.NumOrc = iCadOrc.NumOrc AND vCadOrc.Item = iCadOrc.Item WHERE "
               "CadPro_Final.numlic = ? AND ") +
           selecao() +
           QStringLiteral(" AND vCadOrc.Ganhou = vCadOrc.CodIf GROUP BY 1,2,3,4,5,6,7,8,9,10 "
                          "ORDER BY 1,2,3,4,5,6,7,8,9,10");
}

// ---- RPL ---------------------------------------------------------------------------------------

QString rplSql()
{
    // Gives one row per commission member of each commission tied to a bid of the month. The
    // address, telephone and e-mail are the entity's, so every member of a run gets the same ones.
    // An unknown post gives attribution '2', and rows are ordered by the bid's year and process
    // number, then bid, commission and CPF.
    return QStringLiteral("SELECT ") + fromUtf8(ChaveSql) +
           QStringLiteral(
               ", CASE WHEN Comissao.Tipo = 'E' THEN '1' ELSE '2' END AS tipoComissao, CASE WHEN "
               "Membros.Cargo = 'Leiloeiro' THEN '1' WHEN Membros.Cargo = 'Membro' THEN '2' WHEN "
               "Membros.Cargo = 'Presidente' THEN '3' WHEN Membros.Cargo = 'Secretario' THEN '4' "
               "WHEN Membros.Cargo = 'Servidor Designado' THEN '5' WHEN Membros.Cargo = "
               "'Pregoeiro' THEN '6' ELSE '2' END AS codAtribuicao, Membros.cpf AS "
               "cpfMembroComissao, '1' AS tipoAtoNomeacao, Comissao.Portaria AS nroAtoNomeacao, "
               "Comissao.Data AS dataAtoNomeacao, '' AS inicioVigencia, '' AS finalVigencia, "
               "Membros.nome AS nomMembroComLic, '' AS cargo, '' AS naturezaCargo, "
               "TabEmpresa.Endereco AS lograResMembro, TabEmpresa.Bairro AS setorLograMembro, "
               "TabEmpresa.Nome AS cidadeLograMembro, TabEmpresa.UF_CRC_CONT AS "
               "ufCidadeLograMembro, TabEmpresa.CEP AS cepLograMembro, TabEmpresa.FONE AS "
               "foneMembro, TabEmpresa.CONTATO AS email, '' AS escolaridade FROM CadLicitacao "
               "INNER JOIN CadLic ON CadLic.NumLic = CadLicitacao.NumLic INNER JOIN LicitComiss "
               "ON LicitComiss.NumLic = CadLic.NumLic INNER JOIN Comissao ON Comissao.CodComiss "
               "= LicitComiss.CodComiss INNER JOIN Membros ON Membros.CodComiss = "
               "Comissao.CodComiss") +
           fromUtf8(EnderecoEntidadeJoinSql) + QStringLiteral(" WHERE ") + selecaoIn() +
           QStringLiteral(" ORDER BY 3, 4, CadLic.NumLic, Comissao.CodComiss, Membros.Cpf");
}

// ---- HBL ---------------------------------------------------------------------------------------

// The first certificate of a kind of the bidder, by its number.
QString certidao(const char *coluna, const char *tipo, const char *alias)
{
    // The subselect picks the bidder's first certificate of the given type, ordered by certificate
    // number, and reads one column of it. It is null when the bidder has no certificate of that
    // type, so the field is written empty.
    return QStringLiteral(", ( SELECT FIRST 1 DesForCrc.%1 FROM DesForCrc WHERE DesForCrc.CodiF "
                          "= DesFor.CodiF AND DesForCrc.TipoCert_tce = '%2' ORDER BY "
                          "DesForCrc.DocNumCrc ) AS %3")
        .arg(QString::fromLatin1(coluna), QString::fromLatin1(tipo), QString::fromLatin1(alias));
}

QString hblSql()
{
    // Gives one row per ProLic line of each bid of the month, joined to the supplier. Each
    // certificate column comes from its own subselect, so the number, issue date and validity of
    // one type all come from the same first certificate. Rows are ordered by year, process, bid
    // and supplier code.
    return QStringLiteral("SELECT ") + fromUtf8(ChaveSql) + QStringLiteral(", ") +
           fromUtf8(DocumentoSql) +
           QStringLiteral(", DesFor.nome AS nomeRazaoSocial, DesFor.inest AS "
                          "nroInscricaoEstadual, DesFor.UF AS ufInscricaoEstadual, '' AS "
                          "objetoSocial, '0' AS orgaoRespRegistro") +
           certidao("DataEmiCrc", "05", "dataRegistro") +
           certidao("DocNumCrc", "05", "nroRegistro") +
           certidao("DataEmiCrc", "04", "dataRegistroCVM") +
           certidao("DocNumCrc", "04", "nroRegistroCVM") +
           certidao("DocNumCrc", "01", "nroCertidaoRegulINSS") +
           certidao("DataEmiCrc", "01", "dtEmissaoCertidaoRegulINSS") +
           certidao("DataFim", "01", "dtValidadeCertidaoRegulINSS") +
           certidao("DocNumCrc", "02", "nroCertidaoRegulFGTS") +
           certidao("DataEmiCrc", "02", "dtEmissaoCertidaoRegulFGTS") +
           certidao("DataFim", "02", "dtValidadeCertidaoRegulFGTS") +
           certidao("DocNumCrc", "03", "nroCNDT") + certidao("DataEmiCrc", "03", "dtEmissaoCNDT") +
           certidao("DataFim", "03", "dtValidadeCNDT") +
           QStringLiteral(", '' AS dtHabilitacao, '2' AS AtaPresencaLicitantes, '2' AS "
                          "renunciaRecurso FROM CadLicitacao INNER JOIN CadLic ON CadLic.NumLic = "
                          "CadLicitacao.NumLic INNER JOIN ProLic ON ProLic.NumLic = "
                          "CadLicitacao.NumLic INNER JOIN DesFor ON DesFor.Codif = ProLic.CodiF "
                          "WHERE ") +
           selecaoIn() + QStringLiteral(" ORDER BY 3, 4, CadLic.NumLic, ProLic.CodIf");
}

// ---- JGL ---------------------------------------------------------------------------------------

// Every bidder's priced item of the month's bids, whether it won or not.
QString jglSql(const Numeracao &n)
{
    // Uses HomologadaSql without the winning-proposal filter, so every supplier's final proposal
    // with a unit value above zero is listed. Columns 1-4 are the key, 5 lot, 6 item, 11 document
    // and 13 NumLic, and quantity sums over the thirteen grouped columns. The order key, bid, lot,
    // item, document keeps each bid's rows together, which the grouping in ANEXO_II_JGL depends
    // on.
    return QStringLiteral("SELECT ") + fromUtf8(ChaveSql) + QStringLiteral(", ") +
           fromUtf8(LoteSql) + QStringLiteral(", ") + n.nroItem +
           QStringLiteral(", CadEst.Disc1 AS dscProdutoServico, CadPro_Final.VaUnf AS "
                          "vlUnitario, CadUniMedida.tcemt_cod AS unidade, ") +
           fromUtf8(DocumentoSql) +
           QStringLiteral(", CadLic.dtReal AS dtJulgamento, CadLic.NumLic AS NumLic, "
                          "SUM(CadProLic.Quan1) AS quantidade FROM ") +
           fromUtf8(SelecaoJoinsSql) +
           QStringLiteral(" INNER JOIN DesFor ON DesFor.CodIf = CadPro_Final.CodIf") +
           fromUtf8(ProdutoJoinsSql) + QStringLiteral(" WHERE ") + fromUtf8(HomologadaSql) +
           QStringLiteral(" AND CadPro_Final.VaUnf > 0 GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13 "
                          "ORDER BY 1,2,3,4,13,5,6,11");
}

// ---- HML ---------------------------------------------------------------------------------------

QString hmlSql(const Numeracao &n)
{
    // Gives the winning items only. Column 9 is the document and 12 numlic, with quantity summed
    // over the twelve grouped columns, and rows are ordered by key, bid, lot, item and document.
    return QStringLiteral("SELECT DISTINCT ") + fromUtf8(ChaveSql) + QStringLiteral(", ") +
           fromUtf8(LoteSql) + QStringLiteral(", ") + n.nroItem +
           QStringLiteral(", CadEst.Disc1 AS dscItem, ") + fromUtf8(DocumentoSql) +
           QStringLiteral(", CadUniMedida.TceMT_Cod AS unidade, CadPro_Final.Vatof AS "
                          "vlHomologacao, CadPro_Final.numlic AS numlic, SUM(CadProLic.Quan1) AS "
                          "quantidade FROM ") +
           fromUtf8(SelecaoJoinsSql) +
           QStringLiteral(" INNER JOIN DesFor ON DesFor.CodIf = CadPro_Final.CodIf") +
           fromUtf8(ProdutoJoinsSql) + QStringLiteral(" WHERE ") + selecao() +
           QStringLiteral(" GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12 ORDER BY 1,2,3,4,12,5,6,9");
}

// The winner and homologation date of every winning item of the month's bids, by bid and item
// (the column that compares with the item number of record 10), read once for the file.
QString hmlDataSql(const Numeracao &n)
{
    // Columns 5 and 6 are the winner's document kind and number, 9 numlic and 10 the item column.
    // The ORDER BY on bid, item and document puts the rows of one bid and item in document order,
    // the order in which ANEXO_II_HML collects their indices.
    return QStringLiteral("SELECT DISTINCT ") + fromUtf8(ChaveSql) + QStringLiteral(", ") +
           fromUtf8(DocumentoSql) +
           QStringLiteral(", CadLic.DtHom AS dtHomologacao, '' AS dtAdjudicacao, "
                          "CadPro_Final.numlic AS numlic, ") +
           n.coluna + QStringLiteral(" AS itemHomologado FROM ") + fromUtf8(SelecaoJoinsSql) +
           QStringLiteral(" INNER JOIN DesFor ON DesFor.CodIf = CadPro_Final.CodIf WHERE ") +
           selecao() + QStringLiteral(" ORDER BY 9, 10, 5, 6");
}

// ---- PRL ---------------------------------------------------------------------------------------

// Each opinion given by a person (CPF) on a bid of the month, once.
QString prlSql()
{
    // Keeps only opinions whose responsible person is identified by a document of type 'C', read
    // as a CPF. The address fields are the entity's, and the opinions of a bid follow in date
    // order, then by ID.
    return QStringLiteral("SELECT ") + fromUtf8(ChaveSql) +
           QStringLiteral(
               ", ParecerLic.ParecerDt AS dataParecer, ParecerLic.ParecerRespDoc AS nroCPF, CASE "
               "WHEN ParecerLic.Parecer = 'T' THEN '1' WHEN ParecerLic.Parecer = 'E' THEN '2' "
               "WHEN ParecerLic.Parecer = 'J' THEN '3' ELSE '4' END AS TipoParecer, "
               "ParecerLic.ParecerResp AS nomeRespParecer, TabEmpresa.Endereco AS lograRes, "
               "TabEmpresa.Bairro AS setorLogra, TabEmpresa.Nome AS cidadeLogra, "
               "TabEmpresa.UF_CRC_CONT AS ufCidadeLogra, TabEmpresa.CEP AS cepLogra, "
               "TabEmpresa.FONE AS fone, TabEmpresa.CONTATO AS email FROM CadLicitacao INNER "
               "JOIN CadLic ON CadLic.NumLic = CadLicitacao.NumLic INNER JOIN ParecerLic ON "
               "ParecerLic.NumLic = CadLic.NumLic") +
           fromUtf8(EnderecoEntidadeJoinSql) + QStringLiteral(" WHERE ") + selecaoIn() +
           QStringLiteral(" AND ParecerLic.ParecerRespTpDoc = 'C' ORDER BY 3, 4, CadLic.NumLic, "
                          "ParecerLic.ParecerDt, ParecerLic.ID");
}

// Only the parameter row with ID 1 is read; a null AGRUPACAO counts as '1'.
const char *const AgrupamentoSql =
    "SELECT COALESCE(AGRUPACAO, '1') as AGRUPACAO FROM PARAMCOPRAS WHERE ID = 1 ";

// "Gerar Arquivos da Licitação ( Novo 2014 )": without it a chosen bid file is written with
// only its closing record.
bool gerarLicitacao(const RunContext &ctx)
{
    // Read from the run settings, not from the database.
    return ctx.state.settings.checkGerarLicitacao;
}

} // namespace

// The log caption is switched to the parameters group only for this query and then restored, so
// anything ExecutaSQL logs is captioned with this query and not with the file running. No row, a
// blank value or '1' all mean grouping; any other value, for example '2', means ungrouped ItemP
// numbering.
bool BidFiles::FazAgrupamentoItens(RunContext &ctx)
{
    RunState &s = ctx.state;
    const QString caption = s.DescrREG;
    s.DescrREG = Msg::grupoParametros();
    ResultSet rows = ctx.writer.ExecutaSQL(fromUtf8(AgrupamentoSql));
    s.DescrREG = caption;
    const QString agrupacao = rows.eof() ? QString() : rows.text(QStringLiteral("AGRUPACAO"));
    return agrupacao.trimmed().isEmpty() || agrupacao.trimmed() == QLatin1String("1");
}

void ANEXO_II_ABL(RunContext &ctx)
{
    // The file is opened before the setting is checked, so with the setting off it is still
    // produced, with no bid records.
    auto file = ctx.open(QStringLiteral("ABL"));
    if (!file || !gerarLicitacao(ctx))
        return;
    const RunState &s = ctx.state;
    const Numeracao n = numeracao(ctx);
    // Built once because the item numbering does not change during the file, and then reused for
    // each bid's survey.
    const QString pesquisaSql = ablPesquisaSql(n);
    ResultSet bids = file.select(Msg::grupoAbl(), ablSql(), parametros(s));
    for (const ResultSet &bid : file.rows(bids)) {
        const QString processo = col(bid, "nroProcessoLicitatorio");
        // A bid with no publication date is reported as an error, but its record 10 is still
        // written with the date empty.
        if (col(bid, "dtPublicacaoEditalDO").trimmed().isEmpty())
            ctx.error({Msg::itemPublicacaoEdital(), Msg::publicacaoEditalVazia(processo),
                       Msg::resolverPublicacaoEdital(processo)});
        file.write(L::abl(), bid);

        // A fresh query runs for each bid, keyed by the numlic its record 10 carried.
        ResultSet items = file.select(
            Msg::grupoAblPesquisa(), pesquisaSql,
            {s.EdtOrgao, s.EdtUnidade, bid.integer(QStringLiteral("numlic")), s.mes, s.entidade});
        // Each survey row gives a record 11 and then a record 12, so the two alternate under their
        // record 10.
        for (items.first(); !items.eof(); items.next()) {
            // The layout's zero column is not selected by the query; this value writes it as 0.
            file.write(L::ablPesquisa(), items, {{QStringLiteral("zero"), QStringLiteral("0")}});
            file.write(L::ablItem(), items);
        }
    }
}

void ANEXO_II_RPL(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("RPL"));
    if (!file || !gerarLicitacao(ctx))
        return;
    ResultSet rows = file.select(Msg::grupoRpl(), rplSql(), parametros(ctx.state));
    // Trims the CPF, act number, postcode and telephone to the widths of their numeric fields, so
    // that a longer entry cannot lengthen the line.
    for (const ResultSet &row : file.rows(rows))
        file.write(
            L::rpl(), row,
            {{QStringLiteral("cpfMembroComissao"), digitos(col(row, "cpfMembroComissao"), 11)},
             {QStringLiteral("nroAtoNomeacao"), digitos(col(row, "nroAtoNomeacao"), 8)},
             {QStringLiteral("cepLograMembro"), digitos(col(row, "cepLograMembro"), 8)},
             {QStringLiteral("foneMembro"), digitos(col(row, "foneMembro"), 10)}});
}

void ANEXO_II_HBL(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("HBL"));
    if (!file || !gerarLicitacao(ctx))
        return;
    ResultSet rows = file.select(Msg::grupoHbl(), hblSql(), parametros(ctx.state));
    // The document is cut to its last 14 digits, the width of the field.
    for (const ResultSet &row : file.rows(rows))
        file.write(L::hbl(), row,
                   {{QStringLiteral("nroDocumento"), digitos(col(row, "nroDocumento"), 14)}});
}

void ANEXO_II_JGL(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("JGL"));
    if (!file || !gerarLicitacao(ctx))
        return;
    ResultSet rows = file.select(Msg::grupoJgl(), jglSql(numeracao(ctx)), parametros(ctx.state));
    // The judgement date closes each bid's items: written when the next bid starts, and after
    // the last row for the last bid.
    FieldValues julgamento;
    // Starts empty, so the first row always opens a bid, provided its NumLic is not blank.
    QString bidAnterior;
    auto fechaBid = [&] {
        // Empty only before the first row, so an empty result writes no record 30.
        if (!julgamento.isEmpty())
            file.write(L::jglData(), julgamento);
    };
    for (const ResultSet &row : file.rows(rows)) {
        const QString bid = col(row, "NumLic");
        if (bid != bidAnterior) {
            fechaBid();
            bidAnterior = bid;
            // Only the key and the judgement date come from the row; both fixed fields are always
            // "2". The values are captured now because the next bid's first row has already been
            // read when the record is written.
            julgamento = {
                {QStringLiteral("codOrgao"), col(row, "codOrgao")},
                {QStringLiteral("codUnidade"), col(row, "codUnidade")},
                {QStringLiteral("exercicioLicitacao"), col(row, "exercicioLicitacao")},
                {QStringLiteral("nroProcessoLicitatorio"), col(row, "nroProcessoLicitatorio")},
                {QStringLiteral("dtJulgamento"), col(row, "dtJulgamento")},
                {QStringLiteral("fixo1"), QStringLiteral("2")},
                {QStringLiteral("fixo2"), QStringLiteral("2")}};
        }
        // Lot and item are kept to their digits but not trimmed, unlike the document.
        file.write(L::jgl(), row,
                   {{QStringLiteral("nroDocumento"), digitos(col(row, "nroDocumento"), 14)},
                    {QStringLiteral("nroLote"), Funcoes::OnlyDigit(col(row, "nroLote"))},
                    {QStringLiteral("nroItem"), Funcoes::OnlyDigit(col(row, "nroItem"))}});
    }
    // Writes the last bid's record 30, which no change of bid closes.
    fechaBid();
}

void ANEXO_II_HML(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("HML"));
    if (!file || !gerarLicitacao(ctx))
        return;
    const Numeracao n = numeracao(ctx);
    const QVariantList params = parametros(ctx.state);

    // Record 30 of each winning item, looked up by bid and item number.
    ResultSet datas = file.select(Msg::grupoHmlData(), hmlDataSql(n), params);
    // Maps each "numlic/item" key to the row indices in datas. A list is kept because one item may
    // have several winner rows, for example rows with different documents.
    QHash<QString, QList<int>> datasDoItem;
    for (int i = 0; i < datas.size(); ++i)
        datasDoItem[datas.text(i, QStringLiteral("numlic")) + QLatin1Char('/') +
                    datas.text(i, QStringLiteral("itemHomologado"))]
            .append(i);

    // Reuses the same bound values as the date query: both take the key and the month's selection.
    ResultSet rows = file.select(Msg::grupoHml(), hmlSql(n), params);
    for (const ResultSet &row : file.rows(rows)) {
        file.write(L::hml(), row,
                   {{QStringLiteral("nroDocumento"), digitos(col(row, "nroDocumento"), 14)}});
        // Built the same way as the keys above: the bid number, a slash, and record 10's item
        // number.
        const QString chave = col(row, "numlic") + QLatin1Char('/') + col(row, "nroItem");
        // An item with no matching row gets no record 30; the rows that match follow the document
        // order of the date query.
        for (int i : datasDoItem.value(chave)) {
            // Moves the shared cursor of datas so that the write and col read that row.
            datas.setPosition(i);
            file.write(L::hmlData(), datas,
                       {{QStringLiteral("nroDocumento"), digitos(col(datas, "nroDocumento"), 14)}});
        }
    }
}

void ANEXO_II_PRL(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("PRL"));
    if (!file || !gerarLicitacao(ctx))
        return;
    ResultSet rows = file.select(Msg::grupoPrl(), prlSql(), parametros(ctx.state));
    for (const ResultSet &row : file.rows(rows))
        file.write(L::prl(), row,
                   {{QStringLiteral("nroCPF"), digitos(col(row, "nroCPF"), 11)},
                    {QStringLiteral("cepLogra"), digitos(col(row, "cepLogra"), 8)},
                    {QStringLiteral("fone"), digitos(col(row, "fone"), 10)}});
}

// ---- Layouts ---------------------------------------------------------------------------------

namespace BidLayouts {

namespace {

// The bid key every record starts with.
QList<LayoutField> chave(QList<LayoutField> fields)
{
    // The same four fields come first in every record. Their 20 characters match the key selected
    // by ChaveSql.
    return QList<LayoutField>{field("codOrgao", "N", 2), field("codUnidade", "N", 2),
                              field("exercicioLicitacao", "N", 4),
                              field("nroProcessoLicitatorio", "N", 12)} +
           fields;
}

} // namespace

// Its fields after the key add up to 1006 characters, the same as the survey records 11 and 12.
const RecordLayout &abl()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        chave({field("codModalidadeLicitacao", "N", 1), field("nroModalidade", "N", 10),
               field("naturezaProcedimento", "N", 1), field("dtAbertura", "DSBarra", 8),
               field("dtEditalConvite", "DSBarra", 8), field("dtPublicacaoEditalDO", "DSBarra", 8),
               field("dtRecebimentoDoc", "DSBarra", 8), field("tipoLicitacao", "N", 1),
               field("naturezaObjeto", "N", 1), field("Objeto", "S", 500),
               field("regimeExecucaoObras", "N", 1), field("nroConvidado", "N", 3),
               field("clausulaProrrogacao", "S", 250), field("unidadeMedidaPrazoExecucao", "N", 1),
               field("prazoExecucao", "N", 4), field("formaPagamento", "S", 100),
               field("criterioAceitabilidade", "S", 100), field("descontoTabela", "N", 1)}));
    return layout;
}

// The 699 blanks bring the fields after the key to 1006 characters: 4+4+8+250+13+13+2+13 = 307,
// plus 699.
const RecordLayout &ablPesquisa()
{
    static const RecordLayout layout(
        QStringLiteral("11"),
        chave({field("nroLote", "N", 4), field("nroItem", "N", 4), field("dtCotacao", "DSBarra", 8),
               field("dscItem", "S", 250), field("vlItem", "V", 13), field("quantidade", "V", 13),
               field("unidade", "N", 2), field("zero", "V", 13), blanks(699)}));
    return layout;
}

// 4+4+250+13 = 271 characters, plus 735 blanks, gives the same 1006 as records 10 and 11.
const RecordLayout &ablItem()
{
    static const RecordLayout layout(
        QStringLiteral("12"),
        chave({field("nroLote", "N", 4), field("nroItem", "N", 4), field("dscItem", "S", 250),
               field("vlItem", "V", 13), blanks(735)}));
    return layout;
}

// The CPF is written on 11 digits and the act of appointment on 8, the widths of this record in
// the court family's published layout: the record then fills the 389 characters of its file.
const RecordLayout &rpl()
{
    static const RecordLayout layout(
        QStringLiteral("20"),
        chave({field("tipoComissao", "N", 1), field("codAtribuicao", "N", 1),
               field("cpfMembroComissao", "N", 11), field("tipoAtoNomeacao", "N", 1),
               field("nroAtoNomeacao", "N", 8), field("dataAtoNomeacao", "DSBarra", 8),
               field("inicioVigencia", "DSBarra", 8), field("finalVigencia", "DSBarra", 8),
               field("nomMembroComLic", "S", 80), field("cargo", "S", 50),
               field("naturezaCargo", "N", 1), field("lograResMembro", "S", 50),
               field("setorLograMembro", "S", 20), field("cidadeLograMembro", "S", 20),
               field("ufCidadeLograMembro", "S", 2), field("cepLograMembro", "N", 8),
               field("foneMembro", "N", 10), field("email", "S", 80),
               field("escolaridade", "S", 2)}));
    return layout;
}

const RecordLayout &hbl()
{
    // The certificate fields are filled by the certidao subselects of hblSql under these same
    // names.
    static const RecordLayout layout(QStringLiteral("10"),
                                     chave({field("tipoDocumento", "N", 1),
                                            field("nroDocumento", "N", 14),
                                            field("nomeRazaoSocial", "S", 100),
                                            field("objetoSocial", "S", 500),
                                            field("orgaoRespRegistro", "S", 100),
                                            field("dataRegistro", "DSBarra", 8),
                                            field("nroRegistro", "N", 15),
                                            field("dataRegistroCVM", "DSBarra", 8),
                                            field("nroRegistroCVM", "N", 15),
                                            field("nroInscricaoEstadual", "N", 15),
                                            field("ufInscricaoEstadual", "S", 2),
                                            field("nroCertidaoRegulINSS", "N", 15),
                                            field("dtEmissaoCertidaoRegulINSS", "DSBarra", 8),
                                            field("dtValidadeCertidaoRegulINSS", "DSBarra", 8),
                                            field("nroCertidaoRegulFGTS", "N", 15),
                                            field("dtEmissaoCertidaoRegulFGTS", "DSBarra", 8),
                                            field("dtValidadeCertidaoRegulFGTS", "DSBarra", 8),
                                            field("nroCNDT", "N", 15),
                                            field("dtEmissaoCNDT", "DSBarra", 8),
                                            field("dtValidadeCNDT", "DSBarra", 8),
                                            field("dtHabilitacao", "DSBarra", 8),
                                            field("AtaPresencaLicitantes", "N", 1),
                                            field("renunciaRecurso", "N", 1)}));
    return layout;
}

const RecordLayout &jgl()
{
    // Its fields after the key total 301 characters: 1+14+4+4+250+13+13+2.
    static const RecordLayout layout(
        QStringLiteral("10"),
        chave({field("tipoDocumento", "N", 1), field("nroDocumento", "N", 14),
               field("nroLote", "N", 4), field("nroItem", "N", 4),
               field("dscProdutoServico", "S", 250), field("vlUnitario", "V", 13),
               field("quantidade", "V", 13), field("unidade", "N", 2)}));
    return layout;
}

const RecordLayout &jglData()
{
    // 8+1+1 characters plus 291 blanks gives the 301 of the item record it follows.
    static const RecordLayout layout(
        QStringLiteral("30"), chave({field("dtJulgamento", "DSBarra", 8), field("fixo1", "S", 1),
                                     field("fixo2", "S", 1), blanks(291)}));
    return layout;
}

const RecordLayout &hml()
{
    // 1+14+4+4+250+13+2+13 = 301 characters after the key, the width of the JGL records too.
    static const RecordLayout layout(
        QStringLiteral("10"), chave({field("tipoDocumento", "N", 1), field("nroDocumento", "N", 14),
                                     field("nroLote", "N", 4), field("nroItem", "N", 4),
                                     field("dscItem", "S", 250), field("quantidade", "V", 13),
                                     field("unidade", "N", 2), field("vlHomologacao", "V", 13)}));
    return layout;
}

const RecordLayout &hmlData()
{
    // 1+14+8+8 characters plus 270 blanks gives the 301 of record 10.
    static const RecordLayout layout(
        QStringLiteral("30"), chave({field("tipoDocumento", "N", 1), field("nroDocumento", "N", 14),
                                     field("dtHomologacao", "DSBarra", 8),
                                     field("dtAdjudicacao", "DSBarra", 8), blanks(270)}));
    return layout;
}

const RecordLayout &prl()
{
    // The address fields are filled from the entity's own data by prlSql, and the CPF and
    // telephone by ANEXO_II_PRL's trimmed digits.
    static const RecordLayout layout(
        QStringLiteral("10"),
        chave({field("dataParecer", "DSBarra", 8), field("TipoParecer", "N", 1),
               field("nroCPF", "N", 11), field("nomeRespParecer", "S", 100),
               field("lograRes", "S", 50), field("setorLogra", "S", 20),
               field("cidadeLogra", "S", 20), field("ufCidadeLogra", "S", 2),
               field("cepLogra", "S", 8), field("fone", "N", 10), field("email", "S", 80)}));
    return layout;
}

} // namespace BidLayouts
