#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <memory>

class QTableView;
class QWidget;

// Window utilities shared by the module's windows.
namespace WindowUtils {

// Application title, used where a message box has no title of its own.
inline const QString kApplicationTitle = QStringLiteral("TCE/MS - SICOM");

// Dynamic property of a widget that stands for the form designer's tag (a memo tagged 99 is
// left alone by Desabilita and Abilita).
inline const char kTagProperty[] = "tag";

// Disables every data-entry control of the form (line edits, combo boxes, date and number
// boxes, check boxes, radio buttons, text boxes) and greys the edits and text boxes
// (RGB 232, 232, 232).
void Desabilita(QWidget *form);
// Enables them again with their own colour.
void Abilita(QWidget *form);

// Sorts a grid by a column the way a title click does: the first click ascending, another
// click on the same column toggles between descending and ascending, another column starts
// ascending; the grid goes back to its first row. The model must sort (a proxy model or a model
// that implements sort()).
void ORDENA_GRID(QTableView *grid, int column);
// Sorts the grid by ORDENA_GRID on every click of a column title.
void installGridSorting(QTableView *grid);

enum class MessageType { Warning, Error, Information, Confirmation, Custom };

// A message box: title `title` or, when empty, by type ("Atenção", "Erro", "Informação",
// "Confirmação", the application title); `captions` replace the texts of the buttons in
// `buttons`, in the order of QMessageBox::StandardButton values; `defaultButton` has the focus.
// Built and not shown, so that windows and tests can inspect it.
std::unique_ptr<QMessageBox>
buildMessageEspecial(QWidget *parent, const QString &text, MessageType type,
                     QMessageBox::StandardButtons buttons, const QString &title = {},
                     const QStringList &captions = {}, const QString &help = {},
                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Shows that box and returns the button chosen.
QMessageBox::StandardButton
ShowMessageEspecial(QWidget *parent, const QString &text, MessageType type,
                    QMessageBox::StandardButtons buttons, const QString &title = {},
                    const QStringList &captions = {}, const QString &help = {},
                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

} // namespace WindowUtils
