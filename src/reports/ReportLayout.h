#pragma once

#include "reports/ReportDocument.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct ReportDefinition;
class ReportDataSource;

// The layout pass: a report definition and its rows become pages of drawing primitives.
//
// Rows are read in order; a change of a group key closes the open groups from the innermost
// out to that level (their footers see the group's rows) and opens the new ones (their headers
// are kept on the same page as the first detail line). A band that does not fit in what is left
// of the page goes to the next page; a band taller than a whole page is cut between its lines.
// Every page gets the page header and the page footer; texts that need the number of pages are
// filled in at the end. Text is measured with the report fonts at 1200 dpi; the renderers paint
// the lines as laid out, so what is measured is what is printed.
namespace ReportLayout {

ReportDocument run(const ReportDefinition &definition, const ReportDataSource &data,
                   const QDateTime &printedAt = QDateTime::currentDateTime());

// Measures used by the pass, in millimetres.
qreal lineHeight(const ReportFont &font);
qreal textWidth(const QString &text, const ReportFont &font);
// The lines a text takes in the given width: broken at word boundaries (inside a word only
// when the word alone is wider), and at the line breaks of the text (CR, LF or CR LF).
QStringList wrapText(const QString &text, const ReportFont &font, qreal width);

} // namespace ReportLayout
