#pragma once

#include <QIcon>
#include <QString>

// The status icons of the generation window: the file list's five states (FileListRow::Icon) and
// the log grid's STATUS column, which shows an error with the "Dados incorretos" icon and a
// warning with the "Com Advertência" icon. Painted here so that every platform style shows the
// same five pictures.
namespace StatusIcons {

// Icon of a FileListRow::Icon value; a null icon outside 0-4.
QIcon icon(int index);
// Legend the window shows beside an icon ("Dados incorretos", "Com Sucesso", ...).
QString legend(int index);
// Icon of a log entry's STATUS ("ERRO" or "ADVERTENCIA").
int iconOfLogStatus(const QString &status);

} // namespace StatusIcons
