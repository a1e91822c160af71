// The revenue files REC and ARE of March 2015 (fixture receitas.sql): the bytes of each file
// against a file written by hand, the log entries of their checks, the rows they post to the
// balance table by account and fund source, and the keys REC gives to the month's revenue
// entries for LNC.

#include "FileRoutineFixture.h"

#include "sicom/AccountingEntries.h"
#include "sicom/BalanceTable.h"
#include "sicom/FileRegistry.h"
#include "sicom/annex2/RevenueFiles.h"

namespace {

class RevenueFilesTest : public FileRoutineFixture
{
protected:
    RevenueFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/receitas.sql"),
                             QStringLiteral("annex2/expected"), true)
    {}

    // March of the executive with the balance table open and the month's entries loaded.
    RunContext &marco(const QStringList &files)
    {
        RunContext &c = monthly(1, files);
        c.balance().create(dir.filePath(QStringLiteral("saida")));
        AccountingEntries::loadForRun(c);
        return c;
    }
};

const QString RubricaNaoEncontradaHint = QStringLiteral(
    "Configurações - Config. Receitas - Procure o Código de Receita e Altere para um válido.");

// The balance rows as "CONTA/TIPO/FR ARE=.. REC=..", in the table's order.
std::vector<std::string> balanceRows(const BalanceTable &table)
{
    std::vector<std::string> lines;
    for (const DataPacketRow &row : table.packet().rows) {
        QString text = row.value(QStringLiteral("CONTA")) + u'/' +
                       row.value(QStringLiteral("TIPO")) + u'/' +
                       row.value(QStringLiteral("FONTERECURSO"));
        for (const QString &column : BalanceTable::fileColumns())
            if (row.has(column))
                text += u' ' + column + u'=' + row.value(column);
        lines.push_back(text.toStdString());
    }
    return lines;
}

TEST_F(RevenueFilesTest, RecReportsTheMonthByCodeAccountAndFundSource)
{
    // IPTU received on BB (one sub-account without fund source) and on CEF (two fund sources,
    // one entry without history), first met in that order; the deductions with their signs
    // turned; FPM collected in February only (record 10 alone); ISSQN with a forecast only
    // (not reported); the synthetic and the unknown codes written and logged; entity 2, the
    // extra-budgetary item, April, December 2014 and the annulments left out.
    ANEXO_II_REC(marco({QStringLiteral("REC")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("REC0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("REC"), QStringLiteral("REC0315.TXT")));

    const std::vector<std::string> want{
        entry("ADVERTENCIA", "REC0315.TXT", "Codigo de Dedução", 1,
              QStringLiteral("O Nº Lançto de Receita: \"7\" esta sem informar a Ficha de Dedução."),
              QStringLiteral("CONTAS > Receitas > Lançamentos > Campo \"Retenção Referente a "
                             "Ficha de Receita\"")),
        entry("ERRO", "REC0315.TXT", "Rubrica não Encontrada", 1,
              QStringLiteral("O Código da Receita \"19999999\" não foi encontrada na tabela de "
                             "Receitas do TCE"),
              RubricaNaoEncontradaHint),
        entry("ERRO", "REC0315.TXT", "Rubrica não pode aceitar Valor", 1,
              QStringLiteral("O Código da Receita \"11120400\" não  pode aceitar valores por ser "
                             "uma conta \"Sintética\""),
              QStringLiteral("Configurações - Config. Receitas - Procure o Código de Receita e "
                             "Altere para uma Conta Analitica.")),
        entry("ERRO", "REC0315.TXT", "Código do Grupo da Fonte Recursos", 1,
              QStringLiteral("Os códigos das Fontes de Recursos da Conta \"12345-6\" precisam ser "
                             "todos informados."),
              QStringLiteral("Contas > Conta Corrente > Manutenção")),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(RevenueFilesTest, AreReportsTheAnnulmentsByAccountAndFundSource)
{
    // IPTU annulled on BB/1.00.000 and on CEF/1.01.000: one record 10 of 80,00 and two pairs of
    // records 11 and 12; the code not in the court's table written without name. The
    // annulment of March 2014 is not March 2015's.
    ANEXO_II_ARE(marco({QStringLiteral("ARE")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("ARE0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("ARE"), QStringLiteral("ARE0315.TXT")));
    const std::vector<std::string> want{
        entry("ERRO", "ARE0315.TXT", "Especificação", 6,
              QStringLiteral("A especificação da receita é de preenchimento obrigatório"), {})};
    EXPECT_EQ(entries(), want);
}

TEST_F(RevenueFilesTest, BothFilesPostTheirAmountsToTheBalanceTable)
{
    // REC: receipts as ENT, deductions as SAI; ARE: annulments as SAI. The cash sums the
    // synthetic and the unknown codes; BB's deductions sum both codes.
    RunContext &c = marco({QStringLiteral("REC"), QStringLiteral("ARE")});
    ANEXO_II_REC(c);
    ANEXO_II_ARE(c);
    const std::vector<std::string> want{
        "000000012345/ENT/ REC=10",        "000000012345/ENT/100000 REC=1000",
        "000000098765/ENT/100000 REC=500", "000000098765/ENT/101000 REC=250",
        "999999999999/ENT/100000 REC=90",  "000000012345/SAI/100000 ARE=50 REC=140",
        "000000098765/SAI/101000 ARE=30",  "999999999999/SAI/100000 ARE=5",
    };
    EXPECT_EQ(balanceRows(c.balance()), want);
}

TEST_F(RevenueFilesTest, RecKeysEachEntryToTheRecordOfItsOwnCode)
{
    // The IPTU receipt 1 (two journal lines) and its annulment 4 go to IPTU's record; the two
    // deductions, whose codes share their first eight digits, each to its own record.
    RunContext &c = marco({QStringLiteral("REC")});
    ANEXO_II_REC(c);
    const QString iptu = QStringLiteral("01100101011120200");
    EXPECT_EQ(c.entries().key(1), iptu);
    EXPECT_EQ(c.entries().key(2), iptu);
    EXPECT_EQ(c.entries().key(3), iptu);
    EXPECT_EQ(c.entries().key(4), QStringLiteral("01100101917220101"));
    EXPECT_EQ(c.entries().key(5), QStringLiteral("01100101917220102"));
    EXPECT_EQ(c.entries().keys().size(), 5);
}

TEST_F(RevenueFilesTest, WithoutTheChartOptionRecKeysNothing)
{
    RunContext &c = monthly(1, {QStringLiteral("REC")});
    state.settings.checkGerarPlanoConta = false;
    AccountingEntries::loadForRun(c);
    ANEXO_II_REC(c);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("REC0315.TXT")));
    EXPECT_TRUE(c.entries().keys().isEmpty());
}

} // namespace
