#pragma once

#include "reports/ReportFont.h"
#include "reports/ReportFormat.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

class ReportContext;

// One thing a band prints: a text (fixed, a field, a computed value, a sum, a page counter), a
// line, a box or a picture. Positions and sizes are millimetres; x counts from the page's left
// margin, y from the top of the band.
//
// A word-wrapped text takes as many lines as it needs; the band grows by the extra height and
// every element placed below it moves down by the same amount.
struct ReportElement
{
    enum class Kind { Text, Line, Box, Image };
    using TextFunction = std::function<QString(const ReportContext &)>;
    using PageTextFunction = std::function<QString(int page, int pageCount)>;

    Kind kind = Kind::Text;
    QRectF rect;
    // Text: evaluated when the band is laid out, or, for pageText, once the number of pages is
    // known.
    TextFunction text;
    PageTextFunction pageText;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    QColor color = Qt::black;
    // Box: background (none when invalid) and border width (no border when 0). Line: width.
    QColor fill;
    qreal lineWidth = 0.2;
    // Box or line that follows the band's growth (column rules, frames).
    bool stretch = false;
    QImage image;

    // A fixed text.
    static ReportElement label(const QRectF &rect, const QString &text, ReportFont font = {},
                               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // A field of the current row; amounts and integers align right unless told otherwise.
    static ReportElement field(const QRectF &rect, const QString &name,
                               FieldFormat format = FieldFormat::Text, ReportFont font = {},
                               Qt::Alignment alignment = {});
    // A text computed from the context.
    static ReportElement computed(const QRectF &rect, TextFunction text, ReportFont font = {},
                                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // The exact sum of an amount field over the rows the band covers, as "#,0.00".
    static ReportElement sum(const QRectF &rect, const QString &name, ReportFont font = {},
                             Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
    // "Página: n de m".
    static ReportElement pageNumber(const QRectF &rect, ReportFont font = {},
                                    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
    // A text known only when every page is laid out (page number, page count).
    static ReportElement
    pageTextElement(const QRectF &rect, PageTextFunction text, ReportFont font = {},
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    static ReportElement line(QPointF from, QPointF to, qreal width = 0.2);
    static ReportElement box(const QRectF &rect, const QColor &fill = {}, qreal lineWidth = 0.2);
    // A picture scaled into the rectangle, keeping its proportions.
    static ReportElement picture(const QRectF &rect, const QImage &image);

    // Copies with one property changed, for short definitions.
    ReportElement wrapped() const;
    ReportElement stretched() const;
    ReportElement withColor(const QColor &textColor) const;
};
