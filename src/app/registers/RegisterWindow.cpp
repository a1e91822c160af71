/*
 * Serves as the base of the register windows: one QStandardItemModel is shown both in a grid and,
 * through a QDataWidgetMapper with manual submit, in the edit fields. Subclasses call setColumns,
 * then addField for each field, then finish, and fill the model in loadRows. The Browse, Inserting
 * and Changing modes control which fields are read-only, which buttons are enabled, and what Esc,
 * Fechar and closing do. incluir and alterar open an edit. confirmar submits the fields into the
 * model, asks store to save and reloads on the returned key. Three flags guard the flow: m_loading
 * stops selection changes from refilling the fields during loads, m_filling keeps programmatic
 * fills from counting as typing, and m_typed decides whether leaving an edit asks first.
 */
#include "app/registers/RegisterWindow.h"

#include "app/AppContext.h"
#include "app/WindowUtils.h"
#include "app/registers/FieldNavigation.h"
#include "common/Funcoes.h"
#include "registers/RegisterMessages.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

using Kind = Interaction::MessageKind;

// This dynamic property marks a field as locked. eventFilter reads it to block changes to
// read-only combo boxes and check boxes.
const char kReadOnly[] = "sicomReadOnly";
// Read-only fields keep their text at full contrast on a light background, unlike disabled
// ones.
const QColor kReadOnlyBase(240, 240, 236);
// This property keeps a field's palette from before tinting so that unlocking can restore it.
const char kSavedPalette[] = "sicomEditPalette";

// Two stored values are the same choice: equal texts, or equal numbers ("02" and 2).
bool sameValue(const QVariant &a, const QVariant &b)
{
    const QString x = a.toString().trimmed();
    const QString y = b.toString().trimmed();
    if (x == y)
        return true;
    // Example: "02" and 2 trim to "02" and "2", which differ as text, but both parse to 2, so they
    // count as the same choice. "A" and "B" fail to parse and are different.
    bool okX = false;
    bool okY = false;
    const qint64 nx = x.toLongLong(&okX);
    const qint64 ny = y.toLongLong(&okY);
    return okX && okY && nx == ny;
}

// Moves values between the model and the fields as the person reads and types them.
class FieldDelegate : public QItemDelegate
{
public:
    using QItemDelegate::QItemDelegate;

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QVariant value = index.data(Qt::EditRole);
        if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            // Starting the cursor at position 0 shows the beginning of a long value instead of its
            // end.
            edit->setText(GridColumns::displayText(value));
            edit->setCursorPosition(0);
        } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // A value that matches no item sets index -1, so the combo box shows blank.
            combo->setCurrentIndex(indexOf(combo, value));
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(editor)) {
            memo->setPlainText(value.toString());
        } else if (auto *box = qobject_cast<QAbstractButton *>(editor); box && box->isCheckable()) {
            box->setChecked(value.toBool());
        } else {
            QItemDelegate::setEditorData(editor, index);
        }
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            model->setData(index, edit->text());
        } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // An empty selection (index -1) writes an invalid QVariant, which clears the stored
            // value. An item without data stores its visible text.
            QVariant value;
            if (combo->currentIndex() >= 0) {
                value = combo->currentData();
                if (!value.isValid())
                    value = combo->currentText();
            }
            model->setData(index, value);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(editor)) {
            model->setData(index, memo->toPlainText());
        } else if (auto *box = qobject_cast<QAbstractButton *>(editor); box && box->isCheckable()) {
            model->setData(index, box->isChecked());
        } else {
            QItemDelegate::setModelData(editor, model, index);
        }
    }

private:
    static int indexOf(const QComboBox *combo, const QVariant &value)
    {
        // A null or missing value matches no item, so a blank row shows no choice.
        if (!value.isValid() || value.isNull())
            return -1;
        for (int i = 0; i < combo->count(); ++i) {
            const QVariant data = combo->itemData(i);
            // Items that have data compare through sameValue, so data 2 matches a stored "02".
            // Items without data must match the text exactly.
            if (data.isValid() ? sameValue(data, value) : combo->itemText(i) == value.toString())
                return i;
        }
        return -1;
    }
};

} // namespace

RegisterWindow::RegisterWindow(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_nothingToChange(RegisterMessages::kNaoHaParaAlterar),
      m_nothingToChangeTitle(RegisterMessages::kAtencao)
{
    // With manual submit, typed values reach the model only when confirmar calls submit.
    // Cancelling just reloads the model, which drops them.
    m_model = new QStandardItemModel(this);
    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_model);
    m_mapper->setItemDelegate(new FieldDelegate(m_mapper));
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
}

RegisterWindow::~RegisterWindow() = default;

QString RegisterWindow::abandonQuestion()
{
    return QStringLiteral("Deseja abandonar o que foi digitado neste registro?");
}

void RegisterWindow::setColumns(const QList<Column> &columns)
{
    m_columns = columns;
    // A column's index is its position in the list. column, addField and the grid's hidden columns
    // all depend on that.
    m_model->setColumnCount(int(columns.size()));
    for (int i = 0; i < columns.size(); ++i)
        m_model->setHeaderData(i, Qt::Horizontal, columns.at(i).title);
}

int RegisterWindow::column(const QString &name) const
{
    // The lookup ignores case and returns -1 for an unknown name. value and setValue then do
    // nothing.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void RegisterWindow::addField(QWidget *field, const QString &columnName, bool locked)
{
    FieldEntry entry;
    entry.widget = field;
    entry.locked = locked;
    if (!columnName.isEmpty()) {
        entry.column = column(columnName);
        // In a release build an unknown column name only skips the mapping. The field is still
        // listed and still filtered.
        Q_ASSERT(entry.column >= 0);
        if (entry.column >= 0)
            m_mapper->addMapping(field, entry.column);
    }
    m_fields << entry;
    // Every field is filtered, both so that Esc reaches the window and so that read-only combo and
    // check boxes cannot be changed.
    field->installEventFilter(this); // read-only combo boxes and check boxes
    // Each field's change signal feeds markTyped. Widgets of other kinds never count as typed.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        connect(edit, &QLineEdit::textChanged, this, &RegisterWindow::markTyped);
    else if (auto *combo = qobject_cast<QComboBox *>(field))
        connect(combo, &QComboBox::currentIndexChanged, this, &RegisterWindow::markTyped);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        connect(memo, &QPlainTextEdit::textChanged, this, &RegisterWindow::markTyped);
    else if (auto *box = qobject_cast<QAbstractButton *>(field))
        connect(box, &QAbstractButton::toggled, this, &RegisterWindow::markTyped);
}

QList<QWidget *> RegisterWindow::fields() const
{
    QList<QWidget *> list;
    for (const FieldEntry &field : m_fields)
        list << field.widget;
    return list;
}

// Must come after setColumns and the addField calls, because it hides columns from m_columns and
// gives fields() to FieldNavigation.
void RegisterWindow::finish(QWidget *fieldsPanel, Actions actions,
                            const QList<GridColumns::Stretch> &stretch, QWidget *above)
{
    m_actions = actions;
    m_grid = new QTableView(this);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setItemDelegate(new GridColumns::CellDelegate(m_grid));
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->hide();
    // Rows are one text line high plus 8 pixels.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    for (int i = 0; i < m_columns.size(); ++i)
        m_grid->setColumnHidden(i, !m_columns.at(i).shown);
    WindowUtils::installGridSorting(m_grid);
    GridColumns::install(m_grid, stretch);
    // A double click acts as Alterar only in Browse, only when the window offers Alterar and only
    // when actions are available.
    connect(m_grid, &QTableView::doubleClicked, this, [this] {
        if (m_mode == Mode::Browse && (m_actions & Alterar) && actionsAvailable())
            alterar();
    });
    // m_loading is set while reload and incluir move the selection themselves, so their moves do
    // not refill the fields here.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_mode == Mode::Browse && !m_loading)
            showCurrent();
    });

    // The edit keys; installed after the read-only filter so that they are served first.
    m_navigation = new FieldNavigation(fields(), this);

    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString &caption, const char *name,
                                        void (RegisterWindow::*work)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, work);
        buttons->addWidget(b);
        return b;
    };
    if (actions & Incluir)
        m_incluir = button(QStringLiteral("&Incluir"), "BtnIncluir", &RegisterWindow::incluir);
    if (actions & Alterar)
        m_alterar = button(QStringLiteral("&Alterar"), "BtnAlterar", &RegisterWindow::alterar);
    if (actions & Excluir)
        m_excluir = button(QStringLiteral("&Excluir"), "BtnExcluir", &RegisterWindow::excluir);
    buttons->addStretch(1);
    // Confirmar and Fechar always exist. Incluir, Alterar and Excluir appear only when their flags
    // are set in actions.
    m_confirmar = button(QStringLiteral("&Confirmar"), "BtnConfirmar", &RegisterWindow::confirmar);
    m_fechar = button(QStringLiteral("&Fechar"), "BtnFechar", &RegisterWindow::fechar);

    auto *layout = new QVBoxLayout(this);
    if (above)
        layout->addWidget(above);
    layout->addWidget(m_grid, 1);
    if (fieldsPanel)
        layout->addWidget(fieldsPanel);
    layout->addLayout(buttons);
    // The window starts in Browse: fields are read-only and Confirmar is disabled until an edit
    // begins.
    setMode(Mode::Browse);
}

// ---- Rows ---------------------------------------------------------------------------------

void RegisterWindow::appendRow(const QVariantList &values, const QVariant &key)
{
    QList<QStandardItem *> items;
    for (int i = 0; i < m_columns.size(); ++i) {
        auto *item = new QStandardItem;
        // Missing or null values leave the cell with no data. The key goes only on the first cell,
        // in KeyRole.
        const QVariant value = values.value(i);
        if (value.isValid() && !value.isNull())
            item->setData(value, Qt::EditRole);
        items << item;
    }
    if (!items.isEmpty())
        items.first()->setData(key, KeyRole);
    m_model->appendRow(items);
}

QVariant RegisterWindow::value(int row, const QString &columnName) const
{
    const int c = column(columnName);
    if (row < 0 || c < 0)
        return {};
    return m_model->index(row, c).data(Qt::EditRole);
}

QVariant RegisterWindow::keyOf(int row) const
{
    return row < 0 ? QVariant() : m_model->index(row, 0).data(KeyRole);
}

void RegisterWindow::setValue(int row, const QString &columnName, const QVariant &value)
{
    const int c = column(columnName);
    if (row < 0 || c < 0)
        return;
    m_model->setData(m_model->index(row, c), value, Qt::EditRole);
}

// Example: with row keys 5, 7 and 9, keepKey 7 selects row 1, while keepKey 8 or no key selects
// row 0. An empty model selects nothing.
void RegisterWindow::reload(const QVariant &keepKey)
{
    // m_loading is held through the clearing and the selection, so showCurrent runs once at the
    // end instead of once for each selection change.
    m_loading = true;
    m_model->removeRows(0, m_model->rowCount());
    m_context.errors().guard([this] {
        loadRows();
        return true;
    });
    int current = m_model->rowCount() > 0 ? 0 : -1;
    if (keepKey.isValid())
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (m_model->index(row, 0).data(KeyRole) == keepKey)
                current = row;
    if (m_grid && current >= 0)
        m_grid->setCurrentIndex(m_model->index(current, 0));
    else if (m_grid)
        m_grid->setCurrentIndex({});
    m_loading = false;
    // A reload always ends any edit in progress. Rows appended by incluir and unconfirmed field
    // text are lost because the model was rebuilt.
    setMode(Mode::Browse);
    showCurrent();
}

int RegisterWindow::currentRow() const
{
    if (!m_grid)
        return -1;
    const QModelIndex index = m_grid->currentIndex();
    return index.isValid() ? index.row() : -1;
}

QVariant RegisterWindow::currentKey() const
{
    const int row = currentRow();
    return row < 0 ? QVariant() : m_model->index(row, 0).data(KeyRole);
}

void RegisterWindow::showCurrent()
{
    const int row = currentRow();
    // m_filling keeps the mapper's filling of the fields from setting m_typed. m_typed is cleared
    // only after rowShown, so the hook may also write to fields.
    m_filling = true;
    if (row < 0) {
        m_mapper->setCurrentIndex(-1);
        // With no row, clearFields empties line edits, combo boxes and plain-text edits. Other
        // field kinds keep what they showed.
        clearFields();
    } else {
        m_mapper->setCurrentIndex(row);
    }
    rowShown(row);
    m_filling = false;
    m_typed = false;
}

void RegisterWindow::clearFields()
{
    for (const FieldEntry &field : std::as_const(m_fields)) {
        if (auto *edit = qobject_cast<QLineEdit *>(field.widget))
            edit->clear();
        else if (auto *combo = qobject_cast<QComboBox *>(field.widget))
            combo->setCurrentIndex(-1);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(field.widget))
            memo->clear();
    }
}

// ---- Modes --------------------------------------------------------------------------------

void RegisterWindow::setMode(Mode mode)
{
    m_mode = mode;
    const bool browse = mode == Mode::Browse;
    // The grid is disabled during an edit so the selection cannot leave the row being edited.
    setFieldsReadOnly(browse);
    if (m_grid)
        m_grid->setEnabled(browse);
    if (m_fechar)
        m_fechar->setText(browse ? QStringLiteral("&Fechar") : QStringLiteral("Cancela&r"));
    updateButtons();
    // modeChanged runs last, so a subclass sees the final read-only state and the final button
    // state.
    modeChanged();
}

void RegisterWindow::updateButtons()
{
    const bool browse = m_mode == Mode::Browse;
    // Incluir, Alterar and Excluir need Browse mode plus actionsAvailable. Confirmar is enabled
    // only outside Browse.
    const bool available = browse && actionsAvailable();
    for (QPushButton *b : {m_incluir, m_alterar, m_excluir})
        if (b)
            b->setEnabled(available);
    if (m_confirmar)
        m_confirmar->setEnabled(!browse);
}

void RegisterWindow::setFieldsReadOnly(bool readOnly)
{
    for (const FieldEntry &field : std::as_const(m_fields)) {
        QWidget *w = field.widget;
        // A field added as locked stays read-only even during an edit.
        const bool locked = readOnly || field.locked;
        // Fields are never disabled, only made read-only, so they keep focus and full-contrast
        // text.
        w->setEnabled(true);
        w->setProperty(kReadOnly, locked);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setReadOnly(locked);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setReadOnly(locked);
        else if (auto *text = qobject_cast<QTextEdit *>(w))
            text->setReadOnly(locked);
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            spin->setReadOnly(locked);
        // Combo boxes and buttons get no tint. eventFilter handles their locked state.
        const bool tinted = qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
                            qobject_cast<QTextEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w);
        if (!tinted)
            continue;
        if (locked) {
            // The original palette is saved only once, so locking a field again does not save the
            // tinted palette over it.
            if (!w->property(kSavedPalette).isValid())
                w->setProperty(kSavedPalette, QVariant::fromValue(w->palette()));
            QPalette palette = w->property(kSavedPalette).value<QPalette>();
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                palette.setColor(group, QPalette::Base, kReadOnlyBase);
            w->setPalette(palette);
        } else if (w->property(kSavedPalette).isValid()) {
            w->setPalette(w->property(kSavedPalette).value<QPalette>());
            // Clearing the property after restoring lets the next lock save the palette as it is
            // then.
            w->setProperty(kSavedPalette, QVariant());
        }
    }
}

void RegisterWindow::markTyped()
{
    // Programmatic fills and Browse mode never count as typing.
    if (!m_filling && m_mode != Mode::Browse)
        m_typed = true;
}

// ---- Buttons ------------------------------------------------------------------------------

void RegisterWindow::incluir()
{
    if (m_mode != Mode::Browse || !actionsAvailable())
        return;
    // The key of the row shown before the edit is kept, so a cancel returns to it.
    m_keyBeforeEdit = currentKey();
    appendRow({}, QVariant());
    const int row = m_model->rowCount() - 1;
    // The new blank row is selected under m_loading, so showCurrent does not run for it.
    m_loading = true;
    m_grid->setCurrentIndex(m_model->index(row, 0));
    m_loading = false;
    m_grid->scrollTo(m_model->index(row, 0));
    setMode(Mode::Inserting);
    m_filling = true;
    m_mapper->setCurrentIndex(row);
    // prepareInsert may write default values into the new model row. revert then copies the model
    // into the fields so those defaults appear.
    prepareInsert(row);
    m_mapper->revert();
    m_filling = false;
    // Leaving without typing anything asks no question.
    m_typed = false;
    if (QWidget *first = firstField())
        first->setFocus();
}

void RegisterWindow::alterar()
{
    if (m_mode != Mode::Browse || !actionsAvailable())
        return;
    const int row = currentRow();
    if (row < 0) {
        showMessage(m_nothingToChange, m_nothingToChangeTitle, m_nothingToChangeKind);
        return;
    }
    m_keyBeforeEdit = currentKey();
    m_filling = true;
    m_mapper->setCurrentIndex(row);
    // prepareChange runs with m_filling set, so field writes it makes do not count as typing.
    // setMode comes after it.
    prepareChange(row);
    m_filling = false;
    m_typed = false;
    setMode(Mode::Changing);
    if (QWidget *first = firstField())
        first->setFocus();
}

void RegisterWindow::confirmar()
{
    if (m_mode == Mode::Browse)
        return;
    const int row = m_mapper->currentIndex();
    // submit copies the fields into the model row. If it fails, or there is no row, the edit stays
    // open.
    if (!m_mapper->submit() || row < 0)
        return;
    const std::optional<QVariant> key = store(row);
    if (!key)
        return; // the edit stays open to be corrected and confirmed again
    // After a successful store, the window reloads, selects the stored key and returns to Browse
    // before the stored hook runs.
    reload(*key);
    stored(*key);
}

void RegisterWindow::excluir()
{
    if (m_mode != Mode::Browse || !actionsAvailable())
        return;
    const int row = currentRow();
    if (row < 0) {
        showMessage(RegisterMessages::kNaoHaParaExcluir, RegisterMessages::kAtencao, Kind::Warning);
        return;
    }
    if (!ask(RegisterMessages::kDesejaExcluir, RegisterMessages::kAtencao))
        return;
    // The window then reloads, and with no key to keep it selects the first row.
    removeRow(row);
    reload();
}

void RegisterWindow::fechar()
{
    if (m_mode != Mode::Browse) {
        // Outside Browse, Fechar (shown as "Cancelar") cancels the edit without asking, unlike Esc
        // and closing.
        cancelEdit();
        return;
    }
    closeWindow();
}

void RegisterWindow::cancelEdit()
{
    // For an insert, m_keyBeforeEdit is the row shown before it, or an invalid key on an empty
    // grid, which selects the first row.
    const QVariant key = m_keyBeforeEdit;
    m_typed = false;
    reload(key);
}

void RegisterWindow::closeWindow()
{
    // Inside an MDI sub-window, the sub-window is closed. Otherwise the widget closes itself.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

// ---- Keys and closing ---------------------------------------------------------------------

void RegisterWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A register opened as a window of its own comes up over the middle of the main window,
    // inside the screen.
    if (m_placed || !isWindow() || !parentWidget())
        return;
    // Placement happens only once, on the first show of a top-level window that has a parent.
    m_placed = true;
    const QRect owner = parentWidget()->window()->frameGeometry();
    QRect placed(QPoint(0, 0), frameGeometry().size());
    placed.moveCenter(owner.center());
    if (const QScreen *screen = parentWidget()->screen()) {
        const QRect area = screen->availableGeometry();
        // qMax keeps the upper bound at least at the lower bound, so a window larger than the
        // screen aligns to the left or top edge. Example: with an area 0–1919 wide and a window
        // 600 wide centred at left 1500, the bound is 1319, so the left edge becomes 1319.
        placed.moveLeft(
            qBound(area.left(), placed.left(), qMax(area.left(), area.right() - placed.width())));
        placed.moveTop(
            qBound(area.top(), placed.top(), qMax(area.top(), area.bottom() - placed.height())));
    }
    move(placed.topLeft());
}

void RegisterWindow::keyPressEvent(QKeyEvent *event)
{
    // Only Esc without modifiers is handled here. Every other key goes to QWidget.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    escape();
}

void RegisterWindow::escape()
{
    if (m_mode == Mode::Browse) {
        closeWindow();
        return;
    }
    // The question is asked only when something was typed. Answering no keeps the edit open.
    if (m_typed && !ask(abandonQuestion(), RegisterMessages::kAtencao))
        return;
    cancelEdit();
}

void RegisterWindow::closeEvent(QCloseEvent *event)
{
    if (m_mode != Mode::Browse) {
        // Declining the question ignores the close, so the window stays open and the edit
        // continues.
        if (m_typed && !ask(abandonQuestion(), RegisterMessages::kAtencao)) {
            event->ignore();
            return;
        }
        // An edit is always cancelled before the window closes.
        cancelEdit();
    }
    QWidget::closeEvent(event);
}

bool RegisterWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Esc in a field is the window's (a line edit would take it for itself).
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // This applies to every field, so Esc in any field runs escape and never reaches the field
        // itself.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            escape();
            return true;
        }
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !widget->property(kReadOnly).toBool())
        return QWidget::eventFilter(watched, event);
    // Combo boxes and check boxes have no read-only state of their own: a read-only one keeps
    // the focus and its look but takes no click, wheel or key that would change it.
    const bool choice =
        qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractButton *>(widget);
    if (!choice)
        return QWidget::eventFilter(watched, event);
    // For a locked combo box or check box, all mouse presses, releases, double clicks and wheel
    // turns are swallowed.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Keys are swallowed except Tab and Backtab, which still move focus, and Esc, which is let
        // through. Plain Esc was already handled above.
        return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// ---- Messages -------------------------------------------------------------------------------

void RegisterWindow::showMessage(const QString &text, const QString &title, Kind kind)
{
    m_context.interaction().showMessage(text, title, kind);
}

bool RegisterWindow::ask(const QString &text, const QString &title)
{
    Interaction::Question question;
    question.text = text;
    question.title = title;
    // Returns the user's answer to a question with the given text and title.
    return m_context.interaction().ask(question);
}

void RegisterWindow::setNothingToChangeMessage(const QString &text, const QString &title, Kind kind)
{
    // Replaces the message alterar shows when no row is selected.
    m_nothingToChange = text;
    m_nothingToChangeTitle = title;
    m_nothingToChangeKind = kind;
}

bool RegisterWindow::checkCnpj(const QString &cnpj, QWidget *field, DocumentPolicy policy,
                               const QString &message)
{
    // A blank number (or only the mask's punctuation) is not checked here.
    const bool blank = Funcoes::OnlyDigit(cnpj).isEmpty();
    // A blank number counts as valid. Otherwise ValidaCNPJ decides.
    return checkDocument(blank || Funcoes::ValidaCNPJ(cnpj), field, policy, message);
}

bool RegisterWindow::checkCpf(const QString &cpf, QWidget *field, DocumentPolicy policy,
                              const QString &message)
{
    const bool blank = Funcoes::OnlyDigit(cpf).isEmpty();
    // The same blank rule applies to the CPF, with ValidaCPF deciding otherwise.
    return checkDocument(blank || Funcoes::ValidaCPF(cpf), field, policy, message);
}

bool RegisterWindow::checkDocument(bool valid, QWidget *field, DocumentPolicy policy,
                                   const QString &message)
{
    if (valid)
        return true;
    bool keep = false;
    // With AskToKeep, a yes answer keeps the invalid number and returns true. With any other
    // policy a warning is shown and the result is false.
    if (policy == DocumentPolicy::AskToKeep)
        keep = ask(message, RegisterMessages::kAtencao);
    else
        showMessage(message, RegisterMessages::kAtencao, Kind::Warning);
    // When the number is not kept, focus returns to the field so it can be corrected.
    if (!keep && field)
        field->setFocus();
    return keep;
}

// ---- Default hooks --------------------------------------------------------------------------

bool RegisterWindow::removeRow(int)
{
    // By default removeRow deletes nothing. excluir still reloads after it.
    return false;
}

// These hooks are empty by default. Subclasses override only the ones they need.
void RegisterWindow::prepareInsert(int) {}
void RegisterWindow::prepareChange(int) {}
void RegisterWindow::rowShown(int) {}
void RegisterWindow::stored(const QVariant &) {}
void RegisterWindow::modeChanged() {}

QWidget *RegisterWindow::firstField() const
{
    // Returns the first unlocked field, in addField order, that is visible within this window.
    // When there is none the result is nullptr and focus stays where it was.
    for (const FieldEntry &field : m_fields)
        if (!field.locked && field.widget->isVisibleTo(const_cast<RegisterWindow *>(this)))
            return field.widget;
    return nullptr;
}
