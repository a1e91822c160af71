#pragma once

#include "data/Interaction.h"
#include "sicom/FileListRow.h"

#include <QString>

// Everything a generation run shows to the person or asks from them. The engine never touches
// a widget: the generation window implements this with its controls, the command-line program
// with console output and flags, the tests with RecordingObserver.
// Every method has a do-nothing default, so an implementation overrides only what it shows.
// Messages and questions come from Interaction.
class RunObserver : public Interaction
{
public:
    virtual ~RunObserver();

    // Total progress bar: one step per produced file plus one for the end of the run.
    virtual void setTotalProgressRange(int /*steps*/) {}
    virtual void advanceTotalProgress() {}
    // Partial progress bar: the rows of the current record group.
    virtual void setPartialProgressRange(int /*steps*/) {}
    virtual void advancePartialProgress() {}
    // Both bars back to zero.
    virtual void resetProgress() {}

    // "Gerando o Arquivo ..." and "Gerando Registro ..." labels.
    virtual void setCurrentFileLabel(const QString & /*text*/) {}
    virtual void setCurrentRecordLabel(const QString & /*text*/) {}

    // File list. addFileRow returns the row's index, given back to completeFileRow when the file
    // is closed (-1 from an observer without a list).
    virtual void clearFileList() {}
    virtual int addFileRow(const FileListRow & /*row*/) { return -1; }
    virtual void completeFileRow(int /*index*/, const FileListRow & /*row*/) {}

    // SQL trace ("SQL do Arquivo" tab): text appended as it comes, lines separated by '\n'.
    virtual void clearSqlTrace() {}
    virtual void appendSqlTrace(const QString & /*text*/) {}

    // Error and duplicate counters of the error log ("3 Erros Encontrados.", ...).
    virtual void setErrorCountLabel(const QString & /*text*/) {}
    virtual void setDuplicateCountLabel(const QString & /*text*/) {}

    // Let the window repaint (the run works on the user-interface thread).
    virtual void processEvents() {}
};
