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

#include <functional>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    void SetUp() override
    {
        run({QStringLiteral("IDE"), QStringLiteral("ORGAO"), QStringLiteral("ISI"),
             QStringLiteral("UOC")});
        ASSERT_EQ(QDir(saida()).entryList(QDir::Files).size(), 4);
    }

    // A copy of the set in <case>/PPA_LDO_LOA.
    QString copyOfSet(const QString &name)
    {
        const QString folder = dir.filePath(name + QStringLiteral("/PPA_LDO_LOA"));
        QDir().mkpath(folder);
        for (const QString &file : QDir(saida()).entryList(QDir::Files))
            QFile::copy(saida() + QLatin1Char('/') + file, folder + QLatin1Char('/') + file);
        return folder;
    }

    // Packs a folder into <folder>/PPA_LDO_LOA.zip, keeping the text files.
    QString archiveOf(const QString &folder)
    {
        RunState packing;
        packing.PathTXT = folder + QLatin1Char('/');
        RecordingObserver quiet;
        Archive archive(packing, quiet);
        EXPECT_TRUE(archive.Zipar(QStringLiteral("PPA_LDO_LOA")));
        return archive.archivePath();
    }
};

TEST_F(ValidateTest, CleanSetPassesAsFolderArchiveAndFile)
{
    SicomFileValidator validator;
    EXPECT_EQ(validator.checkPath(saida()), QStringList());
    EXPECT_EQ(validator.filesChecked(), 4);
    EXPECT_EQ(validator.checkPath(archiveOf(copyOfSet(QStringLiteral("zip")))), QStringList());
    EXPECT_EQ(validator.filesChecked(), 8);
    EXPECT_EQ(validator.checkPath(produced(QStringLiteral("ISI2015.TXT"))), QStringList());
    // The folder above the output folder: its archives are opened too (and say which
    // submission their IDE.TXT and ORGAO.TXT belong to).
    SicomFileValidator whole;
    EXPECT_EQ(whole.checkPath(dir.filePath(QStringLiteral("zip"))), QStringList());
    EXPECT_EQ(whole.filesChecked(), 8);
}

TEST_F(ValidateTest, FindsEachFaultByFileAndLine)
{
    // ISI2015.TXT with "ç" written in UTF-8 over two padding blanks: the line keeps its length.
    const QByteArray isi = readBytes(produced(QStringLiteral("ISI2015.TXT")));
    const qsizetype blanks = isi.indexOf("  ");
    ASSERT_GT(blanks, 0);

    struct Case
    {
        const char *name;
        std::function<void(const QString &folder)> breakIt;
        QStringList expected;
    };
    auto edit = [](const QString &file, const std::function<void(QByteArray &)> &change) {
        return [file, change](const QString &folder) {
            QByteArray bytes = readBytes(folder + QLatin1Char('/') + file);
            change(bytes);
            writeBytes(folder + QLatin1Char('/') + file, bytes);
        };
    };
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
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = copyOfSet(QStringLiteral("caso%1").arg(++number));
        c.breakIt(folder);
        SicomFileValidator validator;
        EXPECT_EQ(validator.checkPath(folder), c.expected);
        EXPECT_EQ(validator.checkPath(archiveOf(folder)), c.expected);
    }
}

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
    for (const Case &c : cases)
        EXPECT_EQ(SicomFileValidator::checkEncoding(QStringLiteral("X.TXT"), c.bytes), c.expected)
            << c.bytes.toHex().toStdString();
}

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

    const QString notZip = dir.filePath(QStringLiteral("nota.zip"));
    writeBytes(notZip, "isto não é um zip");
    for (const QString &unreadable : {dir.filePath(QStringLiteral("nada")), notZip})
        EXPECT_EQ(validate({unreadable}).exitCode, 3) << unreadable.toStdString();
    EXPECT_EQ(validate({}).exitCode, 64);
    EXPECT_EQ(validate({saida(), saida()}).exitCode, 64);
    EXPECT_EQ(validate({QStringLiteral("--arquivo"), saida()}).exitCode, 64);
}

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
