#pragma once

#include "sicom/ErrorLog.h"

#include <QAbstractTableModel>
#include <QList>

// The generation log as the window's "Log de Erros" grid shows it: one row per entry, columns
// STATUS (an icon), "Arquivo", "Campo", "Nrº Linha", "Descrição do Erro", "Como Resolver",
// "Data de Geração" and "Hora". The grid is read-only and sorts by a column title click
// (WindowUtils::ORDENA_GRID calls sort()).
class ErrorLogModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Status, TipoArquivo, Arquivo, Registro, Descricao, Resolver, Data, Hora, Count };
    // The complete text of a cell, for the memo below the grid (the status text for the icon
    // column, the date and time as written in the log).
    static constexpr int FullTextRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // Shows these entries, in their order.
    void setEntries(const QList<ErrorLog::Entry> &entries);
    const QList<ErrorLog::Entry> &entries() const { return m_entries; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Stable sort by the column's value: numbers by number, date and time by time, texts as
    // texts.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QList<ErrorLog::Entry> m_entries;
};
