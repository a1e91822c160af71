/*
 * Writes four identification files of the planning submission: IDE holds the municipality and the
 * plan's years, ORGAO holds one record per entity, ISI holds the software supplier, and UOC holds
 * the budget units that own plan actions. Each routine opens its file through the run context and
 * returns at once when the open yields nothing. It then reads rows under a record-group caption,
 * logs each data problem and still writes the record. ORGAO and UOC first run the duplicate-organ
 * check, and they replace each row's organ type with the result of BuscaOrgao. The layouts are
 * function-local statics, built on first use and shared by every later call.
 */
#include "sicom/annex1/IdentificationFiles.h"

#include "common/Funcoes.h"
#include "sicom/Checks.h"
#include "sicom/OrganChecks.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex1/IdentificationMessages.h"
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

} // namespace

namespace IdentificationLayouts {

// Record 40 of IDE. Four fields are matched by name to IdeSql's column aliases, and dataGeracao is
// supplied by ANEXO_I_IDE.
const RecordLayout &ide()
{
    static const RecordLayout layout(
        QStringLiteral("40"), {field("codmunicipio", "N", 4), field("anoreferencialoa", "N", 4),
                               field("anoinicialPPA", "N", 4), field("anofinalPPA", "N", 4),
                               field("dataGeracao", "DSBarra", 8)});
    return layout;
}

const RecordLayout &orgao()
{
    // The field names match OrgaoSql's aliases, and TipoOrgao is replaced by the organ type
    // BuscaOrgao returns.
    static const RecordLayout layout(QStringLiteral("10"), {field("CODORGAO", "N", 2),
                                                            field("CPFGESTOR", "CPFSemPontos", 11),
                                                            field("TipoOrgao", "N", 2)});
    return layout;
}

const RecordLayout &isi()
{
    // No field comes from the database: ANEXO_I_ISI fills every value from
    // SoftwareSupplier::fields().
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("cnpjFornecedor", "S", 14), field("tipoFornecedor", "S", 1),
         field("razaoSocial", "S", 100), field("endereco", "S", 50), field("bairro", "S", 20),
         field("cidade", "S", 20), field("uf", "S", 2), field("cep", "N", 8),
         field("telefone", "N", 10), field("emailFornecedor", "S", 80),
         field("cpfContato", "N", 11), field("nomeContato", "S", 50),
         field("emailContato", "S", 100), field("nomeSistema", "S", 50),
         field("versaoSistema", "S", 10)});
    return layout;
}

const RecordLayout &uoc()
{
    // CODORGAO and CodUnid come straight from UocSql's row, while DescUnid and TipoOrgao are
    // overridden by values that ANEXO_I_UOC computes.
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("CODORGAO", "N", 2), field("CodUnid", "N", 2),
                                      field("DescUnid", "S", 50), field("TipoOrgao", "N", 2)});
    return layout;
}

} // namespace IdentificationLayouts

void ANEXO_I_IDE(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("IDE"));
    if (!file)
        return;
    const ResultSet rows = file.select(Msg::grupoIde(), IdeSql);

    // Without an installation record both values are missing and the file stays empty.
    const bool hasRow = !rows.eof();
    // When there is no row, both values are empty strings, so both checks below still log their
    // entries.
    const QString codMunicipio = hasRow ? rows.text(QStringLiteral("codmunicipio")) : QString();
    const QString anoLoa = hasRow ? rows.text(QStringLiteral("anoreferencialoa")) : QString();
    if (Funcoes::Empty(codMunicipio))
        ctx.error({Msg::itemCodigoMunicipio(), Msg::municipioVazio(), Msg::resolverMunicipio()});
    if (Funcoes::Empty(anoLoa))
        ctx.error({Msg::itemAnoReferenciaLoa(), Msg::anoLoaVazio(), Msg::resolverAnoLoa()});

    if (hasRow)
        file.write(
            IdentificationLayouts::ide(), rows,
            {{QStringLiteral("dataGeracao"), ctx.hoje().toString(QStringLiteral("dd/MM/yyyy"))}});
}

void ANEXO_I_ORGAO(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("ORGAO"));
    if (!file)
        return;
    // Runs once per file, before any row is read, and not for each entity.
    Checks::orgaoDuplicado(ctx);

    ResultSet rows = file.select(Msg::grupoOrgao(), OrgaoSql);
    for (const ResultSet &row : file.rows(rows)) {
        // Given the entity, its organ code and its stored type; the returned type is the one
        // written into the record.
        const QString tipoOrgao =
            BuscaOrgao(ctx, row.text(QStringLiteral("Empresa")),
                       row.text(QStringLiteral("CODORGAO")), row.text(QStringLiteral("TipoOrgao")));
        // The CPF counts as missing when it holds no digit at all, so a blank value or one of
        // punctuation only is logged with the entity's name.
        if (Funcoes::OnlyDigit(row.text(QStringLiteral("CPFGESTOR"))).isEmpty())
            ctx.error({Msg::itemCpfGestor(), Msg::cpfGestorVazio(row.text(QStringLiteral("nome"))),
                       Msg::resolverCpfGestor()});
        file.write(IdentificationLayouts::orgao(), row, {{QStringLiteral("TipoOrgao"), tipoOrgao}});
    }
}

void ANEXO_I_ISI(RunContext &ctx)
{
    // Uses the supplier built into the program. The two-argument form lets a caller pass any other
    // supplier.
    ANEXO_I_ISI(ctx, SoftwareSupplier::fromBuild());
}

void ANEXO_I_ISI(RunContext &ctx, const SoftwareSupplier &supplier)
{
    // ISI runs no select, so the group caption is assigned here, before the file is opened.
    ctx.state.DescrREG = Msg::grupoIsi();
    auto file = ctx.open(QStringLiteral("ISI"));
    if (!file)
        return;
    // The file always gets exactly one record, so the progress range is one step.
    ctx.observer.setPartialProgressRange(1);
    file.write(IdentificationLayouts::isi(), supplier.fields());
}

void ANEXO_I_UOC(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("UOC"));
    if (!file)
        return;
    // The same duplicate-organ check as ORGAO, so it runs again when both files are ticked.
    Checks::orgaoDuplicado(ctx);

    ResultSet rows = file.select(Msg::grupoUoc(), UocSql);
    for (const ResultSet &row : file.rows(rows)) {
        const QString codOrgao = row.text(QStringLiteral("CODORGAO"));
        const QString codUnid = row.text(QStringLiteral("CodUnid"));
        // The name as the file holds it: its first 50 characters without the blanks around.
        const QString descUnid = row.text(QStringLiteral("DescUnid")).left(50).trimmed();

        // The unit code is checked against the trimmed name, with a hint built from the organ code
        // and that name.
        Checks::codigoUnidade(ctx, codUnid, descUnid, Msg::resolverUnidadeZero(codOrgao, descUnid));
        if (Funcoes::Empty(descUnid))
            ctx.error({Msg::itemNomeUnidade(), Msg::nomeUnidadeVazio(codUnid), {}});

        // The column is EMPRESA here because UocSql selects A.EMPRESA without an alias, whereas
        // OrgaoSql's column is read as Empresa.
        const QString tipoOrgao = BuscaOrgao(ctx, row.text(QStringLiteral("EMPRESA")), codOrgao,
                                             row.text(QStringLiteral("TipoOrgao")));
        file.write(
            IdentificationLayouts::uoc(), row,
            {{QStringLiteral("DescUnid"), descUnid}, {QStringLiteral("TipoOrgao"), tipoOrgao}});
    }
}
