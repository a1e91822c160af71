/*
 * Builds and describes one SICOM file. make checks that the record layouts of a file with a
 * closing record share one line length, and it gives every layout the closing record's blank
 * width. fileName and checklistText derive the file's disk name and checklist line from the stored
 * code, naming rule and title; the run state supplies the year or month-and-year suffix.
 */
#include "sicom/FileRoutine.h"

#include "common/SicomError.h"
#include "sicom/RunState.h"

FileRoutine FileRoutine::make(QString code, FileNameRule rule, QString title,
                              QList<RecordLayout> layouts, void (*run)(RunContext &),
                              Closing closing)
{
    // Stays 0 for Closing::None or an empty layout list, so each layout is told that there is no
    // closing record.
    int blankWidth = 0;
    if (closing == Closing::Record && !layouts.isEmpty()) {
        const int length = layouts.first().lineLength();
        for (const RecordLayout &layout : std::as_const(layouts))
            if (layout.lineLength() != length)
                throw SicomError(QStringLiteral("Erro interno: os registros do arquivo %1 têm "
                                                "tamanhos diferentes (%2 e %3).")
                                     .arg(code)
                                     .arg(length)
                                     .arg(layout.lineLength()),
                                 QStringLiteral("FileRoutine::make"));
        // A 100-column data line, for example, gives a closing record with 92 blanks.
        blankWidth = length - 8;
    }
    // Every layout gets the width, 0 included.
    for (RecordLayout &layout : layouts)
        layout.setClosingBlankWidth(blankWidth);
    // vetoed keeps its default false, because make never marks a file vetoed.
    FileRoutine file;
    file.name = std::move(code);
    file.run = run;
    file.layouts = std::move(layouts);
    file.nameRule = rule;
    file.title = std::move(title);
    return file;
}

int FileRoutine::closingBlankWidth() const
{
    // The first layout is enough: make gave every layout the same width.
    return layouts.isEmpty() ? 0 : layouts.first().closingBlankWidth();
}

QString FileRoutine::fileName(const RunState &state) const
{
    switch (nameRule) {
    case FileNameRule::Code:
        return name;
    case FileNameRule::CodeExercicio:
        return name + state.Exerc;
    case FileNameRule::CodeMesAno:
        return name + state.MesAno;
    }
    // Reached only for a value outside the enum; the bare code is used then.
    return name;
}

QString FileRoutine::checklistText() const
{
    // "EMP" gives "EMP   - " before the title. leftJustified does not truncate, so a code longer
    // than five characters is kept whole.
    return name.leftJustified(5, QLatin1Char(' ')) + QStringLiteral(" - ") + title;
}
