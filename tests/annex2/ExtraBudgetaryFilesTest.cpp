// The extra-budgetary files EXT and AEX of March 2015: the bytes of each file against a file
// composed by hand, the log entries of the classification, description, fund-source and
// transfer-origin checks, the postings to the balance table, the journal lines each file keys,
// the three description options, and a month without movement.

#include "FileRoutineFixture.h"

#include "data/DataPacket.h"
#include "data/Sql.h"
#include "sicom/AccountingEntries.h"
#include "sicom/BalanceTable.h"
#include "sicom/FileRegistry.h"
#include "sicom/annex2/ExtraBudgetaryFiles.h"

#include <algorithm>

namespace {

class ExtraBudgetaryFilesTest : public FileRoutineFixture
{
protected:
    ExtraBudgetaryFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/extraorcamentarias.sql"),
                             QStringLiteral("annex2/expected"), true)
    {}

    // A run of March (or `mes`) of the executive with the balance table open and the month's
    // journal lines loaded; `descricao` is "Descrição das Fichas Extras".
    RunContext &run(void (*routine)(RunContext &), int descricao = 2, int mes = 3)
    {
        RunContext &c = monthly(1, {QStringLiteral("EXT"), QStringLiteral("AEX")}, mes);
        state.settings.comboDescrExtra = descricao;
        c.balance().create(dir.path());
        AccountingEntries::loadForRun(c);
        routine(c);
        return c;
    }

    // The balance table's rows as "BANCO/AGENCIA/CONTA/DV/TC FR TIPO FILE=amount".
    std::vector<std::string> postings(RunContext &c) const
    {
        std::vector<std::string> rows;
        for (const DataPacketRow &row : c.balance().packet().rows) {
            QStringList key;
            for (const char *column : {"BANCO", "AGENCIA", "CONTA", "DIGVERIF", "TIPOCONTA"})
                key << row.value(QString::fromLatin1(column));
            QString text = key.join(u'/') + u' ' + row.value(QStringLiteral("FONTERECURSO")) +
                           u' ' + row.value(QStringLiteral("TIPO"));
            for (const QString &column : BalanceTable::fileColumns())
                if (!row.value(column).isEmpty())
                    text += u' ' + column + u'=' + row.value(column);
            rows.push_back(text.toStdString());
        }
        return rows;
    }

    // The description field (positions 22 to 71) of every record 10 of the EXT file.
    std::vector<std::string> descriptions() const
    {
        std::vector<std::string> found;
        QStringDecoder decoder("windows-1252");
        for (const QByteArray &line : bytes(produced(QStringLiteral("EXT0315.TXT"))).split('\n'))
            if (line.startsWith("10"))
                found.push_back(QString(decoder.decode(line.mid(21, 50))).trimmed().toStdString());
        return found;
    }
};

const QString TipoFicha =
    QStringLiteral("SICOM > Configurações > Tipo Ficha Extra > Procure por FICHA: \"");
const QString TipoDeFichaExtra =
    QStringLiteral("SICOM > Configurações > Tipo de Ficha Extra > Procure por FICHA: \"");
const QString FonteTce =
    QStringLiteral("Analise as Contas Bancárias e seus Cód. de Fontes de Recursos. Precisam ser "
                   "válidos conforme \"SUBANEXO V - FONTES/DESTINAÇÃO DE RECURSOS\" do Layout.");
const QString PrecisaSerZero =
    QStringLiteral("O Desdobramento de Subtipo do Lançamento precisa ser Zero.");

TEST_F(ExtraBudgetaryFilesTest, ExtReportsReceiptsThenPaymentsWithTheirAccountsAndSources)
{
    RunContext &c = run(&ANEXO_II_EXT);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("EXT0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("EXT"), QStringLiteral("EXT0315.TXT")));

    EXPECT_EQ(
        entries(),
        (std::vector<std::string>{
            // The deposit 1003 (type 02) with a breakdown other than zero.
            entry("ERRO", "EXT0315.TXT", "Desdobramento do Subtipo", 11, PrecisaSerZero,
                  TipoDeFichaExtra + QStringLiteral("502\" ")),
            // The receipt 1004 of an account without classification or description, moved on
            // a sub-account of the unknown source 3.99.000: logged, written and posted.
            entry("ERRO", "EXT0315.TXT", "Tipo do Lançamento Extra", 17,
                  QStringLiteral("O TIPO do Lançamento Extra não foi informado"),
                  TipoFicha + QStringLiteral("505\" ")),
            entry("ERRO", "EXT0315.TXT", "SubTipo do Lançamento Extra", 17,
                  QStringLiteral("O SubTipo do Lançamento Extra não foi informado"),
                  TipoFicha + QStringLiteral("505\" ")),
            entry("ERRO", "EXT0315.TXT", "Desdobramento de SubTipo", 17,
                  QStringLiteral("O Desdobramento do SubTipo do Lançamento Extra não foi "
                                 "informado"),
                  TipoFicha + QStringLiteral("505\" ")),
            entry("ERRO", "EXT0315.TXT", "Descrição da Ficha Extra", 17,
                  QStringLiteral("A Descrição da Ficha Extra do Lançamento precisa ser "
                                 "informado."),
                  QStringLiteral("Contas > Fichas Extras > Procure por FICHA: \"505\" ")),
            entry("ERRO", "EXT0315.TXT", "Código do Grupo da Fonte Recursos", 19,
                  QStringLiteral("O código do Grupo das Fontes de Recursos \"3\" não existe na "
                                 "tabela oficial do TCE"),
                  QString()),
            entry("ERRO", "EXT0315.TXT", "Código da Especificação da Fonte Recursos", 19,
                  QStringLiteral("O código da Especificação da Fonte de Recursos  \"99\" não "
                                 "existe na tabela oficial do TCE"),
                  FonteTce),
            // Classification 5 (type 07, sub-type 000) in the receipts' and payments' words.
            entry("ERRO", "EXT0315.TXT", "Tipo do Lançamento Extra", 20,
                  QStringLiteral("O Código do TIPO do Lançamento Extra é inválido."),
                  TipoFicha + QStringLiteral("506\" ")),
            entry("ERRO", "EXT0315.TXT", "SubTipo do Lançamento Extra", 20,
                  QStringLiteral("O Código do SubTipo do Lançamento Extra não pode ser ZERO."),
                  TipoFicha + QStringLiteral("506\" ")),
            // The payment 2002 of the same account repeats the deposit's entry: not logged again.
            entry("ERRO", "EXT0315.TXT", "Tipo do Lançamento Extra", 34,
                  QStringLiteral("O Códido do TIPO do Lançamento Extra é inválido."),
                  TipoFicha + QStringLiteral("706\" ")),
            entry("ERRO", "EXT0315.TXT", "SubTipo do Lançamento Extra", 34,
                  QStringLiteral("O Códido do SubTipo do Lançamento Extra não pode ser ZERO."),
                  TipoFicha + QStringLiteral("706\" ")),
        }));

    // Receipts enter, payments leave; the payment 2001 posts each source of its account apart
    // and without its discount; the receipt booked from a discount (1002) posts nothing.
    EXPECT_EQ(postings(c),
              (std::vector<std::string>{
                  "001/1234/000000012345/6/1 100000 ENT EXT=385",
                  "999/9999/999999999999/9/3 100000 ENT EXT=1000",
                  "104/0456/000000098765/4/2 102000 ENT EXT=400",
                  "104/0456/000000098765/4/2 399000 ENT EXT=20",
                  "001/1234/000000012345/6/1 100000 SAI EXT=120",
                  "001/1234/000000012345/6/1 102000 SAI EXT=40",
                  "999/9999/999999999999/9/3 100000 SAI EXT=500",
                  "104/0456/000000098765/4/2 102000 SAI EXT=1000",
              }));

    // "08" and the record's key: type, organ, unit, category, classification and number.
    EXPECT_EQ(c.entries().key(1), QStringLiteral("08100101001001001001001"));
    EXPECT_EQ(c.entries().key(2), QStringLiteral("08100101102002   002002"));
    EXPECT_EQ(c.entries().key(3), QStringLiteral("00"));
    EXPECT_EQ(c.entries().key(4), QStringLiteral("00"));
}

TEST_F(ExtraBudgetaryFilesTest, AexReportsEachReversalOnceInItsPass)
{
    RunContext &c = run(&ANEXO_II_AEX);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("AEX0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("AEX"), QStringLiteral("AEX0315.TXT")));

    // The reversal 1102 of the deposit 1003, the only one of 25/03, comes once: records 10, 11
    // and 12 numbered by the deposit, never again as a lone record 10.
    QList<QByteArray> reversal;
    for (const QByteArray &line : bytes(produced(QStringLiteral("AEX0315.TXT"))).split('\n'))
        if (line.mid(21, 8) == "25032015")
            reversal << line.left(2) + ' ' + line.mid(15, 6);
    EXPECT_EQ(reversal, (QList<QByteArray>{"10 001003", "11 001003", "12 001003"}));

    const QString TipoDeFicha =
        QStringLiteral("SICOM > Configurações > Tipo de Ficha > Procure por FICHA: \"");
    EXPECT_EQ(
        entries(),
        (std::vector<std::string>{
            entry("ERRO", "AEX0315.TXT", "Tipo do Lançamento Extra", 2,
                  QStringLiteral("O TIPO do Lançamento Extra não foi informado"),
                  TipoFicha + QStringLiteral("505\" ")),
            entry("ERRO", "AEX0315.TXT", "SubTipo do Lançamento Extra", 2,
                  QStringLiteral("O SubTipo do Lançamento Extra não foi informado"),
                  TipoFicha + QStringLiteral("505\" ")),
            entry("ERRO", "AEX0315.TXT", "Desdobramento de SubTipo do Lançamento Extra", 2,
                  QStringLiteral("O Desdobramento do SubTipo do Lançamento Extra não foi "
                                 "informado"),
                  TipoFicha + QStringLiteral("505\" ")),
            entry("ERRO", "AEX0315.TXT", "Desdobramento do Subtipo do Lançamento", 3,
                  PrecisaSerZero, TipoDeFicha + QStringLiteral("502\" ")),
            // The reversal 1105 of a transfer whose receipt is not indicated.
            entry("ERRO", "AEX0315.TXT", "AEX", 9,
                  QStringLiteral("Não foi indicado a Transferência Origem que foi estornada."),
                  QStringLiteral("Completar informações do Estorno da Transferência em Sicom > "
                                 "Configurações > Devol Duod./Transf.")),
        }));

    // Reversed receipts leave the account, reversed payments come back to it.
    EXPECT_EQ(postings(c), (std::vector<std::string>{
                               "999/9999/999999999999/9/3 100000 SAI AEX=200",
                               "104/0456/000000098765/4/2 102000 SAI AEX=160",
                               "104/0456/000000098765/4/2 102000 ENT AEX=250",
                               "999/9999/999999999999/9/3 100000 ENT AEX=120",
                           }));

    // "09" and the reversal's key with its date: the transfer's reversal 1104 (numbered by the
    // receipt 1020 it annuls), the reversal 1102 (numbered by the deposit 1003) and the cash
    // payment 2002 paid back.
    EXPECT_EQ(c.entries().key(3), QStringLiteral("09100101004003002001020") +
                                      QStringLiteral("27032015"));
    EXPECT_EQ(c.entries().key(2), QStringLiteral("09100101102002   00200218032015"));
    EXPECT_EQ(c.entries().key(4), QStringLiteral("09100101002002   00100325032015"));
}

TEST_F(ExtraBudgetaryFilesTest, ReturnOfATransferWithoutItsPaymentIsLogged)
{
    // The return 2003 no longer names the payment by which the transfer left; the reversal
    // 1105 names its receipt, so that the log's only missing origin is the return's (the log
    // keeps one entry per item and message).
    Sql::execute(db.connection(),
                 QStringLiteral("UPDATE TRANSFENTIDADE SET IDEXTRAANULADO_MS = NULL "
                                "WHERE TRANSFENTIDADE = 3"));
    Sql::execute(db.connection(),
                 QStringLiteral("UPDATE TRANSFENTIDADE SET IDEXTRAANULADO_MS2 = 1020 "
                                "WHERE TRANSFENTIDADE = 2"));
    run(&ANEXO_II_AEX);
    const QByteArray aex = bytes(produced(QStringLiteral("AEX0315.TXT")));
    EXPECT_EQ(aex.split('\n').at(11).left(23), QByteArray("10010110400300200000026"));
    const std::string devolucao =
        entry("ERRO", "AEX0315.TXT", "AEX", 12,
              QStringLiteral("Não foi indicado a Transferência Origem que foi estornada."),
              QStringLiteral("Completar informações da Devolução do Duodécimo em Sicom > "
                             "Configurações > Devol Duod./Transf."));
    const std::vector<std::string> logged = entries();
    EXPECT_NE(std::find(logged.begin(), logged.end(), devolucao), logged.end());
}

TEST_F(ExtraBudgetaryFilesTest, DescriptionFollowsTheChosenColumn)
{
    const QString DescricaoFicha = QStringLiteral("Descrição da Ficha Extra");
    struct Case
    {
        int escolha;
        std::vector<std::string> descricoes; // of the records 10, in file order
        std::vector<std::string> vazias;     // FICHA of each empty description logged
        const char *item;
    };
    const std::string inss = "INSS - SERVIDORES EFETIVOS";
    const std::string inssConta = "INSS RETIDO DOS SERVIDORES - CONTRIBUIÇÃO PREVIDEN";
    const QList<Case> cases{
        {0,
         {inss, inss, inss, inss, "CAUÇÕES", "FMS - REPASSE", "", "SEM DESDOBRAMENTO", inss,
          "CAUÇÕES", "FMS - REPASSE", "SEM DESDOBRAMENTO"},
         {"505"},
         "Descrição do Desdobramento do Subtipo"},
        // The history without its line break; a receipt without history is logged.
        {1,
         {"INSS retido na folha de fevereiro", "Receita Desc. OP 2001", "",
          "INSS retido do empenho 900", "Caução do contrato 12/2015", "Repasse recebido",
          "Depósitojudicial", "Valores a classificar", "Recolhimento do INSS de fevereiro",
          "Devolução de caução", "Repasse ao FMS", "Pagamento a classificar"},
         {"501"},
         "Descrição da Ficha Extra"},
        {2,
         {inssConta, inssConta, inssConta, inssConta, "CAUÇÕES EM DINHEIRO",
          "REPASSE AO FUNDO MUNICIPAL DE SAÚDE", "", "VALORES A CLASSIFICAR", inssConta,
          "CAUÇÕES EM DINHEIRO", "REPASSE AO FUNDO MUNICIPAL DE SAÚDE", "VALORES A CLASSIFICAR"},
         {"505"},
         "Descrição da Ficha Extra"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.escolha);
        log.startRun();
        run(&ANEXO_II_EXT, k.escolha);
        EXPECT_EQ(descriptions(), k.descricoes);
        std::vector<std::string> vazias;
        for (const ErrorLog::Entry &e : log.entries())
            if (e.arquivo.startsWith(QStringLiteral("Descrição"))) {
                EXPECT_EQ(e.arquivo.toStdString(), k.item);
                vazias.push_back(e.resolver.section(u'"', 1, 1).toStdString());
            }
        EXPECT_EQ(vazias, k.vazias);
    }
}

TEST_F(ExtraBudgetaryFilesTest, MonthWithoutMovementGivesTheClosingLineOnly)
{
    run(&ANEXO_II_EXT, 2, 5);
    run(&ANEXO_II_AEX, 2, 5);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("EXT0515.TXT"), QStringLiteral("EXT0515_VAZIO.TXT")));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("AEX0515.TXT"), QStringLiteral("AEX0515_VAZIO.TXT")));
    EXPECT_TRUE(entries().empty());
}

} // namespace
