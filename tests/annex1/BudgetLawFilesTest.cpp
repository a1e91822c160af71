// The budget-guidelines and budget-law files of the planning submission (LDO, LOC): the bytes
// of each file against a file written by hand, the log entries the data problems give, and the
// law texts the person places beside the files.

#include "IdentificationTestSupport.h"

#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/annex1/BudgetLawFiles.h"
#include "sicom/annex1/SubAnnexI.h"

namespace {

const char *const Ldo = "LDO2015.TXT";
const char *const Loc = "LOC2015.TXT";

class BudgetLawTest : public ::testing::Test
{
protected:
    BudgetLawTest() : db(TestDatabase::fixture(QStringLiteral("annex1/fixtures/budget_law.sql")))
    {
        log.startRun();
    }

    QString saida() const { return dir.filePath(QStringLiteral("saida/PPA_LDO_LOA")); }
    QString produced(const char *name) const
    {
        return saida() + QLatin1Char('/') + QString::fromLatin1(name);
    }

    // Runs one routine as a planning run with LDO and LOC ticked, on 31/01/2015.
    void run(void (*routine)(RunContext &))
    {
        SubAnnexI::prepareRunState(state, db.connection(), saida(), {});
        for (RunState::ChecklistEntry &entry : state.checklist)
            entry.ticked = entry.text.startsWith(QLatin1String("LDO")) ||
                           entry.text.startsWith(QLatin1String("LOC"));
        QDir().mkpath(saida());
        RecordWriter writer(state, observer, db.connection());
        RunContext ctx(state, observer, writer, log, db.connection(),
                       dir.filePath(QStringLiteral("D")), dir.filePath(QStringLiteral("TD")));
        ctx.dataGeracao = QDate(2015, 1, 31);
        routine(ctx);
    }

    // A law text placed by the person in the output folder.
    void placeDocument(const char *name)
    {
        QDir().mkpath(saida());
        QFile file(produced(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("texto da lei");
    }

    static QByteArray bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<sem arquivo>");
    }

    ::testing::AssertionResult producedAsExpected(const char *name, const char *expectedName)
    {
        const QByteArray want = bytes(QStringLiteral(SICOM_TESTS_DIR "/annex1/expected/") +
                                      QString::fromLatin1(expectedName));
        return sameBytes(bytes(produced(name)), want) << " (" << expectedName << ")";
    }

    std::vector<std::string> entries() const { return logLines(log); }

    TestDatabase db;
    QTemporaryDir dir;
    RunState state;
    RecordingObserver observer;
    ErrorLog log{state, observer, dir.filePath(QStringLiteral("LOG_ERROS.XML"))};
};

QByteArray closingOnly()
{
    return QByteArray("99") + QByteArray(310, ' ') + QByteArray("000001\r\n");
}

std::string documentWarning(const char *document, const char *law)
{
    return entry(
        "ADVERTENCIA", Ldo,
        QStringLiteral("Arquivo \"%1\" da %2").arg(document, law).toUtf8().constData(), 1,
        QStringLiteral("Deve-se apresentar juntamente com estes arquivos os textos das "
                       "leis que traduzam a Lei do %1.")
            .arg(law),
        QStringLiteral("O Vinculo deste arquivo deve ser feito manualmente pelo usuário."));
}

std::string somaDiferente(int line, const char *soma, const char *receita)
{
    return entry("ERRO", Ldo, "Soma das Metas Bimestrais da LDO", line,
                 QStringLiteral("A Soma das Metas Bimestrais: %1 está diferente do Resultado da "
                                "Receita que foi digitada na LDO Metas: %2")
                     .arg(soma, receita),
                 QStringLiteral("Módulo PPA/LDO > Lei da LDO > Aba Metas Fiscais e Bimestrais"));
}

const QString NumeroLoaVazio = QStringLiteral("O número da LOA não pode ser vazio");
const QString ParametrosOrcamento = QStringLiteral("Módulo Orçamento > Parâmetros > Orçamentário");

TEST(BudgetLawLayoutsTest, EveryRecordIsAsLongAsTheClosingLine)
{
    for (const QList<RecordLayout> &layouts :
         {SubAnnexI::routine(QStringLiteral("LDO"))->layouts,
          SubAnnexI::routine(QStringLiteral("LOC"))->layouts}) {
        EXPECT_TRUE(LayoutCheck::checkLayouts(layouts).isEmpty());
        for (const RecordLayout &layout : layouts)
            EXPECT_EQ(layout.lineLength(), 318) << layout.recordType().toStdString();
    }
}

TEST(BudgetLawLayoutsTest, LawDocumentNames)
{
    EXPECT_EQ(documentoLei(QStringLiteral("LDO"), QStringLiteral("34"), QStringLiteral("2015")),
              QStringLiteral("LDO03415.doc"));
    EXPECT_EQ(documentoLei(QStringLiteral("PPA"), QStringLiteral("9"), QStringLiteral("2016")),
              QStringLiteral("PPA00916.doc"));
    EXPECT_EQ(documentoLei(QStringLiteral("LOA"), QStringLiteral("1234"), QStringLiteral("2015")),
              QStringLiteral("LOA23415.doc"));
}

TEST_F(BudgetLawTest, LdoWritesTheLawItsTargetsAndAsksForTheLawTexts)
{
    run(&ANEXO_I_LDO);

    // The later "Receita Total" holds; the nominal result is negative; the bimonthly targets
    // of 2014 are not reported; the publication means keeps its accents and dash in
    // Windows-1252.
    EXPECT_TRUE(producedAsExpected(Ldo, "budget_law_LDO2015.TXT"));
    EXPECT_TRUE(
        fileMatchesLayouts(produced(Ldo), SubAnnexI::routine(QStringLiteral("LDO"))->layouts));

    // None of the three law texts is in the output folder; the targets add up.
    const std::vector<std::string> want{documentWarning("LDO03415.DOC", "LDO"),
                                        documentWarning("LOA03415.DOC", "LOA"),
                                        documentWarning("PPA03415.DOC", "PPA")};
    EXPECT_EQ(entries(), want);
    EXPECT_EQ(state.ErrosGeral, 0);
    ASSERT_EQ(observer.fileRows.size(), 1);
    EXPECT_EQ(observer.fileRows[0].icon, FileListRow::ComAdvertencia);
    EXPECT_EQ(observer.fileRows[0].lines, QStringLiteral("5"));
    // The year of the bimonthly targets is bound, not pasted into the query.
    EXPECT_TRUE(observer.sqlTrace.contains(QStringLiteral("WHERE   Ano = ?")));
}

TEST_F(BudgetLawTest, LdoWithTwoLawsAndDataProblems)
{
    // A second guidelines law without number, date or publication means, published after the
    // generation date; the targets of the sixth bimester one cent higher.
    db.run(QStringLiteral(
        "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, VEICPUBL, DTPUBL) "
        "VALUES (4, 'LDO', 'NV', NULL, NULL, NULL, '01.02.2015');\n"
        "UPDATE LDO_METASBIM SET BIM06 = 220000.01 WHERE ANO = 2015;"));
    // Two of the law texts are there, whatever the case of their names.
    placeDocument("ldo03415.DOC");
    placeDocument("LOA03415.doc");
    run(&ANEXO_I_LDO);

    EXPECT_TRUE(producedAsExpected(Ldo, "budget_law_LDO2015_DUAS_LEIS.TXT"));
    EXPECT_TRUE(
        fileMatchesLayouts(produced(Ldo), SubAnnexI::routine(QStringLiteral("LDO"))->layouts));
    const std::vector<std::string> want{
        documentWarning("PPA03415.DOC", "PPA"),
        entry("ERRO", Ldo, "Número Lei LDO", 3,
              QStringLiteral("O número da Lei da LDO não pode ser vazio"),
              QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Lei")),
        entry("ERRO", Ldo, "Data Lei LDO", 3,
              QStringLiteral("A data da Lei do LDO não pode ser vazio"),
              QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Data da Lei")),
        entry("ERRO", Ldo, "Data Lei Publicação LDO", 4,
              QStringLiteral("A data de publicação da Lei do LDO não pode ser maior que a data "
                             "atual ou vazia"),
              QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Data de Publicação")),
        somaDiferente(6, "1200000,01", "1200000"),
    };
    EXPECT_EQ(entries(), want);
    EXPECT_EQ(observer.fileRows[0].status, QStringLiteral("4 REGISTROS COM ERROS!"));
}

TEST_F(BudgetLawTest, LdoPublishedOnTheGenerationDayIsKept)
{
    db.run(QStringLiteral("UPDATE PPA_CADASTRO SET DTPUBL = '31.01.2015' WHERE CODLEI = 2;"));
    placeDocument("LDO03415.doc");
    placeDocument("LOA03415.doc");
    placeDocument("PPA03415.doc");
    run(&ANEXO_I_LDO);

    const QByteArray file = bytes(produced(Ldo));
    // Record 11: type, means, 300 characters of text, then the date.
    EXPECT_EQ(file.mid(320 + 304, 8), QByteArray("31012015"));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(observer.fileRows[0].icon, FileListRow::ComSucesso);
}

// A guidelines law whose fiscal or bimonthly targets are missing.
struct MissingTargets
{
    const char *sql;
    const char *expectedFile;
    std::string entry;
};

class BudgetLawTargetsTest : public BudgetLawTest,
                             public ::testing::WithParamInterface<MissingTargets>
{
};

TEST_P(BudgetLawTargetsTest, LdoWithoutSomeTargets)
{
    db.run(QString::fromLatin1(GetParam().sql));
    placeDocument("LDO03415.doc");
    placeDocument("LOA03415.doc");
    placeDocument("PPA03415.doc");
    run(&ANEXO_I_LDO);

    EXPECT_TRUE(producedAsExpected(Ldo, GetParam().expectedFile));
    EXPECT_TRUE(
        fileMatchesLayouts(produced(Ldo), SubAnnexI::routine(QStringLiteral("LDO"))->layouts));
    EXPECT_EQ(entries(), std::vector<std::string>{GetParam().entry});
}

INSTANTIATE_TEST_SUITE_P(
    Targets, BudgetLawTargetsTest,
    ::testing::Values(
        // No bimonthly targets for the year: no record 21 and an error.
        MissingTargets{"DELETE FROM LDO_METASBIM WHERE ANO = 2015;",
                       "budget_law_LDO2015_SEM_METAS_BIM.TXT",
                       entry("ERRO", Ldo, "Metas Bimestrais da LDO", 4,
                             QStringLiteral("As Metas Bimestrais não foram digitadas na LDO"),
                             QStringLiteral("Módulo PPA/LDO > Lei da LDO > Aba Metas "
                                            "Bimestrais"))},
        // No fiscal targets: no record 20, and the bimonthly targets differ from a revenue
        // target of zero.
        MissingTargets{"DELETE FROM LDO_META;", "budget_law_LDO2015_SEM_METAS_FISCAIS.TXT",
                       somaDiferente(3, "1200000,00", "0")}));

TEST_F(BudgetLawTest, LdoWithoutGuidelinesLawHoldsOnlyTheClosingRecord)
{
    // Neither the law texts nor the targets are looked at.
    db.run(QStringLiteral("DELETE FROM PPA_CADASTRO WHERE MODULO = 'LDO';\n"
                          "DELETE FROM LDO_METASBIM;"));
    run(&ANEXO_I_LDO);

    EXPECT_EQ(bytes(produced(Ldo)), closingOnly());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(observer.fileRows[0].icon, FileListRow::NenhumaInformacao);
}

TEST_F(BudgetLawTest, LocWritesTheBudgetLaw)
{
    // Number typed with a thousands dot, publication means typed with leading blanks,
    // percentage 10 written 010,00.
    run(&ANEXO_I_LOC);

    EXPECT_TRUE(producedAsExpected(Loc, "budget_law_LOC2015.TXT"));
    EXPECT_TRUE(
        fileMatchesLayouts(produced(Loc), SubAnnexI::routine(QStringLiteral("LOC"))->layouts));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(observer.fileRows[0].icon, FileListRow::ComSucesso);
}

TEST_F(BudgetLawTest, LocWithoutLawNumberOrDates)
{
    db.run(QStringLiteral("UPDATE PARAMORC SET LEI = NULL, DTLEI = NULL, LOCAL_PUBLICACAO = NULL, "
                          "DTPUBLICACAO = NULL, PERCE = NULL;"));
    run(&ANEXO_I_LOC);

    EXPECT_TRUE(producedAsExpected(Loc, "budget_law_LOC2015_SEM_LEI.TXT"));
    const std::vector<std::string> want{
        entry("ERRO", Loc, "Número LOA", 1, NumeroLoaVazio, ParametrosOrcamento)};
    EXPECT_EQ(entries(), want);
}

TEST_F(BudgetLawTest, LocWithoutBudgetParametersHoldsOnlyTheClosingRecord)
{
    db.run(QStringLiteral("DELETE FROM PARAMORC;"));
    run(&ANEXO_I_LOC);

    EXPECT_EQ(bytes(produced(Loc)), closingOnly());
    const std::vector<std::string> want{
        entry("ERRO", Loc, "Número LOA", 1, NumeroLoaVazio, ParametrosOrcamento)};
    EXPECT_EQ(entries(), want);
    EXPECT_EQ(observer.fileRows[0].status, QStringLiteral("1 REGISTROS COM ERROS!"));
    EXPECT_EQ(observer.fileRows[0].icon, FileListRow::NenhumaInformacao);
}

TEST_F(BudgetLawTest, UntickedFilesAreNotWritten)
{
    SubAnnexI::prepareRunState(state, db.connection(), saida(), {});
    QDir().mkpath(saida());
    RecordWriter writer(state, observer, db.connection());
    RunContext ctx(state, observer, writer, log, db.connection(), QString(), QString());
    ANEXO_I_LDO(ctx);
    ANEXO_I_LOC(ctx);

    EXPECT_TRUE(QDir(saida()).isEmpty());
    EXPECT_TRUE(observer.fileRows.isEmpty());
}

} // namespace
