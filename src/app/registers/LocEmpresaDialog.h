#pragma once

#include "registers/OrganChangeRegister.h"

#include <QDialog>
#include <QList>

#include <optional>

class AppContext;
class QStandardItemModel;
class QTableView;

// The entity search window: a list of the entities (code and name); "Confirmar" or a double
// click returns the chosen one.
class LocEmpresaDialog : public QDialog
{
    Q_OBJECT
public:
    LocEmpresaDialog(AppContext &context, QWidget *parent = nullptr);

    // The entity of the current row; no value when the list is empty.
    std::optional<OrganChangeRegister::EntityInfo> selected() const;
    QTableView *grid() const { return m_grid; }

private:
    QList<OrganChangeRegister::EntityInfo> m_entities;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
};
