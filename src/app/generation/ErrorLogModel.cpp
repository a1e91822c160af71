/*
 * Adapts a list of error-log entries to the log grid. fullText() is the single text form of each
 * cell, used for display, for the memo role and for sorting text columns. data() replaces the
 * status text with an icon and puts the text in the tool tip. sort() reorders m_entries in place
 * with a stable sort on compare(). setEntries() resets the model with a fresh copy of the entries.
 */
#include "app/generation/ErrorLogModel.h"

#include "app/generation/StatusIcons.h"

#include <algorithm>

namespace {

// Texts are returned as stored. The line number becomes decimal text. An invalid date or time
// gives an empty string instead of a placeholder.
QString fullText(const ErrorLog::Entry &entry, int column)
{
    switch (column) {
    case ErrorLogModel::Status:
        return entry.status;
    case ErrorLogModel::TipoArquivo:
        return entry.tipoArquivo;
    case ErrorLogModel::Arquivo:
        return entry.arquivo;
    case ErrorLogModel::Registro:
        return QString::number(entry.registro);
    case ErrorLogModel::Descricao:
        return entry.descricao;
    case ErrorLogModel::Resolver:
        return entry.resolver;
    case ErrorLogModel::Data:
        return entry.data.isValid() ? entry.data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    case ErrorLogModel::Hora:
        return entry.hora.isValid() ? entry.hora.toString(QStringLiteral("HH:mm:ss")) : QString();
    default:
        return {};
    }
}

// -1, 0 or 1 as a is before, equal to or after b in the column's ascending order.
int compare(const ErrorLog::Entry &a, const ErrorLog::Entry &b, int column)
{
    // Only operator< is needed: equal values give 0, so the stable sort keeps their order.
    const auto order = [](const auto &x, const auto &y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (column) {
    case ErrorLogModel::Registro:
        // Line numbers compare as numbers, so 9 comes before 10. As text, "10" would come before
        // "9".
        return order(a.registro, b.registro);
    case ErrorLogModel::Data:
        return order(a.data, b.data);
    case ErrorLogModel::Hora:
        return order(a.hora, b.hora);
    default:
        // Every other column compares its fullText case-insensitively, so "abc" sorts before
        // "ABD".
        return QString::compare(fullText(a, column), fullText(b, column), Qt::CaseInsensitive);
    }
}

} // namespace

void ErrorLogModel::setEntries(const QList<ErrorLog::Entry> &entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

int ErrorLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int ErrorLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Count;
}

QVariant ErrorLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const ErrorLog::Entry &entry = m_entries.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // The status is drawn as its icon only.
        return column == Status ? QVariant() : QVariant(fullText(entry, column));
    case Qt::DecorationRole:
        if (column == Status)
            return StatusIcons::icon(StatusIcons::iconOfLogStatus(entry.status));
        return {};
    case Qt::ToolTipRole:
        // The status has no display text, so its text appears only as a tool tip and in
        // FullTextRole.
        return column == Status ? QVariant(entry.status) : QVariant();
    case FullTextRole:
        // This role returns text for every column, including the status column, so the memo below
        // the grid always has something to show.
        return fullText(entry, column);
    case Qt::TextAlignmentRole:
        if (column == Registro)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant ErrorLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Status:
        return QStringLiteral("Status");
    case TipoArquivo:
        return QStringLiteral("Arquivo");
    case Arquivo:
        return QStringLiteral("Campo");
    case Registro:
        return QStringLiteral("Nrº Linha");
    case Descricao:
        return QStringLiteral("Descrição do Erro");
    case Resolver:
        return QStringLiteral("Como Resolver");
    case Data:
        return QStringLiteral("Data de Geração");
    case Hora:
        return QStringLiteral("Hora");
    default:
        return {};
    }
}

void ErrorLogModel::sort(int column, Qt::SortOrder order)
{
    // An out-of-range column is ignored and the layout signals are never sent.
    if (column < 0 || column >= Count)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [column, order](const ErrorLog::Entry &a, const ErrorLog::Entry &b) {
                         const int c = compare(a, b, column);
                         // With c == 0 both branches are false, so equal entries keep their order
                         // in either direction. Example: line numbers 3, 1, 3 sort to 1, 3, 3 with
                         // the two 3s in their first order.
                         return order == Qt::AscendingOrder ? c < 0 : c > 0;
                     });
    // No persistent indexes are kept by the grid beyond its current cell, which ORDENA_GRID
    // moves to the first row afterwards.
    const QModelIndexList persistent = persistentIndexList();
    for (const QModelIndex &index : persistent)
        changePersistentIndex(index, {});
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
