// The price-registration adhesions (ARP) and the hirings without bidding (DSI) of March 2015:
// the bytes of each file against a file written by hand, the checks that are logged, the
// option that turns the files on and the months and entities that must not appear.

#include "FileRoutineFixture.h"

#include "sicom/FileRegistry.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/AdhesionFiles.h"

namespace {

const QStringList AdhesionCodes{QStringLiteral("ARP"), QStringLiteral("DSI")};

class AdhesionFilesTest : public FileRoutineFixture
{
protected:
    AdhesionFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/adesoes.sql"),
                             QStringLiteral("annex2/expected"), false)
    {}

    // Both routines for March (or `mes`) of `entidade`, with "Gerar Arquivos da Licitação" as
    // given.
    void runAdhesions(bool gerarLicitacao, int entidade = 1, int mes = 3)
    {
        RunContext &c = monthly(entidade, AdhesionCodes, mes);
        state.settings.checkGerarLicitacao = gerarLicitacao;
        ANEXO_II_ARP(c);
        ANEXO_II_DSI(c);
    }

    // Every line of the produced file in the layouts of its registry entry.
    ::testing::AssertionResult inLayouts(const QString &code) const
    {
        return fileMatchesLayouts(produced(code + QStringLiteral("0315.TXT")),
                                  FileRegistry::find(RunType::SubAnnexII, code)->layouts);
    }
};

// The closing record of a file of the given line length, as the only line.
QByteArray onlyClosing(int lineLength)
{
    return QByteArray("99") + QByteArray(lineLength - 8, ' ') + QByteArray("000001\r\n");
}

TEST_F(AdhesionFilesTest, TheMonthsAdhesionsAndDirectHirings)
{
    // ARP: the two adhesions of registration 11, each with its own surveyed items only, the
    // validity of the document in force, the e-mail as it is typed. DSI: dispensation 21 once
    // although its two suppliers gave different reasons, with its committee, survey, three
    // budget lines (one of quantity zero, logged and written) and two hired suppliers (the
    // second without certificates); inexigibility 22 by public call, without publication
    // (logged), with two accredited suppliers. Neither February nor the legislature appear.
    runAdhesions(true);
    for (const QString &code : AdhesionCodes) {
        EXPECT_TRUE(producedAsExpected(code + QStringLiteral("0315.TXT")));
        EXPECT_TRUE(inLayouts(code));
    }
    const std::vector<std::string> want{
        entry("ERRO", "DSI0315.TXT", "dtPublicacaoTermoRatificacao", 1,
              QStringLiteral("Modalidade: 2 - Data de Publicação do Termo de Ratificação da "
                             "Dispensa/Inexigibilidade no D.O em branco"),
              QStringLiteral("Completar Modalidade: 2 em Contas > Licitações > Fases da "
                             "Licitação > Publicações ")),
        entry("ADVERTENCIA", "DSI0315.TXT", "vlCotPrecosUnitario", 12,
              QStringLiteral("Modalidade: 7 - Item 2 da Ficha 5 com quantidade zero no "
                             "orçamento: valor unitário considerado zero"),
              QStringLiteral("Informar a quantidade das dotações do orçamento da Modalidade: 7 "
                             "em Compras > Orçamentos "))};
    EXPECT_EQ(entries(), want);
}

TEST_F(AdhesionFilesTest, ItemsNumberedWithinTheirLot)
{
    // AGRUPACAO '2': the items of dispensation 21 are 3 and 4 (the proposal's item) in its
    // survey, suppliers and log instead of the grouped 1 and 2; its budget lines are still
    // found through the proposal's item.
    db.run(QStringLiteral("UPDATE PARAMCOPRAS SET AGRUPACAO = '2' WHERE ID = 1;\nCOMMIT;\n"));
    runAdhesions(true);
    EXPECT_TRUE(
        producedAsExpected(QStringLiteral("DSI0315.TXT"), QStringLiteral("DSI0315_ITEM_LOTE.TXT")));
    ASSERT_EQ(entries().size(), 2u);
    EXPECT_NE(entries().at(1).find("Item 4 da Ficha 5"), std::string::npos) << entries().at(1);
}

TEST_F(AdhesionFilesTest, WithoutTheBidOptionOnlyTheClosingRecords)
{
    runAdhesions(false);
    EXPECT_EQ(bytes(produced(QStringLiteral("ARP0315.TXT"))), onlyClosing(678));
    EXPECT_EQ(bytes(produced(QStringLiteral("DSI0315.TXT"))), onlyClosing(1038));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(AdhesionFilesTest, AMonthWithoutAdhesionsOrDirectHirings)
{
    // April: nothing of the entity; the legislature in February: nothing of its own either.
    for (const auto &[entidade, mes] : {std::pair{1, 4}, std::pair{2, 2}}) {
        runAdhesions(true, entidade, mes);
        const QString mesAno = state.MesAno;
        for (const QString &code : AdhesionCodes) {
            const QByteArray file = bytes(produced(code + mesAno + QStringLiteral(".TXT")));
            EXPECT_TRUE(file.startsWith("99")) << code.toStdString() << " " << mes;
            EXPECT_EQ(file.count('\n'), 1) << code.toStdString() << " " << mes;
        }
    }
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
