#pragma once

#include "sicom/RecordLayout.h"

#include <QList>
#include <QString>

class RunContext;

// One file routine of a sub-annex, as the run calls it: the file's code as the checklist names
// it ("IDE", "ORGAO", ...), the routine that writes the file (or returns at once when the file
// is not ticked), and the record layouts of the file, for the checks of written files.
struct FileRoutine
{
    QString name;
    void (*run)(RunContext &ctx) = nullptr;
    QList<RecordLayout> layouts;
};
