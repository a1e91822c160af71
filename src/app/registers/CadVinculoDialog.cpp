/*
 * Two register dialogs for fund-source codes. CadVinculoDialog edits sub-details, each keyed by a
 * group plus a code and shown as a tree. CadVingrupoDialog edits the groups themselves in a grid.
 * Both follow one cycle. While browsing, selecting a row copies it into the fields. Inserir or
 * Alterar turn editing on and record the original key in m_original. Confirmar stores through
 * FundSourceDetails and reloads with the stored key selected. Cancelar restores the shown record.
 * While m_editing is true the selection handlers do nothing, so typed values are kept.
 */
#include "app/registers/CadVinculoDialog.h"

#include "app/AppContext.h"
#include "app/registers/LocEmpresaDialog.h"
#include "app/registers/PesqVinculoDialog.h"
#include "common/SicomError.h"
#include "registers/FundSourceMessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace M = FundSourceMessages;
using Kind = Interaction::MessageKind;

namespace {

// Builds the bold, enlarged heading strip that both dialogs place at the top of their layout.
QLabel *titleBand(const QString &text, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    title->setFont(bold);
    title->setStyleSheet(QStringLiteral("background:#334466; color:white; padding:6px;"));
    return title;
}

// Detail and sub-detail codes: digits (and the comma the suite's keyboards send), at most 3.
QValidator *codeValidator(QObject *parent)
{
    // The pattern allows an empty field, so "12" and "" pass and a fourth character is refused
    // while typing.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]{0,3}")),
                                           parent);
}

// Adds a button to the given row with autoDefault off, so pressing Enter in a field does not click
// it.
QPushButton *button(const QString &text, QHBoxLayout *row, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

} // namespace

// ---- Sub-details ---------------------------------------------------------------------------

CadVinculoDialog::CadVinculoDialog(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmCadVinculo"));
    setWindowTitle(M::kCadVinculoCaption);
    resize(900, 560);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleBand(M::kCadVinculoTitle, this));

    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *locateRow = new QHBoxLayout;
    m_filter = new QLineEdit(this);
    m_filter->setPlaceholderText(QStringLiteral("Digite o filtro"));
    m_filterKind = new QComboBox(this);
    m_filterKind->addItems({QStringLiteral("Grupo e Código"), QStringLiteral("Código")});
    locateRow->addWidget(m_filter, 1);
    locateRow->addWidget(new QLabel(QStringLiteral("Tipo do filtro"), this));
    locateRow->addWidget(m_filterKind);
    left->addLayout(locateRow);
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    left->addWidget(m_tree, 1);
    body->addLayout(left, 1);

    auto *form = new QFormLayout;
    auto *grupoRow = new QHBoxLayout;
    m_grupo = new QLineEdit(this);
    m_grupo->setValidator(codeValidator(m_grupo));
    m_grupoButton = new QPushButton(QStringLiteral("..."), this);
    m_grupoButton->setAutoDefault(false);
    grupoRow->addWidget(m_grupo);
    grupoRow->addWidget(m_grupoButton);
    form->addRow(QStringLiteral("Grupo"), grupoRow);
    m_codigo = new QLineEdit(this);
    m_codigo->setValidator(codeValidator(m_codigo));
    form->addRow(QStringLiteral("Código"), m_codigo);
    m_nome = new QLineEdit(this);
    m_nome->setMaxLength(40);
    form->addRow(QStringLiteral("Nome"), m_nome);
    m_tipo = new QComboBox(this);
    // The blank first entry carries empty data, so a record with no tipo finds it and shows index
    // 0.
    m_tipo->addItem(QString(), QString());
    m_tipo->addItem(QStringLiteral("Rec. Próprios"), QStringLiteral("R"));
    m_tipo->addItem(QStringLiteral("Fundos"), QStringLiteral("U"));
    m_tipo->addItem(QStringLiteral("Outros Vinculos"), QStringLiteral("O"));
    form->addRow(QStringLiteral("Tipo Vinculação"), m_tipo);
    // The blank entry plays the same role here. show() can add further entries at runtime for
    // classes not listed.
    m_classe = new QComboBox(this);
    m_classe->addItem(QString(), QString());
    m_classe->addItem(QStringLiteral("Direta"), QStringLiteral("D"));
    m_classe->addItem(QStringLiteral("Indireta"), QStringLiteral("A"));
    form->addRow(QStringLiteral("ADMINISTRAÇÃO"), m_classe);
    m_detalhamento = new QPlainTextEdit(this);
    form->addRow(QStringLiteral("Descrição Detalhada do Vínculo"), m_detalhamento);
    auto *empresaRow = new QHBoxLayout;
    m_empresa = new QLineEdit(this);
    // Filled only through the "..." button and LocEmpresaDialog; typed() reads it back as a
    // number.
    m_empresa->setReadOnly(true);
    m_empresaButton = new QPushButton(QStringLiteral("..."), this);
    m_empresaButton->setAutoDefault(false);
    empresaRow->addWidget(m_empresa);
    empresaRow->addWidget(m_empresaButton);
    form->addRow(QStringLiteral("Entidade"), empresaRow);
    m_vinculoTce = new QLineEdit(this);
    // Display only: show() fills it from the record, and typed() never reads it.
    m_vinculoTce->setReadOnly(true);
    form->addRow(QStringLiteral("Vínculo TCE"), m_vinculoTce);
    body->addLayout(form, 1);
    layout->addLayout(body, 1);

    auto *buttons = new QHBoxLayout;
    m_inserir = button(QStringLiteral("&Inserir"), buttons, this);
    m_alterar = button(QStringLiteral("&Alterar"), buttons, this);
    m_excluir = button(QStringLiteral("&Excluir"), buttons, this);
    m_confirmar = button(QStringLiteral("&Confirmar"), buttons, this);
    m_cancelar = button(QStringLiteral("Cancela&r"), buttons, this);
    buttons->addStretch(1);
    QPushButton *sair = button(QStringLiteral("Sair (Esc)"), buttons, this);
    layout->addLayout(buttons);

    connect(m_inserir, &QPushButton::clicked, this, &CadVinculoDialog::inserir);
    connect(m_alterar, &QPushButton::clicked, this, &CadVinculoDialog::alterar);
    connect(m_excluir, &QPushButton::clicked, this, &CadVinculoDialog::excluir);
    connect(m_confirmar, &QPushButton::clicked, this, &CadVinculoDialog::confirmar);
    connect(m_cancelar, &QPushButton::clicked, this, &CadVinculoDialog::cancelar);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_filter, &QLineEdit::textChanged, this, &CadVinculoDialog::locate);
    connect(m_grupo, &QLineEdit::editingFinished, this, &CadVinculoDialog::leaveGrupo);
    // The code is normalised through padCode when the user leaves the field, so typed() and the
    // stored key match what is shown.
    connect(m_codigo, &QLineEdit::editingFinished, this,
            [this] { m_codigo->setText(FundSourceDetails::padCode(m_codigo->text())); });
    connect(m_grupoButton, &QPushButton::clicked, this, [this] {
        CadVingrupoDialog dialog(m_context, this);
        if (dialog.exec() == QDialog::Accepted && !dialog.vingrupo().isEmpty())
            m_grupo->setText(dialog.vingrupo());
    });
    connect(m_empresaButton, &QPushButton::clicked, this, [this] {
        LocEmpresaDialog dialog(m_context, this);
        if (dialog.exec() == QDialog::Accepted && dialog.selected())
            m_empresa->setText(QString::number(dialog.selected()->empresa));
    });
    // Selecting a group node moves to its first sub-detail. The chosen record is then read fresh
    // from the database by the group and code held in UserRole and UserRole + 1. It is skipped
    // while editing, so typed values are not overwritten.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (m_editing || !item)
            return;
        if (item->childCount() > 0)
            item = item->child(0);
        const QString g = item->data(0, Qt::UserRole).toString();
        const QString c = item->data(0, Qt::UserRole + 1).toString();
        std::optional<FundSubDetail> sub;
        // When the lookup fails inside guard, sub stays empty and show() clears the form.
        m_context.errors().guard([&] {
            sub = FundSourceDetails::findSubDetail(m_context.database(), g, c);
            return true;
        });
        show(sub);
    });

    // Runs before the first reloadTree, so the built-in pair is already in the tree when the
    // dialog opens.
    m_context.errors().guard([this] {
        FundSourceDetails::ensureBuiltIn(m_context.database());
        return true;
    });
    reloadTree();
    // Starts in browsing mode. This also sets Alterar and Excluir according to whether reloadTree
    // left a current record.
    setEditing(false);
}

// Rebuilds the tree from the database. It then selects the given key if present. Otherwise it
// selects the first sub-detail of the first group. If that group has none, it clears the form and
// m_current.
void CadVinculoDialog::reloadTree(const QString &vingrupo, const QString &vincodigo)
{
    QList<FundSubDetail> rows;
    m_context.errors().guard([&] {
        rows = FundSourceDetails::search(m_context.database());
        return true;
    });
    fillDetailTree(m_tree, FundSourceDetails::tree(rows));
    // An empty vingrupo skips the search, which is how callers ask for the default selection.
    if (!vingrupo.isEmpty() && select(vingrupo, vincodigo))
        return;
    if (m_tree->topLevelItemCount() > 0 && m_tree->topLevelItem(0)->childCount() > 0)
        m_tree->setCurrentItem(m_tree->topLevelItem(0)->child(0));
    else
        show(std::nullopt);
}

// Scans only second-level items, so a group node never matches. Setting the current item triggers
// the tree handler, which shows the record. Returns false when no child holds both values.
bool CadVinculoDialog::select(const QString &vingrupo, const QString &vincodigo)
{
    for (int n = 0; n < m_tree->topLevelItemCount(); ++n) {
        QTreeWidgetItem *parent = m_tree->topLevelItem(n);
        for (int c = 0; c < parent->childCount(); ++c) {
            QTreeWidgetItem *child = parent->child(c);
            if (child->data(0, Qt::UserRole).toString() == vingrupo &&
                child->data(0, Qt::UserRole + 1).toString() == vincodigo) {
                m_tree->setCurrentItem(child);
                return true;
            }
        }
    }
    return false;
}

// Copies only the keys of every child into plain nodes and lets FundSourceDetails::locate pick
// one. Filter kind index 1 ("Código") searches by code; anything else searches by group and code.
void CadVinculoDialog::locate(const QString &filter)
{
    QList<FundSourceDetails::TreeNode> nodes;
    for (int n = 0; n < m_tree->topLevelItemCount(); ++n) {
        QTreeWidgetItem *parent = m_tree->topLevelItem(n);
        FundSourceDetails::TreeNode node;
        for (int c = 0; c < parent->childCount(); ++c) {
            FundSubDetail sub;
            sub.vingrupo = parent->child(c)->data(0, Qt::UserRole).toString();
            sub.vincodigo = parent->child(c)->data(0, Qt::UserRole + 1).toString();
            node.children.append(sub);
        }
        nodes.append(node);
    }
    const auto by = m_filterKind->currentIndex() == 1 ? FundSourceDetails::LocateBy::Code
                                                      : FundSourceDetails::LocateBy::GroupAndCode;
    const auto [n, c] = FundSourceDetails::locate(nodes, filter, by);
    // A negative group index means nothing matched, and the selection is left as it was.
    if (n >= 0)
        m_tree->setCurrentItem(m_tree->topLevelItem(n)->child(c));
}

// Keeps sub as m_current and fills every field. With no value, the default-constructed record
// blanks them all.
void CadVinculoDialog::show(const std::optional<FundSubDetail> &sub)
{
    m_current = sub;
    const FundSubDetail s = sub.value_or(FundSubDetail{});
    m_grupo->setText(s.vingrupo);
    m_codigo->setText(s.vincodigo);
    m_nome->setText(s.nome);
    // An unknown or empty tipo makes findData return -1, and std::max turns that into the blank
    // entry 0.
    m_tipo->setCurrentIndex(std::max(0, m_tipo->findData(s.tipo)));
    const int classe = m_classe->findData(s.classe);
    if (classe < 0 && !s.classe.isEmpty()) // "E" of the built-in pair
        m_classe->addItem(s.classe, s.classe);
    m_classe->setCurrentIndex(std::max(0, m_classe->findData(s.classe)));
    m_detalhamento->setPlainText(s.detalhamento);
    m_empresa->setText(s.empresa ? QString::number(*s.empresa) : QString());
    m_vinculoTce->setText(s.vincodigoTce);
}

// Sets m_editing and field access for browsing or editing. For a built-in record, the key and
// descriptive fields stay locked even while editing, so only Descrição Detalhada and Entidade can
// change. The tree and filter are disabled while editing, so the selection cannot change under an
// open edit.
void CadVinculoDialog::setEditing(bool editing, bool builtIn)
{
    m_editing = editing;
    const bool keyLocked = !editing || builtIn;
    m_grupo->setReadOnly(keyLocked);
    m_grupoButton->setEnabled(!keyLocked);
    m_codigo->setReadOnly(keyLocked);
    m_nome->setReadOnly(keyLocked);
    m_tipo->setEnabled(!keyLocked);
    m_classe->setEnabled(!keyLocked);
    m_detalhamento->setReadOnly(!editing);
    m_empresaButton->setEnabled(editing);
    m_tree->setEnabled(!editing);
    m_filter->setEnabled(!editing);
    m_inserir->setEnabled(!editing);
    // Alterar and Excluir need a shown record, so callers must update m_current before calling
    // this.
    m_alterar->setEnabled(!editing && m_current.has_value());
    m_excluir->setEnabled(!editing && m_current.has_value());
    m_confirmar->setEnabled(editing);
    m_cancelar->setEnabled(editing);
}

// On leaving Grupo during an editable entry, the code is normalised. If no detail with that code
// exists, the group register opens so one can be picked or created there.
void CadVinculoDialog::leaveGrupo()
{
    if (!m_editing || m_grupo->isReadOnly())
        return;
    const QString code = FundSourceDetails::padCode(m_grupo->text());
    m_grupo->setText(code);
    if (code.isEmpty())
        return;
    std::optional<FundDetail> found;
    // If guard reports failure, the lookup is abandoned without opening the group dialog.
    if (!m_context.errors().guard([&] {
            found = FundSourceDetails::findDetail(m_context.database(), code);
            return true;
        }))
        return;
    if (!found) {
        CadVingrupoDialog dialog(m_context, this);
        if (dialog.exec() == QDialog::Accepted && !dialog.vingrupo().isEmpty())
            m_grupo->setText(dialog.vingrupo());
    }
}

// Reads the form into a record with normalised keys. An empty or non-numeric Entidade leaves
// empresa unset, for example "" gives ok = false.
FundSubDetail CadVinculoDialog::typed() const
{
    FundSubDetail s;
    s.vingrupo = FundSourceDetails::padCode(m_grupo->text());
    s.vincodigo = FundSourceDetails::padCode(m_codigo->text());
    s.nome = m_nome->text();
    s.tipo = m_tipo->currentData().toString();
    s.classe = m_classe->currentData().toString();
    s.detalhamento = m_detalhamento->toPlainText();
    bool ok = false;
    const qint64 empresa = m_empresa->text().toLongLong(&ok);
    if (ok)
        s.empresa = empresa;
    return s;
}

void CadVinculoDialog::inserir()
{
    // With no original key, confirmar stores the record as a new one.
    m_original.reset();
    show(std::nullopt);
    setEditing(true);
    m_grupo->setFocus();
}

void CadVinculoDialog::alterar()
{
    if (!m_current)
        return;
    // Keeps the key the record had before the edit, for save() and for choosing what to reselect
    // after it.
    m_original = std::make_pair(m_current->vingrupo, m_current->vincodigo);
    const bool builtIn = FundSourceDetails::isBuiltIn(m_current->vingrupo, m_current->vincodigo);
    if (builtIn)
        m_context.interaction().showMessage(M::kVinculoInterno, M::kAtencao, Kind::Warning);
    setEditing(true, builtIn);
}

void CadVinculoDialog::excluir()
{
    if (!m_current)
        return;
    Interaction::Question q;
    q.text = M::kExcluirVinculo;
    q.title = M::kConfirma;
    q.yesCaption = QStringLiteral("OK");
    q.noCaption = QStringLiteral("Cancel");
    // The question defaults to "Cancel", so an accidental Enter does not delete.
    q.defaultYes = false;
    if (!m_context.interaction().ask(q))
        return;
    try {
        FundSourceDetails::remove(m_context.database(), m_current->vingrupo,
                                  m_current->vincodigo);
    } catch (const SicomError &e) {
        m_context.interaction().showMessage(e.message(), M::kAtencao, Kind::Warning);
        return;
    }
    // With no key given, the tree falls back to its first sub-detail.
    reloadTree();
}

bool CadVinculoDialog::confirmar()
{
    const FundSubDetail s = typed();
    // FundSourceDetails::check returns a message for the first rule the record breaks; an empty
    // string means it may be stored.
    const QString problem = FundSourceDetails::check(s);
    if (!problem.isEmpty()) {
        m_context.interaction().showMessage(problem, M::kAtencao, Kind::Warning);
        return false;
    }
    try {
        FundSourceDetails::save(m_context.database(), s, m_original);
    } catch (const SicomError &e) {
        // The edit stays open for correction.
        m_context.interaction().showMessage(e.message(), M::kErro, Kind::Error);
        return false;
    }
    // For a built-in record the original key is reselected; otherwise the typed key is used, so a
    // new or re-keyed record is found after the reload.
    const auto key = m_original && FundSourceDetails::isBuiltIn(m_original->first,
                                                                 m_original->second)
                         ? *m_original
                         : std::make_pair(s.vingrupo, s.vincodigo);
    // Editing must be off before the reload, because the tree handler ignores selections while
    // m_editing is set and would leave the new row unshown.
    setEditing(false);
    reloadTree(key.first, key.second);
    // Called again because the reload changed m_current, which decides whether Alterar and Excluir
    // are enabled.
    setEditing(false);
    return true;
}

void CadVinculoDialog::cancelar()
{
    // Editing is turned off first so that select() reaches the tree handler.
    setEditing(false);
    // Shown explicitly because select() raises no change signal when the same tree item is already
    // current.
    show(m_current);
    if (m_current)
        select(m_current->vingrupo, m_current->vincodigo);
}

// ---- Details -------------------------------------------------------------------------------

CadVingrupoDialog::CadVingrupoDialog(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmcadVingrupo"));
    setWindowTitle(M::kCadVingrupoCaption);
    resize(560, 460);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleBand(M::kCadVingrupoTitle, this));
    m_grid = new QTableWidget(0, 2, this);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Grupo"), QStringLiteral("Nome")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    layout->addWidget(m_grid, 1);
    auto *form = new QFormLayout;
    m_grupo = new QLineEdit(this);
    m_grupo->setValidator(codeValidator(m_grupo));
    m_nome = new QLineEdit(this);
    m_nome->setMaxLength(50);
    form->addRow(QStringLiteral("Grupo"), m_grupo);
    form->addRow(QStringLiteral("Nome"), m_nome);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    m_inserir = button(QStringLiteral("&Inserir"), buttons, this);
    m_alterar = button(QStringLiteral("&Alterar"), buttons, this);
    m_excluir = button(QStringLiteral("&Excluir"), buttons, this);
    m_confirmar = button(QStringLiteral("&Confirmar"), buttons, this);
    m_cancelar = button(QStringLiteral("Cancela&r"), buttons, this);
    buttons->addStretch(1);
    QPushButton *sair = button(QStringLiteral("Sair (Esc)"), buttons, this);
    layout->addLayout(buttons);

    connect(m_inserir, &QPushButton::clicked, this, &CadVingrupoDialog::inserir);
    connect(m_alterar, &QPushButton::clicked, this, &CadVingrupoDialog::alterar);
    connect(m_excluir, &QPushButton::clicked, this, &CadVingrupoDialog::excluir);
    connect(m_confirmar, &QPushButton::clicked, this, &CadVingrupoDialog::confirmar);
    // Reselects the row that was being changed; after an Inserir the key is empty and the first
    // row is taken.
    connect(m_cancelar, &QPushButton::clicked, this, [this] {
        setEditing(false);
        reload(m_original.value_or(QString()));
    });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    // A double click while browsing closes the dialog with Accepted. The caller then reads
    // vingrupo() from the field the row filled.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!m_editing)
            accept();
    });
    connect(m_grupo, &QLineEdit::editingFinished, this,
            [this] { m_grupo->setText(FundSourceDetails::padCode(m_grupo->text())); });
    // Copies the new current row into the fields. It is ignored while editing, and row is -1 when
    // the grid empties.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (m_editing || row < 0)
            return;
        m_grupo->setText(m_grid->item(row, 0)->text());
        m_nome->setText(m_grid->item(row, 1)->text());
    });
    reload();
    setEditing(false);
}

// Refills the grid with every detail. It selects the row whose group equals keep, or else row 0.
// The fields are filled directly because setCurrentCell emits no change signal when that cell is
// already current. With no rows, the fields are cleared.
void CadVingrupoDialog::reload(const QString &keep)
{
    QList<FundDetail> rows;
    m_context.errors().guard([&] {
        rows = FundSourceDetails::details(m_context.database());
        return true;
    });
    m_grid->setRowCount(int(rows.size()));
    int current = rows.isEmpty() ? -1 : 0;
    for (int i = 0; i < rows.size(); ++i) {
        m_grid->setItem(i, 0, new QTableWidgetItem(rows.at(i).vingrupo));
        m_grid->setItem(i, 1, new QTableWidgetItem(rows.at(i).nome));
        // The last matching row wins if a group appears twice.
        if (rows.at(i).vingrupo == keep)
            current = i;
    }
    if (current >= 0) {
        m_grid->setCurrentCell(current, 0);
        m_grupo->setText(m_grid->item(current, 0)->text());
        m_nome->setText(m_grid->item(current, 1)->text());
    } else {
        m_grupo->clear();
        m_nome->clear();
    }
}

void CadVingrupoDialog::setEditing(bool editing)
{
    m_editing = editing;
    m_grupo->setReadOnly(!editing);
    m_nome->setReadOnly(!editing);
    m_grid->setEnabled(!editing);
    // hasRow must be read after reload has set the current cell, which is why confirmar calls this
    // once more after reloading.
    const bool hasRow = m_grid->currentRow() >= 0;
    m_inserir->setEnabled(!editing);
    m_alterar->setEnabled(!editing && hasRow);
    m_excluir->setEnabled(!editing && hasRow);
    m_confirmar->setEnabled(editing);
    m_cancelar->setEnabled(editing);
}

QString CadVingrupoDialog::vingrupo() const
{
    // Normalised like the stored key, so a caller gets the same code a save would use.
    return FundSourceDetails::padCode(m_grupo->text());
}

void CadVingrupoDialog::inserir()
{
    m_original.reset();
    m_grupo->clear();
    m_nome->clear();
    setEditing(true);
    m_grupo->setFocus();
}

void CadVingrupoDialog::alterar()
{
    if (m_grid->currentRow() < 0)
        return;
    // The grid text is the stored key, kept so saveDetail can find the record even if Grupo is
    // changed.
    m_original = m_grid->item(m_grid->currentRow(), 0)->text();
    setEditing(true);
}

void CadVingrupoDialog::excluir()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    Interaction::Question q;
    q.text = M::kExcluirGrupo;
    q.title = M::kConfirma;
    q.defaultYes = false;
    if (!m_context.interaction().ask(q))
        return;
    try {
        FundSourceDetails::removeDetail(m_context.database(), m_grid->item(row, 0)->text());
    } catch (const SicomError &e) {
        m_context.interaction().showMessage(e.message(), M::kAtencao, Kind::Warning);
        return;
    }
    reload();
    setEditing(false);
}

bool CadVingrupoDialog::confirmar()
{
    // The group is normalised before the empty check; Nome may be empty.
    const FundDetail detail{FundSourceDetails::padCode(m_grupo->text()), m_nome->text()};
    if (detail.vingrupo.isEmpty()) {
        m_context.interaction().showMessage(M::kDigiteCodigoGrupo, M::kAtencao, Kind::Warning);
        return false;
    }
    try {
        FundSourceDetails::saveDetail(m_context.database(), detail, m_original);
    } catch (const SicomError &e) {
        m_context.interaction().showMessage(e.message(), M::kErro, Kind::Error);
        return false;
    }
    // Browsing must be restored before reload, so the grid is enabled and the cell handler is not
    // blocked. The second call updates Alterar and Excluir for the reloaded row.
    setEditing(false);
    reload(detail.vingrupo);
    setEditing(false);
    return true;
}
