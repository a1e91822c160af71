#pragma once

#include <QString>
#include <QStringList>

class RunObserver;
struct RunState;

// The archive the court receives: every "*.TXT" and "*.DOC" file of PathTXT and of its
// subfolders, packed into PathTXT + ArqZIP + ".zip" under their bare names (no folder part),
// deflated except for kinds that are already compressed.
//
// Nothing is lost on the way: the archive is written under a temporary name in the same folder,
// reopened and checked entry by entry (name, size and CRC against the source file's bytes), and
// only then renamed over the previous archive. The text files of the run are deleted only after
// that, and only those the run produced (RunState::producedFiles) and that went into the archive;
// text files of earlier runs and ".DOC" files stay in the folder. A failure leaves the text files
// and any earlier archive as they were.
//
// The run calls, when "Zipar Arquivos Gerados?" is ticked (RunState::zipProducedFiles):
//     Archive archive(state, observer);
//     archive.Zipar(state.ArqZIP);          // after the last file routine
//     ...end-of-run messages...
//     archive.removePackedFiles();          // deletes the packed text files, or says it failed
// or packRun(), which does both and does nothing when zipping is not ticked.
class Archive
{
public:
    enum class Outcome {
        NotRequested, // zipping not ticked: no archive, every text file stays
        Packed,       // archive written and verified, the run's text files deleted
        Failed        // no new archive: the text files and the earlier archive stay
    };

    Archive(RunState &state, RunObserver &observer);

    // Packs the folder's files (filesToPack()) into PathTXT + Nome + ".zip", replacing an
    // earlier archive of that name without asking. True when the new archive is in place and
    // verified; false otherwise (failureDetail() says why; nothing is shown to the person here,
    // the run does that at its end, in removePackedFiles()).
    bool Zipar(const QString &Nome);
    // The same with the list of files already taken (filesToPack()); a file of the list that
    // is gone or cannot be read fails the archive.
    bool Zipar(const QString &Nome, const QStringList &files);

    // Names the archive to be written: fname with ".zip" appended unless its extension already
    // is ".zip" (any case). With NewFile and an existing file of that name, asks "Substituir
    // Arquivo Existente: <name>?"; "No" leaves the archive name unchanged and returns an empty
    // text. The old file is never deleted here: Zipar replaces it once the new one is verified.
    QString SetNewZipFile(const QString &fname, bool NewFile);

    // End of the run: when the last Zipar of this object succeeded and its archive is there,
    // deletes every produced file that went into it and returns Packed; otherwise shows
    // failureMessage() with the reason (failureDetail()) and returns Failed, and every file
    // stays.
    Outcome removePackedFiles();

    // Zipar(ArqZIP) and removePackedFiles() when zipping is ticked; NotRequested otherwise.
    Outcome packRun();

    // The files Zipar packs: "*.TXT" and "*.DOC" (any case) of PathTXT, then of its subfolders,
    // by name. A file whose bare name (any case) was already taken is left out and reported
    // once to the person, so that the archive never holds two entries of one name.
    QStringList filesToPack();
    // The files of a run first (those it closed, in order), then the other files filesToPack()
    // finds in the folder: the archive never depends on what the folder listing shows of the
    // run's own files.
    QStringList filesToPack(const QStringList &runFiles);

    // Archive named by the last SetNewZipFile.
    QString archivePath() const { return m_archivePath; }
    // Files that went into the last archive written.
    QStringList packedFiles() const { return m_packedFiles; }
    // Why the last Zipar failed (technical detail, for the log), empty after a success.
    QString failureDetail() const { return m_failureDetail; }
    // Whether the last Zipar wrote and verified its archive.
    bool packed() const { return m_packed; }

    // Kinds stored without compression: the data is already compressed.
    static bool storedWithoutCompression(const QString &fileName);

    // "Não foi possível zipar os arquivos!!\rOs mesmos deverão ser zipados manualmente"
    static QString failureMessage();

private:
    bool fail(const QString &detail);
    bool writeArchive(const QString &target, const QStringList &files);
    bool verifyArchive(const QString &target, const QStringList &files);

    RunState &m_state;
    RunObserver &m_observer;
    QString m_archivePath;
    QStringList m_packedFiles;
    QString m_failureDetail;
    bool m_packed = false;
};
