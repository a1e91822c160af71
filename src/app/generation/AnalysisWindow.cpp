/*
 * Shows an analyser report in a modal dialog. The constructor stores the report's text lines and
 * the header, then fills a read-only, fixed-width, non-wrapping memo from those lines. "Imprimir"
 * builds a print document from the same stored lines and header and opens the preview. "Fechar"
 * accepts the dialog.
 */
#include "app/generation/AnalysisWindow.h"

#include "app/ReportPreview.h"
#include "reports/AnalysisReport.h"
#include "sicom/AnalyserMessages.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The lines are copied once into m_lines, so the memo and the printed document always show the
// same text, even if the report changes later.
AnalysisWindow::AnalysisWindow(const Analyser::Report &report, Cabecalho header, QWidget *parent)
    : QDialog(parent), m_lines(report.textLines()), m_header(std::move(header))
{
    setWindowTitle(AnalyserMsg::windowTitle());
    setObjectName(QStringLiteral("TFrmAnalise"));

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // One memo line per report line: joining with '\n' keeps the report's line breaks, and NoWrap
    // keeps long lines whole.
    m_memo->setPlainText(m_lines.join(QLatin1Char('\n')));

    m_btnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    m_btnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    m_btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_btnFechar->setObjectName(QStringLiteral("BtnFechar"));
    // As the default button, "Fechar" is pressed by Enter, so the keyboard closes the dialog
    // instead of printing.
    m_btnFechar->setDefault(true);
    connect(m_btnImprimir, &QPushButton::clicked, this, &AnalysisWindow::imprimir);
    connect(m_btnFechar, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnImprimir);
    buttons->addWidget(m_btnFechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_memo);
    layout->addLayout(buttons);
    resize(900, 560);
}

void AnalysisWindow::showReport(const Analyser::Report &report, const Cabecalho &header,
                                QWidget *parent)
{
    // The dialog lives on the stack. exec() blocks until it is closed, and the dialog is destroyed
    // when this function returns.
    AnalysisWindow window(report, header, parent);
    window.exec();
}

ReportDocument AnalysisWindow::printDocument() const
{
    return AnalysisReport::layout(m_lines, m_header);
}

void AnalysisWindow::imprimir()
{
    ReportPreview::show(this, printDocument());
}
