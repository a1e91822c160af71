// The complementary and change files on a small set of organ changes and auction decrees of two
// entities: the bytes of AAL and DMR against files written by hand (the month a change starts
// and the month a decree is issued decide, the order of the lines, a justification with accents
// and one missing), DMR without the bid files, and the files submitted with their closing record
// only.

#include "FileRoutineFixture.h"

#include "sicom/FileRegistry.h"
#include "sicom/annex2/ComplementaryFiles.h"

namespace {

class ComplementaryFilesTest : public FileRoutineFixture
{
protected:
    ComplementaryFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/complementares.sql"),
                             QStringLiteral("annex2/expected"), false)
    {}

    // A file holding only its closing record of `width` blanks.
    static QByteArray closingOnly(int width)
    {
        return QByteArray("99") + QByteArray(width, ' ') + QByteArray("000001\r\n");
    }
};

TEST_F(ComplementaryFilesTest, AalReportsTheChangesStartingInTheMonth)
{
    // March: the change from 10/03 to 31/12 and the one inside March, in the order they start;
    // not the one of February that ends in March, nor March of 2014, April's or entity 2's.
    ANEXO_II_AAL(monthly(1, {QStringLiteral("AAL")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("AAL0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("AAL"), QStringLiteral("AAL0315.TXT")));

    // February reports the change that starts in it.
    ANEXO_II_AAL(monthly(1, {QStringLiteral("AAL")}, 2));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("AAL0215.TXT")));

    // A month without changes: the closing record only.
    ANEXO_II_AAL(monthly(1, {QStringLiteral("AAL")}, 5));
    EXPECT_EQ(bytes(produced(QStringLiteral("AAL0515.TXT"))), closingOnly(279));
    EXPECT_EQ(entries(), std::vector<std::string>());
}

TEST_F(ComplementaryFilesTest, DmrReportsTheDecreesIssuedInTheMonthWithTheBidFiles)
{
    // By type and number (7 before 15); the decree of 31/03 published in April is March's, the
    // one of February published in March is not; entity 2's is not there.
    RunContext &c = monthly(1, {QStringLiteral("DMR")});
    state.settings.checkGerarLicitacao = true;
    ANEXO_II_DMR(c);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("DMR0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("DMR"), QStringLiteral("DMR0315.TXT")));

    // Without "Gerar Arquivos da Licitação" the chosen file holds its closing record only.
    RunContext &sem = monthly(1, {QStringLiteral("DMR")});
    state.settings.checkGerarLicitacao = false;
    ANEXO_II_DMR(sem);
    EXPECT_EQ(bytes(produced(QStringLiteral("DMR0315.TXT"))), closingOnly(27));
    EXPECT_EQ(entries(), std::vector<std::string>());
}

TEST_F(ComplementaryFilesTest, FilesWithoutDetailHoldTheirClosingRecordOnly)
{
    struct Case
    {
        const char *code;
        void (*routine)(RunContext &);
        int width;
    };
    const Case cases[] = {{"CVC", &ANEXO_II_CVC, 254}, {"ECL", &ANEXO_II_ECL, 68},
                          {"DFR", &ANEXO_II_DFR, 205}, {"DIC", &ANEXO_II_DIC, 208},
                          {"DCL", &ANEXO_II_DCL, 82},  {"PAR", &ANEXO_II_PAR, 45}};
    for (const Case &k : cases) {
        const QString code = QString::fromLatin1(k.code);
        SCOPED_TRACE(k.code);
        k.routine(monthly(1, {code}));
        const QString name = code + QStringLiteral("0315.TXT");
        EXPECT_EQ(bytes(produced(name)), closingOnly(k.width));
        EXPECT_TRUE(inLayouts(code, name));
        // The registry runs this routine for the code.
        EXPECT_EQ(FileRegistry::find(RunType::SubAnnexII, code)->run, k.routine);
    }
    EXPECT_EQ(entries(), std::vector<std::string>());
}

} // namespace
