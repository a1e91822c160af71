/*
 * Lets the user pick a fund-source detail and sub-detail pair from a tree that shows each detail
 * as a branch with its sub-details under it. The constructor builds the controls for the chosen
 * Use and then calls reload. reload runs the search with the search text, the box and the
 * criterion, and passes the grouped result to fillDetailTree. choose reads the pair from the item
 * data of the current node. A double click, Enter in the tree and the confirm button all go
 * through choose, and the dialog is accepted only when choose succeeds. So m_vingrupo and
 * m_vincodigo hold a value only after a successful choice.
 */
#include "app/registers/PesqVinculoDialog.h"

#include "app/AppContext.h"
#include "app/registers/CadVinculoDialog.h"
#include "registers/FundSourceMessages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace M = FundSourceMessages;
using Kind = Interaction::MessageKind;

// Detail branches carry only their text and no item data. An empty Qt::UserRole therefore marks a
// node that cannot be chosen.
void fillDetailTree(QTreeWidget *tree, const QList<FundSourceDetails::TreeNode> &nodes)
{
    // Clearing first makes each reload replace the tree instead of adding to it.
    tree->clear();
    for (const FundSourceDetails::TreeNode &node : nodes) {
        auto *parent = new QTreeWidgetItem(tree, {node.text});
        QFont bold = parent->font(0);
        bold.setBold(true);
        parent->setFont(0, bold);
        parent->setForeground(0, Qt::white);
        parent->setBackground(0, QColor(0x33, 0x44, 0x66));
        for (const FundSubDetail &sub : node.children) {
            auto *child = new QTreeWidgetItem(parent, {FundSourceDetails::childText(sub)});
            // choose reads these two roles. A sub-detail with an empty vingrupo is rejected the
            // same way a branch would be.
            child->setData(0, Qt::UserRole, sub.vingrupo);
            child->setData(0, Qt::UserRole + 1, sub.vincodigo);
        }
        parent->setExpanded(true);
    }
}

PesqVinculoDialog::PesqVinculoDialog(AppContext &context, Use use, const QString &criterion,
                                     QWidget *parent)
    : QDialog(parent), m_context(context), m_use(use), m_criterion(criterion)
{
    setObjectName(use == Use::Correction ? QStringLiteral("TFrmPesqVinculo")
                                         : QStringLiteral("TFrmPesquisaVinculo"));
    setWindowTitle(M::kPesqVinculoCaption);
    resize(620, 560);
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Only the correction use builds the search row, the box and "Incluir". In the report use
    // m_search and m_onlyInUse stay null, and reload checks for that.
    if (use == Use::Correction) {
        auto *title = new QLabel(M::kPesqVinculoTitle, this);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addWidget(title);
        auto *searchRow = new QHBoxLayout;
        m_search = new QLineEdit(this);
        auto *pesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
        // These buttons are not auto-default, so Enter in the search field only triggers
        // returnPressed and reload, not a button click.
        pesquisar->setAutoDefault(false);
        searchRow->addWidget(m_search, 1);
        searchRow->addWidget(pesquisar);
        layout->addLayout(searchRow);
        m_onlyInUse = new QCheckBox(M::kSomenteComFicha, this);
        layout->addWidget(m_onlyInUse);
        connect(pesquisar, &QPushButton::clicked, this, &PesqVinculoDialog::reload);
        connect(m_search, &QLineEdit::returnPressed, this, &PesqVinculoDialog::reload);
        connect(m_onlyInUse, &QCheckBox::toggled, this, &PesqVinculoDialog::reload);

        auto *incluir = new QPushButton(QStringLiteral("&Incluir"), this);
        incluir->setAutoDefault(false);
        buttons->addWidget(incluir);
        // The tree is rebuilt after the register dialog closes, whatever its result, so a newly
        // added entry appears at once.
        connect(incluir, &QPushButton::clicked, this, [this] {
            CadVinculoDialog dialog(m_context, this);
            dialog.exec();
            reload();
        });
    }
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    layout->addWidget(m_tree, 1);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (choose())
            accept();
    });
    // A single click on a branch moves the current item to its first sub-detail, so the highlight
    // always rests on a node that can be chosen.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        if (item && item->childCount() > 0)
            m_tree->setCurrentItem(item->child(0));
    });

    auto *confirmar = new QPushButton(
        use == Use::Correction ? QStringLiteral("&Confirmar") : QStringLiteral("Ok"), this);
    confirmar->setAutoDefault(false);
    buttons->addWidget(confirmar);
    connect(confirmar, &QPushButton::clicked, this, [this] {
        if (choose())
            accept();
    });
    if (use == Use::Correction) {
        auto *cancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
        cancelar->setAutoDefault(false);
        buttons->addWidget(cancelar);
        connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    }
    layout->addLayout(buttons);
    // The first fill runs inside the constructor. A criterion that matches nothing therefore shows
    // its warning before the dialog appears.
    reload();
}

void PesqVinculoDialog::reload()
{
    const QString text = m_search ? m_search->text() : QString();
    const bool inUse = m_onlyInUse && m_onlyInUse->isChecked();
    // The criterion only applies to the correction use. The report use searches with an empty one.
    const QString criterion = m_use == Use::Correction ? m_criterion : QString();
    QList<FundSubDetail> rows;
    // rows is assigned only when the search returns, so in any other case the tree is built from
    // an empty list.
    m_context.errors().guard([&] {
        rows = FundSourceDetails::search(m_context.database(), text, criterion, inUse);
        return true;
    });
    fillDetailTree(m_tree, FundSourceDetails::tree(rows));
    // The warning appears only for a non-blank criterion with no result. An empty search without a
    // criterion stays silent.
    if (!criterion.trimmed().isEmpty() && rows.isEmpty())
        m_context.interaction().showMessage(M::nenhumVinculoCompativel(criterion), M::kAtencao,
                                            Kind::Warning);
}

bool PesqVinculoDialog::choose()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    // A branch stands for its first sub-detail, the same rule the single click follows.
    if (item && item->childCount() > 0)
        item = item->child(0);
    if (!item || item->data(0, Qt::UserRole).toString().isEmpty()) {
        m_context.interaction().showMessage(M::kEscolhaVinculo, M::kAtencao, Kind::Warning);
        return false;
    }
    m_vingrupo = item->data(0, Qt::UserRole).toString();
    m_vincodigo = item->data(0, Qt::UserRole + 1).toString();
    return true;
}

void PesqVinculoDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter in the tree returns even when choose fails, so the key never reaches QDialog's
    // handling. Enter in any other widget is passed on as usual.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        m_tree->hasFocus()) {
        if (choose())
            accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
