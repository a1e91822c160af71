#pragma once

#include "sicom/RecordLayout.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// Checks of SICOM layouts and of written files against them. Each function returns the
// problems found, one Portuguese sentence each; an empty list means the check passed.
namespace LayoutCheck {

// The record layouts of one file: record types of 2 characters, no repeated type, positive
// widths, every type with the same line length, and the same closing width on every type,
// either 0 or the line length minus 8.
QStringList checkLayouts(const QList<RecordLayout> &layouts);

// A written file: every line ends with CR LF and holds no other line break, each line starts
// with a record type of the layouts and has that type's length, the sequence numbers run
// 000001, 000002, ... and, when the layouts have a closing record, the file ends with exactly
// one "99" line of the closing length (and has no other "99" line).
// Problems read "ARQUIVO: linha N: problema", or "ARQUIVO: problema" for the whole file.
QStringList checkFile(const QString &path, const QList<RecordLayout> &layouts);
// The same for a file's bytes already in memory (an entry of an archive); `name` opens every
// problem.
QStringList checkContent(const QString &name, const QByteArray &bytes,
                         const QList<RecordLayout> &layouts);

// The checks of checkContent one line at a time, for files read in pieces: addLine for each
// line in order (its bytes without the LF; endsWithLineFeed false only for a last line without
// one), then finish() for the problems.
class ContentChecker
{
public:
    ContentChecker(QString name, const QList<RecordLayout> &layouts);
    void addLine(QByteArrayView line, bool endsWithLineFeed);
    // The length the next addLine's line really had, when the reader kept only its start.
    void setNextLineLength(qsizetype length) { m_lineLength = length; }
    QStringList finish();
    // Problems found so far.
    qsizetype problemCount() const { return m_problems.size(); }

private:
    QString m_name;
    QList<RecordLayout> m_layouts;
    QStringList m_problems;
    qsizetype m_lines = 0;
    qsizetype m_lineLength = -1;
    bool m_closingSeen = false;
    bool m_lastEndsWithCrLf = true;
};

} // namespace LayoutCheck
