#pragma once

#include "data/DataPacket.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The rows of the balance table marked "ERRO", as the window's "Erros dos Saldos" grid shows
// them: BANCO, AGENCIA, CONTA, "DF", "TC", TIPO, "FR", then the amounts of CTB (sky-blue
// column), EXT, AEX, REC, ARE, OPS, AOP, TRB, TFR as "###,###,###,##0.00", and ERRO (aqua
// column). Read-only; a title click sorts by the column (WindowUtils::ORDENA_GRID calls sort()).
class BalanceErrorsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        Banco,
        Agencia,
        Conta,
        DigVerif,
        TipoConta,
        Tipo,
        FonteRecurso,
        Ctb,
        Ext,
        Aex,
        Rec,
        Are,
        Ops,
        Aop,
        Trb,
        Tfr,
        Erro,
        Count
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<DataPacketRow> &rows);
    const QList<DataPacketRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Stable sort: amounts by value (empty first), texts as texts.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The field of the table file each column shows.
    static QString fieldName(int column);
    static bool isAmount(int column) { return column >= Ctb && column <= Tfr; }

private:
    QList<DataPacketRow> m_rows;
};
