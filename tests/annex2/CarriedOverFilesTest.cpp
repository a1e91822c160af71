// The carried-over commitments file RSP and the works register COB of the monthly submission:
// the bytes of each file against a file written by hand, and the log entries the data problems
// of the works give.

#include "FileRoutineFixture.h"

#include "sicom/FileRegistry.h"
#include "sicom/annex2/CarriedOverFiles.h"

namespace {

class CarriedOverFilesTest : public FileRoutineFixture
{
protected:
    CarriedOverFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/restos_obras.sql"),
                             QStringLiteral("annex2/expected"), false)
    {}

    // Every line of the produced file in the layouts of its registry entry.
};

const QString Obras = QStringLiteral("Contas > Cadastros Auxiliares > 15 - Cadastro de Obras");
const QString FiscaisDaObra = Obras + QStringLiteral(" > Edite a Obra > Botão \"Fiscais\" ");
const QString CadastroFiscais =
    QStringLiteral("Contas > Cadastros Auxiliares > 15 - Cadastro de Fiscais de Obra ");

std::string cob(const char *item, int line, const QString &message, const QString &hint)
{
    return entry("ERRO", "COB0315.TXT", item, line, message, hint);
}

// ---- RSP -------------------------------------------------------------------------------------

TEST_F(CarriedOverFilesTest, RspOfMarchHasTheCommitmentsPaidOrLiquidatedInTheMonth)
{
    // Of the executive's carried-over commitments: no. 45 of 2013 (liquidated in March, paid
    // only in March of the year before), no. 120 (paid in February and in March; its annulment
    // not in the original value) and no. 300 (no classification of origin); not no. 200, paid
    // in February only, nor the legislature's, nor the year's own commitment.
    ANEXO_II_RSP(monthly(1, {QStringLiteral("RSP")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("RSP0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("RSP"), QStringLiteral("RSP0315.TXT")));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(CarriedOverFilesTest, RspOfJanuaryHasEveryCommitmentWithItsAssignment)
{
    ANEXO_II_RSP(monthly(1, {QStringLiteral("RSP")}, 1));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("RSP0115.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("RSP"), QStringLiteral("RSP0115.TXT")));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(CarriedOverFilesTest, RspWithoutOrganCodeIsLoggedOnce)
{
    RunContext &c = monthly(1, {QStringLiteral("RSP")});
    state.EdtOrgao.clear();
    ANEXO_II_RSP(c);
    const std::vector<std::string> want{
        entry("ERRO", "RSP0315.TXT", "Código do Órgão", 1,
              QStringLiteral("O código do órgão não pode ser vazio"),
              QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão "))};
    EXPECT_EQ(entries(), want);
    EXPECT_EQ(state.ErroIgnorado, 2); // the same entry for the second and third commitments
}

TEST(CarriedOverTest, AllotmentOfOriginTakesTheUnit)
{
    struct Case
    {
        const char *dotacao;
        const char *codUniMs;
        const char *esperado;
    };
    const Case cases[] = {
        {"0002YY04122200533903900", "3", "00020304122200533903900"},  // court unit, 2 digits
        {"0002YY04122200533903900", "12", "00021204122200533903900"}, // already 2 digits
        {"0002YY04122200533903900", "", "00020704122200533903900"},   // the run's unit
        {"0002YY04122200533903900", "  ", "00020704122200533903900"},
        {"", "3", "0"}, // the query could not build it
    };
    for (const Case &c : cases)
        EXPECT_EQ(CarriedOver::dotacaoOrigem(QString::fromLatin1(c.dotacao),
                                             QString::fromLatin1(c.codUniMs), QStringLiteral("07")),
                  QString::fromLatin1(c.esperado))
            << c.dotacao << " / " << c.codUniMs;
}

// ---- COB -------------------------------------------------------------------------------------

TEST_F(CarriedOverFilesTest, CobOfTheExecutiveWithAWorkMissingItsData)
{
    // Work 12 is complete (its description longer than the field, its longitude cut to eight
    // characters); work 13 has a unit of measure of one digit, written with two, an inspector
    // with a wrong CPF and a district longer than the field; work 14 has only its code and
    // description. The legislature's work is not in the file.
    ANEXO_II_COB(monthly(1, {QStringLiteral("COB")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("COB0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("COB"), QStringLiteral("COB0315.TXT")));
    const std::vector<std::string> want{
        cob("CPF do Fiscal de Obra", 2,
            QStringLiteral("O CPF do Fiscal de Obra é inválido. Obra: 13"), CadastroFiscais),
        cob("Endereço da Obra", 3,
            QStringLiteral("O Endereço da Obra não pode ser vazio. Obra: 14"), Obras),
        cob("Bairro da Obra", 3, QStringLiteral("O Bairro da Obra não pode ser vazio. Obra: 14"),
            Obras),
        // No inspector: one entry, not one for the name and one for the CPF.
        cob("Fiscal de Obra", 3,
            QStringLiteral("O Fiscal de Obra precisa ser cadastrado para a Obra: 14"),
            FiscaisDaObra),
        cob("Unidade de Medida", 3,
            QStringLiteral("A Unidade de Medida da Obra não pode ser vazio. Obra: 14"), Obras),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(CarriedOverFilesTest, CobWorksWhoseCodeOrQuantityDoNotFit)
{
    // Work 31's inspector has no name; work 12345's code of five digits is logged and written
    // whole (its line is one character longer than the layout), its quantity of six digits is
    // logged since only its first five are written, its inspector has no CPF.
    ANEXO_II_COB(monthly(3, {QStringLiteral("COB")}));
    EXPECT_TRUE(
        producedAsExpected(QStringLiteral("COB0315.TXT"), QStringLiteral("COB0315_FUNDO.TXT")));
    const std::vector<std::string> want{
        cob("Nome do Fiscal de Obra", 1,
            QStringLiteral("O Nome do Fiscal de Obra não pode ser vazio. Obra: 31"), FiscaisDaObra),
        cob("Código da Obra", 2,
            QStringLiteral("O Código da Obra não pode conter mais que 4 Digitos. Obra: 12345"),
            Obras),
        cob("CPF do Fiscal de Obra", 2,
            QStringLiteral("O CPF do Fiscal de Obra não pode ser vazio. Obra: 12345"),
            CadastroFiscais),
        cob("Unidade de Medida", 2,
            QStringLiteral("A Unidade de Medida da Obra é Inválida. Obra: 12345"), Obras),
        cob("Quantidade da Obra", 2,
            QStringLiteral("A Quantidade da Obra não pode conter mais que 5 Digitos. Obra: 12345"),
            Obras),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(CarriedOverFilesTest, CobOfAnEntityWithoutWorksHasOnlyTheClosingRecord)
{
    ANEXO_II_COB(monthly(4, {QStringLiteral("COB")}));
    const QByteArray closing = "99" + QByteArray(316, ' ') + "000001\r\n";
    EXPECT_EQ(bytes(produced(QStringLiteral("COB0315.TXT"))), closing);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(CarriedOverFilesTest, CobWithoutOrganCodeIsLoggedOnceOnTheFirstLine)
{
    RunContext &c = monthly(1, {QStringLiteral("COB")});
    state.EdtOrgao.clear();
    ANEXO_II_COB(c);
    const std::string organ =
        cob("Código do Órgão", 1,
            QStringLiteral("O código do órgão da Entidade \"1\" não pode ser "
                           "vazio"),
            QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão "));
    const std::vector<std::string> logged = entries();
    EXPECT_EQ(std::count(logged.begin(), logged.end(), organ), 1);
    EXPECT_EQ(logged.front(), organ);
}

TEST(CarriedOverTest, UnitsOfMeasureOfTheCourt)
{
    for (const char *valid : {"01", "1", " 7 ", "11", "17", "21", "24", "31", "33", "41", "42",
                              "51", "54", "61", "62", "99"})
        EXPECT_TRUE(CarriedOver::unidadeMedidaValida(QString::fromLatin1(valid))) << valid;
    for (const char *invalid :
         {"", "00", "08", "10", "18", "25", "34", "43", "55", "63", "98", "UN", "011", "M2"})
        EXPECT_FALSE(CarriedOver::unidadeMedidaValida(QString::fromLatin1(invalid))) << invalid;
}

} // namespace
