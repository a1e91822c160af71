#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStyledItemDelegate>

class QTableView;

// How the module's grids show their cells and share their width.
namespace GridColumns {

// Cells as the person reads them whatever the system's locale: dates dd/MM/yyyy (with the time
// HH:mm:ss when they carry one), whole numbers as bare digits (codes, never "1.001"). A cell too
// narrow for its text shows the whole text as its tool tip.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};

// The text CellDelegate shows for a value.
QString displayText(const QVariant &value);

// A column that takes a share of the width left over by the others.
struct Stretch
{
    int column = 0;
    int weight = 1;
};

// Gives every visible column of the grid the width of its title and contents (at most
// `maxWidth`), and the columns in `stretch` the rest of the grid's width by their weights, so
// that short codes stay narrow and names and texts get the room. The grid is fitted again when
// it is resized and when its model's rows change. Without stretch columns the last visible
// column takes what is left.
// `trailing` are columns at the end of the grid that may be left past its right edge (reached
// by scrolling) when the grid is too narrow for them and a readable share of the stretch
// columns.
void install(QTableView *grid, const QList<Stretch> &stretch = {}, int maxWidth = 360,
             const QList<int> &trailing = {});
// Fits the grid now (install() does it on its own afterwards).
void fit(QTableView *grid);

} // namespace GridColumns
