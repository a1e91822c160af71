#pragma once

#include "reports/ReportBand.h"
#include "reports/ReportFormat.h"

#include <QColor>
#include <QList>
#include <QString>

// One column of a tabular report.
struct ReportColumn
{
    QString title; // heading; a line break splits it over two lines
    QString field;
    qreal width = 20; // millimetres
    FieldFormat format = FieldFormat::Text;
    bool sum = false;                       // the totals band prints the column's sum
    bool wrap = false;                      // long texts take more lines instead of running over
    Qt::Alignment alignment = {};           // default: amounts and integers right, the rest left
    ReportElement::TextFunction value = {}; // instead of the field, a computed text
};

// A table of columns side by side, from which the column heading, detail and totals bands are
// built, so that a tabular report is declared as its list of columns.
class ReportColumns
{
public:
    explicit ReportColumns(QList<ReportColumn> columns, qreal left = 0);

    const QList<ReportColumn> &columns() const { return m_columns; }
    qreal width() const;
    // Left edge of a column, in millimetres from the margin.
    qreal left(int column) const;

    // The titles, each centred in a shaded box.
    ReportBand header(qreal height = 8, ReportFont font = ReportFont::boldFont(7),
                      const QColor &fill = QColor(225, 225, 225)) const;
    // One line per row: the fields in their formats.
    ReportBand detail(qreal height = 4.5, ReportFont font = ReportFont::regular(7)) const;
    // The sums of the summed columns over the band's rows, with the label in the columns before
    // the first summed one, over a rule.
    ReportBand totals(const QString &label, qreal height = 5,
                      ReportFont font = ReportFont::boldFont(7)) const;

private:
    Qt::Alignment alignmentOf(const ReportColumn &column) const;

    QList<ReportColumn> m_columns;
    qreal m_left;
};
