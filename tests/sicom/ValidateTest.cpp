// Checking written SICOM files against the layouts of the file routines: a clean planning set
// written by the real routines passes, each kind of fault is found and named by file and line,
// as a folder, as an archive and through "sicom-ms-cli validar".

#include "../annex1/IdentificationTestSupport.h"

#include "CliRunner.h"
#include "common/SicomError.h"
#include "sicom/Archive.h"
#include "sicom/SicomFileValidator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <zip.h>

namespace {

// A file that cannot be opened reads as an empty array, so a wrong path shows up later as a failed
// comparison rather than an error here.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT inside this void helper ends only the helper when the open fails; the calling test
// records the failure and carries on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The planning set IDE, ORGAO, ISI2015 and UOC2015 written by the routines on the fixture
// database, and copies of it to break.
class ValidateTest : public IdentificationTest
{
protected:
    // Exactly four files are required because the later counts (4 for the folder, 8 once an
    // archive is added) are built on this set.
    void SetUp() override
    {
        run({QStringLiteral("IDE"), QStringLiteral("ORGAO"), QStringLiteral("ISI"),
             QStringLiteral("UOC")});
        ASSERT_EQ(QDir(saida()).entryList(QDir::Files).size(), 4);
    }

    // A copy of the set in <case>/PPA_LDO_LOA.
    QString copyOfSet(const QString &name)
    {
        // Each case gets its own folder named after it, so breaking one copy never touches saida()
        // or another case's copy.
        const QString folder = dir.filePath(name + QStringLiteral("/PPA_LDO_LOA"));
        QDir().mkpath(folder);
        for (const QString &file : QDir(saida()).entryList(QDir::Files))
            QFile::copy(saida() + QLatin1Char('/') + file, folder + QLatin1Char('/') + file);
        return folder;
    }

    // Packs a folder into <folder>/PPA_LDO_LOA.zip, keeping the text files.
    QString archiveOf(const QString &folder)
    {
        // Archive takes its source folder from the run state's PathTXT, and the observer only
        // collects its messages, keeping the test output quiet.
        RunState packing;
        packing.PathTXT = folder + QLatin1Char('/');
        RecordingObserver quiet;
        Archive archive(packing, quiet);
        // EXPECT rather than ASSERT because this helper returns a value. A failed Zipar is
        // recorded, and the path is still returned for checkPath to report on.
        EXPECT_TRUE(archive.Zipar(QStringLiteral("PPA_LDO_LOA")));
        return archive.archivePath();
    }
};

TEST_F(ValidateTest, CleanSetPassesAsFolderArchiveAndFile)
{
    // filesChecked is not reset by checkPath. It reads 4 after the folder, then 8 after the
    // archive of a copy adds its 4 entries.
    SicomFileValidator validator;
    EXPECT_EQ(validator.checkPath(saida()), QStringList());
    EXPECT_EQ(validator.filesChecked(), 4);
    EXPECT_EQ(validator.checkPath(archiveOf(copyOfSet(QStringLiteral("zip")))), QStringList());
    EXPECT_EQ(validator.filesChecked(), 8);
    EXPECT_EQ(validator.checkPath(produced(QStringLiteral("ISI2015.TXT"))), QStringList());
    // The folder above the output folder: its archives are opened too (and say which
    // submission their IDE.TXT and ORGAO.TXT belong to).
    SicomFileValidator whole;
    // The "zip" folder holds PPA_LDO_LOA/ with the four text files and PPA_LDO_LOA.zip beside
    // them. The 8 files come from the 4 text files plus the 4 archive entries, so subfolders are
    // walked and archives opened.
    EXPECT_EQ(whole.checkPath(dir.filePath(QStringLiteral("zip"))), QStringList());
    EXPECT_EQ(whole.filesChecked(), 8);
}

TEST_F(ValidateTest, FindsEachFaultByFileAndLine)
{
    // ISI2015.TXT with "ç" written in UTF-8 over two padding blanks: the line keeps its length.
    const QByteArray isi = readBytes(produced(QStringLiteral("ISI2015.TXT")));
    // The first pair of adjacent blanks must exist and not start the file. Its 0-based index plus
    // one is the 1-based column the UTF-8 message names.
    const qsizetype blanks = isi.indexOf("  ");
    ASSERT_GT(blanks, 0);

    struct Case
    {
        const char *name;
        std::function<void(const QString &folder)> breakIt;
        QStringList expected;
    };
    // The returned breaker copies the file name and the change, because it is stored in a Case and
    // called after edit has returned.
    auto edit = [](const QString &file, const std::function<void(QByteArray &)> &change) {
        return [file, change](const QString &folder) {
            QByteArray bytes = readBytes(folder + QLatin1Char('/') + file);
            change(bytes);
            writeBytes(folder + QLatin1Char('/') + file, bytes);
        };
    };
    // The names are string literals, so the stored pointers stay valid for the whole loop.
    auto rename = [](const char *from, const char *to) {
        return [from, to](const QString &folder) {
            QFile::rename(folder + QLatin1Char('/') + QString::fromLatin1(from),
                          folder + QLatin1Char('/') + QString::fromLatin1(to));
        };
    };
    const QList<Case> cases{
        {"linha cortada",
         edit(QStringLiteral("ORGAO.TXT"), [](QByteArray &b) { b.remove(4, 1); }),
         {"ORGAO.TXT: linha 1: registro 10 com 22 caracteres, esperados 23."}},
        {"sem fechamento",
         edit(QStringLiteral("UOC2015.TXT"),
              [](QByteArray &b) { b.truncate(b.lastIndexOf("99 ")); }),
         {"UOC2015.TXT: falta o registro de fechamento 99."}},
        {"UTF-8",
         edit(QStringLiteral("ISI2015.TXT"),
              [blanks](QByteArray &b) { b.replace(blanks, 2, "\xc3\xa7"); }),
         {QStringLiteral("ISI2015.TXT: linha 1: texto em UTF-8 (\"ç\", bytes C3 A7, na coluna "
                         "%1); o arquivo deve estar em Windows-1252.")
              .arg(blanks + 1)}},
        {"só LF",
         edit(QStringLiteral("ORGAO.TXT"), [](QByteArray &b) { b.remove(23, 1); }),
         {"ORGAO.TXT: linha 1: termina só com LF."}},
        {"sequência",
         edit(QStringLiteral("ORGAO.TXT"), [](QByteArray &b) { b.replace(25 + 22, 1, "3"); }),
         {"ORGAO.TXT: linha 2: sequência \"000003\", esperada \"000002\"."}},
        {"tipo de registro",
         edit(QStringLiteral("ORGAO.TXT"), [](QByteArray &b) { b.replace(25, 2, "11"); }),
         {"ORGAO.TXT: linha 2: tipo de registro \"11\" desconhecido."}},
        {"nome desconhecido",
         rename("ORGAO.TXT", "XYZ2015.TXT"),
         {"XYZ2015.TXT: arquivo não reconhecido: nenhum layout \"XYZ\" no SUBANEXO I - PPA - "
          "LDO - LOA nesta versão do programa."}},
        {"nome fora do padrão",
         rename("UOC2015.TXT", "UOC0315.TXT"),
         {"UOC0315.TXT: nome de arquivo fora do padrão do SUBANEXO I - PPA - LDO - LOA "
          "(esperado UOC seguido do ano, AAAA)."}},
    };
    // The counter names the folders caso1 to caso8 in list order, so every case starts from an
    // unbroken copy.
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = copyOfSet(QStringLiteral("caso%1").arg(++number));
        // The folder is checked before archiveOf writes PPA_LDO_LOA.zip into it. In the other
        // order, the folder check would also open that archive and report each problem twice.
        c.breakIt(folder);
        SicomFileValidator validator;
        EXPECT_EQ(validator.checkPath(folder), c.expected);
        EXPECT_EQ(validator.checkPath(archiveOf(folder)), c.expected);
    }
}

// Columns are 1-based byte positions in the line. A lead byte C3 followed by a plain letter is not
// a UTF-8 sequence, so it stays Windows-1252 text. A leading BOM (EF BB BF) counts as UTF-8 at
// column 1. In "10 \x81" the undefined byte 81 sits at column 4.
TEST(ValidateEncodingTest, Utf8AndUndefinedBytesAreProblems)
{
    struct Case
    {
        QByteArray bytes;
        QStringList expected;
    };
    const QList<Case> cases{
        {"10A\xe7\xe3o\r\n", {}}, // Windows-1252 "Açã"
        {"10\xc3"
         "A\r\n",
         {}},                   // "Ã" then a letter: no UTF-8 sequence
        {"10\x80\x96\r\n", {}}, // "€–"
        {"10\r\n10A\xc3\xa7\r\n",
         {"X.TXT: linha 2: texto em UTF-8 (\"ç\", bytes C3 A7, na "
          "coluna 4); o arquivo deve estar em Windows-1252."}},
        {"\xef\xbb\xbf"
         "10\r\n",
         {"X.TXT: linha 1: texto em UTF-8 (\"\xef\xbb\xbf\", bytes EF BB "
          "BF, na coluna 1); o arquivo deve estar em Windows-1252."}},
        {"10\xe2\x82\xac\r\n",
         {"X.TXT: linha 1: texto em UTF-8 (\"€\", bytes E2 82 AC, na "
          "coluna 3); o arquivo deve estar em Windows-1252."}},
        {"10 \x81\r\n", {"X.TXT: linha 1: o byte 81 da coluna 4 não existe no Windows-1252."}},
    };
    // checkEncoding is called without an instance. The name passed in only prefixes each message,
    // which is why every expectation starts with "X.TXT:".
    for (const Case &c : cases)
        EXPECT_EQ(SicomFileValidator::checkEncoding(QStringLiteral("X.TXT"), c.bytes), c.expected)
            << c.bytes.toHex().toStdString();
}

// -1 stays when the child never finishes in time, apart from the -2 used for an abnormal end.
struct ValidarRun
{
    int exitCode = -1;
    QStringList out;
};

ValidarRun validate(const QStringList &arguments)
{
    const CliRun run = runCli(QStringList{QStringLiteral("validar")} + arguments);
    return {run.exitCode, run.outLines()};
}

// Exit statuses of "validar": 0 with no output when clean, and 1 with one problem per line, ORGAO
// before UOC. A missing path or a non-archive .zip gives 3. A missing path, two paths or an
// unknown option gives 64.
TEST_F(ValidateTest, CommandLineReportsProblemsAndExitStatus)
{
    const ValidarRun clean = validate({saida()});
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_TRUE(clean.out.isEmpty());

    const QString folder = copyOfSet(QStringLiteral("cli"));
    QByteArray orgao = readBytes(folder + QStringLiteral("/ORGAO.TXT"));
    orgao.remove(4, 1);
    writeBytes(folder + QStringLiteral("/ORGAO.TXT"), orgao);
    QByteArray uoc = readBytes(folder + QStringLiteral("/UOC2015.TXT"));
    uoc.truncate(uoc.lastIndexOf("99 "));
    writeBytes(folder + QStringLiteral("/UOC2015.TXT"), uoc);
    const ValidarRun broken = validate({archiveOf(folder)});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.out,
              (QStringList{"ORGAO.TXT: linha 1: registro 10 com 22 caracteres, esperados 23.",
                           "UOC2015.TXT: falta o registro de fechamento 99."}));

    // A file named .zip whose content is plain text fails to open as an archive, giving the same
    // status as a path that does not exist.
    const QString notZip = dir.filePath(QStringLiteral("nota.zip"));
    writeBytes(notZip, "isto não é um zip");
    for (const QString &unreadable : {dir.filePath(QStringLiteral("nada")), notZip})
        EXPECT_EQ(validate({unreadable}).exitCode, 3) << unreadable.toStdString();
    EXPECT_EQ(validate({}).exitCode, 64);
    EXPECT_EQ(validate({saida(), saida()}).exitCode, 64);
    EXPECT_EQ(validate({QStringLiteral("--arquivo"), saida()}).exitCode, 64);
}

// An unreadable path throws SicomError instead of returning problems, even when the file starts
// with "PK". An empty folder is not an error but exactly one problem.
TEST(ValidatePathTest, UnreadablePathThrowsAndAnEmptyFolderIsAProblem)
{
    QTemporaryDir dir;
    SicomFileValidator validator;
    EXPECT_THROW(validator.checkPath(dir.filePath(QStringLiteral("nada"))), SicomError);
    writeBytes(dir.filePath(QStringLiteral("x.zip")), "PK nada");
    EXPECT_THROW(validator.checkPath(dir.filePath(QStringLiteral("x.zip"))), SicomError);

    QDir().mkpath(dir.filePath(QStringLiteral("vazia")));
    const QStringList problems = validator.checkPath(dir.filePath(QStringLiteral("vazia")));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].endsWith(QStringLiteral(": nenhum arquivo SICOM (.TXT) encontrado.")));
}

} // namespace

namespace {

// ---- Bounds of the reader ---------------------------------------------------------------------

// A libzip source that produces `size` bytes of one repeated line without storing them.
struct RepeatedLines
{
    // line is repeated endlessly, size is the total to produce, and given counts bytes already
    // handed out.
    QByteArray line;
    zip_uint64_t size = 0;
    zip_uint64_t given = 0;
};

zip_int64_t repeatedLines(void *data, void *buffer, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *source = static_cast<RepeatedLines *>(data);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Reset on open, so libzip can read the source again from the start.
        source->given = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Once given reaches size, n is 0, which tells libzip the data has ended.
        const zip_uint64_t n = std::min(length, source->size - source->given);
        auto *out = static_cast<char *>(buffer);
        const auto lineSize = zip_uint64_t(source->line.size());
        for (zip_uint64_t i = 0; i < n; ++i)
            out[i] = source->line.at(qsizetype((source->given + i) % lineSize));
        source->given += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    // Reporting the size up front lets libzip know the entry's uncompressed length before reading
    // it.
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(buffer);
        zip_stat_init(stat);
        stat->size = source->size;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    // Any command not handled above is answered with 0.
    default:
        return 0;
    }
}

// An archive of a few megabytes holding one entry of `size` bytes.
bool writeArchiveWithHugeEntry(const QString &path, const QByteArray &entryName,
                               const QByteArray &line, zip_uint64_t size)
{
    int code = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    // The callback reads this object until zip_close below has written the entry. Being static, it
    // is shared between calls, so each call overwrites it.
    static RepeatedLines data;
    data = RepeatedLines{line, size, 0};
    zip_source_t *source = zip_source_function(archive, &repeatedLines, &data);
    const zip_int64_t index = zip_file_add(archive, entryName.constData(), source, 0);
    // When zip_file_add fails the archive has not taken the source, so it is freed here and the
    // archive is discarded unwritten.
    if (index < 0) {
        zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    // Deflate at level 1 squeezes the repeated bytes enough that a 700 MB entry stays under the 8
    // MB checked below.
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    return zip_close(archive) == 0;
}

// "validar" in a child process whose memory the kernel limits: past the limit an allocation
// fails and the program aborts, so finishing normally proves the bound.
ValidarRun validateWithMemoryLimit(const QString &path, int megabytes)
{
    // ulimit -d counts kilobytes, hence megabytes * 1024. exec replaces the shell, so the limit
    // and the exit status belong to the CLI. $0 and $1 carry the program and path without quoting
    // them into the script.
    const QString program = cliPath();
    QProcess process;
    process.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("ulimit -d %1 && exec \"$0\" validar \"$1\"").arg(megabytes * 1024),
         program, path});
    ValidarRun result;
    // Waits up to 300000 ms, five minutes. On timeout exitCode stays -1.
    if (!process.waitForFinished(300000))
        return result;
    // An abort from a failed allocation is a crash, not a normal exit, and yields -2.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput())
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

// Both entries are 700 MB while the child gets 100 MB. Passing means the reader never holds an
// entry whole: it caps the report at 1000 problems plus a count line, and stops a line-free entry
// at 512 MB.
TEST(ValidateBoundsTest, AHugeEntryIsReadInPiecesUnderAMemoryLimit)
{
    ASSERT_TRUE(QFileInfo(cliPath()).isExecutable()) << cliPath().toStdString();
    QTemporaryDir dir;
    const QString lines = dir.filePath(QStringLiteral("linhas/PPA_LDO_LOA.zip"));
    const QString oneLine = dir.filePath(QStringLiteral("linha/PPA_LDO_LOA.zip"));
    QDir().mkpath(QFileInfo(lines).path());
    QDir().mkpath(QFileInfo(oneLine).path());
    // 700 MB of short lines of an unknown record type, and 700 MB without a line end.
    const zip_uint64_t size = zip_uint64_t(700) * 1024 * 1024;
    ASSERT_TRUE(writeArchiveWithHugeEntry(lines, "IDE.TXT", "77 LINHA QUALQUER\r\n", size));
    ASSERT_TRUE(writeArchiveWithHugeEntry(oneLine, "UOC2015.TXT", "A", size));
    // Only the many-lines archive is size-checked, to confirm the data was compressed rather than
    // stored.
    EXPECT_LT(QFileInfo(lines).size(), 8 * 1024 * 1024);

    const ValidarRun many = validateWithMemoryLimit(lines, 100);
    EXPECT_EQ(many.exitCode, 1);
    ASSERT_FALSE(many.out.isEmpty());
    EXPECT_EQ(many.out.size(), 1001); // the first 1000 problems and how many more there are
    EXPECT_TRUE(many.out.last().startsWith(QStringLiteral("IDE.TXT: mais ")))
        << many.out.last().toStdString();

    const ValidarRun single = validateWithMemoryLimit(oneLine, 100);
    EXPECT_EQ(single.exitCode, 1);
    EXPECT_TRUE(single.out.contains(
        QStringLiteral("UOC2015.TXT: o arquivo passa de 512 MB; a conferência parou nesse ponto.")))
        << single.out.join('\n').toStdString();
    EXPECT_TRUE(std::any_of(single.out.begin(), single.out.end(), [](const QString &line) {
        return line.contains(QStringLiteral("só o começo dela foi conferido"));
    })) << single.out.join('\n').toStdString();
}

// Links to /dev/zero inside a folder are listed as problems and skipped, since reading them would
// never end. Given directly as the path, either one throws instead.
TEST(ValidateBoundsTest, ALinkToADeviceIsNamedAndNotRead)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("PPA_LDO_LOA"));
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/IDE.TXT")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/X.zip")));
    SicomFileValidator validator;
    EXPECT_EQ(validator.checkPath(folder),
              (QStringList{"IDE.TXT: não é um arquivo comum (dispositivo ou ligação para um); não "
                           "foi lido.",
                           "X.zip: não é um arquivo comum (dispositivo ou ligação para um); não "
                           "foi lido."}));
    EXPECT_THROW(validator.checkPath(folder + QStringLiteral("/IDE.TXT")), SicomError);
    EXPECT_THROW(validator.checkPath(QStringLiteral("/dev/zero")), SicomError);
}

// The first case shows that a byte pair that happens to decode as UTF-8 is not enough to flag
// UTF-8 text. A tab is a control character here, while the DEL byte 7F after it draws no message.
// Problems on one line come in column order: undefined 90 at 4, then 01 at 5.
TEST(ValidateEncodingTest, ControlCharactersAndWindows1252TextThatLooksLikeUtf8)
{
    struct Case
    {
        QByteArray bytes;
        QStringList expected;
    };
    const QList<Case> cases{
        // "Ü€" in Windows-1252 is DC 80, a valid UTF-8 sequence of U+0700: not UTF-8 text.
        {"10 \xdc\x80 ok\r\n", {}},
        {"10 S\xc3\x83O\r\n",
         {"X.TXT: linha 1: texto em UTF-8 (\"Ã\", bytes C3 83, na coluna 5); o arquivo deve "
          "estar em Windows-1252."}},
        {QByteArray("10 A\0B\r\n", 8),
         {"X.TXT: linha 1: caractere de controle (byte 00) na coluna 5."}},
        {"10\tA\x7f\r\n", {"X.TXT: linha 1: caractere de controle (byte 09) na coluna 3."}},
        {"10 \x90\x01\r\n",
         {"X.TXT: linha 1: o byte 90 da coluna 4 não existe no Windows-1252.",
          "X.TXT: linha 1: caractere de controle (byte 01) na coluna 5."}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SicomFileValidator::checkEncoding(QStringLiteral("X.TXT"), c.bytes), c.expected)
            << c.bytes.toHex().toStdString();
}

} // namespace
