#pragma once

#include "app/GridColumns.h"
#include "app/WindowUtils.h"

#include <QColor>
#include <QHeaderView>
#include <QPalette>
#include <QStandardItemModel>
#include <QTableView>

// The editable grid of the document and counter control windows: rows in two alternating light
// shades, the current row in light amber, a title click sorts by the column; cells are edited
// in place where their items allow it.
inline QTableView *makeControlGrid(QStandardItemModel *model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setModel(model);
    grid->setAlternatingRowColors(true);
    QPalette palette = grid->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, QColor(0xF4, 0xF8, 0xFC));
        palette.setColor(group, QPalette::AlternateBase, QColor(0xE3, 0xEE, 0xF7));
        palette.setColor(group, QPalette::Highlight, QColor(0xFF, 0xE0, 0x8A));
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    grid->setPalette(palette);
    grid->setItemDelegate(new GridColumns::CellDelegate(grid)); // dates as dd/MM/yyyy
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    WindowUtils::installGridSorting(grid);
    return grid;
}

// A read-only cell of a control grid.
inline QStandardItem *fixedCell(const QVariant &value)
{
    auto *item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    item->setEditable(false);
    return item;
}

// A cell the person may type into (shown as text).
inline QStandardItem *typedCell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(true);
    return item;
}
