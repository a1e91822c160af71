#pragma once

#include <QList>
#include <QString>

// The main window's buttons as data: group, caption, the window each opens and how.
namespace ButtonTable {

enum class OpenMode {
    MdiChild,                 // maximised child of the main window
    MdiChildReplacingCurrent, // the same, after closing the current child
    Modal,                    // a window that blocks the main window until it closes
    Action,                   // runs something (a report, a print); may show a window of its own
    Browser,                  // opens the court's online analyser in the browser
};

struct Button
{
    QString group;
    QString caption;  // as the button shows it
    QString windowId; // the window's class name; its factory is registered under this id
    OpenMode mode = OpenMode::Modal;
    bool repairsFirst = false; // AplicaUpdate runs before the window opens
};

inline const QString kGroupSicom = QStringLiteral("SICOM");
inline const QString kGroupConfig = QStringLiteral("Configurações");
inline const QString kGroupRegisters = QStringLiteral("Cadastros");
inline const QString kGroupReports = QStringLiteral("Relatórios");

// Window ids of the buttons without a window class.
inline const QString kLogErros = QStringLiteral("LogErros");
inline const QString kAnalisadorWeb = QStringLiteral("AnalisadorWeb");

// The groups in the order of the group bar.
QList<QString> groups();
// Every button, group by group, in the order they are shown.
const QList<Button> &buttons();
// The button of a window id; nullptr when there is none.
const Button *find(const QString &windowId);

} // namespace ButtonTable
