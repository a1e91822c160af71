/*
 * Gives the file routines of a run type and the lists derived from them. Each file comes from the
 * list that SubAnnexI::routines or SubAnnexII::routines returns, and its vetoed and run flags
 * decide whether it appears in the run order and in the written list.
 */
#include "sicom/FileRegistry.h"

#include "sicom/annex1/SubAnnexI.h"
#include "sicom/annex2/SubAnnexII.h"

#include <algorithm>

namespace FileRegistry {

const QList<FileRoutine> &files(RunType type)
{
    // Any type other than SubAnnexI gets the SubAnnexII list.
    return type == RunType::SubAnnexI ? SubAnnexI::routines() : SubAnnexII::routines();
}

const FileRoutine *find(RunType type, const QString &code)
{
    // " abc " finds the routine named "ABC"; the returned pointer points into the list that files
    // returns.
    const QString wanted = code.trimmed().toUpper();
    for (const FileRoutine &file : files(type))
        if (file.name == wanted)
            return &file;
    return nullptr;
}

QStringList runOrder(RunType type)
{
    QStringList codes;
    for (const FileRoutine &file : files(type))
        if (!file.vetoed)
            codes << file.name;
    return codes;
}

QList<FileRoutine> written(RunType type)
{
    QList<FileRoutine> list;
    for (const FileRoutine &file : files(type))
        if (!file.vetoed && file.run)
            list << file;
    return list;
}

QStringList checklistTexts(RunType type)
{
    QList<const FileRoutine *> sorted;
    for (const FileRoutine &file : files(type))
        sorted << &file;
    // Sorts pointers by name, vetoed files included, so the registry's own order stays untouched.
    std::sort(sorted.begin(), sorted.end(),
              [](const FileRoutine *a, const FileRoutine *b) { return a->name < b->name; });
    QStringList texts;
    for (const FileRoutine *file : std::as_const(sorted))
        texts << file->checklistText();
    return texts;
}

} // namespace FileRegistry
