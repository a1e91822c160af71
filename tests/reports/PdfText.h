#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

// Reading rendered PDF files back with poppler's command-line tools.
namespace PdfText {

// The text of the file (pdftotext, UTF-8), one entry per page.
QStringList pages(const QString &pdfPath);
// pdfinfo's "Key: value" lines as they are.
QString info(const QString &pdfPath);
// Bounding box, in points from the top-left corner of the page, of the first occurrence of a
// word on the first page; a null rectangle when the word is not there.
QRectF wordBox(const QString &pdfPath, const QString &word);

} // namespace PdfText
