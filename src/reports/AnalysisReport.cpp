/*
 * Turns a list of text lines into a printed report. rows() wraps each line as a one-column result
 * set under the column name LINHA. definition() builds the page layout, whose detail band prints
 * that column, and layout() feeds both to ReportLayout::run with the print time. writePdf() lays
 * the document out, hands it to the renderer and returns its page count. kLinha is shared by
 * rows() and the detail field, so the two stay matched through it.
 */
#include "reports/AnalysisReport.h"

#include "reports/Cabecalho.h"
#include "reports/PrintSettings.h"
#include "reports/ReportContext.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportDefinition.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRenderer.h"
#include "sicom/AnalyserMessages.h"

namespace AnalysisReport {

namespace {

const QString kLinha = QStringLiteral("LINHA");

} // namespace

QString title()
{
    return AnalyserMsg::printTitle();
}

ResultSet rows(const QStringList &lines)
{
    QList<QVariantList> values;
    values.reserve(lines.size());
    for (const QString &line : lines)
        values.append(QVariantList{line});
    // One row per input line, in input order; an empty list gives the column with no rows.
    return ResultSet({kLinha}, values);
}

ReportDefinition definition(const Cabecalho &cabecalho)
{
    ReportDefinition def;
    def.title = title();
    def.pageSize = QPageSize::A4;
    def.orientation = QPageLayout::Portrait;
    def.margins = QMarginsF(10, 8, 10, 8);
    const qreal width = def.contentWidth();
    const qreal rightWidth = 62;
    // The right 62 mm of the header hold the page number and the print-date label and value. The
    // entity header reserves 2 mm more than that, so its texts keep a gap from them.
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
            // Evaluated from the report context when laid out, as day/month/year and 24-hour time.
            return ctx.printedAt().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        },
        ReportFont::regular(8), Qt::AlignRight | Qt::AlignVCenter));
    ReportBand titleBand;
    titleBand.height = 12;
    titleBand.add(ReportElement::label(QRectF(0, 2, width, 6), title(), ReportFont::boldFont(11),
                                       Qt::AlignCenter));
    titleBand.add(ReportElement::line(QPointF(0, 9.5), QPointF(width, 9.5), 0.3));
    // append shifts the title band down by the header's current height. With the 17 mm band from
    // Cabecalho::band, the title label lands at y 19, the rule at 26.5, and the header grows to 29
    // mm.
    header.append(titleBand);

    ReportBand &detail = def.detail;
    // 4.5 mm per text line at 8 pt; wrapped() lets a long line take more height instead of being
    // cut.
    detail.height = 4.5;
    detail.add(ReportElement::field(QRectF(0, 0.25, width, 4), kLinha, FieldFormat::Text,
                                    ReportFont::regular(8), Qt::AlignLeft | Qt::AlignTop)
                   .wrapped());
    return def;
}

ReportDocument layout(const QStringList &lines, const Cabecalho &cabecalho,
                      const QDateTime &printedAt)
{
    const ResultSetSource source(rows(lines));
    // definition() is rebuilt on each call, so the header's logo and texts come from the cabecalho
    // given here.
    return ReportLayout::run(definition(cabecalho), source, printedAt);
}

int writePdf(const QString &path, const QStringList &lines, const Cabecalho &cabecalho,
             const PrintSettings &settings, const QDateTime &printedAt)
{
    const ReportDocument document = layout(lines, cabecalho, printedAt);
    ReportRenderer::writePdf(document, path, settings);
    // The count comes from the laid-out document, so it is known without reading the written file
    // back.
    return document.pageCount();
}

} // namespace AnalysisReport
