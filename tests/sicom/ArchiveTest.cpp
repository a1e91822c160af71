// The archive of a run: what goes into it and under which names, how it replaces the previous
// one, which text files are deleted afterwards, and what a failure leaves behind. Archives are
// read back with libzip.

#include "../annex1/IdentificationTestSupport.h"
#include "ArchiveReader.h"

#include "sicom/Archive.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunState.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

namespace {

// Files of a folder and its subfolders, relative to it, sorted.
QStringList filesUnder(const QString &folder)
{
    // Recurses once per subfolder and prefixes each nested name with that subfolder's name and a
    // slash, so a file in antigos comes back as "antigos/LQD1214.txt".
    QStringList files;
    const QDir root(folder);
    // Only plain files at this level are listed here; directories are walked separately below so
    // that their contents get a relative prefix.
    const QFileInfoList found = root.entryInfoList(QDir::Files);
    for (const QFileInfo &info : found)
        files << info.fileName();
    // NoDotAndDotDot keeps "." and ".." out of the walk; without it the recursion would revisit
    // the same folder.
    for (const QFileInfo &sub : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString &name : filesUnder(sub.absoluteFilePath()))
            files << sub.fileName() + QLatin1Char('/') + name;
    // Sorting makes comparisons against literal lists independent of listing order; QString
    // compares code units, so capitals sort first: "BALANCETE_02.zip" and "NOTA.DOC" come before
    // "antigos/LQD1214.txt".
    files.sort();
    return files;
}

// A monthly output folder with text files written by hand.
class ArchiveTest : public ::testing::Test
{
protected:
    ArchiveTest()
    {
        // PathTXT ends with a slash because path() appends names to it directly.
        state.PathTXT = dir.filePath(QStringLiteral("BALANCETE")) + QLatin1Char('/');
        QDir().mkpath(state.PathTXT);
        // ArqZIP is the archive name without extension; the tests expect the archive as
        // BALANCETE_02.zip inside PathTXT.
        state.ArqZIP = QStringLiteral("BALANCETE_02");
        // Zipping is on for every ArchiveTest; ZippingOffLeavesTheTextFiles turns it off to get
        // NotRequested.
        state.zipProducedFiles = true;
    }

    // Names may contain a subfolder, such as "2014/ide.txt"; write() creates that subfolder first.
    QString path(const QString &name) const { return state.PathTXT + name; }

    // Writes a file (its content names it) and, when `produced`, lists it as the run's.
    void write(const QString &name, bool produced)
    {
        // Creating the parent lets names like "antigos/LQD1214.txt" be written inside a subfolder.
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        // A fatal assertion in a void helper returns only from write(); the calling test keeps
        // running.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The name is part of the content, so no two files have equal bytes, and an archive entry
        // compared by bytes shows which file it came from.
        file.write("10" + name.toLatin1() +
                   " conte\xfa"
                   "do\r\n99     000002\r\n");
        file.close();
        // The full path is recorded, which is the form in which producedFiles is filled here.
        if (produced)
            state.producedFiles << path(name);
    }

    // Members are built in declaration order, so dir exists before the constructor body derives
    // PathTXT from it.
    QTemporaryDir dir;
    RunState state;
    RecordingObserver observer;
};

// This test uses the IdentificationTest fixture, not ArchiveTest, so state, run, produced, bytes
// and saida here belong to that fixture.
TEST_F(IdentificationTest, RunArchiveHoldsTheProducedFilesWithTheirBytes)
{
    state.zipProducedFiles = true;
    run({QStringLiteral("IDE"), QStringLiteral("ORGAO"), QStringLiteral("ISI"),
         QStringLiteral("UOC")});
    // The names are listed in sorted order because entries.keys() of a QMap comes back sorted.
    const QStringList names{QStringLiteral("IDE.TXT"), QStringLiteral("ISI2015.TXT"),
                            QStringLiteral("ORGAO.TXT"), QStringLiteral("UOC2015.TXT")};
    ASSERT_EQ(state.producedFiles.size(), 4);
    // The bytes are read before packing because, as the check below shows, only the archive is
    // left in the output folder afterwards.
    QMap<QString, QByteArray> written;
    for (const QString &name : names)
        written.insert(name, bytes(produced(name)));

    Archive archive(state, observer);
    // failureDetail is streamed so that a failed pack shows its reason in the test output.
    EXPECT_EQ(archive.packRun(), Archive::Outcome::Packed) << archive.failureDetail().toStdString();

    const QMap<QString, ArchiveEntry> entries = readArchive(produced(QStringLiteral("PPA_LDO_LOA.zip")));
    EXPECT_EQ(entries.keys(), names);
    for (const QString &name : names) {
        EXPECT_EQ(entries.value(name).bytes, written.value(name)) << name.toStdString();
        // Text files are deflated; CompressedKindsAreStored covers the kinds that are stored
        // instead.
        EXPECT_EQ(entries.value(name).method, ZIP_CM_DEFLATE) << name.toStdString();
    }
    // Only the archive is left; the partial bar went to its end; nothing was asked or shown.
    EXPECT_EQ(filesUnder(saida()), QStringList{QStringLiteral("PPA_LDO_LOA.zip")});
    // Progress equal to its step count, and more than zero steps, shows the bar was both sized and
    // taken to its end.
    EXPECT_EQ(observer.partialProgress, observer.partialSteps);
    EXPECT_GT(observer.partialSteps, 0);
    EXPECT_TRUE(observer.questions.isEmpty());
    EXPECT_TRUE(observer.messages.isEmpty());
}

TEST_F(ArchiveTest, SecondArchiveReplacesTheFirstWithoutAsking)
{
    // An archive of the same name from a workstation that wrote the extension in capitals.
    QFile old(path(QStringLiteral("BALANCETE_02.ZIP")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not even a zip");
    old.close();

    write(QStringLiteral("IDE.TXT"), true);
    Archive first(state, observer);
    ASSERT_EQ(first.packRun(), Archive::Outcome::Packed);

    // Clearing the list makes the second run produce only REC0215.TXT; IDE.TXT was already removed
    // after the first pack.
    state.producedFiles.clear();
    write(QStringLiteral("REC0215.TXT"), true);
    Archive second(state, observer);
    ASSERT_EQ(second.packRun(), Archive::Outcome::Packed);

    // The first archive's entries are gone, so the second archive is written anew and not added to
    // the first.
    const QMap<QString, ArchiveEntry> entries = readArchive(path(QStringLiteral("BALANCETE_02.zip")));
    EXPECT_EQ(entries.keys(), QStringList{QStringLiteral("REC0215.TXT")});
    // Only the lowercase .zip remains, so the capital-extension file is also gone, and so are both
    // packed text files.
    EXPECT_EQ(filesUnder(state.PathTXT), QStringList{QStringLiteral("BALANCETE_02.zip")});
    EXPECT_TRUE(observer.questions.isEmpty());
    EXPECT_TRUE(observer.messages.isEmpty());
}

TEST_F(ArchiveTest, FebruaryPacksJanuaryLeftoversAndDeletesOnlyFebruary)
{
    // January ran without zipping; its files are still in the folder, IDE and ORGAO were
    // rewritten by February. The user put a note and an old file in a subfolder.
    for (const char *name : {"REC0115.TXT", "EMP0115.TXT", "antigos/LQD1214.txt"})
        write(QString::fromLatin1(name), false);
    // Only these three are recorded as produced; the final listing shows that they are the only
    // files deleted after packing.
    for (const char *name : {"IDE.TXT", "ORGAO.TXT", "REC0215.TXT"})
        write(QString::fromLatin1(name), true);
    write(QStringLiteral("NOTA.DOC"), false);
    // LEIAME.md has the same bytes as NOTA.DOC, yet it is neither packed nor deleted.
    QFile::copy(path(QStringLiteral("NOTA.DOC")), path(QStringLiteral("LEIAME.md")));
    // January's bytes are taken before packing, to show the leftover went into the archive
    // unchanged.
    const QByteArray january = fileBytes(path(QStringLiteral("REC0115.TXT")));

    Archive archive(state, observer);
    ASSERT_EQ(archive.packRun(), Archive::Outcome::Packed) << archive.failureDetail().toStdString();

    const QMap<QString, ArchiveEntry> entries = readArchive(path(QStringLiteral("BALANCETE_02.zip")));
    // The subfolder file enters under its bare name, without "antigos/", and LEIAME.md is not in
    // the archive.
    EXPECT_EQ(entries.keys(), (QStringList{"EMP0115.TXT", "IDE.TXT", "LQD1214.txt", "NOTA.DOC",
                                           "ORGAO.TXT", "REC0115.TXT", "REC0215.TXT"}));
    EXPECT_EQ(entries.value(QStringLiteral("REC0115.TXT")).bytes, january);
    EXPECT_EQ(entries.value(QStringLiteral("NOTA.DOC")).method, ZIP_CM_DEFLATE);
    // Leftovers, NOTA.DOC, LEIAME.md and the subfolder file all stay next to the new zip.
    EXPECT_EQ(filesUnder(state.PathTXT),
              (QStringList{"BALANCETE_02.zip", "EMP0115.TXT", "LEIAME.md", "NOTA.DOC",
                           "REC0115.TXT", "antigos/LQD1214.txt"}));
}

TEST_F(ArchiveTest, ZippingOffLeavesTheTextFiles)
{
    // With zipping off, packRun reports NotRequested and the text file is not touched.
    state.zipProducedFiles = false;
    write(QStringLiteral("IDE.TXT"), false);
    Archive archive(state, observer);
    EXPECT_EQ(archive.packRun(), Archive::Outcome::NotRequested);
    EXPECT_EQ(filesUnder(state.PathTXT), QStringList{QStringLiteral("IDE.TXT")});
    EXPECT_TRUE(observer.messages.isEmpty());
}

TEST_F(ArchiveTest, FailureKeepsTheTextFilesAndTheEarlierArchive)
{
    // Three failures: a listed source vanishes before zipping, a folder occupies the archive's
    // path, and the list of files is empty.
    enum class Fault { SourceRemoved, NameTakenByAFolder, NothingToPack };
    for (Fault fault : {Fault::SourceRemoved, Fault::NameTakenByAFolder, Fault::NothingToPack}) {
        SCOPED_TRACE(int(fault));
        // Each pass starts from an empty folder and clears the produced list and the messages, so
        // the counts below belong to this pass only.
        QDir(state.PathTXT).removeRecursively();
        QDir().mkpath(state.PathTXT);
        state.producedFiles.clear();
        observer.messages.clear();

        // An earlier archive of the same month.
        write(QStringLiteral("IDE.TXT"), false);
        Archive earlier(state, observer);
        // The earlier archive is built while IDE.TXT exists, and then IDE.TXT is deleted, so that
        // its bytes can be compared after the failed attempt.
        ASSERT_TRUE(earlier.Zipar(state.ArqZIP));
        QFile::remove(path(QStringLiteral("IDE.TXT")));
        const QByteArray earlierBytes = fileBytes(path(QStringLiteral("BALANCETE_02.zip")));

        Archive archive(state, observer);
        QStringList files;
        // For NothingToPack, files stays empty and Zipar gets an empty list.
        if (fault != Fault::NothingToPack) {
            write(QStringLiteral("IDE.TXT"), true);
            write(QStringLiteral("REC0215.TXT"), true);
            // The list is taken while both files exist, so for SourceRemoved it names a file that
            // is gone by the time Zipar runs.
            files = archive.filesToPack();
        }
        if (fault == Fault::SourceRemoved)
            QFile::remove(path(QStringLiteral("REC0215.TXT")));
        if (fault == Fault::NameTakenByAFolder) {
            // The earlier zip is replaced by a folder of the same name, so the earlier-bytes check
            // below is skipped for this fault.
            QFile::remove(path(QStringLiteral("BALANCETE_02.zip")));
            QDir().mkpath(path(QStringLiteral("BALANCETE_02.zip")));
        }

        EXPECT_FALSE(archive.Zipar(state.ArqZIP, files));
        EXPECT_FALSE(archive.failureDetail().isEmpty());
        // After a failed Zipar, removePackedFiles reports Failed, and the IDE.TXT check below
        // shows it kept the text files.
        EXPECT_EQ(archive.removePackedFiles(), Archive::Outcome::Failed);
        // Across Zipar and removePackedFiles, exactly one message reaches the user in each pass.
        ASSERT_EQ(observer.messages.size(), 1);
        // The reason goes with the message.
        EXPECT_EQ(observer.messages[0].text,
                  QStringLiteral("Não foi possível zipar os arquivos!!\rOs mesmos deverão ser "
                                 "zipados manualmente\r\rMotivo: ") +
                      archive.failureDetail());

        // In this case the test itself removed the earlier zip, so there is nothing to compare.
        if (fault != Fault::NameTakenByAFolder) {
            EXPECT_EQ(fileBytes(path(QStringLiteral("BALANCETE_02.zip"))), earlierBytes);
        }
        // NothingToPack writes no IDE.TXT in this pass, so the file is checked only where it was
        // written.
        if (fault != Fault::NothingToPack) {
            EXPECT_TRUE(QFile::exists(path(QStringLiteral("IDE.TXT"))));
        }
        // No temporary file is left behind.
        for (const QString &name : filesUnder(state.PathTXT))
            EXPECT_FALSE(name.endsWith(QStringLiteral(".tmp"))) << name.toStdString();
    }
}

TEST_F(ArchiveTest, SubfolderFileWithATakenNameIsLeftOutAndReported)
{
    write(QStringLiteral("IDE.TXT"), true);
    // The same name in another case, inside a subfolder; the test expects it to clash with
    // IDE.TXT, since subfolder files enter the archive under their bare names.
    write(QStringLiteral("2014/ide.txt"), false);
    // These bytes show that the archived IDE.TXT is the top-level file and not the subfolder copy.
    const QByteArray current = fileBytes(path(QStringLiteral("IDE.TXT")));

    Archive archive(state, observer);
    ASSERT_EQ(archive.packRun(), Archive::Outcome::Packed);
    const QMap<QString, ArchiveEntry> entries = readArchive(path(QStringLiteral("BALANCETE_02.zip")));
    EXPECT_EQ(entries.keys(), QStringList{QStringLiteral("IDE.TXT")});
    EXPECT_EQ(entries.value(QStringLiteral("IDE.TXT")).bytes, current);
    // The file that was left out is not deleted.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2014/ide.txt"))));
    ASSERT_EQ(observer.messages.size(), 1);
    // The one message names the file that was left out.
    EXPECT_TRUE(observer.messages[0].text.contains(QStringLiteral("ide.txt")));
}

TEST_F(ArchiveTest, CompressedKindsAreStored)
{
    write(QStringLiteral("IDE.TXT"), false);
    write(QStringLiteral("FOTO.JPG"), false);
    Archive archive(state, observer);
    // An explicit name and list write ANEXOS.zip into PathTXT, apart from the ArqZIP archive.
    ASSERT_TRUE(archive.Zipar(QStringLiteral("ANEXOS"),
                              {path(QStringLiteral("IDE.TXT")), path(QStringLiteral("FOTO.JPG"))}));
    const QMap<QString, ArchiveEntry> entries = readArchive(path(QStringLiteral("ANEXOS.zip")));
    // A stored entry keeps its bytes as they are, which the comparison below confirms.
    EXPECT_EQ(entries.value(QStringLiteral("FOTO.JPG")).method, ZIP_CM_STORE);
    EXPECT_EQ(entries.value(QStringLiteral("FOTO.JPG")).bytes,
              fileBytes(path(QStringLiteral("FOTO.JPG"))));
    EXPECT_EQ(entries.value(QStringLiteral("IDE.TXT")).method, ZIP_CM_DEFLATE);

    // The match is on the last extension, in any case: "B.RAR" and "c.Gz" count.
    for (const char *name : {"a.zip", "B.RAR", "c.Gz", "d.jpeg", "e.png", "f.MP3"})
        EXPECT_TRUE(Archive::storedWithoutCompression(QString::fromLatin1(name))) << name;
    // "zip" has no dot, so it has no extension, and "arquivo.zip.txt" ends in .txt, so neither is
    // stored.
    for (const char *name : {"IDE.TXT", "nota.doc", "zip", "arquivo.zip.txt"})
        EXPECT_FALSE(Archive::storedWithoutCompression(QString::fromLatin1(name))) << name;
}

TEST_F(ArchiveTest, SetNewZipFileNamesTheArchive)
{
    Archive archive(state, observer);
    // When no file exists, ".zip" is added unless the name already ends in .zip in any case;
    // "X.v2" becomes "X.v2.zip". Nothing is asked.
    EXPECT_EQ(archive.SetNewZipFile(path(QStringLiteral("PPA_LDO_LOA")), true),
              path(QStringLiteral("PPA_LDO_LOA.zip")));
    EXPECT_EQ(archive.SetNewZipFile(path(QStringLiteral("X.ZIP")), false),
              path(QStringLiteral("X.ZIP")));
    EXPECT_EQ(archive.SetNewZipFile(path(QStringLiteral("X.v2")), false),
              path(QStringLiteral("X.v2.zip")));
    EXPECT_TRUE(observer.questions.isEmpty());

    // An existing archive: "No" keeps the name chosen before; "Yes" takes the new name, and
    // the existing file stays until an archive written under it replaces it.
    write(QStringLiteral("IDE.TXT"), false);
    // This creates BALANCETE_02.zip so that the calls below find an existing file.
    ASSERT_TRUE(archive.Zipar(QStringLiteral("BALANCETE_02")));
    // OUTRO.zip becomes the current name, which a "No" answer must keep.
    archive.SetNewZipFile(path(QStringLiteral("OUTRO")), false);
    // The answers are used in order: false for the next call, true for the one after it.
    observer.answers = {false, true};
    // With an existing file and true as the second argument, the user is asked; "No" returns an
    // empty string.
    EXPECT_TRUE(archive.SetNewZipFile(path(QStringLiteral("BALANCETE_02")), true).isEmpty());
    ASSERT_EQ(observer.questions.size(), 1);
    // The question shows the path with native separators.
    EXPECT_EQ(observer.questions[0].text,
              QStringLiteral("Substituir Arquivo Existente: ") +
                  QDir::toNativeSeparators(path(QStringLiteral("BALANCETE_02.zip"))) +
                  QLatin1Char('?'));
    // The refused name did not replace the name chosen before.
    EXPECT_EQ(archive.archivePath(), path(QStringLiteral("OUTRO.zip")));
    EXPECT_EQ(archive.SetNewZipFile(path(QStringLiteral("BALANCETE_02")), true),
              path(QStringLiteral("BALANCETE_02.zip")));
    EXPECT_EQ(archive.archivePath(), path(QStringLiteral("BALANCETE_02.zip")));
    // Taking the name does not delete the existing file.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("BALANCETE_02.zip"))));
}

} // namespace
