#include "sicom/annex2/ComplementaryFiles.h"

#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/ComplementaryMessages.h"

namespace Msg = ComplementaryMessages;
namespace L = ComplementaryLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// The changes of organ or unit of the entity that start in the reference month and end in it
// or later, compared by year and month as text ("201503"), in the order they start (then of
// registration). Bound: the entity, the year-month twice.
const char *const AalSql =
    "SELECT EMPRESA, ORGAO_ORI, UNID_ORI, ORGAO_DEST, UNID_DEST, DATA_INICIO, DATA_FIM, "
    "JUSTIFICATIVA FROM TCEMS_ALT_ORGAO AO WHERE AO.EMPRESA = ? and Extract(Year from "
    "AO.DATA_INICIO) || Lpad(Extract(month from AO.DATA_INICIO), 2, '0') = ? and Extract(Year "
    "from AO.DATA_FIM) || Lpad(Extract(month from AO.DATA_FIM), 2, '0') >= ? "
    "ORDER BY AO.DATA_INICIO, AO.ID";

// The decrees of the entity issued in the reference month, whenever they were published, by
// type and number. Bound: the organ code, the entity, the year-month.
const char *const DmrSql =
    "SELECT Tipo AS tipo, Numero AS nroDecretoMunicipal, DataEmissao AS dataDecretoMunicipal, "
    "DataPublicacao AS dataPublicacaoDecretoMunicipal, CAST(? AS VARCHAR(2)) AS CodOrgao FROM "
    "CadDecretoPregao WHERE Empresa = ? AND Extract(Year from DataEmissao) || "
    "Lpad(Extract(month from DataEmissao), 2, '0') = ? ORDER BY 1,2";

// The reference month as the two queries compare it: Exerc + Mes, "201503".
QString anoMes(const RunState &s)
{
    return s.Exerc + s.Mes;
}

// A file the entity submits without detail records: its name, its record group and its
// closing record.
void closingOnly(RunContext &ctx, const QString &code, const QString &group)
{
    auto file = ctx.open(code);
    if (!file)
        return;
    ctx.state.DescrREG = group;
}

} // namespace

void ANEXO_II_AAL(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("AAL"));
    if (!file)
        return;
    const RunState &s = ctx.state;
    ResultSet rows = file.select(Msg::grupoAal(), AalSql, {s.entidade, anoMes(s), anoMes(s)});
    for (const ResultSet &row : file.rows(rows))
        file.write(L::aal(), row);
}

void ANEXO_II_DMR(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("DMR"));
    if (!file)
        return;
    // Part of the bid files: without "Gerar Arquivos da Licitação" only the closing record.
    const RunState &s = ctx.state;
    if (!s.settings.checkGerarLicitacao)
        return;
    ResultSet rows = file.select(Msg::grupoDmr(), DmrSql, {s.EdtOrgao, s.entidade, anoMes(s)});
    for (const ResultSet &row : file.rows(rows))
        file.write(L::dmr(), row);
}

void ANEXO_II_CVC(RunContext &ctx)
{
    closingOnly(ctx, QStringLiteral("CVC"), Msg::grupoCvc());
}

void ANEXO_II_ECL(RunContext &ctx)
{
    closingOnly(ctx, QStringLiteral("ECL"), Msg::grupoEcl());
}

void ANEXO_II_DFR(RunContext &ctx)
{
    closingOnly(ctx, QStringLiteral("DFR"), Msg::grupoDfr());
}

void ANEXO_II_DIC(RunContext &ctx)
{
    closingOnly(ctx, QStringLiteral("DIC"), Msg::grupoDic());
}

void ANEXO_II_DCL(RunContext &ctx)
{
    closingOnly(ctx, QStringLiteral("DCL"), Msg::grupoDcl());
}

void ANEXO_II_PAR(RunContext &ctx)
{
    closingOnly(ctx, QStringLiteral("PAR"), Msg::grupoPar());
}

namespace ComplementaryLayouts {

const RecordLayout &aal()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("ORGAO_ORI", "N", 2), field("UNID_ORI", "N", 2), field("ORGAO_DEST", "N", 2),
         field("UNID_DEST", "N", 2), field("DATA_INICIO", "DSBarra", 8),
         field("DATA_FIM", "DSBarra", 8), field("JUSTIFICATIVA", "S", 255)});
    return layout;
}

const RecordLayout &dmr()
{
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("CodOrgao", "N", 2), field("tipo", "N", 1),
                                      field("nroDecretoMunicipal", "N", 8),
                                      field("dataDecretoMunicipal", "DSBarra", 8),
                                      field("dataPublicacaoDecretoMunicipal", "DSBarra", 8)});
    return layout;
}

// The closing-only files: "10" and the blanks of the closing record's width.
const RecordLayout &cvc()
{
    static const RecordLayout layout(QStringLiteral("10"), {blanks(254)});
    return layout;
}

const RecordLayout &ecl()
{
    static const RecordLayout layout(QStringLiteral("10"), {blanks(68)});
    return layout;
}

const RecordLayout &dfr()
{
    static const RecordLayout layout(QStringLiteral("10"), {blanks(205)});
    return layout;
}

const RecordLayout &dic()
{
    static const RecordLayout layout(QStringLiteral("10"), {blanks(208)});
    return layout;
}

const RecordLayout &dcl()
{
    static const RecordLayout layout(QStringLiteral("10"), {blanks(82)});
    return layout;
}

const RecordLayout &par()
{
    static const RecordLayout layout(QStringLiteral("10"), {blanks(45)});
    return layout;
}

} // namespace ComplementaryLayouts
