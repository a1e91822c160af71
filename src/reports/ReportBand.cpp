/*
 * Stacks one band under another by shifting each copied element down by this band's current
 * height.
 */
#include "reports/ReportBand.h"

ReportBand &ReportBand::append(const ReportBand &below)
{
    for (ReportElement element : below.elements) {
        element.rect.translate(0, height);
        elements.append(std::move(element));
    }
    height += below.height;
    return *this;
}
