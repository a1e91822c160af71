/*
 * Helper functions shared by the register windows. They build read-only single-row-selection
 * grids, force line edits to upper case, read the current row and its key, make display cells, add
 * buttons that never act as the default, and report a failed save in two steps.
 */
#include "app/registers/RegisterWidgets.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStandardItem>

#include "app/AppContext.h"
#include "app/WindowUtils.h"
#include "common/SicomError.h"
#include "data/Interaction.h"
#include "registers/RegisterMessages.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace RegisterWidgets {

QTableView *makeGrid(QStandardItemModel *model, QWidget *parent,
                     const QList<GridColumns::Stretch> &stretch)
{
    auto *grid = new QTableView(parent);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setItemDelegate(new GridColumns::CellDelegate(grid));
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    WindowUtils::installGridSorting(grid);
    GridColumns::install(grid, stretch);
    return grid;
}

void makeUpperCase(QLineEdit *edit)
{
    // textEdited fires only for user edits, not for setText. The setText below therefore does not
    // call this again, and the equality check skips text that is already upper case.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        // setText moves the cursor to the end, so the typing position is saved and put back.
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

int currentRow(QTableView *grid)
{
    const QModelIndex index = grid->currentIndex();
    return index.isValid() ? index.row() : -1;
}

int currentKey(QTableView *grid)
{
    const int row = currentRow(grid);
    // The key comes from column 0's Qt::UserRole. A missing or non-numeric value turns into 0
    // through toInt, not into -1.
    return row < 0 ? -1 : grid->model()->index(row, 0).data(Qt::UserRole).toInt();
}

void showSaveError(AppContext &context, const QString &registerMessage, const SicomError &error)
{
    // The register's own message is shown first. The technical text then goes to Tratar_Erro, with
    // the detail after a carriage return only when there is one.
    context.interaction().showMessage(registerMessage, RegisterMessages::kErro,
                                      Interaction::MessageKind::Error);
    const QString technical = error.detail().isEmpty()
                                  ? error.message()
                                  : error.message() + QStringLiteral("\r") + error.detail();
    context.errors().Tratar_Erro(technical);
}

QStandardItem *cell(const QVariant &value)
{
    auto *item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    return item;
}

QStandardItem *codeCell(const std::optional<qint64> &number)
{
    // With no number the cell gets an invalid QVariant, so it shows nothing.
    return cell(number ? QVariant(*number) : QVariant());
}

QPushButton *addButton(QBoxLayout *bar, const QString &caption, QWidget *parent,
                       std::function<void()> onClick)
{
    auto *button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    // parent is the connection's context, so the handler stops running once parent is destroyed.
    QObject::connect(button, &QPushButton::clicked, parent, std::move(onClick));
    bar->addWidget(button);
    return button;
}

} // namespace RegisterWidgets
