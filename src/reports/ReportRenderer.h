#pragma once

#include <QPointF>
#include <QString>

class QPagedPaintDevice;
class QPainter;
struct PrintSettings;
struct ReportDocument;
struct ReportPage;

// Paints laid-out reports. The same primitives go to a PDF file, a printer or the print
// preview (whose paint request hands over a QPrinter, a paged device like any other).
namespace ReportRenderer {

// Gives the device the report's page size, orientation and margins. False when the device
// refuses them (a printer without that paper).
bool applyPageLayout(const ReportDocument &document, QPagedPaintDevice &device);

// Paints every page on the device, starting a new device page for each report page after the
// first. Throws SicomError when the device cannot be painted on.
void render(const ReportDocument &document, QPagedPaintDevice &device);
// The same with a painter already open on the device (the device's page layout is used as it
// is; call applyPageLayout before opening the painter).
void render(const ReportDocument &document, QPainter &painter, QPagedPaintDevice &device);

// Paints one page: `dotsPerMm` is the painter's scale, `origin` where the page's top-left
// corner lies in painter coordinates.
void paintPage(QPainter &painter, const ReportPage &page, qreal dotsPerMm,
               QPointF origin = QPointF());

// Writes the report as a PDF file (A4 or the report's page, PDF/A-1b when asked, title from the
// document, creator and author from the settings). The file is written under a temporary name
// and replaces `path` only when complete; a failure throws SicomError and leaves any earlier
// file in place.
void writePdf(const ReportDocument &document, const QString &path, const PrintSettings &settings);

} // namespace ReportRenderer
