// The file framework every routine stands on: field tables checked when built, records written
// by name, the file's scope and closing record, the registries and what is derived from them,
// and query texts that reach Firebird as written.

#include "TestDatabase.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "sicom/ErrorLog.h"
#include "sicom/FileRegistry.h"
#include "sicom/GenerationChoices.h"
#include "sicom/RecordWriter.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Layouts::field;

TEST(FieldTableTest, WrongTablesAreRefusedWhenBuilt)
{
    struct Case
    {
        const char *name;
        const char *type;
        int width;
    };
    const Case wrong[] = {
        {"data", "D", 8},        // a DD/MM/YYYY date is 10 wide
        {"data", "DSBarra", 10}, // a DDMMYYYY date is 8 wide
        {"valor", "X", 5},       // no such type
        {"codigo", "N", 0},
    };
    for (const Case &c : wrong)
        EXPECT_THROW(field(c.name, c.type, c.width), SicomError) << c.name << " " << c.type;
    EXPECT_NO_THROW(field("data", "D", 10));
    EXPECT_NO_THROW(field("data", "DSBarra", 8));
    EXPECT_NO_THROW(field("periodo", "texto", 8));

    // Two fields of one name could take each other's value.
    EXPECT_THROW(RecordLayout(QStringLiteral("10"), {field("COD", "N", 2), field("cod", "N", 2)}),
                 SicomError);
    // Fillers repeat freely.
    EXPECT_NO_THROW(RecordLayout(QStringLiteral("10"), {Layouts::blanks(2), Layouts::blanks(3)}));
}

TEST(FileDescriptionTest, ClosingWidthComesFromTheRecordsOnce)
{
    const RecordLayout a(QStringLiteral("10"), {field("A", "N", 4), Layouts::blanks(6)});
    const RecordLayout b(QStringLiteral("11"), {field("B", "S", 10)});
    const FileRoutine file = FileRoutine::make(QStringLiteral("XYZ"), FileNameRule::CodeMesAno,
                                               QStringLiteral("ARQUIVO XYZ"), {a, b}, nullptr);
    EXPECT_EQ(file.closingBlankWidth(), 10);
    for (const RecordLayout &layout : file.layouts)
        EXPECT_EQ(layout.closingLineLength(), layout.lineLength());
    EXPECT_EQ(FileRoutine::make(QStringLiteral("XYZ"), FileNameRule::Code, {}, {a}, nullptr,
                                Closing::None)
                  .closingBlankWidth(),
              0);

    const RecordLayout shorter(QStringLiteral("12"), {field("C", "S", 9)});
    EXPECT_THROW(
        FileRoutine::make(QStringLiteral("XYZ"), FileNameRule::Code, {}, {a, shorter}, nullptr),
        SicomError);

    RunState state;
    state.Exerc = QStringLiteral("2015");
    state.MesAno = QStringLiteral("0315");
    EXPECT_EQ(file.fileName(state), QStringLiteral("XYZ0315"));
    EXPECT_EQ(file.checklistText(), QStringLiteral("XYZ   - ARQUIVO XYZ"));
}

TEST(FileRegistryTest, ListsAreDerivedFromTheRegistries)
{
    EXPECT_EQ(FileRegistry::runOrder(RunType::SubAnnexI).join(u' '),
              QStringLiteral("IDE ORGAO ISI UOC LPP PRO AMP LDO LOC REC DSP"));

    // The vetoed balance sheet is in the checklist only.
    const QStringList monthly = FileRegistry::runOrder(RunType::SubAnnexII);
    EXPECT_EQ(monthly.size(), 40);
    EXPECT_FALSE(monthly.contains(QStringLiteral("BLC")));
    EXPECT_EQ(FileRegistry::checklistTexts(RunType::SubAnnexII).size(), 41);
    EXPECT_EQ(FileRegistry::find(RunType::SubAnnexII, QStringLiteral("BLC"))->run, nullptr);
    for (const RunType type : {RunType::SubAnnexI, RunType::SubAnnexII}) {
        QStringList codes;
        for (const QString &text : GenerationChoices::checklistTexts(type))
            codes << GenerationChoices::checklistCode(text);
        QStringList sorted = codes;
        sorted.sort();
        EXPECT_EQ(codes, sorted);
        for (const QString &code : FileRegistry::runOrder(type))
            EXPECT_TRUE(codes.contains(code)) << code.toStdString();
        for (const FileRoutine &file : FileRegistry::written(type))
            EXPECT_FALSE(file.layouts.isEmpty()) << file.name.toStdString();
    }
    EXPECT_EQ(FileRegistry::find(RunType::SubAnnexII, QStringLiteral(" orgao "))->fileName({}),
              QStringLiteral("ORGAO"));
    EXPECT_EQ(FileRegistry::find(RunType::SubAnnexII, QStringLiteral("XYZ")), nullptr);
}

// Both submissions are complete: every file of the run order has the routine that writes it
// (only the vetoed balance sheet has none), so a run writes every file it is asked for.
TEST(FileRegistryTest, EveryFileOfTheRunOrderHasItsRoutine)
{
    for (const RunType type : {RunType::SubAnnexI, RunType::SubAnnexII}) {
        QStringList withoutRoutine;
        for (const QString &code : FileRegistry::runOrder(type))
            if (!FileRegistry::find(type, code)->run)
                withoutRoutine << code;
        EXPECT_TRUE(withoutRoutine.isEmpty())
            << "without a routine: " << withoutRoutine.join(u' ').toStdString();
    }
}

// A routine's file in a folder of its own, with the checklist ticking it.
class SicomFileTest : public ::testing::Test
{
protected:
    SicomFileTest()
    {
        state.PathTXT = dir.path() + QLatin1Char('/');
        state.MesAno = QStringLiteral("0315");
        state.checklist = {{QStringLiteral("XYZ   - ARQUIVO XYZ"), true}};
    }

    QByteArray written() const
    {
        QFile file(dir.filePath(QStringLiteral("XYZ0315.TXT")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<sem arquivo>");
    }

    const RecordLayout orgao{
        QStringLiteral("10"),
        {field("CODORGAO", "N", 2), field("CodUnid", "N", 2), field("Nome", "S", 6)}};
    const FileRoutine xyz = FileRoutine::make(QStringLiteral("XYZ"), FileNameRule::CodeMesAno,
                                              QStringLiteral("ARQUIVO XYZ"), {orgao}, nullptr);
    QTemporaryDir dir;
    RunState state;
    RecordingObserver observer;
    ErrorLog log{state, observer, dir.filePath(QStringLiteral("LOG_ERROS.XML"))};
    RecordWriter writer{state, observer};
    RunContext ctx{state, observer, writer, log, QSqlDatabase(), QString(), QString()};
};

TEST_F(SicomFileTest, RecordsByNameFromTheRowAndTheNamedValues)
{
    // Organ and unit have the same type and width: by name they cannot change places.
    const ResultSet rows(
        {QStringLiteral("codunid"), QStringLiteral("NOME"), QStringLiteral("OUTRA")},
        {{QStringLiteral("7"), QStringLiteral("Câmara Municipal"), 1}});
    {
        SicomFile file(ctx, xyz);
        ASSERT_TRUE(file);
        file.write(orgao, rows, {{QStringLiteral("CODORGAO"), QStringLiteral("3")}});
        EXPECT_EQ(file.lineCount(), 1);
    }
    EXPECT_EQ(written(), QByteArray("100307C\xe2mara000001\r\n99          000002\r\n"));
}

TEST_F(SicomFileTest, AMissingOrUnknownNameFailsAtTheFirstLine)
{
    const ResultSet rows({QStringLiteral("CodUnid"), QStringLiteral("Nome")},
                         {{QStringLiteral("1"), QStringLiteral("X")}});
    const FieldValues unknown{{QStringLiteral("CODORGAO"), QStringLiteral("1")},
                              {QStringLiteral("CODORGÃO"), QStringLiteral("2")}};
    for (const FieldValues &extra : {FieldValues{}, unknown}) {
        try {
            SicomFile file(ctx, xyz);
            file.write(orgao, rows, extra);
            ADD_FAILURE() << "a record without all its values was written";
        } catch (const SicomError &) {
        }
        // The unfinished file never takes its name: no closing record makes it look whole.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("XYZ0315.TXT"))));
    }
}

TEST_F(SicomFileTest, AFileNotTickedIsNeitherOpenedNorClosed)
{
    state.checklist = {{QStringLiteral("XYZ   - ARQUIVO XYZ"), false}};
    {
        SicomFile file(ctx, xyz);
        EXPECT_FALSE(file);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("XYZ0315.TXT"))));
}

TEST(QueryTextTest, AnAccentedLiteralReachesFirebirdIntact)
{
    TestDatabase db;
    RunState state;
    state.NomeARQ = QStringLiteral("ABL");
    RecordingObserver observer;
    RecordWriter writer(state, observer, db.connection());
    // The bid queries compare with literals such as this one.
    const char *const sql = "SELECT CAST('PREGÃO PRESENCIAL' AS VARCHAR(30)) AS MODALIDADE, "
                            "CASE WHEN 'PREGÃO PRESENCIAL' = ? THEN 1 ELSE 0 END AS IGUAL "
                            "FROM RDB$DATABASE";
    const ResultSet rows =
        writer.ExecutaSQL(QString::fromUtf8(sql), {QStringLiteral("PREGÃO PRESENCIAL")});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.text(QStringLiteral("MODALIDADE")), QStringLiteral("PREGÃO PRESENCIAL"));
    EXPECT_EQ(rows.integer(QStringLiteral("IGUAL")), 1);
}

} // namespace
