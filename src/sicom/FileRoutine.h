#pragma once

#include "sicom/RecordLayout.h"

#include <QList>
#include <QString>

class RunContext;
struct RunState;

// How a SICOM file is named on disk (without ".TXT").
enum class FileNameRule {
    Code,          // the bare code: "IDE", "ORGAO"
    CodeExercicio, // code + fiscal year: "LPP2015"
    CodeMesAno,    // code + month and year: "EMP0315"
};

// Whether a file ends with the closing record "99" + blanks + sequence.
enum class Closing { Record, None };

// The description of one SICOM file of a sub-annex, kept once in the sub-annex's registry
// (SubAnnexI::routines(), SubAnnexII::routines()): its code as the checklist names it, the rule of
// its file name, its checklist title, its record layouts, whether it has a closing record, and
// the routine that writes it (none only for a vetoed file). The checklist, the run order, the
// validator and the routine table are all derived from the registries.
struct FileRoutine
{
    QString name; // the code: "IDE", "ORGAO", "EMP"
    void (*run)(RunContext &ctx) = nullptr;
    QList<RecordLayout> layouts; // with the file's closing width set (see closingBlankWidth())
    FileNameRule nameRule = FileNameRule::Code;
    QString title;       // checklist title: "ARQUIVO DOS EMPENHOS"
    bool vetoed = false; // listed in the checklist, never chosen nor written

    // A file description; every layout gets the file's closing width. Record layouts of one
    // file of different lengths throw SicomError (the closing record could not match them).
    static FileRoutine make(QString code, FileNameRule rule, QString title,
                            QList<RecordLayout> layouts, void (*run)(RunContext &),
                            Closing closing = Closing::Record);

    // The blank width of the closing record: the data line length - 8 (0: no closing record).
    int closingBlankWidth() const;
    // The file's name for the run, without extension: "LPP2015", "EMP0315".
    QString fileName(const RunState &state) const;
    // The checklist entry: the code on five columns, " - ", the title.
    QString checklistText() const;
};
