#pragma once

#include "registers/DocumentControl.h"

#include <QDialog>
#include <QList>

#include <functional>

class AppContext;
class QComboBox;
class QPushButton;
class QStandardItemModel;
class QTableView;

// "Controle de Documentos da Liquidação": per entity and month, the numbers and series of the
// receipt-like liquidation documents, or (kind "NF ANULADA") the number and series reported for
// the annulled invoices, corrected in the grid. "Controle" opens the document counters.
class ControleDocumentoDialog : public QDialog
{
    Q_OBJECT
public:
    ControleDocumentoDialog(AppContext &context, QWidget *parent = nullptr);

    // Opens the counter window (by default as a modal dialog).
    using CounterWindow = std::function<void()>;
    void setCounterWindow(CounterWindow open) { m_openCounters = std::move(open); }

    bool chooseEntity(qint64 empresa);
    bool chooseKind(const QString &kind);
    // Month 1 to 12; 0 chooses none.
    void chooseMonth(int month);
    // Lists the documents of the choices; false when nothing was listed.
    bool buscar();
    // Stores the grid's numbers and series; true when they were stored.
    bool salvar();
    void controle();

    QComboBox *entityCombo() const { return m_entities; }
    QComboBox *kindCombo() const { return m_kinds; }
    QComboBox *monthCombo() const { return m_months; }
    QTableView *grid() const { return m_grid; }
    QStandardItemModel *model() const { return m_model; }
    // Whether the grid lists annulled invoices.
    bool listingInvoices() const { return m_invoices; }

private:
    bool list(bool quiet);

    AppContext &m_context;
    CounterWindow m_openCounters;
    bool m_invoices = false;
    qint64 m_listedEntity = 0;
    int m_listedMonth = 0;
    QList<LiquidationDocument> m_documents;
    QList<AnnulledInvoice> m_invoiceRows;

    QComboBox *m_entities = nullptr;
    QComboBox *m_kinds = nullptr;
    QComboBox *m_months = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
};
