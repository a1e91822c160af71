/*
 * Keeps every RunObserver call in public fields instead of showing anything. Progress calls set
 * step counts or count steps, labels and the SQL trace keep their text, and file rows are kept in
 * order of addFileRow. Messages and questions are appended, and processEvents only counts its
 * calls in repaints. Each question takes its answer from the front of answers, or its own default
 * once that list is empty.
 */
#include "sicom/RecordingObserver.h"

void RecordingObserver::setTotalProgressRange(int steps)
{
    totalSteps = steps;
    // A new range restarts its progress at 0.
    totalProgress = 0;
}

void RecordingObserver::advanceTotalProgress()
{
    ++totalProgress;
}

void RecordingObserver::setPartialProgressRange(int steps)
{
    partialSteps = steps;
    partialProgress = 0;
}

void RecordingObserver::advancePartialProgress()
{
    ++partialProgress;
}

void RecordingObserver::resetProgress()
{
    // Step counts are kept; only the progress goes back to 0.
    totalProgress = 0;
    partialProgress = 0;
}

void RecordingObserver::setCurrentFileLabel(const QString &text)
{
    currentFileLabel = text;
}

void RecordingObserver::setCurrentRecordLabel(const QString &text)
{
    currentRecordLabel = text;
}

void RecordingObserver::clearFileList()
{
    fileRows.clear();
}

int RecordingObserver::addFileRow(const FileListRow &row)
{
    fileRows.append(row);
    // The returned index is the row's position; after clearFileList, numbering starts again from
    // 0.
    return int(fileRows.size()) - 1;
}

void RecordingObserver::completeFileRow(int index, const FileListRow &row)
{
    // An index outside the list, such as -1, is ignored.
    if (index >= 0 && index < fileRows.size())
        fileRows[index] = row;
}

void RecordingObserver::clearSqlTrace()
{
    sqlTrace.clear();
}

void RecordingObserver::appendSqlTrace(const QString &text)
{
    // Entries are separated by a newline, with none before the first.
    if (!sqlTrace.isEmpty())
        sqlTrace += QLatin1Char('\n');
    sqlTrace += text;
}

void RecordingObserver::setErrorCountLabel(const QString &text)
{
    errorCountLabel = text;
}

void RecordingObserver::setDuplicateCountLabel(const QString &text)
{
    duplicateCountLabel = text;
}

void RecordingObserver::showMessage(const QString &text, const QString &title, MessageKind kind)
{
    messages.append({text, title, kind});
}

bool RecordingObserver::ask(const Question &question)
{
    questions.append(question);
    // takeFirst consumes the answer, so each one is used only once.
    return answers.isEmpty() ? question.defaultYes : answers.takeFirst();
}

void RecordingObserver::processEvents()
{
    ++repaints;
}
