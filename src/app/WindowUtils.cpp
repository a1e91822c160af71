/*
 * Helpers shared by the windows. Disabling and enabling a form's data-entry controls go in pairs:
 * the grey background is saved and restored through a dynamic property. Header clicks sort a
 * table, switching the order on the same column, with the last column and order kept as properties
 * on the grid. Message boxes are built with default titles by type, custom button captions and a
 * default button.
 */
#include "app/WindowUtils.h"

#include "data/ErrorTranslation.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

namespace WindowUtils {

namespace {

// Names of dynamic properties that carry state on the widgets between calls.
const char kSavedPalette[] = "sicomSavedPalette";
const char kSortColumn[] = "sicomSortColumn";
const char kSortOrder[] = "sicomSortOrder";
// Base colour given to disabled line edits and memos.
const QColor kGrey(232, 232, 232);

// Multi-line text editors, rich or plain.
bool isMemo(const QWidget *w)
{
    return qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

// A line edit that is part of a combo box or a spin box belongs to that control.
bool isInnerEdit(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return qobject_cast<const QLineEdit *>(w) && parent &&
           (qobject_cast<const QComboBox *>(parent) ||
            qobject_cast<const QAbstractSpinBox *>(parent));
}

// Memos with tag 99 are left alone by Desabilita and Abilita. Every other memo counts as data
// entry, and so does each line edit, combo box, spin box, check box and radio button that is not
// inside a combo box or spin box.
bool isDataEntry(const QWidget *w)
{
    if (isInnerEdit(w))
        return false;
    if (isMemo(w))
        return w->property(kTagProperty).toInt() != 99;
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QCheckBox *>(w) ||
           qobject_cast<const QRadioButton *>(w);
}

// Only line edits and memos get the grey base; other controls are only disabled.
bool isGreyed(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || isMemo(w);
}

QList<QWidget *> dataEntryControls(QWidget *form)
{
    QList<QWidget *> result;
    if (!form)
        return result;
    // findChildren searches recursively, so controls inside group boxes and tabs are included.
    const QList<QWidget *> children = form->findChildren<QWidget *>();
    for (QWidget *w : children)
        if (isDataEntry(w))
            result << w;
    return result;
}

} // namespace

void Desabilita(QWidget *form)
{
    for (QWidget *w : dataEntryControls(form)) {
        w->setEnabled(false);
        if (!isGreyed(w))
            continue;
        // The palette is saved only the first time, so calling Desabilita twice keeps the original
        // palette rather than the grey one.
        if (!w->property(kSavedPalette).isValid())
            w->setProperty(kSavedPalette, QVariant::fromValue(w->palette()));
        QPalette palette = w->palette();
        // Setting all three groups keeps the grey whether the window is active or inactive, and
        // while the control is disabled.
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Base, kGrey);
        w->setPalette(palette);
    }
}

void Abilita(QWidget *form)
{
    // Enables every data-entry control, including those that were already disabled before
    // Desabilita. Only controls with a saved palette get it back, and clearing the property lets a
    // later Desabilita save afresh.
    for (QWidget *w : dataEntryControls(form)) {
        w->setEnabled(true);
        const QVariant saved = w->property(kSavedPalette);
        if (saved.isValid()) {
            w->setPalette(saved.value<QPalette>());
            w->setProperty(kSavedPalette, QVariant());
        }
    }
}

void ORDENA_GRID(QTableView *grid, int column)
{
    // A null grid, a grid without a model or a negative column does nothing.
    if (!grid || !grid->model() || column < 0)
        return;
    const QVariant previousColumn = grid->property(kSortColumn);
    Qt::SortOrder order = Qt::AscendingOrder;
    // A click on the same column after an ascending sort gives descending; any other click sorts
    // ascending. Example: clicks on columns 2, 2, 2, 3 give ascending, descending, ascending,
    // ascending.
    if (previousColumn.isValid() && previousColumn.toInt() == column &&
        grid->property(kSortOrder).toInt() == Qt::AscendingOrder)
        order = Qt::DescendingOrder;
    grid->setProperty(kSortColumn, column);
    grid->setProperty(kSortOrder, int(order));
    // The model sorts itself, and the header indicator is then set to match, because the view's
    // own sorting is off.
    grid->model()->sort(column, order);
    grid->horizontalHeader()->setSortIndicatorShown(true);
    grid->horizontalHeader()->setSortIndicator(column, order);
    // The current cell moves to the first row of the sorted column. An empty model leaves the
    // current index unchanged; the view scrolls to the top either way.
    const QModelIndex first = grid->model()->index(0, column);
    if (first.isValid())
        grid->setCurrentIndex(first);
    grid->scrollToTop();
}

void installGridSorting(QTableView *grid)
{
    if (!grid)
        return;
    grid->setSortingEnabled(false); // the clicks sort through ORDENA_GRID only
    // The grid is the connection's context, so the connection ends when the grid is destroyed.
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, grid,
                     [grid](int column) { ORDENA_GRID(grid, column); });
}

// Builds the box without showing it. An empty title falls back to a caption chosen by the message
// type.
std::unique_ptr<QMessageBox> buildMessageEspecial(QWidget *parent, const QString &text,
                                                  MessageType type,
                                                  QMessageBox::StandardButtons buttons,
                                                  const QString &title, const QStringList &captions,
                                                  const QString &help,
                                                  QMessageBox::StandardButton defaultButton)
{
    auto box = std::make_unique<QMessageBox>(parent);
    QString caption = title;
    switch (type) {
    case MessageType::Warning:
        box->setIcon(QMessageBox::Warning);
        if (caption.isEmpty())
            caption = QStringLiteral("Atenção");
        break;
    case MessageType::Error:
        box->setIcon(QMessageBox::Critical);
        if (caption.isEmpty())
            caption = QStringLiteral("Erro");
        break;
    case MessageType::Information:
        box->setIcon(QMessageBox::Information);
        if (caption.isEmpty())
            caption = QStringLiteral("Informação");
        break;
    case MessageType::Confirmation:
        box->setIcon(QMessageBox::Question);
        if (caption.isEmpty())
            caption = QStringLiteral("Confirmação");
        break;
    case MessageType::Custom:
        box->setIcon(QMessageBox::NoIcon);
        // Custom shows no icon and uses the application title.
        if (caption.isEmpty())
            caption = kApplicationTitle;
        break;
    }
    box->setWindowTitle(caption);
    // Plain text keeps any markup in the message from being interpreted.
    box->setTextFormat(Qt::PlainText);
    // The text is shown as ErrorTranslation::displayText returns it, not as passed in.
    box->setText(ErrorTranslation::displayText(text));
    if (!help.isEmpty())
        box->setWhatsThis(help);
    box->setStandardButtons(buttons);
    // Captions in the order of the buttons' values (Ok before Yes before No ...).
    int next = 0;
    // Example: buttons Yes|No with captions {"Sim", "Não"} label Yes "Sim" and No "Não". Captions
    // beyond the number of buttons are ignored.
    for (uint value = QMessageBox::FirstButton; value <= QMessageBox::LastButton; value <<= 1) {
        if (!(buttons & value))
            continue;
        // When there are fewer captions than buttons, the remaining buttons keep their standard
        // texts.
        if (next >= captions.size())
            break;
        if (QAbstractButton *b = box->button(QMessageBox::StandardButton(value)))
            b->setText(captions.at(next));
        ++next;
    }
    // A default button that is not among the buttons is ignored, and Qt's own choice stays.
    if (defaultButton != QMessageBox::NoButton && (buttons & defaultButton)) {
        box->setDefaultButton(defaultButton);
        if (QAbstractButton *b = box->button(defaultButton))
            b->setFocus();
    }
    return box;
}

QMessageBox::StandardButton ShowMessageEspecial(QWidget *parent, const QString &text,
                                                MessageType type,
                                                QMessageBox::StandardButtons buttons,
                                                const QString &title, const QStringList &captions,
                                                const QString &help,
                                                QMessageBox::StandardButton defaultButton)
{
    std::unique_ptr<QMessageBox> box =
        buildMessageEspecial(parent, text, type, buttons, title, captions, help, defaultButton);
    // exec blocks until the box closes and returns the pressed standard button; the unique_ptr
    // deletes the box on return.
    return QMessageBox::StandardButton(box->exec());
}

} // namespace WindowUtils
