// A planning run of chosen files without the generation window: the routines in run order, the
// checklist made from file codes, the run values read from the database, and which files a run
// writes.

#include "IdentificationTestSupport.h"

#include "common/SicomError.h"

namespace {

// File names in name order, so the comparisons do not depend on the order in which they were
// written.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Every routine must have a run function and layouts that checkLayouts finds nothing wrong with.
// The names and first-line lengths are listed in run order, from IDE (32) to DSP (49).
TEST(SubAnnexIRoutinesTest, RoutinesRunInOrderWithTheirLayouts)
{
    QStringList names;
    QList<int> lengths;
    for (const FileRoutine &routine : SubAnnexI::routines()) {
        names << routine.name;
        EXPECT_NE(routine.run, nullptr);
        EXPECT_EQ(LayoutCheck::checkLayouts(routine.layouts), QStringList())
            << routine.name.toStdString();
        lengths << routine.layouts.first().lineLength();
    }
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("IDE"), QStringLiteral("ORGAO"), QStringLiteral("ISI"),
                           QStringLiteral("UOC"), QStringLiteral("LPP"), QStringLiteral("PRO"),
                           QStringLiteral("AMP"), QStringLiteral("LDO"), QStringLiteral("LOC"),
                           QStringLiteral("REC"), QStringLiteral("DSP")}));
    EXPECT_EQ(lengths, (QList<int>{32, 23, 534, 64, 318, 423, 608, 318, 318, 136, 49}));
    // The lookup trims and ignores case, and returns the address of the entry inside routines()
    // itself.
    EXPECT_EQ(SubAnnexI::routine(QStringLiteral(" orgao ")), &SubAnnexI::routines()[1]);
}

TEST(SubAnnexIRoutinesTest, ChecklistTicksTheChosenFilesOnly)
{
    // Codes are matched without regard to case. The list has one entry per routine (eleven), and
    // the ticked texts follow run order, ORGAO before UOC, whatever order the codes came in.
    const QList<RunState::ChecklistEntry> entries =
        SubAnnexI::checklist({QStringLiteral("uoc"), QStringLiteral("ORGAO")});
    ASSERT_EQ(entries.size(), 11);
    QStringList ticked;
    for (const RunState::ChecklistEntry &e : entries)
        if (e.ticked)
            ticked << e.text;
    EXPECT_EQ(ticked, (QStringList{QStringLiteral("ORGAO - ARQUIVO DOS ÓRGÃOS"),
                                   QStringLiteral("UOC   - ARQUIVO DAS UNIDADES ORÇAMENTÁRIAS")}));

    // Monthly files, and nothing at all.
    for (const char *name : {"EMP", "CTB", ""})
        EXPECT_THROW(SubAnnexI::checklist({QString::fromLatin1(name)}), SicomError) << name;
}

TEST_F(IdentificationTest, PrepareRunStateReadsTheRunValues)
{
    SubAnnexI::prepareRunState(state, db.connection(), saida(), {QStringLiteral("IDE")});
    EXPECT_EQ(state.Exerc, QStringLiteral("2015"));
    EXPECT_EQ(state.CodMunic, QStringLiteral("9"));
    EXPECT_EQ(state.ContaTce, QStringLiteral("N"));
    EXPECT_EQ(state.CodENTIDADE, QStringLiteral("1")); // the entity of organ type 1
    // A planning run has no month. PathTXT is the output folder with a '/' added.
    EXPECT_TRUE(state.Mes.isEmpty());
    EXPECT_EQ(state.DescrANX, QStringLiteral("ANEXO I"));
    EXPECT_EQ(state.ArqZIP, QStringLiteral("PPA_LDO_LOA"));
    EXPECT_EQ(state.PathTXT, saida() + QLatin1Char('/'));
    EXPECT_EQ(state.TIPOGERACAO,
              QStringLiteral(" Arquivos Gerados: SUBANEXO I - PPA - LDO - LOA;"));

    // With entity 1 moved to type 4, no entity of the fixture has organ type 1, so CodENTIDADE
    // comes back empty.
    db.run(QStringLiteral("UPDATE TABEMPRESA SET TIPO_TCE = 4 WHERE EMPRESA = 1;"));
    SubAnnexI::prepareRunState(state, db.connection(), saida(), {QStringLiteral("IDE")});
    EXPECT_TRUE(state.CodENTIDADE.isEmpty());

    // A blank output folder is refused.
    EXPECT_THROW(SubAnnexI::prepareRunState(state, db.connection(), QStringLiteral(" "), {}),
                 SicomError);
}

TEST_F(IdentificationTest, RunWritesTheChosenFilesInRunOrder)
{
    // Codes are given in lower case and out of order; the files come out in run order, and IDE's
    // name carries no year.
    run({QStringLiteral("UOC"), QStringLiteral("ide")});

    EXPECT_EQ(filesIn(saida()),
              (QStringList{QStringLiteral("IDE.TXT"), QStringLiteral("UOC2015.TXT")}));
    ASSERT_EQ(observer.fileRows.size(), 2);
    EXPECT_EQ(observer.fileRows[0].caption, QStringLiteral("IDE.TXT"));
    EXPECT_EQ(observer.fileRows[1].caption, QStringLiteral("UOC2015.TXT"));
    // The row's type is the run's ArqZIP value.
    EXPECT_EQ(observer.fileRows[1].type, QStringLiteral("PPA_LDO_LOA"));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("UOC2015.TXT")));
}

TEST_F(IdentificationTest, RunWithNoFileCreatesTheFolderOnly)
{
    // With no file chosen, the output folder is still created, but nothing is written and no row
    // is added.
    run({});
    EXPECT_TRUE(QDir(saida()).exists());
    EXPECT_TRUE(filesIn(saida()).isEmpty());
    EXPECT_TRUE(observer.fileRows.isEmpty());
}

TEST_F(IdentificationTest, RunWithAnUnknownFileWritesNothing)
{
    // One unknown code fails the whole run before anything is done: not even the output folder is
    // created, although IDE alone would have been valid.
    EXPECT_THROW(run({QStringLiteral("IDE"), QStringLiteral("XYZ")}), SicomError);
    EXPECT_FALSE(QDir(saida()).exists());
}

} // namespace
