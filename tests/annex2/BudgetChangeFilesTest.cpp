// The budget-change file AOC of the monthly submission: the bytes of March 2015 against a file
// written by hand from the field tables (two actions, an allotment changed twice in the month, a
// type-16 reallocation, a law with three joined rows, the law records with and without "Faz
// Registro 93 da AOC"), a month without changes, the sub-function filter, the links of the
// accounting entries and the law numbers.

#include "FileRoutineFixture.h"

#include "sicom/AccountingEntries.h"
#include "sicom/FileRegistry.h"
#include "sicom/LayoutCheck.h"
#include "sicom/annex2/BudgetChangeFiles.h"

#include <QFile>
#include <QStringDecoder>

namespace {

class BudgetChangeFilesTest : public FileRoutineFixture
{
protected:
    BudgetChangeFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/alteracoes.sql"),
                             QStringLiteral("annex2/expected"), true)
    {}

    ::testing::AssertionResult inLayouts(const QString &name) const
    {
        return fileMatchesLayouts(
            produced(name),
            FileRegistry::find(RunType::SubAnnexII, QStringLiteral("AOC"))->layouts);
    }

    QStringList lines(const QString &name) const
    {
        QStringDecoder decoder("windows-1252");
        const QString text = decoder.decode(bytes(produced(name)));
        QStringList result = text.split(QStringLiteral("\r\n"));
        if (!result.isEmpty() && result.constLast().isEmpty())
            result.removeLast();
        return result;
    }

    // The law text of record 90 placed in the output folder, in lower case.
    void placeSupplementationLaw()
    {
        QDir().mkpath(saida());
        QFile doc(produced(QStringLiteral("sup012315.doc")));
        ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
        doc.write("lei");
    }
};

const QString Hint =
    QStringLiteral("O Vinculo deste arquivo deve ser feito manualmente pelo usuário.");

std::string documento(int line, const char *item, const char *lei)
{
    return entry("ADVERTENCIA", "AOC0315.TXT", item, line,
                 QStringLiteral("Deve-se apresentar juntamente com estes arquivos os textos das "
                                "leis que traduzam a ") +
                     QString::fromUtf8(lei) + QLatin1Char('.'),
                 Hint);
}

TEST_F(BudgetChangeFilesTest, MarchWithTheLawRecordsOfThePrefecture)
{
    // Action 0001: the appropriation of its three allotments once (17.000,00; allotment 1 has two
    // entries of the month) plus February's 1.000,00, then the month's 1.100,00. Entries 1 to 4
    // by date; entry 3 a reduction written as 2.500,00 with the balance of its element (two
    // allotments) in 11 and of its fund source in 12. Action 0002: the type-16 reduction as a
    // zero pair (6) and a valued pair of type 03 (7). Law 123/2015 reports its decree's
    // increases once (2.500,00), the budget law's decree is not a law record, the plan's law
    // without a date is logged on line 1 and not written.
    placeSupplementationLaw();
    RunContext &c = monthly(1, {QStringLiteral("AOC")});
    c.state.settings.checkFazReg93 = true;
    ANEXO_II_AOC(c);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("AOC0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("AOC0315.TXT")));
    const FileRoutine *aoc = FileRegistry::find(RunType::SubAnnexII, QStringLiteral("AOC"));
    EXPECT_EQ(LayoutCheck::checkLayouts(aoc->layouts), QStringList());
    EXPECT_EQ(aoc->layouts.first().lineLength(), 86);
    EXPECT_EQ(aoc->closingBlankWidth(), 78);

    const std::vector<std::string> want{
        documento(20, "Arquivo \"ESP013015.DOC\" da Credito Especial", "Lei de Credito Especial"),
        documento(21, "Arquivo \"REA014015.DOC\" da Realocação de Recursos",
                  "Lei de Realocação de Recursos"),
        entry("ERRO", "AOC0315.TXT", "Lei de Alteração do PPA", 1,
              QStringLiteral("A Data da Lei de Alteração do PPA (Lei: 0165 esta inválido. "
                             "Mascara Padrão \"LLLLAA\" (LLLL = Numero da Lei, AA = Ano da Lei)"),
              QStringLiteral("Contas > Despesas > Manutenção de Dotação > Suplementação ou "
                             "Remanejamento ")),
        documento(22, "Arquivo \"PPA016015.DOC\" da Alteração do PPA", "Lei de Alteração do PPA"),
        documento(23, "Arquivo \"DEC015015.DOC\" da Abertura de Créditos Adicionais",
                  "Lei de Abertura de Créditos Adicionais"),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(BudgetChangeFilesTest, WithoutTheOptionOnlyLawRecords90And94)
{
    placeSupplementationLaw();
    RunContext &c = monthly(1, {QStringLiteral("AOC")});
    c.state.settings.checkFazReg93 = false;
    ANEXO_II_AOC(c);
    EXPECT_TRUE(
        producedAsExpected(QStringLiteral("AOC0315.TXT"), QStringLiteral("AOC0315_SEM_REG93.TXT")));
    const std::vector<std::string> want{
        documento(20, "Arquivo \"DEC015015.DOC\" da Abertura de Créditos Adicionais",
                  "Lei de Abertura de Créditos Adicionais")};
    EXPECT_EQ(entries(), want);
}

TEST_F(BudgetChangeFilesTest, AMonthWithoutChangesHasOnlyTheClosingRecord)
{
    // May has a law that amends the plan, but no budget change.
    RunContext &c = monthly(1, {QStringLiteral("AOC")}, 5);
    c.state.settings.checkFazReg93 = true;
    ANEXO_II_AOC(c);
    EXPECT_TRUE(
        producedAsExpected(QStringLiteral("AOC0515.TXT"), QStringLiteral("AOC0515_VAZIO.TXT")));
    EXPECT_EQ(entries(), std::vector<std::string>());
}

TEST_F(BudgetChangeFilesTest, TheFilterBoxKeepsItsSubFunctions)
{
    // Sub-function 301 only: action 0002 with its entries numbered from 1; the laws stay.
    RunContext &c = monthly(1, {QStringLiteral("AOC")});
    c.state.filtro = {301};
    ANEXO_II_AOC(c);
    const QStringList got = lines(QStringLiteral("AOC0315.TXT"));
    ASSERT_EQ(got.size(), 12);
    EXPECT_EQ(got.at(0).left(80), QStringLiteral("1000020105103011002") +
                                      QStringLiteral("0000008300,000000013000,00") +
                                      QString(35, QLatin1Char(' ')));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(got.at(i).mid(2, 17), QStringLiteral("00020105103011002")) << i;
    EXPECT_EQ(got.at(1).mid(33, 3), QStringLiteral("001"));
    EXPECT_EQ(got.at(7).mid(33, 3), QStringLiteral("004"));
    EXPECT_EQ(got.at(9).left(2), QStringLiteral("90"));
    EXPECT_EQ(got.at(10).left(2), QStringLiteral("94"));

    // A sub-function of two digits is the allotments' code "061", and 1301 is not 301:
    // nothing here.
    for (const qint64 outra : {61, 1301}) {
        c.state.filtro = {outra};
        log.startRun();
        ANEXO_II_AOC(c);
        EXPECT_EQ(lines(QStringLiteral("AOC0315.TXT")).size(), 1) << outra;
    }
}

TEST_F(BudgetChangeFilesTest, EachChangeEntryKeysItsJournalLinesToItsAction)
{
    // "03" and the first 19 characters of the action's record 10.
    RunContext &c = monthly(1, {QStringLiteral("AOC"), QStringLiteral("LNC")});
    AccountingEntries::loadForRun(c);
    ANEXO_II_AOC(c);
    EXPECT_EQ(c.entries().key(33), QStringLiteral("031000010101041222001"));
    EXPECT_EQ(c.entries().key(31), QStringLiteral("031000020105103011002"));
    EXPECT_EQ(c.entries().key(32), c.entries().key(31));
    EXPECT_EQ(c.entries().keys().size(), 3);
}

TEST_F(BudgetChangeFilesTest, ActionChecksAreLoggedAndTheRecordWritten)
{
    // Action 0002 with a function and a sub-function outside the court's lists, and no organ
    // code for the entity: the empty organ is logged once (the log keeps one entry of a text),
    // the second action's codes on its line.
    db.run(QStringLiteral("UPDATE DESDIS SET FUNCAO = '31', SUBFUNCAO = '998' "
                          "WHERE FICHA IN (3, 4, 5);"));
    RunContext &c = monthly(1, {QStringLiteral("AOC")});
    c.state.EdtOrgao.clear();
    ANEXO_II_AOC(c);
    const QStringList got = lines(QStringLiteral("AOC0315.TXT"));
    ASSERT_EQ(got.size(), 21);
    EXPECT_EQ(got.at(9).left(19), QStringLiteral("1000020005319981002"));
    const QString orgao = QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão ");
    const std::vector<std::string> want{
        entry("ERRO", "AOC0315.TXT", "Código do Órgão", 1,
              QStringLiteral("O código do órgão não pode ser vazio"), orgao),
        entry("ERRO", "AOC0315.TXT", "Código Função", 10,
              QStringLiteral("O código 31 de Função não existe na tabela oficial do TCE"), {}),
        entry("ERRO", "AOC0315.TXT", "Código Sub Função", 10,
              QStringLiteral("O código 998 de Sub Função não existe na tabela oficial do TCE"), {}),
        documento(19, "Arquivo \"SUP012315.DOC\" da Suplementação", "Lei de Suplementação"),
        documento(20, "Arquivo \"DEC015015.DOC\" da Abertura de Créditos Adicionais",
                  "Lei de Abertura de Créditos Adicionais"),
    };
    EXPECT_EQ(entries(), want);
}

TEST(BudgetChangeLawNumber, LawAndTwoDigitsOfItsYear)
{
    struct Case
    {
        const char *lei;
        QDate data;
        const char *numero;
    };
    const Case cases[] = {
        {"123/2015", QDate(2015, 3, 10), "012315"},   {"123/2015", QDate(), "0123"},
        {"1234/2014", QDate(2014, 12, 18), "123414"}, {"Lei 12/2015", QDate(2015, 5, 4), "001215"},
        {"12345", QDate(2015, 1, 2), "123415"},       {"", QDate(2015, 1, 2), "000015"},
    };
    for (const Case &t : cases)
        EXPECT_EQ(BudgetChanges::numeroLei(QString::fromUtf8(t.lei), t.data),
                  QString::fromLatin1(t.numero))
            << t.lei;
}

} // namespace
