#pragma once

class QWidget;
class AppContext;
struct ReportDocument;

// The print preview of the desktop program: the pages one under the other at 100 %, with the
// dialog's print and page buttons (the printer receives the same primitives as the PDF file).
namespace ReportPreview {

void show(QWidget *parent, const ReportDocument &document);

// "Log de Erros" of the main window: the printed log of the last generation, or the message
// "Não há registros para Imprimir!!!" when there is none.
void showGenerationLog(AppContext &context, QWidget *parent);

} // namespace ReportPreview
