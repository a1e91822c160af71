#pragma once

#include <QString>
#include <QStringList>

// A generation run's hold on its output folder: one run at a time writes, packs and cleans a
// folder, whichever workstation or program it runs on. The hold is an exclusive lock of the
// kernel (an open-file-description lock, carried to the file server on network shares) on the
// file ".sicom-ms.lock" in the folder; the file names the holder (computer, user, process,
// start) for the message of a run that finds the folder taken. The lock goes when the object
// is destroyed or the process ends in any way (killed included), so a dead run never keeps a
// folder taken.
class OutputFolderLock
{
public:
    // Takes the folder (which must exist). A folder held by another run throws SicomError
    // naming the holder; a folder where the lock file cannot be made throws SicomError too.
    explicit OutputFolderLock(const QString &folder);
    ~OutputFolderLock();
    OutputFolderLock(const OutputFolderLock &) = delete;
    OutputFolderLock &operator=(const OutputFolderLock &) = delete;

    static QString lockFileName() { return QStringLiteral(".sicom-ms.lock"); }

    // Deletes the temporary files (SafeFile) that runs killed before closing them left in the
    // folder; returns their names. Only safe while the folder is held.
    QStringList removeStaleTemporaries() const;

    // "Computador X, usuário Y, processo N, desde DD/MM/AAAA HH:MM:SS": who holds the folder,
    // as the lock file says.
    static QString holderText(const QString &folder);

private:
    QString m_folder;
    int m_fd = -1;
};
