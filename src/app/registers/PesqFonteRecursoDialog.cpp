/*
 * Lists the fund source codes of one kind that match a criterion, as read by
 * FundSourceCorrection::sourceCodes, in a read-only table with single-row selection. codigo gives
 * the code of the current row. The kind also sets the title: "FONGRUPO" shows the group title, and
 * any other value shows the specification title.
 */
#include "app/registers/PesqFonteRecursoDialog.h"

#include "app/AppContext.h"
#include "registers/FundSourceCorrection.h"
#include "registers/FundSourceMessages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace M = FundSourceMessages;

PesqFonteRecursoDialog::PesqFonteRecursoDialog(AppContext &context, const QString &kind,
                                               const QString &criterion, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmPesqFonteRecurso"));
    setWindowTitle(M::kPesqFonteCaption);
    resize(560, 420);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(kind == QLatin1String("FONGRUPO") ? M::kPesqGrupoTitle
                                                               : M::kPesqEspecificacaoTitle);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);

    m_grid = new QTableWidget(0, 2, this);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    layout->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *confirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    auto *cancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    buttons->addWidget(confirmar);
    buttons->addWidget(cancelar);
    layout->addLayout(buttons);
    // Confirmar closes the dialog only when the current row has a code, so it does nothing on an
    // empty list. A double click, which has to land on a cell, accepts directly.
    connect(confirmar, &QPushButton::clicked, this, [this] {
        if (!codigo().isEmpty())
            accept();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });

    // If reading fails, guard handles it, setRowCount is never reached and the table stays empty.
    context.errors().guard([&] {
        const auto codes =
            FundSourceCorrection::sourceCodes(context.database(), kind, criterion);
        m_grid->setRowCount(int(codes.size()));
        for (int i = 0; i < codes.size(); ++i) {
            m_grid->setItem(i, 0, new QTableWidgetItem(codes.at(i).codigo));
            m_grid->setItem(i, 1, new QTableWidgetItem(codes.at(i).descricao));
        }
        return true;
    });
    m_grid->resizeColumnToContents(0);
    // Selecting the first row makes it current, so Confirmar returns a code at once.
    if (m_grid->rowCount() > 0)
        m_grid->selectRow(0);
}

QString PesqFonteRecursoDialog::codigo() const
{
    // With no current row, or no item in its code column, the result is an empty string, which
    // Confirmar treats as nothing chosen.
    const int row = m_grid->currentRow();
    if (row < 0 || !m_grid->item(row, 0))
        return {};
    return m_grid->item(row, 0)->text();
}
