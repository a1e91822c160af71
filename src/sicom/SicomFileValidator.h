#pragma once

#include "sicom/FileRoutine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Checks SICOM files already written (an output folder, an archive, or one file) against the
// record layouts the file routines declare: a known file name, known record types, every line's
// length, CR LF line ends, Windows-1252 text (a UTF-8 sequence is a problem), sequence numbers
// from 000001 and the closing record. The layouts come from the routines of each submission
// (FileRoutine::layouts), so a file routine added to a submission is checked from then on.
//
// Each problem is one Portuguese line "ARQUIVO: linha N: problema", or "ARQUIVO: problema" when
// it concerns the whole file.
//
// Files and archive entries are read in pieces, never whole: a line is kept up to 64 KB and a
// file up to 512 MB (past them the rest is named a problem, not read), at most 1000 problems
// are listed per file, and only regular files are read (a link to a device is named, not read).
class SicomFileValidator
{
public:
    // The files of one submission: its run type, the name of its output folder and archive
    // ("PPA_LDO_LOA", "BALANCETE"), whether file names carry the month and year (MMAA) rather
    // than the year (AAAA), and its file routines.
    struct Submission
    {
        QString runType;
        QString folderName;
        bool monthly = false;
        const QList<FileRoutine> &(*routines)() = nullptr;
    };
    static const QList<Submission> &submissions();

    // Checks what path names: a folder (its ".TXT" files and the ".zip" archives in it and in
    // its subfolders), a ZIP archive (its ".TXT" entries), or one ".TXT" file. A folder or
    // archive without any SICOM file is itself a problem. A path that cannot be read (missing,
    // unreadable, not a ZIP archive) throws SicomError.
    QStringList checkPath(const QString &path);

    // One file's bytes. fileName: its bare name ("UOC2015.TXT"); shownName: how the problems
    // name it ("PPA_LDO_LOA.zip/UOC2015.TXT"); context: the folder or archive it came from
    // ("PPA_LDO_LOA", "BALANCETE_03.zip"), which tells the submission apart when the name alone
    // does not (IDE.TXT and ORGAO.TXT exist in both).
    QStringList checkFile(const QString &shownName, const QString &fileName, const QString &context,
                          const QByteArray &bytes);

    // Windows-1252 text: a line holding a UTF-8 sequence of a character Windows-1252 also has
    // (text saved as UTF-8 by mistake; other valid sequences such as "Ü€" are Windows-1252
    // text), or a byte that Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D), is a problem
    // (the first one per line); so is a control character (bytes 00..1F but CR, and 7F).
    static QStringList checkEncoding(const QString &shownName, const QByteArray &bytes);

    // Files checked by the calls so far.
    int filesChecked() const { return m_filesChecked; }

private:
    class Stream;
    QString candidatesFor(const QString &shownName, const QString &fileName, const QString &context,
                          QList<const FileRoutine *> *candidates) const;
    QStringList checkTextFile(const QString &path, const QString &shownName,
                              const QString &fileName, const QString &context, QString *error);
    void checkFolder(const QString &folder, const QString &shownPrefix, const QString &context,
                     QStringList &problems);
    void checkArchive(const QString &path, const QString &shownPrefix, QStringList &problems);

    int m_filesChecked = 0;
};
