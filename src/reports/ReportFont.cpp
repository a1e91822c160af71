/*
 * Converts the report's size and style into a QFont with a fixed list of sans-serif families tried
 * in order and hinting turned off.
 */
#include "reports/ReportFont.h"

#include <QStringList>

QFont ReportFont::toQFont() const
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
