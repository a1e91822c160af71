#pragma once

#include "registers/BalanceSheetLinks.h"

#include <QDialog>

class AppContext;
class QComboBox;
class QTableWidget;

// "Parametrizar Informação do Balanço com a Fonte de Recurso": per balance type, the
// balance-sheet line of each fund source, chosen from the type's lines in the grid's last
// column; "Gravar" replaces the type's stored rows in one transaction.
class ConfigVinculoDialog : public QDialog
{
    Q_OBJECT
public:
    ConfigVinculoDialog(AppContext &context, QWidget *parent = nullptr);

    // Shows the sources of a balance type with their stored lines.
    void chooseBalance(const QString &balanco);
    // Stores the grid; true when stored.
    bool gravar();
    // The line chosen in a row (empty: none) and its choice.
    QString vinculo(int row) const;
    void setVinculo(int row, const QString &line);

    QComboBox *balanceCombo() const { return m_balanco; }
    QTableWidget *grid() const { return m_grid; }

private:
    AppContext &m_context;
    QList<BalanceSheetLinks::Row> m_rows;
    QComboBox *m_balanco = nullptr;
    QTableWidget *m_grid = nullptr;
};
