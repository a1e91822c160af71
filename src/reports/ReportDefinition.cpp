/*
 * Derives page geometry in millimetres from the declared size, orientation and margins.
 */
#include "reports/ReportDefinition.h"

QPageLayout ReportDefinition::pageLayout() const
{
    return QPageLayout(QPageSize(pageSize), orientation, margins, QPageLayout::Millimeter);
}

QSizeF ReportDefinition::pageSizeMm() const
{
    return pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QRectF ReportDefinition::contentRect() const
{
    const QSizeF size = pageSizeMm();
    // Example: A4 portrait, 210 mm wide, with 6.35 mm margins gives a content width of 197.3 mm.
    return QRectF(margins.left(), margins.top(), size.width() - margins.left() - margins.right(),
                  size.height() - margins.top() - margins.bottom());
}
