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

    // Windows-1252 text: a line holding a UTF-8 multi-byte sequence, or a byte that
    // Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D), is a problem (the first one per line).
    static QStringList checkEncoding(const QString &shownName, const QByteArray &bytes);

    // Files checked by the calls so far.
    int filesChecked() const { return m_filesChecked; }

private:
    void checkFolder(const QString &folder, const QString &shownPrefix, const QString &context,
                     QStringList &problems);
    void checkArchive(const QString &path, const QString &shownPrefix, QStringList &problems);

    int m_filesChecked = 0;
};
