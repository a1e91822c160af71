/*
 * Builds and runs the submission-control report. rows reads the deliveries of every entity;
 * definition builds the page header, the per-entity group, the detail line and the page footer.
 * layout wraps the rows in a data source and passes them with a freshly built definition to
 * ReportLayout::run. writePdf lays the report out, renders it through ReportRenderer and reports
 * the page count. The EMPRESA group relies on the rows arriving sorted by entity, which the
 * query's ORDER BY provides.
 */
#include "reports/SubmissionReport.h"

#include "data/Sql.h"
#include "reports/Cabecalho.h"
#include "reports/PrintSettings.h"
#include "reports/ReportContext.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportDefinition.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRenderer.h"
#include "sicom/annex1/SoftwareSupplier.h"

namespace SubmissionReport {

namespace {

// Column names shared by the query and the report elements. They must match the SELECT's column
// names, or the fields and computed texts read nothing.
const QString kEmpresa = QStringLiteral("EMPRESA");
const QString kNome = QStringLiteral("NOME");
const QString kAno = QStringLiteral("ANO");
const QString kMes = QStringLiteral("MES");
const QString kDtEnvio = QStringLiteral("DTENVIO");

} // namespace

QString title()
{
    return QStringLiteral("CONTROLE DE ENVIO AO TCE");
}

ResultSet rows(const QSqlDatabase &db)
{
    // Sorting by entity, name, year and month keeps each entity's rows contiguous and in
    // chronological order. This matters because the layout opens a new group at every change of
    // EMPRESA.
    return Sql::select(
        db, QStringLiteral("SELECT E.EMPRESA,E.NOME,T.ANO,T.MES,T.DTENVIO FROM TCE_ENVIO T "
                           "INNER JOIN TABEMPRESA E ON E.EMPRESA = T.EMPRESA "
                           "WHERE T.uf = ( SELECT EST FROM CADCLI ) ORDER BY 1,2,3,4"));
}

ReportDefinition definition(const Cabecalho &cabecalho)
{
    ReportDefinition def;
    def.title = title();
    def.pageSize = QPageSize::A4;
    def.orientation = QPageLayout::Portrait;
    def.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    const qreal width = def.contentWidth();
    // The right-hand column is 62 mm wide and ends at the content edge. Its page number, caption
    // and printing time sit at 0.5, 5 and 9 mm.
    const qreal rightWidth = 62;
    const qreal right = width - rightWidth;

    ReportBand &header = def.pageHeader;
    header = cabecalho.band(width, rightWidth + 2);
    header.add(
        ReportElement::pageNumber(QRectF(right, 0.5, rightWidth, 4), ReportFont::regular(8)));
    header.add(ReportElement::label(QRectF(right, 5, rightWidth, 4),
                                    QStringLiteral("DATA/HORA DA IMPRESSÃO:"),
                                    ReportFont::boldFont(7), Qt::AlignRight | Qt::AlignVCenter));
    header.add(ReportElement::computed(
        QRectF(right, 9, rightWidth, 4),
        [](const ReportContext &ctx) {
            // The time comes from the context, that is from the printedAt given to layout, so
            // repeated layouts with the same value print the same time.
            return ctx.printedAt().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        },
        ReportFont::regular(8), Qt::AlignRight | Qt::AlignVCenter));
    ReportBand titleBand;
    titleBand.height = 10;
    titleBand.add(ReportElement::label(QRectF(0, 1, width, 6), title(), ReportFont::boldFont(11),
                                       Qt::AlignCenter));
    titleBand.add(ReportElement::line(QPointF(0, 8.5), QPointF(width, 8.5), 0.3));
    // The title band with its rule at 8.5 mm goes into the page header, so it appears on every
    // page below the installation header.
    header.append(titleBand);

    // One group per entity, its titles repeated when it continues on the next page.
    ReportGroup entity = ReportGroup::byFields({kEmpresa});
    entity.repeatHeader = true;
    entity.header.height = 13;
    entity.header.add(
        ReportElement::box(QRectF(0, 1.5, width, 6), QColor(225, 225, 225), 0).stretched());
    entity.header.add(ReportElement::computed(
        QRectF(1.5, 1.5, width - 3, 6),
        [](const ReportContext &ctx) {
            // The code is zero-padded to four digits and the name trimmed: EMPRESA "7" prints as
            // "Entidade: 0007 - " followed by the name.
            return QStringLiteral("Entidade: %1 - %2")
                .arg(ctx.text(kEmpresa).trimmed().toLongLong(), 4, 10, QLatin1Char('0'))
                .arg(ctx.text(kNome).trimmed());
        },
        ReportFont::boldFont(9)));
    entity.header.add(ReportElement::label(QRectF(10, 8, 30, 4.5), QStringLiteral("Período"),
                                           ReportFont::boldFont(8)));
    entity.header.add(ReportElement::label(QRectF(45, 8, 35, 4.5), QStringLiteral("Data de Envio"),
                                           ReportFont::boldFont(8)));
    // The rule spans 10 to 80 mm, under both column captions.
    entity.header.add(ReportElement::line(QPointF(10, 12.5), QPointF(80, 12.5), 0.2));
    // An empty 3 mm footer leaves a gap after each entity's list.
    entity.footer.height = 3;
    def.groups = {entity};

    ReportBand &detail = def.detail;
    detail.height = 5;
    detail.add(ReportElement::computed(
        QRectF(10, 0.5, 30, 4),
        [](const ReportContext &ctx) {
            // The month is zero-padded to two digits, followed by " /" and the trimmed year: MES
            // "3" prints "03 /" and then the year.
            return QStringLiteral("%1 /%2")
                .arg(ctx.text(kMes).trimmed().toInt(), 2, 10, QLatin1Char('0'))
                .arg(ctx.text(kAno).trimmed());
        },
        ReportFont::regular(8)));
    detail.add(ReportElement::field(QRectF(45, 0.5, 35, 4), kDtEnvio, FieldFormat::Date,
                                    ReportFont::regular(8), Qt::AlignLeft | Qt::AlignVCenter));

    const SoftwareSupplier supplier = SoftwareSupplier::fromBuild();
    ReportBand &footer = def.pageFooter;
    footer.height = 7;
    footer.add(ReportElement::line(QPointF(0, 1), QPointF(width, 1), 0.2));
    // Without a logo the label still starts at 6 mm, so the footer text stays in the same place
    // either way.
    if (!cabecalho.logo.isNull())
        footer.add(ReportElement::picture(QRectF(0, 1.5, 5, 5), cabecalho.logo));
    footer.add(ReportElement::label(
        QRectF(6, 1.5, width - 6, 5),
        QStringLiteral("%1 - %2").arg(supplier.nomeSistema, supplier.razaoSocial),
        ReportFont::regular(7)));
    return def;
}

ReportDocument layout(const ResultSet &rows, const Cabecalho &cabecalho, const QDateTime &printedAt)
{
    const ResultSetSource source(rows);
    // The definition is rebuilt on every call, so changes to the cabecalho take effect at the next
    // layout.
    return ReportLayout::run(definition(cabecalho), source, printedAt);
}

int writePdf(const QString &path, const ResultSet &rows, const Cabecalho &cabecalho,
             const PrintSettings &settings, const QDateTime &printedAt)
{
    const ReportDocument document = layout(rows, cabecalho, printedAt);
    ReportRenderer::writePdf(document, path, settings);
    // The count comes from the same document that was written, so it matches the pages in the
    // file.
    return document.pageCount();
}

} // namespace SubmissionReport
