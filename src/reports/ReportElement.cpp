/*
 * Factory functions for the elements bands print. Every text kind becomes a function from the
 * band's context to a string, so label, field and sum all go through computed. Page numbers
 * instead carry a function of page and page count that the layout evaluates after the last page.
 * wrapped, stretched and withColor return modified copies, so they can be chained on a factory
 * result.
 */
#include "reports/ReportElement.h"

#include "common/Money.h"
#include "reports/ReportContext.h"

ReportElement ReportElement::label(const QRectF &rect, const QString &text, ReportFont font,
                                   Qt::Alignment alignment)
{
    // The text is captured by value, so the label does not depend on the caller's string after the
    // call.
    return computed(
        rect, [text](const ReportContext &) { return text; }, font, alignment);
}

ReportElement ReportElement::field(const QRectF &rect, const QString &name, FieldFormat format,
                                   ReportFont font, Qt::Alignment alignment)
{
    // An empty alignment means the default: Money and Integer fields align right and every other
    // format aligns left, both vertically centred.
    if (alignment == Qt::Alignment()) {
        const bool number = format == FieldFormat::Money || format == FieldFormat::Integer;
        alignment = (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    // Name and format are captured by value and read through the context each time the band is
    // laid out, so one element prints each row's own value.
    return computed(
        rect, [name, format](const ReportContext &ctx) { return ctx.format(name, format); }, font,
        alignment);
}

ReportElement ReportElement::computed(const QRectF &rect, TextFunction text, ReportFont font,
                                      Qt::Alignment alignment)
{
    ReportElement element;
    element.kind = Kind::Text;
    element.rect = rect;
    element.text = std::move(text);
    element.font = font;
    element.alignment = alignment;
    return element;
}

ReportElement ReportElement::sum(const QRectF &rect, const QString &name, ReportFont font,
                                 Qt::Alignment alignment)
{
    // The sum is taken at layout over the rows the band's context covers; e.g. in a group footer
    // it sums that group's rows.
    return computed(
        rect, [name](const ReportContext &ctx) { return ReportFormat::money(ctx.sum(name)); }, font,
        alignment);
}

ReportElement ReportElement::pageNumber(const QRectF &rect, ReportFont font,
                                        Qt::Alignment alignment)
{
    // The numbers are known only after every page is laid out; e.g. page 2 of 5 prints "Página: 2
    // de 5".
    return pageTextElement(
        rect,
        [](int page, int pageCount) {
            return QStringLiteral("Página: %1 de %2").arg(page).arg(pageCount);
        },
        font, alignment);
}

ReportElement ReportElement::pageTextElement(const QRectF &rect, PageTextFunction text,
                                             ReportFont font, Qt::Alignment alignment)
{
    ReportElement element;
    element.kind = Kind::Text;
    element.rect = rect;
    element.pageText = std::move(text);
    element.font = font;
    element.alignment = alignment;
    return element;
}

ReportElement ReportElement::line(QPointF from, QPointF to, qreal width)
{
    ReportElement element;
    element.kind = Kind::Line;
    // The rectangle runs from one end to the other without normalizing, so a line drawn upwards
    // keeps a negative height, which the layout uses to tell its direction.
    element.rect = QRectF(from, to);
    element.lineWidth = width;
    return element;
}

ReportElement ReportElement::box(const QRectF &rect, const QColor &fill, qreal lineWidth)
{
    ReportElement element;
    element.kind = Kind::Box;
    element.rect = rect;
    element.fill = fill;
    element.lineWidth = lineWidth;
    return element;
}

ReportElement ReportElement::picture(const QRectF &rect, const QImage &image)
{
    ReportElement element;
    element.kind = Kind::Image;
    element.rect = rect;
    element.image = image;
    return element;
}

ReportElement ReportElement::wrapped() const
{
    // A copy, so one base element can be reused in several variants.
    ReportElement copy = *this;
    copy.wordWrap = true;
    return copy;
}

ReportElement ReportElement::stretched() const
{
    ReportElement copy = *this;
    copy.stretch = true;
    return copy;
}

ReportElement ReportElement::withColor(const QColor &textColor) const
{
    ReportElement copy = *this;
    copy.color = textColor;
    return copy;
}
