/*
 * Writes two monthly files of the bid annex. ARP holds each adhesion to a price-registration bid
 * homologated in the month, with the winning quotation of each item. DSI holds each "DISPENSA",
 * "OBRA DISPENSA" or "INEXIGIBILIDADE" process homologated in the month, with its committee
 * members, surveyed prices, reserved budget lines and winning suppliers with their certificates.
 * Each routine opens its file through the RunContext and, when the file opened and the bid setting
 * is ticked, runs one top query. For each row it writes a record, then runs child queries bound
 * with the run's organ and unit, the row's bid and the month, writing one record per child row.
 * The SQL is built from shared fragments whose ? placeholders must be bound in the order they
 * appear, and the layouts at the end fix each record's fields.
 */
#include "sicom/annex2/AdhesionFiles.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/AdhesionMessages.h"
#include "sicom/annex2/BidFiles.h"

namespace Msg = AdhesionMessages;
namespace L = AdhesionLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// ---- Query pieces shared by the two files ------------------------------------------------------

// The organ and unit codes of the run (bound) that every record starts with.
const char *const OrgaoUnidadeSql =
    "CAST(? AS VARCHAR(2)) AS codOrgao, CAST(? AS VARCHAR(2)) AS codUnidade";

// The year and process number of the registration's bid, from PROCLIC "999999/99".
const char *const ProcessoLicitacaoSql =
    "CAST( SUBSTRING( CadLicitacao.ProcLic FROM 8 FOR 2) AS INT) + 2000 AS exercicioLicitacao, "
    "SUBSTRING( CadLicitacao.ProcLic FROM 1 FOR 6) AS nroProcessoLicitatorio";

// The key of a direct hiring: its number within the modality, year and kind.
const char *const ChaveDsiSql =
    "CAST(? AS VARCHAR(2)) AS codOrgao, CAST(? AS VARCHAR(2)) AS codUnidade, CadLic.NumPro AS "
    "nroProcesso, CAST( SUBSTRING( CadLicitacao.ProcLic FROM 8 FOR 2) AS INT) + 2000 AS "
    "anoExercicioProcesso, CASE WHEN CadLic.Licit = 'INEXIGIBILIDADE' THEN 2 WHEN CadLic.Licit "
    "= 'DISPENSA' THEN 1 WHEN CadLic.Licit = 'OBRA DISPENSA' THEN 1 ELSE '0' END AS "
    "tipoProcesso";

// The winning proposals of the bids and their items.
const char *const SelecaoJoinsSql =
    "CadPro_Final INNER JOIN CadPro_Proposta ON CadPro_Proposta.NumLic = CadPro_Final.NumLic "
    "AND CadPro_Proposta.Sessao = CadPro_Final.Ult_Sessao AND CadPro_Proposta.CodIf = "
    "CadPro_Final.CodIf AND CadPro_Proposta.ItEmp = CadPro_Final.ItEmp INNER JOIN CadProLic ON "
    "CadProLic.NumLic = CadPro_Proposta.NumLic AND CadProLic.Item = CadPro_Proposta.Item INNER "
    "JOIN CadLicitacao ON CadLicitacao.NumLic = CadPro_Final.NumLic INNER JOIN CadLic ON "
    "CadLic.NumLic = CadLicitacao.NumLic";

// A bid closed and homologated in the reference month of the fiscal year (month bound).
const char *const HomologadaNoMesSql =
    "CadLic.Comp = '3' AND CadLic.DtHom is not null AND EXTRACT(MONTH FROM CadLic.DtHom )= ? "
    "AND EXTRACT(YEAR FROM CadLic.DtHom )= (SELECT CADCLI.MEXER FROM CADCLI)";

// The lot number is four characters from the fifth of CadPro_Proposta.LoteLic, or '1' when LoteLic
// is NULL. The routines then keep only its digits before filling the numeric field.
const char *const LoteSql =
    "COALESCE( SUBSTRING(CadPro_Proposta.LoteLic FROM 5 FOR 4),'1') AS nroLote";

// The supplier's document: CodTip '02' gives kind 1 and '01' gives kind 2, both numbered by
// DesFor.insmf. Any other CodTip gives kind 3, numbered by the supplier code. The routine keeps
// the last 14 digits of the number.
const char *const DocumentoSql =
    "CASE WHEN DesFor.CodTip = '02' THEN 1 WHEN DesFor.CodTip = '01' THEN 2 ELSE '3' END AS "
    "tipoDocumento, CASE WHEN DesFor.CodTip = '02' THEN DesFor.insmf WHEN DesFor.CodTip = '01' "
    "THEN DesFor.insmf ELSE DesFor.codif END AS nroDocumento";

// An inner join, so a winning row whose supplier has no DesFor row is left out of every query that
// uses it.
const char *const FornecedorJoinSql = " INNER JOIN DesFor ON DesFor.CodIf = CadPro_Final.CodIf";

// Inner joins through CadEst.Unid1, so an item whose product or unit of measure is not registered
// gives no row in the groups that use these joins.
const char *const ProdutoJoinsSql =
    " INNER JOIN CadEst ON CadEst.CadPro = CadProLic.CadPro INNER JOIN CadUniMedida ON "
    "CadUniMedida.Sigla = CadEst.Unid1";

// The entity's own address, telephone and e-mail, for the persons of a process.
const char *const EnderecoEntidadeSql =
    "TabEmpresa.Endereco AS logradouro, TabEmpresa.Bairro AS setor, TabEmpresa.Nome AS cidade, "
    "TabEmpresa.UF_CRC_CONT AS uf, TabEmpresa.CEP AS cep, TabEmpresa.FONE AS telefone, "
    "TabEmpresa.CONTATO AS email";

// Reads a shared query fragment as UTF-8 so it can be concatenated with the QStringLiteral pieces.
QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Reads a column of the current row by its alias. The aliases are plain ASCII, so the Latin-1
// conversion leaves them unchanged.
QString col(const ResultSet &row, const char *name)
{
    return row.text(QString::fromLatin1(name));
}

// The digits of a document, certificate, telephone or postcode as a field of `width` holds
// them: of a longer digit string its last `width` digits, so that the line keeps its length.
QString digitos(const QString &value, int width)
{
    const QString d = Funcoes::OnlyDigit(value);
    // Digits are taken first and then cut from the left. For example, '(67) 3321-4567' with width
    // 10 gives '6733214567', and '1234567890123' with width 11 gives '34567890123'.
    return d.size() > width ? d.right(width) : d;
}

// The item number of a record.
QString nroItemSql(RunContext &ctx)
{
    // Both fragments alias the column as nroItem, so the routines and layouts read it the same way
    // whichever source is chosen.
    return BidFiles::FazAgrupamentoItens(ctx) ? QStringLiteral("CadProLic.Item_AG AS nroItem")
                                              : QStringLiteral("CadPro_Final.ItemP AS nroItem");
}

// "Gerar Arquivos da Licitação ( Novo 2014 )": without it a chosen file is written with only
// its closing record.
bool gerarLicitacao(const RunContext &ctx)
{
    return ctx.state.settings.checkGerarLicitacao;
}

// ---- ARP ---------------------------------------------------------------------------------------

// Each price survey of a price-registration bid homologated in the month, with the document of
// the registration in force (organ, unit, month and entity bound).
QString arpSql()
{
    // The placeholders, in order, are organ and unit (in the select list), month (in
    // HomologadaNoMesSql) and entity (in CadLic.Empresa). Only bids with REGISTROPRECO 'S'
    // qualify, joined to their RegPrecoDoc row marked ULTIMA 'S'. The modality is '2' for a LICIT
    // starting with 'PREGÃO' and '1' otherwise, and the notice date is the earliest in PublicLic.
    // numlic and numorc are read back to key the item query.
    return QStringLiteral("SELECT ") + fromUtf8(OrgaoUnidadeSql) +
           QStringLiteral(", SUBSTRING(CadOrc.NumOrc FROM 2 FOR 4) AS nroProcessoAdesao, "
                          "CadLic.Datae AS dataAberturaProc, TabEmpresa.Nome AS "
                          "nomeOrgaoGerenciador, ") +
           fromUtf8(ProcessoLicitacaoSql) +
           QStringLiteral(
               ", CASE WHEN CadLic.LICIT like 'PREGÃO%' THEN '2' ELSE '1' END AS "
               "codModalidadeLicitacao, CadLic.NumPro AS nroModalidade, CadLic.Datae AS "
               "dataAtaRegPreco, RegPrecoDoc.dtPrazo AS dataValidade, '1' AS "
               "naturezaProcedimento, ( SELECT FIRST 1 DtPub FROM PublicLic WHERE "
               "PublicLic.NumLic = CadLic.NumLic ORDER BY PublicLic.DtPub, PublicLic.CodPubl ) AS "
               "dtPublicacaoAvisoIntenc, CadLic.Discr AS objetoAdesao, '' AS nroCpfResponsavel, "
               "'' AS nomeResponsavel, ") +
           fromUtf8(EnderecoEntidadeSql) +
           QStringLiteral(
               ", CASE WHEN CadLic.Discr7 like '%Desconto%' THEN '1' ELSE '2' END AS "
               "descontoTabela, CadLic.NumLic AS numlic, CadOrc.NumOrc AS numorc FROM CadOrc "
               "INNER JOIN CadLicitacao ON CadLicitacao.NumLic = CadOrc.NumLic INNER JOIN CadLic "
               "ON CadLic.NumLic = CadLicitacao.NumLic INNER JOIN RegPrecoDoc ON "
               "RegPrecoDoc.NumLic = CadLic.NumLic INNER JOIN TabEmpresa ON TabEmpresa.Empresa = "
               "CadLic.Empresa WHERE ") +
           fromUtf8(HomologadaNoMesSql) +
           QStringLiteral(" AND CadLic.REGISTROPRECO = 'S' AND RegPrecoDoc.ULTIMA = 'S' AND "
                          "CadLic.Empresa = ? ORDER BY 3, CadLic.NumLic, CadOrc.NumOrc");
}

// The winning quotation of each item won in the bid's last session, for one adhesion (organ,
// unit, bid, survey and month bound).
QString arpPesquisaSql(const QString &nroItem)
{
    // The placeholders, in order, are organ, unit, bid (NumLic), survey (NumOrc) and month. A
    // quotation is kept only where vCadOrc.Ganhou equals its CodIf, with a final row of Subem '1'
    // in the bid's highest session. GROUP BY the first eleven columns sums iCadOrc.Qtd, so
    // quotation lines of one item and price become one row, sorted by lot and item.
    return QStringLiteral("SELECT DISTINCT ") + fromUtf8(OrgaoUnidadeSql) +
           QStringLiteral(", SUBSTRING(CadOrc.NumOrc FROM 2 FOR 4) AS nroProcessoAdesao, "
                          "CadLic.Datae AS dataAberturaProc, CadLic.Datae AS dataAbertura2, ") +
           fromUtf8(LoteSql) + QStringLiteral(", ") + nroItem +
           QStringLiteral(", CadOrc.DtOrc AS dtCotacao, CadEst.Disc1 AS dscItem, "
                          "vCadOrc.Vlrganhou AS vlCotPrecosUnitario, CadUniMedida.tcemt_cod AS "
                          "unidade, SUM(iCadOrc.Qtd) AS quantidade FROM ") +
           fromUtf8(SelecaoJoinsSql) +
           QStringLiteral(" INNER JOIN ProLics ON ProLics.NumLic = CadPro_Final.NumLic AND "
                          "ProLics.Sessao = CadPro_Final.Ult_Sessao AND ProLics.CodIf = "
                          "CadPro_Final.CodIf") +
           fromUtf8(FornecedorJoinSql) + fromUtf8(ProdutoJoinsSql) +
           QStringLiteral(
               " INNER JOIN CadOrc ON CadOrc.NumLic = CadLicitacao.NumLic INNER JOIN iCadOrc ON "
               "iCadOrc.NumOrc = CadOrc.NumOrc AND iCadOrc.Item = CadProLic.ItemOrc INNER JOIN "
               "vCadOrc ON vCadOrc.NumOrc = iCadOrc.NumOrc AND vCadOrc.Item = iCadOrc.Item WHERE "
               "CadPro_Final.NumLic = ? AND CadOrc.NumOrc = ? AND CadPro_Final.Subem = '1' AND ") +
           fromUtf8(HomologadaNoMesSql) +
           QStringLiteral(" AND (CadPro_Final.Ult_Sessao = (SELECT MAX(CadLic_Sessao.Sessao) FROM "
                          "CadLic_Sessao WHERE CadLic_Sessao.NumLic = CadPro_Final.NumLic)) AND "
                          "vCadOrc.Ganhou = vCadOrc.CodIf GROUP BY 1,2,3,4,5,6,7,8,9,10,11 ORDER "
                          "BY 1,2,3,4,6,7");
}

// ---- DSI ---------------------------------------------------------------------------------------

// The direct hirings homologated in the month: one row per process and reason of a winner
// (organ, unit, month and entity bound).
QString dsiSql()
{
    // ORDER BY 1,2,3,4,11,10 sorts by the key, then numlic, then Razao. This keeps all rows of one
    // process adjacent with their reasons in order, which the loop in ANEXO_II_DSI relies on.
    // Objeto, Justificativa and Razao are cut to 250 characters to fit their fields.
    return QStringLiteral("SELECT DISTINCT ") + fromUtf8(ChaveDsiSql) +
           QStringLiteral(
               ", CadLic.dataE AS dtAbertura, COALESCE(CadLic.EspecieTCE,'2') AS naturezaObjeto, "
               "CAST(SUBSTRING( CadLic.Discr FROM 1 FOR 250 ) AS VarChar(250)) AS Objeto, "
               "CAST(SUBSTRING( CadLic.Detalhe FROM 1 FOR 250 ) AS VarChar(250)) AS "
               "Justificativa, CAST(SUBSTRING( ProLic.Obs FROM 1 FOR 250 ) AS VarChar(250)) AS "
               "Razao, CadLic.numlic AS numlic FROM ") +
           fromUtf8(SelecaoJoinsSql) +
           QStringLiteral(" INNER JOIN ProLic ON ProLic.NumLic = CadLic.NumLic AND ProLic.CodIf "
                          "= CadPro_Final.CodIf WHERE CadPro_Final.subem = '1' AND ") +
           fromUtf8(HomologadaNoMesSql) +
           QStringLiteral(" AND CadLic.Empresa = ? AND CadLic.Licit IN ( "
                          "'INEXIGIBILIDADE','DISPENSA','OBRA DISPENSA' ) ORDER BY 1,2,3,4,11,10");
}

// The first publication of the process (its ratification), by date.
const char *const DsiPublicacaoSql =
    "SELECT FIRST 1 DtPub AS dtPublicacao, TipoPubl AS veiculoPublicacao FROM PublicLic WHERE "
    "PublicLic.NumLic = ? ORDER BY PublicLic.NumLic, PublicLic.DtPub, PublicLic.CodPubl";

// The members of the committees of the process (organ, unit, process and month bound).
QString dsiResponsaveisSql()
{
    // Each membership of each committee linked to the bid gives one row with tipoResp '1', sorted
    // by committee and CPF. A person who sits on two linked committees therefore appears twice.
    // The placeholders are organ, unit, bid and month.
    return QStringLiteral("SELECT ") + fromUtf8(ChaveDsiSql) +
           QStringLiteral(", '1' AS tipoResp, Membros.cpf AS nroCPFResponsavel, Membros.nome AS "
                          "nomeResp, ") +
           fromUtf8(EnderecoEntidadeSql) +
           QStringLiteral(
               " FROM CadLicitacao INNER JOIN CadLic ON CadLic.NumLic = CadLicitacao.NumLic "
               "INNER JOIN LicitComiss ON LicitComiss.NumLic = CadLic.NumLic INNER JOIN Comissao "
               "ON Comissao.CodComiss = LicitComiss.CodComiss INNER JOIN Membros ON "
               "Membros.CodComiss = Comissao.CodComiss INNER JOIN TabEmpresa ON "
               "TabEmpresa.Empresa = CadLic.Empresa WHERE CadLic.NumLic = ? AND ") +
           fromUtf8(HomologadaNoMesSql) +
           QStringLiteral(" ORDER BY Comissao.CodComiss, Membros.Cpf");
}

// The surveyed average price of each won item (organ, unit, process and month bound).
QString dsiPesquisaSql(const QString &nroItem)
{
    // Sorted by lot, item and description. The unit value is the item's CadProLic.VaMed1.
    return QStringLiteral("SELECT DISTINCT ") + fromUtf8(ChaveDsiSql) + QStringLiteral(", ") +
           fromUtf8(LoteSql) + QStringLiteral(", ") + nroItem +
           QStringLiteral(", cadEst.Disc1 AS dscItem, CadProLic.VaMed1 AS vlCotPrecosUnitario "
                          "FROM ") +
           fromUtf8(SelecaoJoinsSql) + fromUtf8(FornecedorJoinSql) + fromUtf8(ProdutoJoinsSql) +
           QStringLiteral(" WHERE CadLic.NumLic = ? AND CadPro_Final.subem = '1' AND ") +
           fromUtf8(HomologadaNoMesSql) + QStringLiteral(" ORDER BY 6, 7, 8");
}

// The budget lines reserved for each won item by the survey. The unit value is the reserved
// value over the reserved quantity, zero for a quantity of zero (logged by the routine). The
// budget line is selected so that two lines of the same classification and value stay two.
QString dsiDotacoesSql(const QString &nroItem)
{
    // Sorted by lot, item and ficha (column 19). The inner joins mean a won item with no line in
    // iCadOrc_Fic gives no row here.
    return QStringLiteral("SELECT DISTINCT ") + fromUtf8(ChaveDsiSql) + QStringLiteral(", ") +
           fromUtf8(LoteSql) + QStringLiteral(", ") + nroItem +
           QStringLiteral(
               ", CadEst.Disc1 AS dscItem, CASE WHEN iCadOrc_Fic.Qtd = 0 THEN 0 ELSE "
               "iCadOrc_Fic.Valor / iCadOrc_Fic.Qtd END AS vlCotPrecosUnitario, "
               "SUBSTRING(DesDis.Programa FROM 2 FOR 3 ) AS codPrograma, DesDis.Funcao AS "
               "codFuncao, DesDis.SubFuncao AS codSubfuncao, CAST(SUBSTRING(DesDis.ProjAtiv FROM "
               "1 FOR 1) AS VARCHAR(1)) AS naturezaAcao, CAST(SUBSTRING(DesDis.ProjAtiv FROM 2 "
               "FOR 4) AS VARCHAR(3)) AS nroProjAtiv, "
               "DesDis.Categoria||DesDis.Grupo||DesDis.Modalidade||DesDis.Elemento AS "
               "elementoDespesa, DesDis.Desdobro AS subElemento, "
               "DesDis.fongrupo||DesDis.foncodigo AS codFonteRecurso, iCadOrc_Fic.Valor AS "
               "valorRecurso, iCadOrc_Fic.Ficha AS ficha, iCadOrc_Fic.Qtd AS qtdDotacao FROM ") +
           fromUtf8(SelecaoJoinsSql) +
           QStringLiteral(" INNER JOIN CadEst ON CadEst.CadPro = CadProLic.CadPro INNER JOIN "
                          "CadOrc ON CadOrc.NumLic = CadLicitacao.NumLic INNER JOIN iCadOrc ON "
                          "iCadOrc.NumOrc = CadOrc.NumOrc AND iCadOrc.Item = CadPro_Proposta.ItEmp "
                          "INNER JOIN iCadOrc_Fic ON iCadOrc_Fic.NumOrc = CadOrc.NumOrc AND "
                          "iCadOrc_Fic.Item = CadPro_Proposta.ItEmp INNER JOIN DesDis ON "
                          "DesDis.Ficha = iCadOrc_Fic.Ficha WHERE CadLic.NumLic = ? AND "
                          "CadPro_Final.subem = '1' AND ") +
           fromUtf8(HomologadaNoMesSql) + QStringLiteral(" ORDER BY 6, 7, 19");
}

// One row per winning supplier and item (organ, unit, process and month bound).
QString dsiFornecedoresSql(const QString &nroItem)
{
    // GROUP BY the first fifteen columns sums CadProLic.Quan1 into quantidade per supplier and
    // item. Column 10 is last in ORDER BY, so the suppliers of one item come in code order.
    // ChamadaPub is carried so the routine can choose between records 14 and 15.
    return QStringLiteral("SELECT DISTINCT ") + fromUtf8(ChaveDsiSql) + QStringLiteral(", ") +
           fromUtf8(LoteSql) + QStringLiteral(", ") + nroItem + QStringLiteral(", ") +
           fromUtf8(DocumentoSql) +
           QStringLiteral(", DesFor.CodiF AS CodiF, DesFor.nome AS nomeRazaoSocial, DesFor.inest "
                          "AS nroInscricaoEstadual, DesFor.UF AS ufInscricaoEstadual, "
                          "CadPro_Final.Vatof AS valorItem, CadLic.ChamadaPub AS ChamadaPub, "
                          "SUM(CadProLic.Quan1) AS quantidade FROM ") +
           fromUtf8(SelecaoJoinsSql) + fromUtf8(FornecedorJoinSql) +
           QStringLiteral(" WHERE CadPro_Final.subem = '1' AND CadLic.NumLic = ? AND ") +
           fromUtf8(HomologadaNoMesSql) +
           QStringLiteral(" GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15 ORDER BY "
                          "1,2,3,4,5,6,7,10");
}

// The supplier's INSS ('01'), FGTS ('02') and labour-debt ('03') certificates: of each kind
// the first by number (supplier bound three times).
QString dsiCertidoesSql()
{
    QStringList partes;
    // There is one FIRST 1 subquery per kind, joined by UNION ALL. The result therefore has at
    // most three rows, one per kind the supplier holds, each tagged with its kind as Tipo.
    for (const char *tipo : {"01", "02", "03"})
        partes << QStringLiteral(
                      "SELECT * FROM ( SELECT FIRST 1 '%1' AS Tipo, DocNumCrc AS nro, DataEmiCrc "
                      "AS dtEmissao, DataFim AS dtValidade FROM DesForCrc WHERE DesForCrc.CodiF "
                      "= ? AND (DesForCrc.TipoCert_TCE = '%1') ORDER BY DesForCrc.DocNumCrc ) C%1")
                      .arg(QString::fromLatin1(tipo));
    return partes.join(QStringLiteral(" UNION ALL "));
}

// When a supplier accredited by public call was accredited: its own date in the bid's bidders,
// else the day the process was judged (process and supplier bound).
const char *const DsiCredenciamentoSql =
    "SELECT COALESCE(ProLic.DtCredenciamento, CadLic.DtReal) AS dataCredenciamento FROM CadLic "
    "LEFT JOIN ProLic ON ProLic.NumLic = CadLic.NumLic AND ProLic.CodIf = ? WHERE CadLic.NumLic "
    "= ?";

// The nine certificate values of a supplier: numbers zero and dates blank for a kind it does not
// have, never those of the supplier before it.
FieldValues certidoes(const ResultSet &rows)
{
    const char *const names[3][3] = {
        {"nroCertidaoRegulINSS", "dtEmissaoCertidaoRegulINSS", "dtValidadeCertidaoRegulINSS"},
        {"nroCertidaoRegulFGTS", "dtEmissaoCertidaoRegulFGTS", "dtValidadeCertidaoRegulFGTS"},
        {"nroCNDT", "dtEmissaoCNDT", "dtValidadeCNDT"}};
    QString values[3][3];
    for (int i = 0; i < rows.size(); ++i) {
        // '01' to '03' become indexes 0 to 2. Any other Tipo is skipped, including one toInt
        // cannot read, which gives 0 and so -1.
        const int kind = rows.text(i, QStringLiteral("Tipo")).toInt() - 1;
        if (kind < 0 || kind > 2)
            continue;
        // The number keeps its last 15 digits, the width of its field.
        values[kind][0] = digitos(rows.text(i, QStringLiteral("nro")), 15);
        values[kind][1] = rows.text(i, QStringLiteral("dtEmissao"));
        values[kind][2] = rows.text(i, QStringLiteral("dtValidade"));
    }
    FieldValues out;
    for (int k = 0; k < 3; ++k)
        for (int f = 0; f < 3; ++f)
            out.append({QString::fromLatin1(names[k][f]), values[k][f]});
    return out;
}

} // namespace

void ANEXO_II_ARP(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("ARP"));
    if (!file || !gerarLicitacao(ctx))
        return;
    const RunState &s = ctx.state;
    // The item query is built once, before the loop, and reused for each adhesion with new bound
    // values.
    const QString pesquisaSql = arpPesquisaSql(nroItemSql(ctx));
    // Bound in the order of arpSql's placeholders: organ, unit, month, entity.
    ResultSet adesoes =
        file.select(Msg::grupoArp(), arpSql(), {s.EdtOrgao, s.EdtUnidade, s.mes, s.entidade});
    // The values given here are written for these fields in place of the row's own columns.
    for (const ResultSet &adesao : file.rows(adesoes)) {
        // The e-mail is written as the address it is; the person's CPF, the postcode, the
        // telephone and the discount with their digits only.
        file.write(
            L::arp(), adesao,
            {{QStringLiteral("nroCpfResponsavel"), digitos(col(adesao, "nroCpfResponsavel"), 11)},
             {QStringLiteral("CEP"), digitos(col(adesao, "cep"), 8)},
             {QStringLiteral("telefone"), digitos(col(adesao, "telefone"), 10)},
             {QStringLiteral("descontoTabela"), digitos(col(adesao, "descontoTabela"), 1)}});

        // Bound as organ, unit, the adhesion's bid number, its survey number and the month,
        // matching arpPesquisaSql.
        ResultSet items =
            file.select(Msg::grupoArpPesquisa(), pesquisaSql,
                        {s.EdtOrgao, s.EdtUnidade, adesao.integer(QStringLiteral("numlic")),
                         col(adesao, "numorc"), s.mes});
        // Lot and item keep only their digits before their numeric fields are filled.
        for (items.first(); !items.eof(); items.next())
            file.write(L::arpPesquisa(), items,
                       {{QStringLiteral("nroLote"), Funcoes::OnlyDigit(col(items, "nroLote"))},
                        {QStringLiteral("nroItem"), Funcoes::OnlyDigit(col(items, "nroItem"))}});
    }
}

void ANEXO_II_DSI(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("DSI"));
    if (!file || !gerarLicitacao(ctx))
        return;
    const RunState &s = ctx.state;
    // Each child query is built once per run, outside the process loop; only the bound values
    // change between processes.
    const QString nroItem = nroItemSql(ctx);
    const QString responsaveisSql = dsiResponsaveisSql();
    const QString pesquisaSql = dsiPesquisaSql(nroItem);
    const QString dotacoesSql = dsiDotacoesSql(nroItem);
    const QString fornecedoresSql = dsiFornecedoresSql(nroItem);
    const QString certidoesSql = dsiCertidoesSql();

    ResultSet processos =
        file.select(Msg::grupoDsi(), dsiSql(), {s.EdtOrgao, s.EdtUnidade, s.mes, s.entidade});
    // Holds the numlic of the last process written. It starts empty, so the first row is never
    // skipped.
    QString anterior;
    for (const ResultSet &processo : file.rows(processos)) {
        // A process whose winners gave different reasons comes once per reason (in alphabetical
        // order): it is reported once, with the first reason that is not empty.
        const QString numlic = col(processo, "numlic");
        if (numlic == anterior)
            continue;
        anterior = numlic;
        QString razao;
        // Reads rows by index from the current one onward. For example, rows of one bid with
        // reasons '', 'Preço' and 'Urgência' give 'Preço'. If every reason is blank, the last one
        // read, which is blank, is written.
        for (int i = processo.position();
             i < processo.size() && processo.text(i, QStringLiteral("numlic")) == numlic; ++i) {
            razao = processo.text(i, QStringLiteral("Razao"));
            if (!razao.trimmed().isEmpty())
                break;
        }

        // The bid is bound as an integer in each child query, while numlic above is compared as
        // text.
        const qint64 bid = processo.integer(QStringLiteral("numlic"));
        const QString nroProcesso = col(processo, "nroProcesso");
        // The four values each child query of the process binds, in their placeholder order:
        // organ, unit, bid and month.
        const QVariantList params{s.EdtOrgao, s.EdtUnidade, bid, s.mes};

        // Takes the earliest publication of the bid. With none, date and vehicle stay empty and
        // the missing date is logged as an error, but the record is still written below.
        ResultSet publicacao = file.select(Msg::grupoDsiPublicacao(), DsiPublicacaoSql, {bid});
        const QString dtPublicacao = publicacao.eof() ? QString() : col(publicacao, "dtPublicacao");
        const QString veiculo = publicacao.eof() ? QString() : col(publicacao, "veiculoPublicacao");
        if (dtPublicacao.trimmed().isEmpty())
            ctx.error({Msg::itemPublicacaoRatificacao(),
                       Msg::publicacaoRatificacaoVazia(nroProcesso),
                       Msg::resolverPublicacaoRatificacao(nroProcesso)});
        // Razao is passed in place of the row's own column, because the current row carries the
        // reason of its own line, not the one chosen above.
        file.write(L::dsi(), processo,
                   {{QStringLiteral("Razao"), razao},
                    {QStringLiteral("dtPublicacao"), dtPublicacao},
                    {QStringLiteral("veiculoPublicacao"), veiculo}});

        // The CPF, postcode and telephone are cut to the digits their fields hold, as in ARP.
        ResultSet responsaveis = file.select(Msg::grupoDsiResponsaveis(), responsaveisSql, params);
        for (responsaveis.first(); !responsaveis.eof(); responsaveis.next())
            file.write(L::dsiResponsavel(), responsaveis,
                       {{QStringLiteral("nroCPFResponsavel"),
                         digitos(col(responsaveis, "nroCPFResponsavel"), 11)},
                        {QStringLiteral("cep"), digitos(col(responsaveis, "cep"), 8)},
                        {QStringLiteral("telefone"), digitos(col(responsaveis, "telefone"), 10)}});

        ResultSet pesquisa = file.select(Msg::grupoDsiPesquisa(), pesquisaSql, params);
        for (pesquisa.first(); !pesquisa.eof(); pesquisa.next())
            file.write(L::dsiPesquisa(), pesquisa,
                       {{QStringLiteral("nroLote"), Funcoes::OnlyDigit(col(pesquisa, "nroLote"))},
                        {QStringLiteral("nroItem"), Funcoes::OnlyDigit(col(pesquisa, "nroItem"))}});

        ResultSet dotacoes = file.select(Msg::grupoDsiDotacoes(), dotacoesSql, params);
        for (dotacoes.first(); !dotacoes.eof(); dotacoes.next()) {
            const QString qtd = col(dotacoes, "qtdDotacao");
            // An empty or zero quantity is only a warning: the record is still written, with the
            // unit value of 0 that the query set.
            if (qtd.trimmed().isEmpty() || Money::parse(qtd).isZero())
                ctx.warning({Msg::itemQuantidadeDotacao(),
                             Msg::quantidadeDotacaoZero(nroProcesso, col(dotacoes, "nroItem"),
                                                        col(dotacoes, "ficha")),
                             Msg::resolverQuantidadeDotacao(nroProcesso)});
            file.write(L::dsiDotacao(), dotacoes);
        }

        ResultSet fornecedores = file.select(Msg::grupoDsiFornecedores(), fornecedoresSql, params);
        for (fornecedores.first(); !fornecedores.eof(); fornecedores.next()) {
            // Certificates are fetched per supplier row, so a supplier winning three items is
            // queried three times. The code fills all three placeholders of dsiCertidoesSql.
            const qint64 codif = fornecedores.integer(QStringLiteral("CodiF"));
            ResultSet certs =
                file.select(Msg::grupoDsiCertidoes(), certidoesSql, {codif, codif, codif});
            FieldValues extra = certidoes(certs);
            extra.append(
                {QStringLiteral("nroDocumento"), digitos(col(fornecedores, "nroDocumento"), 14)});
            extra.append(
                {QStringLiteral("nroLote"), Funcoes::OnlyDigit(col(fornecedores, "nroLote"))});
            extra.append(
                {QStringLiteral("nroItem"), Funcoes::OnlyDigit(col(fornecedores, "nroItem"))});
            // Only a ChamadaPub of 'S' after trimming leads to record 15. Any other value, empty
            // included, writes record 14 and moves to the next row.
            if (col(fornecedores, "ChamadaPub").trimmed() != QLatin1String("S")) {
                file.write(L::dsiFornecedor(), fornecedores, extra);
                continue;
            }
            // Bound as supplier then bid, the order of DsiCredenciamentoSql's placeholders. The
            // LEFT JOIN returns the bid even when the supplier is not among its bidders, so the
            // date then falls back to CadLic.DtReal.
            ResultSet credenciamento =
                file.select(Msg::grupoDsiCredenciado(), DsiCredenciamentoSql, {codif, bid});
            // Only when no row comes back does the date stay empty.
            extra.append(
                {QStringLiteral("dataCredenciamento"),
                 credenciamento.eof() ? QString() : col(credenciamento, "dataCredenciamento")});
            file.write(L::dsiCredenciado(), fornecedores, extra);
        }
    }
}

// ---- Layouts ---------------------------------------------------------------------------------

namespace AdhesionLayouts {

namespace {

// The key of an adhesion's records.
QList<LayoutField> chaveAdesao(QList<LayoutField> fields)
{
    // The key takes 2 + 2 + 4 + 8 = 16 characters, and the record's own fields follow it.
    return QList<LayoutField>{field("codOrgao", "N", 2), field("codUnidade", "N", 2),
                              field("nroProcessoAdesao", "N", 4),
                              field("dataAberturaProc", "DSBarra", 8)} +
           fields;
}

// The key of a direct hiring's records.
QList<LayoutField> chaveDsi(QList<LayoutField> fields)
{
    // The key takes 2 + 2 + 4 + 4 + 1 = 13 characters, ahead of each DSI record's own fields.
    return QList<LayoutField>{field("codOrgao", "N", 2), field("codUnidade", "N", 2),
                              field("nroProcesso", "N", 4), field("anoExercicioProcesso", "N", 4),
                              field("tipoProcesso", "N", 1)} +
           fields;
}

// The three certificates of a supplier: number, issue and validity of each.
QList<LayoutField> certidoesLayout()
{
    // Three groups of 15 + 8 + 8 make 93 characters, shared by records 14 and 15. The names are
    // the ones certidoes() fills.
    return {field("nroCertidaoRegulINSS", "N", 15),
            field("dtEmissaoCertidaoRegulINSS", "DSBarra", 8),
            field("dtValidadeCertidaoRegulINSS", "DSBarra", 8),
            field("nroCertidaoRegulFGTS", "N", 15),
            field("dtEmissaoCertidaoRegulFGTS", "DSBarra", 8),
            field("dtValidadeCertidaoRegulFGTS", "DSBarra", 8),
            field("nroCNDT", "N", 15),
            field("dtEmissaoCNDT", "DSBarra", 8),
            field("dtValidadeCNDT", "DSBarra", 8)};
}

} // namespace

const RecordLayout &arp()
{
    // This function-local static is built on the first call and shared afterwards. The fields
    // after the key add up to 654 characters, and record 11 pads with blanks to the same length.
    static const RecordLayout layout(QStringLiteral("10"),
                                     chaveAdesao({field("nomeOrgaoGerenciador", "S", 100),
                                                  field("exercicioLicitacao", "N", 4),
                                                  field("nroProcessoLicitatorio", "N", 12),
                                                  field("codModalidadeLicitacao", "N", 1),
                                                  field("nroModalidade", "N", 10),
                                                  field("dataAtaRegPreco", "DSBarra", 8),
                                                  field("dataValidade", "DSBarra", 8),
                                                  field("naturezaProcedimento", "N", 1),
                                                  field("dtPublicacaoAvisoIntenc", "DSBarra", 8),
                                                  field("objetoAdesao", "S", 250),
                                                  field("nroCpfResponsavel", "N", 11),
                                                  field("nomeResponsavel", "S", 50),
                                                  field("logradouro", "S", 50),
                                                  field("setor", "S", 20),
                                                  field("cidade", "S", 20),
                                                  field("uf", "S", 2),
                                                  field("CEP", "S", 8),
                                                  field("telefone", "N", 10),
                                                  field("email", "S", 80),
                                                  field("descontoTabela", "N", 1)}));
    return layout;
}

const RecordLayout &arpPesquisa()
{
    // 294 characters of fields plus 360 blanks make 654 after the key, the same as record 10.
    static const RecordLayout layout(
        QStringLiteral("11"),
        chaveAdesao({field("nroLote", "N", 4), field("nroItem", "N", 4),
                     field("dtCotacao", "DSBarra", 8), field("dscItem", "S", 250),
                     field("vlCotPrecosUnitario", "V", 13), field("quantidade", "V", 13),
                     field("unidade", "N", 2), blanks(360)}));
    return layout;
}

const RecordLayout &dsi()
{
    // After the key, the fields take 8 + 1 + 250 × 4 + 8 = 1017 characters. Records 11 to 15 pad
    // with blanks to this length.
    static const RecordLayout layout(
        QStringLiteral("10"),
        chaveDsi({field("dtAbertura", "DSBarra", 8), field("naturezaObjeto", "N", 1),
                  field("Objeto", "S", 250), field("Justificativa", "S", 250),
                  field("Razao", "S", 250), field("dtPublicacao", "DSBarra", 8),
                  field("veiculoPublicacao", "S", 250)}));
    return layout;
}

const RecordLayout &dsiResponsavel()
{
    // 302 characters of fields plus 715 blanks make 1017 after the key.
    static const RecordLayout layout(
        QStringLiteral("11"),
        chaveDsi({field("tipoResp", "N", 1), field("nroCPFResponsavel", "N", 11),
                  field("nomeResp", "S", 100), field("logradouro", "S", 50),
                  field("setor", "S", 20), field("cidade", "S", 20), field("uf", "S", 2),
                  field("cep", "S", 8), field("telefone", "N", 10), field("email", "S", 80),
                  blanks(715)}));
    return layout;
}

const RecordLayout &dsiPesquisa()
{
    // 271 characters of fields plus 746 blanks make 1017 after the key.
    static const RecordLayout layout(
        QStringLiteral("12"),
        chaveDsi({field("nroLote", "N", 4), field("nroItem", "N", 4), field("dscItem", "S", 250),
                  field("vlCotPrecosUnitario", "V", 13), blanks(746)}));
    return layout;
}

const RecordLayout &dsiDotacao()
{
    // 39 characters of fields plus 978 blanks make 1017 after the key.
    static const RecordLayout layout(
        QStringLiteral("13"),
        chaveDsi({field("codFuncao", "N", 2), field("codSubfuncao", "N", 3),
                  field("codPrograma", "N", 3), field("naturezaAcao", "N", 1),
                  field("nroProjAtiv", "N", 3), field("elementoDespesa", "S", 6),
                  field("subElemento", "S", 2), field("codFonteRecurso", "S", 6),
                  field("valorRecurso", "V", 13), blanks(978)}));
    return layout;
}

const RecordLayout &dsiFornecedor()
{
    // 140 characters, plus 93 of certificates, plus 26 of quantity and value, plus 758 blanks make
    // 1017 after the key.
    static const RecordLayout layout(
        QStringLiteral("14"),
        chaveDsi(QList<LayoutField>{field("tipoDocumento", "N", 1), field("nroDocumento", "N", 14),
                                    field("nroLote", "N", 4), field("nroItem", "N", 4),
                                    field("nomeRazaoSocial", "S", 100),
                                    field("nroInscricaoEstadual", "S", 15),
                                    field("ufInscricaoEstadual", "S", 2)} +
                 certidoesLayout() +
                 QList<LayoutField>{field("quantidade", "V", 13), field("valorItem", "V", 13),
                                    blanks(758)}));
    return layout;
}

const RecordLayout &dsiCredenciado()
{
    // The accreditation date makes the front part 148 characters, and 148 + 93 + 776 blanks make
    // 1017. Unlike record 14, this record has no quantity or value fields.
    static const RecordLayout layout(
        QStringLiteral("15"),
        chaveDsi(QList<LayoutField>{
                     field("tipoDocumento", "N", 1), field("nroDocumento", "N", 14),
                     field("dataCredenciamento", "DSBarra", 8), field("nroLote", "N", 4),
                     field("nroItem", "N", 4), field("nomeRazaoSocial", "S", 100),
                     field("nroInscricaoEstadual", "S", 15), field("ufInscricaoEstadual", "S", 2)} +
                 certidoesLayout() + QList<LayoutField>{blanks(776)}));
    return layout;
}

} // namespace AdhesionLayouts
