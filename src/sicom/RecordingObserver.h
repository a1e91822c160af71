#pragma once

#include "sicom/RunObserver.h"

#include <QList>
#include <QString>
#include <QStringList>

// A RunObserver that keeps everything it is told, for tests and for headless runs that report
// at the end. Questions are answered from `answers` in order; when that list is used up, with
// the question's default answer.
class RecordingObserver : public RunObserver
{
public:
    struct Message
    {
        QString text;
        QString title;
        MessageKind kind = MessageKind::Information;
    };

    void setTotalProgressRange(int steps) override;
    void advanceTotalProgress() override;
    void setPartialProgressRange(int steps) override;
    void advancePartialProgress() override;
    void resetProgress() override;
    void setCurrentFileLabel(const QString &text) override;
    void setCurrentRecordLabel(const QString &text) override;
    void clearFileList() override;
    int addFileRow(const FileListRow &row) override;
    void completeFileRow(int index, const FileListRow &row) override;
    void clearSqlTrace() override;
    void appendSqlTrace(const QString &text) override;
    void setErrorCountLabel(const QString &text) override;
    void setDuplicateCountLabel(const QString &text) override;
    void showMessage(const QString &text, const QString &title, MessageKind kind) override;
    bool ask(const Question &question) override;
    void processEvents() override;

    int totalSteps = 0;
    int totalProgress = 0;
    int partialSteps = 0;
    int partialProgress = 0;
    QString currentFileLabel;
    QString currentRecordLabel;
    QList<FileListRow> fileRows;
    QString sqlTrace;
    QString errorCountLabel;
    QString duplicateCountLabel;
    QList<Message> messages;
    QList<Question> questions;
    QList<bool> answers;
    int repaints = 0;
};
