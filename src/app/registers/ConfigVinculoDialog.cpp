/*
 * Builds the dialog that links each fund source of a chosen balance type to one balance-sheet line
 * and stores those links. Picking a type in the top combo reaches chooseBalance through
 * currentTextChanged. chooseBalance loads the stored rows into m_rows and puts a combo of the
 * type's lines in the last column of each grid row. gravar copies m_rows, takes each row's line
 * from the combo at the same row index, saves them and loads the same type again. Grid rows and
 * m_rows must therefore stay in the same order.
 */
#include "app/registers/ConfigVinculoDialog.h"

#include "app/AppContext.h"
#include "common/SicomError.h"
#include "registers/FundSourceMessages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace M = FundSourceMessages;
using Kind = Interaction::MessageKind;

ConfigVinculoDialog::ConfigVinculoDialog(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmConfigVinculo"));
    setWindowTitle(M::kConfigVinculoTitle);
    resize(980, 600);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Tipo de Balanço"), this);
    m_balanco = new QComboBox(this);
    m_balanco->addItems(BalanceSheetLinks::balanceTypes());
    // No type is chosen at opening, so the grid stays empty; the signal is connected only at the
    // constructor's end, so nothing is loaded during construction.
    m_balanco->setCurrentIndex(-1);
    label->setBuddy(m_balanco);
    top->addWidget(label);
    top->addWidget(m_balanco);
    top->addStretch(1);
    layout->addLayout(top);

    m_grid = new QTableWidget(0, 4, this);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Grupo"), QStringLiteral("Código"),
                                       QStringLiteral("Descrição"),
                                       QStringLiteral("Vínculo com o Balanço Geral")});
    // Only the combos in the last column take input; the three text columns stay read-only.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    layout->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *gravar = new QPushButton(QStringLiteral("Gravar"), this);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"), this);
    for (QPushButton *b : {gravar, fechar}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(gravar, &QPushButton::clicked, this, &ConfigVinculoDialog::gravar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_balanco, &QComboBox::currentTextChanged, this, &ConfigVinculoDialog::chooseBalance);
}

void ConfigVinculoDialog::chooseBalance(const QString &balanco)
{
    // A direct call with a text other than the combo's moves the combo first. The combo's signal
    // then calls back with matching text, and that second call does the loading, so the list is
    // read once.
    if (m_balanco->currentText() != balanco) {
        m_balanco->setCurrentText(balanco); // comes back here through the signal
        return;
    }
    // Cleared before loading, so an empty type or a failed load leaves no rows shown and none for
    // gravar to pair.
    m_grid->setRowCount(0);
    m_rows.clear();
    if (balanco.isEmpty())
        return;
    QList<BalanceSheetLinks::Row> rows;
    // When the guard returns false, the grid and m_rows stay empty.
    if (!m_context.errors().guard([&] {
            rows = BalanceSheetLinks::load(m_context.database(), balanco);
            return true;
        }))
        return;
    m_rows = rows;
    const QStringList lines = BalanceSheetLinks::lines(balanco);
    m_grid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const BalanceSheetLinks::Row &row = rows.at(i);
        m_grid->setItem(i, 0, new QTableWidgetItem(row.fongrupo));
        m_grid->setItem(i, 1, new QTableWidgetItem(row.foncodigo));
        m_grid->setItem(i, 2, new QTableWidgetItem(row.descricao));
        auto *pick = new QComboBox(m_grid);
        // The empty first item lets a row have no line; vinculo then returns empty text.
        pick->addItem(QString());
        pick->addItems(lines);
        // Without this, setCurrentText would find no match and leave the empty item selected, so
        // the next gravar would store the row with no line.
        if (!row.vinculo.isEmpty() && pick->findText(row.vinculo) < 0)
            pick->addItem(row.vinculo); // a stored line of an older list stays visible
        pick->setCurrentText(row.vinculo);
        m_grid->setCellWidget(i, 3, pick);
    }
    m_grid->resizeColumnToContents(0);
    m_grid->resizeColumnToContents(1);
}

QString ConfigVinculoDialog::vinculo(int row) const
{
    // A row with no combo in column 3, or a row out of range, gives empty text.
    const auto *pick = qobject_cast<QComboBox *>(m_grid->cellWidget(row, 3));
    return pick ? pick->currentText() : QString();
}

void ConfigVinculoDialog::setVinculo(int row, const QString &line)
{
    // On the non-editable combo, a line not among its items leaves the choice unchanged.
    if (auto *pick = qobject_cast<QComboBox *>(m_grid->cellWidget(row, 3)))
        pick->setCurrentText(line);
}

bool ConfigVinculoDialog::gravar()
{
    const QString balanco = m_balanco->currentText();
    if (balanco.isEmpty())
        return false;
    // A copy is used, so m_rows keeps the loaded values when the save throws, and the grid keeps
    // the person's choices.
    QList<BalanceSheetLinks::Row> rows = m_rows;
    for (int i = 0; i < rows.size(); ++i)
        rows[i].vinculo = vinculo(i);
    try {
        BalanceSheetLinks::save(m_context.database(), balanco, rows);
    } catch (const SicomError &e) {
        m_context.interaction().showMessage(e.message(), M::kErro, Kind::Error);
        return false;
    }
    m_context.interaction().showMessage(M::kSalvoComSucesso, M::kInformacao, Kind::Information);
    // The combo already holds balanco, so chooseBalance loads at once and shows what was stored.
    chooseBalance(balanco);
    return true;
}
