/*
 * Paints laid-out report pages onto any paged device. The device overload gives the device the
 * report's page layout, opens a painter and hands over to the painter overload. That overload
 * converts each primitive's millimetre rectangle into device dots, shifted so that positions count
 * from the page corner, and paints page by page. writePdf puts a QPdfWriter over a QSaveFile and
 * commits the file only after the writer has been destroyed. The page layout has to be set before
 * the painter begins, because the painter overload reads it back from the device.
 */
#include "reports/ReportRenderer.h"

#include "common/SicomError.h"
#include "reports/PrintSettings.h"
#include "reports/ReportDocument.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace ReportRenderer {

namespace {

// Same resolution the layout pass measures text at, so a line measured to fit its width still fits
// when written to PDF.
constexpr int PdfDpi = 1200;

QRectF toDevice(const QRectF &mm, qreal dotsPerMm, QPointF origin)
{
    return QRectF(origin + mm.topLeft() * dotsPerMm, mm.size() * dotsPerMm);
}

} // namespace

bool applyPageLayout(const ReportDocument &document, QPagedPaintDevice &device)
{
    return device.setPageLayout(document.pageLayout);
}

// The painter is opened here and closed again when this returns. A failure to begin or to end
// throws with the document title as detail.
void render(const ReportDocument &document, QPagedPaintDevice &device)
{
    applyPageLayout(document, device);
    QPainter painter;
    if (!painter.begin(&device))
        throw SicomError(QStringLiteral("Não foi possível iniciar a impressão do relatório."),
                         document.title);
    render(document, painter, device);
    if (!painter.end())
        throw SicomError(QStringLiteral("Não foi possível concluir a impressão do relatório."),
                         document.title);
}

void render(const ReportDocument &document, QPainter &painter, QPagedPaintDevice &device)
{
    const int dpi = device.logicalDpiX();
    const qreal dotsPerMm = dpi / 25.4;
    // The painter starts at the device's printable area; report positions count from the
    // page's corner.
    const QPointF origin = -QPointF(device.pageLayout().paintRectPixels(dpi).topLeft());
    for (int i = 0; i < document.pageCount(); ++i) {
        // The device already has its first page open, so a new page is requested only from the
        // second report page on.
        if (i > 0 && !device.newPage())
            throw SicomError(QStringLiteral("Não foi possível iniciar uma nova página do "
                                            "relatório."),
                             document.title);
        paintPage(painter, document.pages.at(i), dotsPerMm, origin);
    }
}

// save and restore wrap the page, so the font, pen and render hints set here do not reach a
// painter the caller keeps using, such as the print preview's.
void paintPage(QPainter &painter, const ReportPage &page, qreal dotsPerMm, QPointF origin)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ReportPrimitive &item : page.items) {
        const QRectF rect = toDevice(item.rect, dotsPerMm, origin);
        // A pen is at least one device dot wide. A 0.2 mm rule is about 9.4 dots at 1200 dpi but
        // only 0.57 at 72 dpi, so it is raised to 1.
        const qreal penWidth = std::max<qreal>(item.lineWidth * dotsPerMm, 1);
        switch (item.kind) {
        case ReportPrimitive::Kind::Text:
            if (item.text.isEmpty())
                break;
            painter.setFont(item.font.toQFont());
            painter.setPen(item.color);
            // Single line and no clipping: the text was already broken into lines by the layout
            // pass, so the painter must neither wrap it again nor cut glyphs that run slightly
            // past the rectangle.
            painter.drawText(rect, int(item.alignment) | Qt::TextSingleLine | Qt::TextDontClip,
                             item.text);
            break;
        case ReportPrimitive::Kind::Line: {
            QPen pen(item.color, penWidth);
            // Flat caps end the stroke exactly at its end points instead of extending it by half
            // the pen width.
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            // The rectangle is not normalised, so its top-left and bottom-right corners are the
            // line's two end points in the order they were stored.
            painter.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        }
        case ReportPrimitive::Kind::Box:
            if (item.lineWidth > 0)
                painter.setPen(QPen(item.color, penWidth));
            else
                painter.setPen(Qt::NoPen);
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            // Normalising lets a box stored with a negative width or height still be drawn over
            // its area.
            painter.drawRect(rect.normalized());
            painter.setBrush(Qt::NoBrush);
            break;
        case ReportPrimitive::Kind::Image: {
            if (item.image.isNull())
                break;
            // The image is fitted inside the rectangle keeping its proportions and then centred. A
            // 200 × 100 image in a 50 × 50 rectangle becomes 50 × 25, drawn 12.5 below the
            // rectangle's top.
            const QSizeF size = QSizeF(item.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
            const QRectF target(rect.left() + (rect.width() - size.width()) / 2,
                                rect.top() + (rect.height() - size.height()) / 2, size.width(),
                                size.height());
            painter.drawImage(target, item.image);
            break;
        }
        }
    }
    painter.restore();
}

void writePdf(const ReportDocument &document, const QString &path, const PrintSettings &settings)
{
    const QString shown = QDir::toNativeSeparators(path);
    // QSaveFile writes to a temporary file. If anything below throws, the file is destroyed
    // without a commit and the temporary is discarded.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw SicomError(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(shown),
                         file.errorString());
    {
        QPdfWriter writer(&file);
        if (settings.pdfA)
            writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setTitle(document.title);
        writer.setCreator(settings.application);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        writer.setAuthor(settings.author);
#endif
        writer.setResolution(PdfDpi);
        render(document, writer);
    }
    if (!file.commit())
        throw SicomError(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(shown),
                         file.errorString());
}

} // namespace ReportRenderer
