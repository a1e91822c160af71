/*
 * Shows a report document in Qt's print preview dialog, with ReportRenderer painting the pages on
 * demand. Also loads the generation log from its file and previews it under the installation's
 * header.
 */
#include "app/ReportPreview.h"

#include "app/AppContext.h"
#include "data/Interaction.h"
#include "reports/Cabecalho.h"
#include "reports/LogReport.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRenderer.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace ReportPreview {

void show(QWidget *parent, const ReportDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    ReportRenderer::applyPageLayout(document, printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(document.title);
    // The dialog asks for painting on each refresh and on printing. The lambda holds the document
    // by reference, which is valid because exec() below blocks until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter *device) { ReportRenderer::render(document, *device); });
    // findChild reaches the dialog's inner preview widget to set one page at 100 %; if it is not
    // found, the dialog keeps its defaults.
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>()) {
        view->setViewMode(QPrintPreviewWidget::SinglePageView);
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(1.0);
    }
    dialog.showMaximized();
    dialog.exec();
}

void showGenerationLog(AppContext &context, QWidget *parent)
{
    const QList<ErrorLog::Entry> entries = LogReport::load(LogReport::defaultLogFilePath());
    // With no entries only the message is shown, and no preview opens.
    if (entries.isEmpty()) {
        context.interaction().showMessage(LogReport::noEntriesMessage(),
                                          QStringLiteral("Atenção"),
                                          Interaction::MessageKind::Information);
        return;
    }
    // Without a connection the header stays default-constructed, since the installation data is
    // read from the database.
    const Cabecalho header =
        context.isConnected() ? Cabecalho::installation(context.database()) : Cabecalho();
    show(parent, LogReport::layout(entries, header));
}

} // namespace ReportPreview
