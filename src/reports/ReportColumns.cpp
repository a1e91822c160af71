/*
 * Lays out a row of fixed-width columns from a left offset and builds three matching bands from
 * it. These are a shaded, boxed heading row, a detail row with one field or computed value per
 * column, and a totals row with a label and sums. Each cell's x comes from left(), the running sum
 * of the widths before it, so the three bands line up.
 */
#include "reports/ReportColumns.h"

#include "reports/ReportContext.h"

namespace {

constexpr qreal Padding = 0.8; // millimetres between a text and its column's edges

} // namespace

ReportColumns::ReportColumns(QList<ReportColumn> columns, qreal left)
    : m_columns(std::move(columns)), m_left(left)
{}

qreal ReportColumns::width() const
{
    qreal total = 0;
    for (const ReportColumn &column : m_columns)
        total += column.width;
    return total;
}

qreal ReportColumns::left(int column) const
{
    qreal x = m_left;
    // Indexes past the end stop at the last column's right edge. With widths 20 and 30 from left
    // 10, left(1) is 30 and left(5) is 60.
    for (int i = 0; i < column && i < m_columns.size(); ++i)
        x += m_columns.at(i).width;
    return x;
}

Qt::Alignment ReportColumns::alignmentOf(const ReportColumn &column) const
{
    // An explicit alignment wins. Otherwise Money and Integer go right and every other format goes
    // left, all vertically centred.
    if (column.alignment != Qt::Alignment())
        return column.alignment;
    const bool number =
        column.format == FieldFormat::Money || column.format == FieldFormat::Integer;
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

ReportBand ReportColumns::header(qreal height, ReportFont font, const QColor &fill) const
{
    ReportBand band;
    band.height = height;
    for (int i = 0; i < m_columns.size(); ++i) {
        const QRectF cell(left(i), 0, m_columns.at(i).width, height);
        // The box fills the whole cell; only the label is inset by the padding.
        band.add(ReportElement::box(cell, fill, 0.15).stretched());
        band.add(ReportElement::label(cell.adjusted(Padding, 0, -Padding, 0), m_columns.at(i).title,
                                      font, Qt::AlignCenter)
                     .wrapped());
    }
    return band;
}

ReportBand ReportColumns::detail(qreal height, ReportFont font) const
{
    ReportBand band;
    band.height = height;
    for (int i = 0; i < m_columns.size(); ++i) {
        const ReportColumn &column = m_columns.at(i);
        const QRectF cell =
            QRectF(left(i), 0, column.width, height).adjusted(Padding, 0, -Padding, 0);
        ReportElement element =
            column.value ? ReportElement::computed(cell, column.value, font, alignmentOf(column))
                         : ReportElement::field(cell, column.field, column.format, font,
                                                alignmentOf(column));
        band.add(column.wrap ? element.wrapped() : element);
    }
    return band;
}

ReportBand ReportColumns::totals(const QString &label, qreal height, ReportFont font) const
{
    ReportBand band;
    band.height = height;
    band.add(ReportElement::line(QPointF(m_left, 0), QPointF(m_left + width(), 0), 0.2));
    int firstSum = 0;
    // The label spans the columns before the first summed one: sums in columns 2 and 3 give a
    // label over columns 0 and 1. If column 0 is summed there is no label. With no summed column
    // at all, firstSum is the column count and the label spans the full width.
    while (firstSum < m_columns.size() && !m_columns.at(firstSum).sum)
        ++firstSum;
    if (firstSum > 0)
        band.add(ReportElement::label(
            QRectF(m_left, 0, left(firstSum) - m_left, height).adjusted(Padding, 0, -Padding, 0),
            label, font));
    for (int i = firstSum; i < m_columns.size(); ++i) {
        const ReportColumn &column = m_columns.at(i);
        // Columns after the first summed one that have no sum get no element.
        if (!column.sum)
            continue;
        band.add(ReportElement::sum(
            QRectF(left(i), 0, column.width, height).adjusted(Padding, 0, -Padding, 0),
            column.field, font, alignmentOf(column)));
    }
    return band;
}
