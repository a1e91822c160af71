/*
 * Presents balance rows as a read-only table. Each column goes through fieldName() to a field of
 * the row. Amount columns are parsed, reformatted and right-aligned. The CTB and ERRO columns get
 * fixed backgrounds. setRows() resets the whole model. sort() reorders m_rows in place between
 * layoutAboutToBeChanged and layoutChanged, so attached views keep the same model and only redraw.
 */
#include "app/generation/BalanceErrorsModel.h"

#include "common/Money.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The colours of the original grid's columns: clSkyBlue for CTB, clAqua for ERRO.
const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
const QColor kAqua(0x00, 0xFF, 0xFF);

// Blank or all-space text counts as no amount and is never parsed. Any other text gets whatever
// Money::tryParse gives.
std::optional<Money> amountOf(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return Money::tryParse(text);
}

} // namespace

QString BalanceErrorsModel::fieldName(int column)
{
    static const QStringList names{
        QStringLiteral("BANCO"),        QStringLiteral("AGENCIA"),   QStringLiteral("CONTA"),
        QStringLiteral("DIGVERIF"),     QStringLiteral("TIPOCONTA"), QStringLiteral("TIPO"),
        QStringLiteral("FONTERECURSO"), QStringLiteral("CTB"),       QStringLiteral("EXT"),
        QStringLiteral("AEX"),          QStringLiteral("REC"),       QStringLiteral("ARE"),
        QStringLiteral("OPS"),          QStringLiteral("AOP"),       QStringLiteral("TRB"),
        QStringLiteral("TFR"),          QStringLiteral("ERRO")};
    // QList::value returns an empty string outside 0-16. A column past ERRO therefore reads an
    // empty field instead of failing.
    return names.value(column);
}

void BalanceErrorsModel::setRows(const QList<DataPacketRow> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int BalanceErrorsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no item has children, so any valid parent has zero rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BalanceErrorsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Count;
}

QVariant BalanceErrorsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const int column = index.column();
    // Every role reads the raw text of the row's field, looked up by the column's field name.
    const QString text = m_rows.at(index.row()).value(fieldName(column));
    switch (role) {
    case Qt::DisplayRole:
        if (isAmount(column)) {
            const std::optional<Money> amount = amountOf(text);
            // A parsed amount is shown with two decimals. Text that does not parse is shown
            // unchanged instead of being blanked.
            return amount ? amount->toString(2, u',', u'.') : text;
        }
        return text;
    case Qt::TextAlignmentRole:
        return isAmount(column) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::BackgroundRole:
        if (column == Ctb)
            return QBrush(kSkyBlue);
        if (column == Erro)
            return QBrush(kAqua);
        return {};
    default:
        return {};
    }
}

QVariant BalanceErrorsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles go to the base class, which numbers the rows.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case DigVerif:
        return QStringLiteral("DF");
    case TipoConta:
        return QStringLiteral("TC");
    case FonteRecurso:
        return QStringLiteral("FR");
    default:
        return fieldName(section);
    }
}

void BalanceErrorsModel::sort(int column, Qt::SortOrder order)
{
    // An out-of-range column is ignored, and the layout signals are never sent.
    if (column < 0 || column >= Count)
        return;
    const QString field = fieldName(column);
    const bool amounts = isAmount(column);
    // The hint tells views that only the row order changes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(
        m_rows.begin(), m_rows.end(), [&](const DataPacketRow &a, const DataPacketRow &b) {
            // Descending order swaps the arguments instead of negating the result, so rows with
            // equal keys keep their previous order both ways. Example: amounts 5, blank, 3 sort to
            // blank, 3, 5 ascending and to 5, 3, blank descending.
            const DataPacketRow &x = order == Qt::AscendingOrder ? a : b;
            const DataPacketRow &y = order == Qt::AscendingOrder ? b : a;
            // A missing amount compares as the lowest qint64, so blank amounts come first when
            // ascending and last when descending.
            if (amounts)
                return amountOf(x.value(field))
                           .value_or(Money::fromRaw(std::numeric_limits<qint64>::min())) <
                       amountOf(y.value(field))
                           .value_or(Money::fromRaw(std::numeric_limits<qint64>::min()));
            // Plain QString ordering by UTF-16 code units is case-sensitive, so "Z" sorts before
            // "a".
            return x.value(field) < y.value(field);
        });
    // The grid keeps no persistent index beyond its current cell, which ORDENA_GRID moves to
    // the first row afterwards.
    const QModelIndexList persistent = persistentIndexList();
    for (const QModelIndex &index : persistent)
        changePersistentIndex(index, {});
    // Closes the change opened by layoutAboutToBeChanged; the two must always come in pairs.
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
