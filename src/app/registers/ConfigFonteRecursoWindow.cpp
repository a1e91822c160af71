/*
 * Lists fund-source entries from FundSourceCorrection::build with their wrong parts flagged, and
 * lets the user pick replacements before writing them all back. m_items holds the entries. Each
 * model row stores its index into m_items, so the row can be found after the proxy sorts or
 * filters the grid. F2, F3, F4 or a double click on a column call choose(), which asks m_chooser
 * or a search dialog and then repaints that row. Confirmar applies every entry and rebuilds the
 * list from the database.
 */
#include "app/registers/ConfigFonteRecursoWindow.h"

#include "app/AppContext.h"
#include "app/registers/PesqFonteRecursoDialog.h"
#include "app/registers/PesqVinculoDialog.h"
#include "common/SicomError.h"
#include "registers/FundSourceMessages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace M = FundSourceMessages;
using Kind = Interaction::MessageKind;

namespace {

// Cell backgrounds: kWrong marks a part still flagged as wrong, and kCorrected marks one already
// given a replacement.
const QColor kWrong(0xff, 0x80, 0x80);
const QColor kCorrected(0xb8, 0xf0, 0xb8);
// Role on each row's first cell holding the index of its entry in m_items.
constexpr int kItemRole = Qt::UserRole + 10;

} // namespace

ConfigFonteRecursoWindow::ConfigFonteRecursoWindow(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmConfigFonteRecurso"));
    setWindowTitle(M::kConfigFonteCaption);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(M::kConfigFonteCaption + QStringLiteral(" - ") + M::kPortaria, this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    title->setFont(bold);
    title->setStyleSheet(QStringLiteral("background:#334466; color:white; padding:6px;"));
    layout->addWidget(title);

    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(M::kPesquisarHint);
    layout->addWidget(m_search);

    m_model = new QStandardItemModel(0, ColumnCount, this);
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("Tipo"), QStringLiteral("Categoria"), QStringLiteral("Empresa"),
         QStringLiteral("Ficha"), QStringLiteral("Fonte Recurso"), QStringLiteral("Grupo (F2)"),
         QStringLiteral("Especificação (F3)"), QStringLiteral("Detalhamento (F4)"),
         QStringLiteral("SubDetalhamento"), QStringLiteral("Erro")});
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // The search box filters only the Categoria column, as a case-insensitive fixed string of the
    // trimmed text.
    m_proxy->setFilterKeyColumn(ColCategoria);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_grid = new QTableView(this);
    m_grid->setModel(m_proxy);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list's own order until a title is clicked.
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_grid->setSortingEnabled(true);
    m_grid->verticalHeader()->hide();
    m_grid->setWordWrap(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Lets eventFilter take F2, F3 and F4 before the table view handles them.
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(
        QStringLiteral("F2: Grupo   F3: Especificação   F4: Detalhamento e SubDetalhamento"),
        this));
    buttons->addStretch(1);
    m_confirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    buttons->addWidget(m_confirmar);
    buttons->addWidget(fechar);
    layout->addLayout(buttons);

    connect(m_search, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_proxy->setFilterFixedString(text.trimmed()); });
    connect(m_confirmar, &QPushButton::clicked, this, &ConfigFonteRecursoWindow::confirmar);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        switch (index.column()) {
        case ColGrupo:
            choose(Part::Grupo);
            break;
        case ColEspecificacao:
            choose(Part::Especificacao);
            break;
        case ColDetalhamento:
        // Detalhamento and SubDetalhamento are chosen together as one pair, so either column opens
        // the same search.
        case ColSubDetalhamento:
            choose(Part::Detalhamento);
            break;
        default:
            break;
        }
    });
    rebuild();
}

void ConfigFonteRecursoWindow::rebuild()
{
    QString warning;
    QList<FundSourceItem> items;
    // If guard reports failure, the previous entries and grid stay as they were. build may also
    // write a non-fatal warning, which is shown after the grid is filled.
    if (!m_context.errors().guard([&] {
            items = FundSourceCorrection::build(
                m_context.database(), m_context.settings().CaminhoDB(QStringLiteral("TD")),
                &warning);
            return true;
        }))
        return;
    m_items = items;
    fill();
    if (!warning.isEmpty())
        m_context.interaction().showMessage(warning, M::kAtencao, Kind::Warning);
}

void ConfigFonteRecursoWindow::fill()
{
    // Rows are refilled in m_items order, so the model row equals the item index at paintRow(i)
    // below.
    m_model->removeRows(0, m_model->rowCount());
    for (int i = 0; i < m_items.size(); ++i) {
        const FundSourceItem &item = m_items.at(i);
        QList<QStandardItem *> cells;
        for (const QString &text :
             {item.tipo, item.categoria, QString::number(item.empresa), item.ficha,
              item.fonteRecurso, item.grupo, item.especificacao, item.detalhamento,
              item.subDetalhamento, item.erro})
            cells << new QStandardItem(text);
        // Replacing the text with a number makes sorting numeric, so 10 sorts after 9 rather than
        // between 1 and 2.
        cells.at(ColEmpresa)->setData(item.empresa, Qt::DisplayRole);
        cells.at(0)->setData(i, kItemRole);
        m_model->appendRow(cells);
        paintRow(i);
    }
    m_grid->resizeColumnsToContents();
}

void ConfigFonteRecursoWindow::paintRow(int row)
{
    const FundSourceItem &item = m_items.at(row);
    // A corrected part takes priority over the wrong flag. A part that is neither has its
    // background removed, so a repaint after a change does not keep an old colour. Categoria is
    // never corrected here.
    const auto paint = [&](int column, bool wrong, bool corrected) {
        QStandardItem *cell = m_model->item(row, column);
        if (corrected)
            cell->setBackground(kCorrected);
        else if (wrong)
            cell->setBackground(kWrong);
        else
            cell->setData(QVariant(), Qt::BackgroundRole);
    };
    paint(ColCategoria, item.erroCatec, false);
    paint(ColGrupo, item.erroGrupo, item.grupoCorrected());
    paint(ColEspecificacao, item.erroEspecif, item.especificacaoCorrected());
    paint(ColDetalhamento, item.erroDetalhe, item.detalhamentoCorrected());
    // Texts are rewritten because choose() changes the entry's fields after the row was built.
    m_model->item(row, ColGrupo)->setText(item.grupo);
    m_model->item(row, ColEspecificacao)->setText(item.especificacao);
    m_model->item(row, ColDetalhamento)->setText(item.detalhamento);
    m_model->item(row, ColSubDetalhamento)->setText(item.subDetalhamento);
}

// Maps the grid's current index through the proxy to the model row and returns its stored item
// index, or -1 with no current cell.
int ConfigFonteRecursoWindow::currentItem() const
{
    const QModelIndex index = m_grid->currentIndex();
    if (!index.isValid())
        return -1;
    const QModelIndex source = m_proxy->mapToSource(index);
    return m_model->item(source.row(), 0)->data(kItemRole).toInt();
}

void ConfigFonteRecursoWindow::choose(Part part)
{
    const int index = currentItem();
    if (index < 0)
        return;
    // A reference, so the chosen codes are written into m_items and are what confirmar applies.
    FundSourceItem &item = m_items[index];
    const bool wrong = part == Part::Grupo           ? item.erroGrupo
                       : part == Part::Especificacao ? item.erroEspecif
                                                     : item.erroDetalhe;
    // Only a part flagged as wrong can be replaced; a key on a correct part does nothing.
    if (!wrong)
        return;
    // When m_chooser is set it supplies the choice instead of the search dialogs. No result, an
    // empty list or an empty first code leaves the entry unchanged.
    const std::optional<QStringList> chosen = m_chooser ? m_chooser(part, item) : search(part, item);
    if (!chosen || chosen->isEmpty() || chosen->first().isEmpty())
        return;
    switch (part) {
    case Part::Grupo:
        item.grupo = chosen->first();
        break;
    case Part::Especificacao:
        item.especificacao = chosen->first();
        break;
    case Part::Detalhamento:
        item.detalhamento = chosen->first();
        // value(1) gives an empty string when only one code came back.
        item.subDetalhamento = chosen->value(1);
        break;
    }
    // The model row of the item (the grid may be ordered or filtered).
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->item(r, 0)->data(kItemRole).toInt() == index) {
            paintRow(r);
            break;
        }
}

// Detalhamento is searched with PesqVinculoDialog and returns group and code. Grupo and
// Especificação use PesqFonteRecursoDialog with the column to search and the entry's own
// criterion, and return one code. Rejecting either dialog returns no value.
std::optional<QStringList> ConfigFonteRecursoWindow::search(Part part, const FundSourceItem &item)
{
    if (part == Part::Detalhamento) {
        PesqVinculoDialog dialog(m_context, PesqVinculoDialog::Use::Correction, item.criterioDet,
                                 this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return QStringList{dialog.vingrupo(), dialog.vincodigo()};
    }
    PesqFonteRecursoDialog dialog(
        m_context,
        part == Part::Grupo ? QStringLiteral("FONGRUPO") : QStringLiteral("FONCODIGO"),
        part == Part::Grupo ? item.criterioGru : item.criterioEsp, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QStringList{dialog.codigo()};
}

bool ConfigFonteRecursoWindow::confirmar()
{
    try {
        FundSourceCorrection::apply(m_context.database(), m_items);
    } catch (const SicomError &e) {
        // Nothing was written; the choices stay in the grid for another try.
        m_context.interaction().showMessage(e.message(), M::kErro, Kind::Error);
        return false;
    }
    m_context.interaction().showMessage(M::kAtualizacaoEfetuada, M::kInformacao,
                                        Kind::Information);
    // Reloads from the database, so the grid shows the stored state and the marks of what is still
    // wrong.
    rebuild();
    return true;
}

bool ConfigFonteRecursoWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the grid are taken. The handled F-keys are consumed, and all other
    // events go to the base class.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_F2:
            choose(Part::Grupo);
            return true;
        case Qt::Key_F3:
            choose(Part::Especificacao);
            return true;
        case Qt::Key_F4:
            choose(Part::Detalhamento);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
