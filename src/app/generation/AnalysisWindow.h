#pragma once

#include "reports/Cabecalho.h"
#include "reports/ReportDocument.h"
#include "sicom/Analyser.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Análise de Inconsistências": the analyser's report as plain text in a read-only memo, with
// "Imprimir" (the print preview of the same text under "RESULTADO DA ANÁLISE DE
// INCONSISTÊNCIAS") and "Fechar". Shown modally by a monthly run whose analysis found something.
class AnalysisWindow : public QDialog
{
    Q_OBJECT

public:
    AnalysisWindow(const Analyser::Report &report, Cabecalho header, QWidget *parent = nullptr);

    // The report of the run, in a window of its own, until the person closes it.
    static void showReport(const Analyser::Report &report, const Cabecalho &header,
                           QWidget *parent);

    QPlainTextEdit *memo() const { return m_memo; }
    QPushButton *btnImprimir() const { return m_btnImprimir; }
    QPushButton *btnFechar() const { return m_btnFechar; }

    // What "Imprimir" previews and prints: the memo's lines laid out in pages.
    ReportDocument printDocument() const;

private:
    void imprimir();

    QStringList m_lines;
    Cabecalho m_header;
    QPlainTextEdit *m_memo = nullptr;
    QPushButton *m_btnImprimir = nullptr;
    QPushButton *m_btnFechar = nullptr;
};
