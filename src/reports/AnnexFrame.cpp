/*
 * Wraps an annex's report definition in the common frame. apply() puts the entity header and a
 * shaded title box above the definition's page header, and adds the signatures after its summary.
 * It also puts a rule, an optional print date and the page counter above its page footer.
 * periodLine() builds the text used for the period label.
 */
#include "reports/AnnexFrame.h"

#include "common/Funcoes.h"
#include "reports/ReportContext.h"
#include "reports/ReportDefinition.h"

QString AnnexFrame::periodLine(int month, int year)
{
    // The month name comes from Funcoes::MesExtenso and is upper-cased; the year is printed as
    // given, with no range check.
    return QStringLiteral("MÊS/ANO: ") + Funcoes::MesExtenso(month).toUpper() +
           QStringLiteral(" DE ") + QString::number(year);
}

void AnnexFrame::apply(ReportDefinition &definition) const
{
    const qreal width = definition.contentWidth();
    // A title already set on the definition wins; the frame's title only fills an empty one,
    // though the title box below still prints the frame's own title.
    if (definition.title.isEmpty())
        definition.title = title;

    ReportBand header = cabecalho.band(width);
    ReportBand titleBand;
    titleBand.height = 16;
    titleBand.add(
        ReportElement::box(QRectF(0, 0.5, width, 15), QColor(225, 225, 225), 0.2).stretched());
    titleBand.add(ReportElement::label(QRectF(2, 1, width - 4, 5.5), title,
                                       ReportFont::boldFont(10), Qt::AlignCenter)
                      .wrapped());
    titleBand.add(ReportElement::label(QRectF(2, 7, width - 4, 4.5), period,
                                       ReportFont::italicFont(8), Qt::AlignCenter));
    titleBand.add(ReportElement::label(QRectF(2, 11, width - 4, 4.5), groupLabel,
                                       ReportFont::italicFont(8),
                                       Qt::AlignRight | Qt::AlignVCenter));
    header.append(titleBand);
    // Leaves a 1 mm gap between the title box and the definition's own page header, which the next
    // append places below it.
    header.height += 1;
    header.append(definition.pageHeader);
    definition.pageHeader = header;

    ReportBand signatureBand;
    signatureBand.height = 6; // room between the totals and the date line
    signatureBand.append(signatures.band(width));
    // The signatures go after whatever summary the definition already has, 6 mm below it.
    definition.summary.append(signatureBand);

    ReportBand footer;
    footer.height = 5;
    footer.add(ReportElement::line(QPointF(0, 0.5), QPointF(width, 0.5), 0.2));
    if (showPrintDate)
        footer.add(ReportElement::computed(
            QRectF(0, 1, width / 2, 4),
            [](const ReportContext &ctx) {
                return QStringLiteral("Impresso em: ") +
                       ctx.printedAt().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
            },
            ReportFont::regular(7)));
    footer.add(
        ReportElement::pageNumber(QRectF(width / 2, 1, width / 2, 4), ReportFont::regular(7)));
    // The definition's own footer is shifted down by the frame's 5 mm strip.
    footer.append(definition.pageFooter);
    definition.pageFooter = footer;
}
