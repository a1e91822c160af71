#pragma once

#include "registers/CounterControl.h"

#include <QDialog>
#include <QList>

class AppContext;
class QComboBox;
class QPushButton;
class QStandardItemModel;
class QTableView;

// "Controle TCE": the document counters of an entity (TCE_CONTROLE) that the generation
// advances, corrected in the grid. The key columns are shown; the counter and its first month
// are typed. "Salvar" stores every row in one transaction and refuses a counter below a number
// already given.
class ControleTceDialog : public QDialog
{
    Q_OBJECT
public:
    ControleTceDialog(AppContext &context, QWidget *parent = nullptr);

    bool chooseEntity(qint64 empresa);
    // Reads the chosen entity's counters again.
    void reload();
    // Stores the grid's counters; true when they were stored.
    bool salvar();

    QComboBox *entityCombo() const { return m_entities; }
    QTableView *grid() const { return m_grid; }
    QStandardItemModel *model() const { return m_model; }
    QPushButton *salvarButton() const { return m_salvar; }

    // Grid columns.
    enum Column { ColUf, ColEmpresa, ColAno, ColTipo, ColControle, ColMesInicio, ColumnCount };

private:
    AppContext &m_context;
    QList<DocumentCounter> m_counters; // as read; each grid row keeps its index (Qt::UserRole)
    QComboBox *m_entities = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_salvar = nullptr;
};
