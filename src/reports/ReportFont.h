#pragma once

#include <QFont>

// Font of a report text: size in points, bold, italic. The family is the same on every report:
// Arial where installed, else a metric-compatible or common sans-serif face.
struct ReportFont
{
    qreal pointSize = 8;
    bool bold = false;
    bool italic = false;

    static ReportFont regular(qreal size = 8) { return {size, false, false}; }
    static ReportFont boldFont(qreal size = 8) { return {size, true, false}; }
    static ReportFont italicFont(qreal size = 8) { return {size, false, true}; }

    // The Qt font; hinting off, so that text measured at one resolution takes the same room at
    // another (the layout measures once, the PDF, the printer and the preview paint).
    QFont toQFont() const;

    friend bool operator==(const ReportFont &, const ReportFont &) = default;
};
