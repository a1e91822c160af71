#include "sicom/annex1/IdentificationFiles.h"

#include "common/Funcoes.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"
#include "sicom/annex1/IdentificationMessages.h"
#include "sicom/annex1/OrganChecks.h"
#include "sicom/annex1/SoftwareSupplier.h"

namespace Msg = IdentificationMessages;

namespace {

using Layouts::field;

// The municipality and the plan's years, from the installation record and the first new-plan
// record of the multi-year plan.
const char *const IdeSql =
    "select   z.cod_munic as codmunicipio,   z.mexer as anoreferencialoa,   (select first 1 "
    "y.anoini from ppa_cadastro y where y.modulo = 'PPA' and y.tipo_lanc = 'NV') as "
    "anoinicialPPA,    (select first 1 y.anofim from ppa_cadastro y where y.modulo = 'PPA' and "
    "y.tipo_lanc = 'NV') as anofinalPPA from   cadcli z ";

// Every entity not extinguished before the fiscal year, by organ code.
const char *const OrgaoSql =
    "SELECT   A.Empresa,   A.CODAUDESP AS CODORGAO,   A.TIPO_TCE AS TipoOrgao,   A.cpf_autorid "
    "AS CPFGESTOR,   A.nome  FROM   TABEMPRESA A  WHERE  (Data_Ext IS NULL) OR  (EXTRACT(YEAR "
    "FROM Data_Ext) >= (SELECT CADCLI.MEXER FROM CADCLI)) ORDER BY   A.CodAudesp ";

// The entities that own an action of the plan as enacted, or one added by an amending law in
// force on 1 January of the fiscal year, by organ and unit code.
const char *const UocSql =
    "SELECT DISTINCT   A.EMPRESA,   B.CODAUDESP AS CODORGAO,   B.COD_UNID as CodUnid,   "
    "B.TIPO_TCE AS TipoOrgao,   B.NOME as DescUnid FROM   PPA_ACOES A   INNER JOIN TABEMPRESA B "
    "ON B.empresa = A.EMPRESA WHERE   ((A.TIPO_LANC = 'NV')   OR (A.TIPO_LANC = 'IN' AND "
    "A.CODLEI IN (     SELECT       Z.CODLEI     FROM       PPA_CADASTRO Z     WHERE       "
    "Z.DTINIALT <= '01.01.'||(SELECT CAST(CADCLI.MEXER AS VARCHAR(4)) FROM CADCLI)))   ) order "
    "by 2,3 ";

void logOrgaoDuplicado(RunContext &ctx)
{
    if (VerificaOrgaoDuplicado(ctx))
        ctx.Log(Msg::itemCodigoOrgao(), Msg::orgaoDuplicado(), Msg::resolverCampoOrgao());
}

} // namespace

namespace IdentificationLayouts {

const RecordLayout &ide()
{
    static const RecordLayout layout(QStringLiteral("40"),
                                     {field("codmunicipio", "N", 4),
                                      field("anoreferencialoa", "N", 4),
                                      field("anoinicialPPA", "N", 4), field("anofinalPPA", "N", 4),
                                      field("dataGeracao", "DSBarra", 8)},
                                     0);
    return layout;
}

const RecordLayout &orgao()
{
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("CODORGAO", "N", 2),
                                      field("CPFGESTOR", "CPFSemPontos", 11),
                                      field("TipoOrgao", "N", 2)},
                                     15);
    return layout;
}

const RecordLayout &isi()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("cnpjFornecedor", "S", 14), field("tipoFornecedor", "S", 1),
         field("razaoSocial", "S", 100), field("endereco", "S", 50), field("bairro", "S", 20),
         field("cidade", "S", 20), field("uf", "S", 2), field("cep", "N", 8),
         field("telefone", "N", 10), field("emailFornecedor", "S", 80),
         field("cpfContato", "N", 11), field("nomeContato", "S", 50),
         field("emailContato", "S", 100), field("nomeSistema", "S", 50),
         field("versaoSistema", "S", 10)},
        526);
    return layout;
}

const RecordLayout &uoc()
{
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("CODORGAO", "N", 2), field("CodUnid", "N", 2),
                                      field("DescUnid", "S", 50), field("TipoOrgao", "N", 2)},
                                     56);
    return layout;
}

} // namespace IdentificationLayouts

void ANEXO_I_IDE(RunContext &ctx)
{
    RunState &state = ctx.state;
    state.NomeARQ = QStringLiteral("IDE");
    if (!ctx.writer.Criar_Arquivo())
        return;
    state.DescrREG = Msg::grupoIde();
    const ResultSet rows = ctx.writer.ExecutaSQL(QString::fromLatin1(IdeSql));

    // Without an installation record both values are missing and the file stays empty.
    const bool hasRow = !rows.eof();
    const QString codMunicipio = hasRow ? rows.text(QStringLiteral("codmunicipio")) : QString();
    const QString anoLoa = hasRow ? rows.text(QStringLiteral("anoreferencialoa")) : QString();
    if (Funcoes::Empty(codMunicipio))
        ctx.Log(Msg::itemCodigoMunicipio(), Msg::municipioVazio(), Msg::resolverMunicipio());
    if (Funcoes::Empty(anoLoa))
        ctx.Log(Msg::itemAnoReferenciaLoa(), Msg::anoLoaVazio(), Msg::resolverAnoLoa());

    if (hasRow)
        ctx.writer.GravaRegistro(IdentificationLayouts::ide(),
                                 QStringList{codMunicipio, anoLoa,
                                             rows.text(QStringLiteral("anoinicialPPA")),
                                             rows.text(QStringLiteral("anofinalPPA")),
                                             ctx.hoje().toString(QStringLiteral("dd/MM/yyyy"))});
    ctx.writer.Fechar_Arquivo(0);
}

void ANEXO_I_ORGAO(RunContext &ctx)
{
    RunState &state = ctx.state;
    state.NomeARQ = QStringLiteral("ORGAO");
    if (!ctx.writer.Criar_Arquivo())
        return;
    state.DescrREG = Msg::grupoOrgao();
    logOrgaoDuplicado(ctx);

    ResultSet rows = ctx.writer.ExecutaSQL(QString::fromLatin1(OrgaoSql));
    ctx.observer.setPartialProgressRange(rows.size());
    while (!rows.eof()) {
        const QString codOrgao = rows.text(QStringLiteral("CODORGAO"));
        const QString tipoOrgao = BuscaOrgao(ctx, rows.text(QStringLiteral("Empresa")), codOrgao,
                                             rows.text(QStringLiteral("TipoOrgao")));
        const QString cpfGestor = rows.text(QStringLiteral("CPFGESTOR"));
        if (Funcoes::OnlyDigit(cpfGestor).isEmpty())
            ctx.Log(Msg::itemCpfGestor(), Msg::cpfGestorVazio(rows.text(QStringLiteral("nome"))),
                    Msg::resolverCpfGestor());
        ctx.writer.GravaRegistro(IdentificationLayouts::orgao(),
                                 QStringList{codOrgao, cpfGestor, tipoOrgao});
        ctx.writer.Incrementa(rows);
    }
    ctx.writer.Fechar_Arquivo(15);
}

void ANEXO_I_ISI(RunContext &ctx)
{
    ANEXO_I_ISI(ctx, SoftwareSupplier::fromBuild());
}

void ANEXO_I_ISI(RunContext &ctx, const SoftwareSupplier &supplier)
{
    RunState &state = ctx.state;
    state.NomeARQ = QStringLiteral("ISI") + state.Exerc;
    state.DescrREG = Msg::grupoIsi();
    if (!ctx.writer.Criar_Arquivo())
        return;
    ctx.observer.setPartialProgressRange(1);
    ctx.writer.GravaRegistro(
        IdentificationLayouts::isi(),
        QStringList{supplier.cnpj, supplier.tipo, supplier.razaoSocial, supplier.endereco,
                    supplier.bairro, supplier.cidade, supplier.uf, supplier.cep, supplier.telefone,
                    supplier.email, supplier.cpfContato, supplier.nomeContato,
                    supplier.emailContato, supplier.nomeSistema, supplier.versaoSistema});
    ctx.writer.Fechar_Arquivo(526);
}

void ANEXO_I_UOC(RunContext &ctx)
{
    RunState &state = ctx.state;
    state.NomeARQ = QStringLiteral("UOC") + state.Exerc;
    if (!ctx.writer.Criar_Arquivo())
        return;
    state.DescrREG = Msg::grupoUoc();
    logOrgaoDuplicado(ctx);

    ResultSet rows = ctx.writer.ExecutaSQL(QString::fromLatin1(UocSql));
    ctx.observer.setPartialProgressRange(rows.size());
    while (!rows.eof()) {
        const QString codOrgao = rows.text(QStringLiteral("CODORGAO"));
        const QString codUnid = rows.text(QStringLiteral("CodUnid"));
        // The name as the file holds it: its first 50 characters without the blanks around.
        const QString descUnid = rows.text(QStringLiteral("DescUnid")).left(50).trimmed();

        if (Funcoes::Empty(codUnid))
            ctx.Log(Msg::itemCodigoUnidade(), Msg::unidadeVazia(descUnid), QString());
        if (Funcoes::Funcoes_StrZero(Funcoes::AllTrim(codUnid), 2) == QLatin1String("00"))
            ctx.Log(Msg::itemCodigoUnidade(), Msg::unidadeZero(),
                    Msg::resolverUnidadeZero(codOrgao, descUnid));
        if (Funcoes::Empty(descUnid))
            ctx.Log(Msg::itemNomeUnidade(), Msg::nomeUnidadeVazio(codUnid), QString());

        const QString tipoOrgao = BuscaOrgao(ctx, rows.text(QStringLiteral("EMPRESA")), codOrgao,
                                             rows.text(QStringLiteral("TipoOrgao")));
        ctx.writer.GravaRegistro(IdentificationLayouts::uoc(),
                                 QStringList{codOrgao, codUnid, descUnid, tipoOrgao});
        ctx.writer.Incrementa(rows);
    }
    ctx.writer.Fechar_Arquivo(56);
}
