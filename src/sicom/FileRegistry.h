#pragma once

#include "sicom/FileRoutine.h"
#include "sicom/GenerationSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

// The files of each sub-annex as their registries describe them (SubAnnexI::routines(),
// SubAnnexII::routines()). Everything that lists files is derived from here.
namespace FileRegistry {

// Every file of the sub-annex in run order (a vetoed file last).
const QList<FileRoutine> &files(RunType type);
// The file of a code (any case, blanks around ignored); nullptr when the sub-annex has none.
const FileRoutine *find(RunType type, const QString &code);
// The codes a run calls, in order (vetoed files left out).
QStringList runOrder(RunType type);
// The files of the run order with their routines, in run order (every one of them has its
// routine: an entry without one is a fault of the registry).
QList<FileRoutine> written(RunType type);
// The checklist texts, in the order of their codes.
QStringList checklistTexts(RunType type);

} // namespace FileRegistry
