// The chart-of-accounts file PCT and the accounting-entries file LNC of January and March 2015:
// the bytes of each file against a file written by hand, the links that the budget and
// financial files make with GravaLNC (here three stand-in files: a revenue, a commitment and a
// payment record), and the option "Gerar Arquivos do Plano de Contas" unticked.

#include "FileRoutineFixture.h"

#include "sicom/AccountingEntries.h"
#include "sicom/FileRegistry.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/AccountingEntryFiles.h"

namespace {

using Layouts::blanks;
using Layouts::field;

class AccountingEntryFilesTest : public FileRoutineFixture
{
protected:
    AccountingEntryFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/lancamentos.sql"),
                             QStringLiteral("annex2/expected"), false)
    {
        QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                    pastaD() + QStringLiteral("/TIPO_ORGAO.XML"));
    }

    QString chaveLnc() const { return dir.filePath(QStringLiteral("CHAVE_LNC.XML")); }
};

// Stand-ins for the files that key entries: each writes one record of its own file and keys the
// journal lines of the record's event, the way the budget and financial routines do.
const RecordLayout &receita()
{
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("codOrgao", "N", 2), field("codUnidade", "N", 2),
                                      field("rubrica", "N", 9), field("valor", "V", 13)});
    return layout;
}
const RecordLayout &empenho()
{
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("codOrgao", "N", 2), field("codUnidade", "N", 2),
                                      field("nroEmpenho", "N", 27), field("valor", "V", 13)});
    return layout;
}
const RecordLayout &ordem()
{
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("codOrgao", "N", 2), field("codUnidade", "N", 2),
                                      field("nroOP", "S", 54), field("valor", "V", 13)});
    return layout;
}

// Returns the journal lines each call keyed.
QList<int> vincularArquivos(RunContext &ctx)
{
    QList<int> keyed;
    {
        auto file = ctx.open(QStringLiteral("REC"));
        file.write(receita(), {{QStringLiteral("codOrgao"), QStringLiteral("1")},
                               {QStringLiteral("codUnidade"), QStringLiteral("1")},
                               {QStringLiteral("rubrica"), QStringLiteral("111220100")},
                               {QStringLiteral("valor"), QStringLiteral("100.00")}});
        keyed << GravaLNC(ctx, {JournalSource::Receit, QStringLiteral("007")}, QStringLiteral("01"),
                          15);
    }
    const auto eventoEmpenho = [](const JournalLine &l) {
        return l.evento.startsWith(QLatin1String("2.R"));
    };
    {
        auto file = ctx.open(QStringLiteral("EMP"));
        file.write(empenho(), {{QStringLiteral("codOrgao"), QStringLiteral("1")},
                               {QStringLiteral("codUnidade"), QStringLiteral("1")},
                               {QStringLiteral("nroEmpenho"), QStringLiteral("55")},
                               {QStringLiteral("valor"), QStringLiteral("300.00")}});
        keyed << GravaLNC(ctx, {JournalSource::PKEmp, QStringLiteral("55"), eventoEmpenho},
                          QStringLiteral("04"), 33);
        // The same commitment under an event it has no line of keys nothing.
        keyed << GravaLNC(ctx,
                          {JournalSource::PKEmp, QStringLiteral("55"),
                           [](const JournalLine &l) { return l.evento == QLatin1String("3.R.004"); }},
                          QStringLiteral("04"), 33);
    }
    {
        // A second file keys the commitment's lines again: the first key stays.
        auto file = ctx.open(QStringLiteral("OPS"));
        file.write(ordem(), {{QStringLiteral("codOrgao"), QStringLiteral("1")},
                             {QStringLiteral("codUnidade"), QStringLiteral("1")},
                             {QStringLiteral("nroOP"), QStringLiteral("OP 12/2015")},
                             {QStringLiteral("valor"), QStringLiteral("300.00")}});
        keyed << GravaLNC(ctx, {JournalSource::PKEmp, QStringLiteral(" 55 ")},
                          QStringLiteral("10"), 60);
        // February's revenue and April's are not lines of the month.
        keyed << GravaLNC(ctx, {JournalSource::Receit, QStringLiteral("2")}, QStringLiteral("10"),
                          60);
        keyed << GravaLNC(ctx, {JournalSource::Receit, QStringLiteral("9")}, QStringLiteral("10"),
                          60);
    }
    return keyed;
}

const QString Pcasp = QStringLiteral("Relacionar dado em SICOM > Cadastros > PCASP");

TEST_F(AccountingEntryFilesTest, LncOfMarchCarriesTheKeysOfTheFiles)
{
    RunContext &c = monthly(1, {QStringLiteral("REC"), QStringLiteral("EMP"),
                                QStringLiteral("OPS"), QStringLiteral("LNC")});
    AccountingEntries::loadForRun(c);
    EXPECT_EQ(vincularArquivos(c), (QList<int>{2, 2, 0, 2, 0, 0}));

    // "04" and the first 33 characters of the commitment's record: type, organ, unit, number.
    EXPECT_EQ(c.entries().key(20), QStringLiteral("04100101") + QString(25, QLatin1Char('0')) +
                                       QStringLiteral("55"));
    EXPECT_EQ(c.entries().key(21), c.entries().key(20));
    EXPECT_EQ(c.entries().key(12), QStringLiteral("01100101111220100"));
    EXPECT_EQ(c.entries().key(30), QStringLiteral("00"));
    EXPECT_EQ(c.entries().keys().size(), 6);

    // Revenue R7 keyed by REC, commitment 55 by EMP (not OPS), the adjustment AJ1 by no file
    // (150 zeros), the asset entry by no file; the adjustment's cash account debited and
    // credited in two records 11, its unrelated account logged and left out; the same key and
    // event on the 27th an entry of its own with only its lines; the other entity's line of
    // revenue R7 on the same day in no entry.
    ANEXO_II_LNC(c);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("LNC0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("LNC"), QStringLiteral("LNC0315.TXT")));
    const std::vector<std::string> want{
        entry("ERRO", "LNC", "codConta(2)", 8,
              QStringLiteral("Balco: 899990000 - Não relacionado ao Plano do TCEMS. Chave: AJ1"),
              Pcasp)};
    EXPECT_EQ(entries(), want);

    // The key list of the run is kept beside the log.
    const DataPacket saved = DataPacket::load(chaveLnc());
    ASSERT_EQ(saved.rows.size(), 6);
    EXPECT_EQ(saved.rows.at(0).value(QStringLiteral("Sequencia")), QStringLiteral("12"));
    EXPECT_EQ(saved.rows.at(4).value(QStringLiteral("ChaveArquivo")).left(4),
              QStringLiteral("1010"));
}

TEST_F(AccountingEntryFilesTest, LncOfJanuaryOpensWithTheOpeningEntry)
{
    // The opening entry dated 01/01 with every opening line of the entity; its unrelated
    // account is logged and not written. Without the links of any file every key is "00".
    RunContext &c = monthly(1, {QStringLiteral("LNC")}, 1);
    AccountingEntries::loadForRun(c);
    ANEXO_II_LNC(c);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("LNC0115.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("LNC"), QStringLiteral("LNC0115.TXT")));
    const std::vector<std::string> want{
        entry("ERRO", "LNC", "codConta(1)", 4,
              QStringLiteral("Balco: 899990000 - Não relacionado ao Plano do TCEMS"), Pcasp)};
    EXPECT_EQ(entries(), want);
}

TEST_F(AccountingEntryFilesTest, PctListsTheAccountsReportedFromTheMonth)
{
    // March: kind of submission 2, the accounts reported from January or March (not April's,
    // the never-reported one nor the unrelated one); the level-6 cash account takes the nature
    // of its branch; the account without nature in its branch is left out.
    ANEXO_II_PCT(monthly(1, {QStringLiteral("PCT")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("PCT0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("PCT"), QStringLiteral("PCT0315.TXT")));
    EXPECT_TRUE(log.isEmpty());

    // January: kind 0 and only the accounts reported from January.
    ANEXO_II_PCT(monthly(1, {QStringLiteral("PCT")}, 1));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("PCT0115.TXT")));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(AccountingEntryFilesTest, WithoutTheChartOptionBothFilesHoldOnlyTheClosingLine)
{
    RunContext &c = monthly(1, {QStringLiteral("REC"), QStringLiteral("EMP"),
                                QStringLiteral("OPS"), QStringLiteral("PCT"),
                                QStringLiteral("LNC")});
    state.settings.checkGerarPlanoConta = false;
    AccountingEntries::loadForRun(c);
    EXPECT_EQ(vincularArquivos(c), (QList<int>{0, 0, 0, 0, 0, 0}));
    ANEXO_II_PCT(c);
    ANEXO_II_LNC(c);
    EXPECT_EQ(bytes(produced(QStringLiteral("PCT0315.TXT"))),
              QByteArray("99") + QByteArray(177, ' ') + QByteArray("000001\r\n"));
    EXPECT_EQ(bytes(produced(QStringLiteral("LNC0315.TXT"))),
              QByteArray("99") + QByteArray(1034, ' ') + QByteArray("000001\r\n"));
    EXPECT_FALSE(QFileInfo::exists(chaveLnc()));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(AccountingEntryFilesTest, EntriesNotLoadedKeyNothing)
{
    // A run that did not load the month's entries (no loading step given) writes LNC with "00"
    // for every entry.
    RunContext &c = monthly(1, {QStringLiteral("REC"), QStringLiteral("EMP"),
                                QStringLiteral("OPS"), QStringLiteral("LNC")});
    EXPECT_EQ(vincularArquivos(c), (QList<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c.entries().key(12), QStringLiteral("00"));

    // Loading again forgets the keys of the previous load.
    AccountingEntries::loadForRun(c);
    vincularArquivos(c);
    AccountingEntries::loadForRun(c);
    EXPECT_TRUE(c.entries().keys().isEmpty());
    EXPECT_EQ(c.entries().lines().size(), 12);
    AccountingEntries::releaseForRun(c);
    EXPECT_FALSE(c.entries().loaded());
}

} // namespace
