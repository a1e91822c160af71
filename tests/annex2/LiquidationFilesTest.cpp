// The liquidation files LQD and ALQ of March 2015 (and of January, without liquidations): the
// bytes of each file against a file written by hand, the log entries of their checks, the
// journal lines their records key for LNC, and the hidden commitment filter.

#include "FileRoutineFixture.h"

#include "sicom/AccountingEntries.h"
#include "sicom/FileRegistry.h"
#include "sicom/annex2/LiquidationFiles.h"
#include "sicom/annex2/LiquidationMessages.h"

namespace {

namespace Msg = LiquidationMessages;

// Each test runs against liquidacoes.sql and compares with annex2/expected. The third constructor
// argument is true here, where the identification tests pass false.
class LiquidationFilesTest : public FileRoutineFixture
{
protected:
    LiquidationFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/liquidacoes.sql"),
                             QStringLiteral("annex2/expected"), true)
    {}
};

// This is the hint of the entries that point the user back to the liquidation screen.
const QString kLiquidacao = QStringLiteral("Contas > Despesa > Liquidação");

TEST_F(LiquidationFilesTest, LqdOfMarch)
{
    // 1234.3 with its two invoices (numbers 123 and 4567, series 12343) and its description
    // without the line break, cut to 200; 123456.12 and 223456.12 cut to the same 345612;
    // 1300.1 without document kind, description nor authoriser; 1400.1's per diems without
    // invoice; the carried-over 2800.1 as kind 2. Not February's 1234.1 nor entity 2's 1500.1.
    ANEXO_II_LQD(monthly(1, {QStringLiteral("LQD")}));
    // The file must match byte for byte and every line must fit the LQD layouts.
    EXPECT_TRUE(producedAsExpected(QStringLiteral("LQD0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("LQD"), QStringLiteral("LQD0315.TXT")));

    // Each reference is built once from the commitment number and its liquidation date and is
    // reused inside the expected messages.
    const QString ref102 = Msg::referencia(QStringLiteral("102"), QStringLiteral("11/03/2015"));
    const QString ref103 = Msg::referencia(QStringLiteral("103"), QStringLiteral("12/03/2015"));
    const QString ref104 = Msg::referencia(QStringLiteral("104"), QStringLiteral("13/03/2015"));
    const QString ref105 = Msg::referencia(QStringLiteral("105"), QStringLiteral("14/03/2015"));
    // The name and CPF entries share this tail, preceded by "O Nome do " and "O CPF do ".
    const QString semResponsavel = QStringLiteral(
        "Responsável pela Liquidação é Obrigatório. Unidade: PREFEITURA MUNICIPAL DE AQUIDAUANA "
        "02.02.01");
    const QString autorizador = QStringLiteral(
        "Contas > Cadastros Auxiliares > Autorizador de Despesa por Unidade Orçamentária ");
    const QString numeroLongo = QStringLiteral(
        "O Sistema irá utilizar os ultimos 6 digitos deste numero, porem pode ocorrer duplicidade "
        "de registro. Evite Utilizar Numero de Lançamentos de Liquidação Maior que 100.");
    const std::vector<std::string> want{
        entry("ADVERTENCIA", "LQD0315.TXT", "Numero da Liquidação", 5,
              QStringLiteral("O Numero da Liquidação do Empenho: \"102\" com Data de liquidação: "
                             "\"11/03/2015\" Excedeu o limite de 6 digitos."),
              numeroLongo),
        entry("ADVERTENCIA", "LQD0315.TXT", "Numero da Liquidação", 8,
              QStringLiteral("O Numero da Liquidação do Empenho: \"103\" com Data de liquidação: "
                             "\"12/03/2015\" Excedeu o limite de 6 digitos."),
              numeroLongo),
        entry("ERRO", "LQD0315.TXT", "Numero da Liquidação", 8,
              QStringLiteral("Os Numeros de Liquidação \"12345612\" do Empenho: ") + ref102 +
                  QStringLiteral(" e \"22345612\" do Empenho: ") + ref103 +
                  QStringLiteral(" terminam com os mesmos 6 digitos e serão lidos pelo TCE como "
                                 "uma única liquidação."),
              QStringLiteral("Evite Utilizar Numero de Lançamentos de Liquidação Maior que 100.")),
        entry("ERRO", "LQD0315.TXT", "Código Função", 11,
              QStringLiteral("O código 30 de Função não existe na tabela oficial do TCE"), {}),
        entry("ERRO", "LQD0315.TXT", "Código Sub Função", 11,
              QStringLiteral("O código 998 de Sub Função não existe na tabela oficial do TCE"), {}),
        entry("ERRO", "LQD0315.TXT", "Nome do Responsável pela Liquidação", 11,
              QStringLiteral("O Nome do ") + semResponsavel, autorizador),
        entry("ERRO", "LQD0315.TXT", "CPF do Responsável pela Liquidação", 11,
              QStringLiteral("O CPF do ") + semResponsavel, autorizador),
        entry("ERRO", "LQD0315.TXT", "Especificação da Liquidação", 11,
              QStringLiteral("A Especificação do Empenho: ") + ref104 +
                  QStringLiteral(" é Obrigatorio informar."),
              kLiquidacao),
        entry("ERRO", "LQD0315.TXT", "Tipo do Documento Fiscal", 13,
              QStringLiteral("O Tipo do Documento Fiscal do Empenho: ") + ref104 +
                  QStringLiteral(" é Obrigatorio."),
              kLiquidacao),
        entry("ERRO", "LQD0315.TXT", "CPF do Credor", 16,
              QStringLiteral("O CNPJ/CPF do credor precisa ser válido. Empenho: ") + ref105 +
                  QLatin1Char('.'),
              kLiquidacao),
        entry("ADVERTENCIA", "LQD0315.TXT", "Diária", 16,
              QStringLiteral("Não foi informado Nota Fiscal correspondente à Diárias. Pode "
                             "ocorrer duplicidade de informação no empenho: 105"),
              QStringLiteral("Complementar em Contas > Despesa > Liquidação")),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(LiquidationFilesTest, AlqOfMarch)
{
    // 1234.3's annulment with its invoice numbered for the court (999, series A1); 123456.12's
    // with its numbers cut and its creditor without state and postcode; the one made by hand
    // (record 10 only, zero liquidation number); the carried-over 2800.1's with its own document
    // number; the returned advance reported under the advance 106 and its liquidation 1600.1.
    // Not February's annulment.
    ANEXO_II_ALQ(monthly(1, {QStringLiteral("ALQ")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("ALQ0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("ALQ"), QStringLiteral("ALQ0315.TXT")));

    const QString ref102 = Msg::referencia(QStringLiteral("102"), QStringLiteral("11/03/2015"));
    // The creditor text carries its own quotes and final period and is appended directly to the
    // message.
    const QString credor = QStringLiteral("\"11.444.777/0001-61 - PAPELARIA CENTRAL LTDA\".");
    const QString fornecedores = QStringLiteral("Contas > Cadastros Auxiliares > Fornecedores");
    const std::vector<std::string> want{
        entry("ADVERTENCIA", "ALQ0315.TXT", "Numero da Liquidação", 4,
              Msg::numeroLiquidacaoLongo(ref102), Msg::resolverNumeroLongo()),
        entry("ADVERTENCIA", "ALQ0315.TXT", "Numero da Anulação da Liquidação", 4,
              QStringLiteral("O Numero da Anulação da Liquidação do Empenho: ") + ref102 +
                  QStringLiteral(" Excedeu o limite de 6 digitos."),
              Msg::resolverNumeroLongo()),
        entry("ERRO", "ALQ0315.TXT", "UF do Credor", 6,
              QStringLiteral("A UF do Credor precisa ser Informado. Credor/Fornecedor: ") + credor,
              fornecedores),
        entry("ERRO", "ALQ0315.TXT", "CEP do Credor", 6,
              QStringLiteral("O CEP do Credor precisa ser Informado. Credor/Fornecedor: ") + credor,
              fornecedores),
        entry("ADVERTENCIA", "ALQ0315.TXT", "Numero da Anulação da Liquidação", 7,
              QStringLiteral("O Numero da Anulação da Liquidação do Empenho: \"105\" com Data de "
                             "liquidação: \"\" esta vazio pois o lançamento foi feito "
                             "manualmente."),
              QStringLiteral("O SICOM não aceitará lançamentos de anulação feitos manualmente. "
                             "Providencie a anulação da Liquidação pelo botão de \"Anular\" da "
                             "tela de liquidação.")),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(LiquidationFilesTest, MonthsWithoutLiquidationsHoldOnlyTheClosingRecord)
{
    // The third argument selects January, so the files are named LQD0115.TXT and ALQ0115.TXT.
    RunContext &c = monthly(1, {QStringLiteral("LQD"), QStringLiteral("ALQ")}, 1);
    ANEXO_II_LQD(c);
    ANEXO_II_ALQ(c);
    // This is each file's only line. LQD's is "99", 349 spaces and "000001", which is 357 bytes
    // before CRLF. ALQ's has 234 spaces, which is 242 bytes.
    EXPECT_EQ(bytes(produced(QStringLiteral("LQD0115.TXT"))),
              QByteArray("99") + QByteArray(349, ' ') + QByteArray("000001\r\n"));
    EXPECT_EQ(bytes(produced(QStringLiteral("ALQ0115.TXT"))),
              QByteArray("99") + QByteArray(234, ' ') + QByteArray("000001\r\n"));
    // A month without liquidations or annulments logs nothing.
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(LiquidationFilesTest, RecordsTenKeyTheirLiquidationEntriesForLnc)
{
    RunContext &c = monthly(1, {QStringLiteral("LQD"), QStringLiteral("ALQ")});
    // The journal lines are loaded before both routines run. The keys read from c.entries() below
    // are checked after the routines.
    AccountingEntries::loadForRun(c);
    ANEXO_II_LQD(c);
    ANEXO_II_ALQ(c);
    // These are the first record of each file, cut to 76 and 90 bytes. A liquidation line's key is
    // "06" plus the LQD prefix, and an annulment line's key is "07" plus the ALQ prefix.
    const QByteArray lqd = lines(QStringLiteral("LQD0315.TXT")).at(0).left(76);
    const QByteArray alq = lines(QStringLiteral("ALQ0315.TXT")).at(0).left(90);
    // An ASSERT ends the test here if a prefix does not end as expected, so the key checks below
    // never compare against a wrong record.
    ASSERT_TRUE(lqd.endsWith("01234310032015"));
    ASSERT_TRUE(alq.endsWith("01234310032015012343"
                             "20032015"));
    // 1234.3's lines of a liquidation event, not its line of 2.R.001; its annulment's line;
    // 1300.1's line of an event that is no liquidation's.
    EXPECT_EQ(c.entries().key(1), QStringLiteral("06") + QString::fromLatin1(lqd));
    // Two journal lines of the same liquidation carry one identical key.
    EXPECT_EQ(c.entries().key(2), c.entries().key(1));
    EXPECT_EQ(c.entries().key(3), QStringLiteral("00"));
    EXPECT_EQ(c.entries().key(4), QStringLiteral("07") + QString::fromLatin1(alq));
    EXPECT_EQ(c.entries().key(5), QStringLiteral("00"));
}

TEST_F(LiquidationFilesTest, TheFilterKeepsOnlyTheCommitmentsItLists)
{
    // The year's 101, the carried-over 50 and the advance 106 (its returned advance's annulment).
    RunContext &c = monthly(1, {QStringLiteral("LQD"), QStringLiteral("ALQ")});
    // The filter is set after monthly() and before the routines read it.
    state.filtro = {101, 50, 106};
    ANEXO_II_LQD(c);
    ANEXO_II_ALQ(c);
    QList<QByteArray> numeros;
    // Only records starting with "10" are read. Their six characters at offset 48 are the
    // zero-padded commitment number, for example "000101".
    for (const QByteArray &line : lines(QStringLiteral("LQD0315.TXT")))
        if (line.startsWith("10"))
            numeros << line.mid(48, 6);
    // 106 appears in ALQ only, and in both files the carried-over 50 comes after the year's
    // commitments.
    EXPECT_EQ(numeros, (QList<QByteArray>{"000101", "000050"}));
    numeros.clear();
    for (const QByteArray &line : lines(QStringLiteral("ALQ0315.TXT")))
        if (line.startsWith("10"))
            numeros << line.mid(48, 6);
    EXPECT_EQ(numeros, (QList<QByteArray>{"000101", "000106", "000050"}));
}

TEST(LiquidationNumber, TheCourtsSixDigitsAreTheLastSix)
{
    // texto is the input, escrito is the text expected back, and cortado says whether digits were
    // dropped.
    struct Case
    {
        const char *texto;
        const char *escrito;
        bool cortado;
    };
    // Up to six characters stay as they are. Longer input keeps its last six and is flagged:
    // "1234561" gives "234561". Empty input gives empty, unflagged.
    for (const Case &c :
         {Case{"12343", "12343", false}, Case{"123456", "123456", false},
          Case{"1234561", "234561", true}, Case{"12345612", "345612", true}, Case{"", "", false}}) {
        const Liquidations::Numero n = Liquidations::numeroLiquidacao(QString::fromLatin1(c.texto));
        EXPECT_EQ(n.texto, QString::fromLatin1(c.escrito)) << c.texto;
        EXPECT_EQ(n.cortado, c.cortado) << c.texto;
    }
}

TEST(LiquidationDocumentKind, FromTheDocumentText)
{
    // The match is exact except for trailing spaces: "RECIBO  " gives 4, but " RECIBO" and
    // "recibo" give nothing. The 16-character "FOLHA DE PAGAMEN" gives 5, while the full "FOLHA DE
    // PAGAMENTO" gives nothing.
    const QList<QPair<const char *, const char *>> cases{{"NOTA FISCAL", "1"},
                                                         {"BILHETE PASSAGEM", "2"},
                                                         {"CONTRATO", "4"},
                                                         {"DIÁRIA", "4"},
                                                         {"RECIBO  ", "4"},
                                                         {"OUTROS", "4"},
                                                         {"FOLHA DE PAGAMEN", "5"},
                                                         {"FOLHA DE PAGAMENTO", ""},
                                                         {"recibo", ""},
                                                         {" RECIBO", ""},
                                                         {"", ""}};
    // The document text is streamed on failure, so the failing case is named.
    for (const auto &[doc, kind] : cases)
        EXPECT_EQ(Liquidations::tipoDocFiscal(QString::fromUtf8(doc)), QString::fromLatin1(kind))
            << doc;
}

} // namespace
