#pragma once

#include "reports/ReportElement.h"

#include <QColor>
#include <QList>

#include <functional>

class ReportContext;

// A horizontal strip of a report (page header, group header, detail line, summary, ...): its
// elements and its height in millimetres. The band grows when a wrapped text needs more room.
struct ReportBand
{
    qreal height = 0;
    QList<ReportElement> elements;
    // When set, the band prints only where it answers true.
    std::function<bool(const ReportContext &)> printWhen;
    // When set, a box of this colour (none when invalid) fills the whole band behind its
    // elements: alternating line colours, shaded headings.
    std::function<QColor(const ReportContext &)> background;

    bool isEmpty() const { return height <= 0 && elements.isEmpty(); }
    ReportBand &add(ReportElement element)
    {
        elements.append(std::move(element));
        return *this;
    }
    // Appends another band's elements below this band's, growing it by that band's height.
    ReportBand &append(const ReportBand &below);
};
