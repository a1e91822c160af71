#pragma once

#include "app/GridColumns.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class AppContext;
class QBoxLayout;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QVariant;
class QTableView;
class QWidget;
class SicomError;

// Small pieces the court-code register windows share.
namespace RegisterWidgets {

// A read-only grid over the model: whole rows selected, one at a time, titles that sort, cells
// shown by GridColumns::CellDelegate and columns fitted to their contents (`stretch` share the
// spare width).
QTableView *makeGrid(QStandardItemModel *model, QWidget *parent,
                     const QList<GridColumns::Stretch> &stretch = {});
// Typed text turns upper case as it is typed (accented letters too).
void makeUpperCase(QLineEdit *edit);
// A button of a register's button bar: added to `bar`, never the dialog's default button, and
// `onClick` run when it is clicked.
QPushButton *addButton(QBoxLayout *bar, const QString &caption, QWidget *parent,
                       std::function<void()> onClick);
// A grid cell showing a value (numbers sort as numbers).
QStandardItem *cell(const QVariant &value);
// A grid cell of an optional code: empty when there is none.
QStandardItem *codeCell(const std::optional<qint64> &number);
// Index of the current row of a grid in its model's column 0 (-1 when there is none).
int currentRow(QTableView *grid);
// The key the current row keeps in its first cell (Qt::UserRole), -1 when there is no row.
int currentKey(QTableView *grid);

// A save or deletion that failed: the register's own box ("Erro ao Gravar o Registro!" ...),
// titled "Erro", then the translation of the database's message.
void showSaveError(AppContext &context, const QString &registerMessage, const SicomError &error);

} // namespace RegisterWidgets
