/*
 * Runs the command-line tools pdftotext and pdfinfo as child processes and parses their standard
 * output, so the report tests can check what a rendered PDF holds. Each public function goes
 * through run. A timeout, a failed start or a non-zero exit gives an empty string instead of an
 * error, so a missing tool or an unreadable file shows up later as an empty or too short result in
 * the calling test.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

namespace PdfText {

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 seconds. A failure returns a null string, and callers treat it like a file
    // with no text.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QStringList pages(const QString &pdfPath)
{
    // The "-" output name sends the text to standard output, and pdftotext ends each page with a
    // form feed. For example, a two-page file splits into three pieces, the last one empty. A
    // failed run gives a list holding one empty string, which the check below also removes, so the
    // result is an empty list.
    QStringList result =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")})
            .split(QChar(u'\f'));
    // Only a blank tail is dropped, so a real page that is empty stays in the list.
    if (!result.isEmpty() && result.last().trimmed().isEmpty())
        result.removeLast(); // after the last page's form feed
    return result;
}

QString info(const QString &pdfPath)
{
    return run(QStringLiteral("pdfinfo"), {pdfPath});
}

QRectF wordBox(const QString &pdfPath, const QString &word)
{
    // With -bbox the output is HTML in which each word is an element carrying its box in points.
    // The -f 1 and -l 1 options limit this to the first page.
    const QString html =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), pdfPath, QStringLiteral("-")});
    // The pattern is static, so it is compiled once. Groups 1 to 4 are xMin, yMin, xMax and yMax,
    // and group 5 is the word text.
    static const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = wordTag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The whole word must match exactly, and the first match in page order wins. A text such
        // as "MARCADOR:" would not match "MARCADOR".
        if (m.captured(5) == word)
            return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    return QRectF();
}

} // namespace PdfText
