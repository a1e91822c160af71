// The bidding files of the monthly submission (ABL, RPL, HBL, JGL, HML, PRL) of March 2015: the
// bytes of each file against a file written by hand, the item numbering of the purchasing
// parameters, the option that turns the files on and the check of the edital's publication.

#include "FileRoutineFixture.h"

#include "sicom/FileRegistry.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/BidFiles.h"

namespace {

const QStringList BidCodes{QStringLiteral("ABL"), QStringLiteral("RPL"), QStringLiteral("HBL"),
                           QStringLiteral("JGL"), QStringLiteral("HML"), QStringLiteral("PRL")};

class BidFilesTest : public FileRoutineFixture
{
protected:
    BidFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/licitacoes.sql"),
                             QStringLiteral("annex2/expected"), false)
    {}

    // The six routines for March (or `mes`) of `entidade`, with "Gerar Arquivos da Licitação"
    // as given.
    void runBids(bool gerarLicitacao, int entidade = 1, int mes = 3)
    {
        RunContext &c = monthly(entidade, BidCodes, mes);
        state.settings.checkGerarLicitacao = gerarLicitacao;
        ANEXO_II_ABL(c);
        ANEXO_II_RPL(c);
        ANEXO_II_HBL(c);
        ANEXO_II_JGL(c);
        ANEXO_II_HML(c);
        ANEXO_II_PRL(c);
    }

    // Every line of the produced file in the layouts of its registry entry.
    ::testing::AssertionResult inLayouts(const QString &code) const
    {
        return fileMatchesLayouts(produced(code + QStringLiteral("0315.TXT")),
                                  FileRegistry::find(RunType::SubAnnexII, code)->layouts);
    }

    void setAgrupacao(const char *value)
    {
        db.run(QStringLiteral("UPDATE PARAMCOPRAS SET AGRUPACAO = %1 WHERE ID = 1;\nCOMMIT;\n")
                   .arg(QString::fromLatin1(value)));
    }
};

// The closing record of a file of the given line length, as the only line.
QByteArray onlyClosing(int lineLength)
{
    return QByteArray("99") + QByteArray(lineLength - 8, ' ') + QByteArray("000001\r\n");
}

TEST_F(BidFilesTest, TheMonthsBidsOfTheEntity)
{
    // Bids 1 (two winning items, one opinion by a person: one PRL line) and 2 (an invitation
    // without publication); neither February's bid 3 nor the legislature's bid 4. The modality
    // 'PREGÃO PRESENCIAL' is recognised (code 5) by the accented name in the query.
    runBids(true);
    for (const QString &code : BidCodes) {
        EXPECT_TRUE(producedAsExpected(code + QStringLiteral("0315.TXT")));
        EXPECT_TRUE(inLayouts(code));
    }
    const std::vector<std::string> want{
        entry("ERRO", "ABL0315.TXT", "dtPublicacaoEditalDO", 6,
              QStringLiteral("Licitação: 000015 - Data de publicação do edital no Diário Oficial "
                             "em branco"),
              QStringLiteral("Incluir dado da Licitacao: 000015 em Configurações > Publicações "
                             "Lic. "))};
    EXPECT_EQ(entries(), want);
}

TEST_F(BidFilesTest, ItemsNumberedWithinTheirLot)
{
    // AGRUPACAO '2': the proposal's item (3 and 4) instead of the grouped one (1 and 2); each
    // winning item of HML still finds its winner and homologation date.
    setAgrupacao("'2'");
    runBids(true);
    for (const char *code : {"ABL", "JGL", "HML"}) {
        const QString name = QString::fromLatin1(code) + QStringLiteral("0315.TXT");
        EXPECT_TRUE(producedAsExpected(name, QString::fromLatin1(code) +
                                                 QStringLiteral("0315_ITEM_LOTE.TXT")));
    }
}

TEST_F(BidFilesTest, GroupedNumberingUnlessAnotherIsChosen)
{
    struct Case
    {
        const char *sql; // statement on PARAMCOPRAS
        bool grouped;
    };
    const Case cases[] = {
        {"UPDATE PARAMCOPRAS SET AGRUPACAO = '1' WHERE ID = 1", true},
        {"UPDATE PARAMCOPRAS SET AGRUPACAO = NULL WHERE ID = 1", true},
        {"UPDATE PARAMCOPRAS SET AGRUPACAO = '' WHERE ID = 1", true},
        {"UPDATE PARAMCOPRAS SET AGRUPACAO = ' 1' WHERE ID = 1", true},
        {"UPDATE PARAMCOPRAS SET AGRUPACAO = '2' WHERE ID = 1", false},
        {"DELETE FROM PARAMCOPRAS", true},
    };
    for (const Case &c : cases) {
        db.run(QString::fromLatin1(c.sql) + QStringLiteral(";\nCOMMIT;\n"));
        EXPECT_EQ(BidFiles::FazAgrupamentoItens(monthly(1, BidCodes)), c.grouped) << c.sql;
    }
}

TEST_F(BidFilesTest, WithoutTheBidOptionOnlyTheClosingRecords)
{
    runBids(false);
    const std::pair<const char *, int> lengths[] = {{"ABL", 1034}, {"RPL", 397}, {"HBL", 909},
                                                    {"JGL", 329},  {"HML", 329}, {"PRL", 338}};
    for (const auto &[code, length] : lengths)
        EXPECT_EQ(bytes(produced(QString::fromLatin1(code) + QStringLiteral("0315.TXT"))),
                  onlyClosing(length))
            << code;
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(BidFilesTest, AMonthWithoutHomologatedBids)
{
    // April: no bid of the entity; the legislature in February: none of its own either.
    for (const auto &[entidade, mes] : {std::pair{1, 4}, std::pair{2, 2}}) {
        runBids(true, entidade, mes);
        const QString mesAno = state.MesAno;
        for (const QString &code : BidCodes) {
            const QByteArray file = bytes(produced(code + mesAno + QStringLiteral(".TXT")));
            EXPECT_TRUE(file.startsWith("99")) << code.toStdString() << " " << mes;
            EXPECT_EQ(file.count('\n'), 1) << code.toStdString() << " " << mes;
        }
    }
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
