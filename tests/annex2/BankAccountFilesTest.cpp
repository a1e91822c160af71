// The bank accounts file CTB on a small book (contas_bancarias.sql: a cash account, an account
// with two fund sources, a tied account with a balance and no movement, a closed account,
// transfers between accounts and inside one, discount lines and compensated budget discounts):
// the bytes of March and January against files written by hand, the rows it posts to the
// balance table, the empty organ code and a month without accounts. Then a monthly run where
// the payments are posted as the payment-order file posts them: a payment with a discount and
// one paid only by compensation balance against CTB, and a payment the book never recorded is
// the divergence the run shows and the command line lists.

#include "CliRunner.h"
#include "FileRoutineFixture.h"
#include "../sicom/PreCheckTestSupport.h"

#include "data/Sql.h"
#include "sicom/BalanceTable.h"
#include "sicom/BankAccountKey.h"
#include "sicom/FileRegistry.h"
#include "sicom/GenerationChoices.h"
#include "sicom/PreChecks.h"
#include "sicom/RunSequence.h"
#include "sicom/annex2/BankAccountFiles.h"
#include "sicom/annex2/SubAnnexII.h"

#include <QFileInfo>

namespace {

// The balance table's rows as "bank agency account digit classification direction source:
// amount of `column`" ("-" when that file posted nothing).
QStringList saldos(const QList<DataPacketRow> &rows, const char *column)
{
    QStringList out;
    for (const DataPacketRow &r : rows) {
        QStringList key;
        for (const char *f :
             {"BANCO", "AGENCIA", "CONTA", "DIGVERIF", "TIPOCONTA", "TIPO", "FONTERECURSO"})
            key << r.value(QString::fromLatin1(f));
        const QString v = r.value(QString::fromLatin1(column));
        out << key.join(u' ') + QStringLiteral(": ") + (v.isEmpty() ? QStringLiteral("-") : v);
    }
    return out;
}

class BankAccountFilesTest : public FileRoutineFixture
{
protected:
    BankAccountFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/contas_bancarias.sql"),
                             QStringLiteral("annex2/expected"), false)
    {}

    ::testing::AssertionResult inLayouts(const QString &name) const
    {
        return fileMatchesLayouts(produced(name),
                                  FileRegistry::find(RunType::SubAnnexII, QStringLiteral("CTB"))
                                      ->layouts);
    }
};

TEST_F(BankAccountFilesTest, MarchAccountsSourcesAndSummary)
{
    // 12345-6: two sources; its March movement without the discount lines of orders 501 and 502,
    // the -50,00 credit as an exit, the transfer inside the account (sub-accounts 10 -> 12 of
    // 100000) removed, the budget discounts of 501 (100,00) and 502 (40,00) in and out.
    // 33333-3: the balance before March, nothing moved. CX01: the cash placeholders, a negative
    // balance, the line without name counted. 98765-4: the transfer in from 12345-6, the transfer
    // out to 12345-6/102000 also passing in and out under 102000, the -25,00 debit as an entry.
    // Not there: the closed account, entity 2's account, April's line.
    // Records 90 and 91: the balances of 1 January and those carried into April, by kind of
    // account and by fund source.
    for (const char *contaTce : {"N", "S"}) {
        SCOPED_TRACE(contaTce);
        RunContext &c = monthly(1, {QStringLiteral("CTB")});
        state.ContaTce = QString::fromLatin1(contaTce);
        c.balance().create(dir.path());
        ANEXO_II_CTB(c);
        EXPECT_TRUE(producedAsExpected(QStringLiteral("CTB0315.TXT")));
        EXPECT_TRUE(inLayouts(QStringLiteral("CTB0315.TXT")));
        EXPECT_EQ(entries(), std::vector<std::string>());

        // Each record 11 posts its entries and exits, under the classification's last digit.
        const QString a = QStringLiteral("001 1234 000000012345 6 1");
        const QString b = QStringLiteral("104 0567 000000098765 4 1");
        const QString v = QStringLiteral("001 1234 000000033333 3 2");
        const QString cx = QStringLiteral("999 9999 999999999999 9 3");
        const QStringList want{
            a + QStringLiteral(" ENT 100000: 2100"), a + QStringLiteral(" SAI 100000: 1500"),
            a + QStringLiteral(" ENT 102000: 100"),  a + QStringLiteral(" SAI 102000: 40"),
            v + QStringLiteral(" ENT 101000: 0"),    v + QStringLiteral(" SAI 101000: 0"),
            cx + QStringLiteral(" ENT 100000: 80"),  cx + QStringLiteral(" SAI 100000: 30"),
            b + QStringLiteral(" ENT 100000: 150"),  b + QStringLiteral(" SAI 100000: 60"),
            b + QStringLiteral(" ENT 102000: 85"),   b + QStringLiteral(" SAI 102000: 60")};
        EXPECT_EQ(saldos(c.balance().packet().rows, "CTB"), want);
    }
}

TEST_F(BankAccountFilesTest, JanuaryCountsTheFirstDayAsTheOpeningBalance)
{
    // The lines of 1 January are the opening balance; the movement starts on the 2nd.
    RunContext &c = monthly(1, {QStringLiteral("CTB")}, 1);
    ANEXO_II_CTB(c);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("CTB0115.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("CTB0115.TXT")));
    EXPECT_EQ(entries(), std::vector<std::string>());
}

TEST_F(BankAccountFilesTest, EmptyOrganCodeAndAnEntityWithoutAccounts)
{
    // An empty organ code is logged once, before any line; the lines are still written.
    RunContext &c = monthly(1, {QStringLiteral("CTB")});
    state.EdtOrgao.clear();
    ANEXO_II_CTB(c);
    const std::vector<std::string> want{
        entry("ERRO", "CTB0315.TXT", "Código do Órgão", 0,
              QStringLiteral("O código do órgão não pode ser vazio"),
              QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão "))};
    EXPECT_EQ(entries(), want);
    EXPECT_EQ(bytes(produced(QStringLiteral("CTB0315.TXT"))).count('\n'), 15);

    // An entity without accounts: only the closing record.
    RunContext &m = monthly(3, {QStringLiteral("CTB")});
    ANEXO_II_CTB(m);
    EXPECT_EQ(bytes(produced(QStringLiteral("CTB0315.TXT"))),
              QByteArray("99") + QByteArray(88, ' ') + QByteArray("000001\r\n"));
}

// ---- A monthly run: CTB against the payment orders ---------------------------------------------------

class BankAccountRunTest : public ::testing::Test
{
protected:
    // The base installation's movement account 1001 (000000012345-6) and cash 1000, March:
    //   order 501: 1.200,00 by cheque and 100,00 of budget discount (the compensation row
    //              'DESCONTO' of the allocations, the discount lines of the book);
    //   order 502: 40,00 paid only by compensation (a budget discount);
    //   order 503: 75,00 from the cash account, which the book never recorded.
    // The discounts are budget revenue received on 1001 ('Receita Desc.').
    BankAccountRunTest()
        : db(preCheckBaseFixture() + QStringLiteral(R"SQL(
INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) VALUES ('MS', 1, 2015, 2, '10.03.2015');
INSERT INTO RECTAB (CODRE, TIPO, NOMRE) VALUES ('1112020000', 'A', 'IPTU');
INSERT INTO DESCON_DETALHE (CONTAD, CONTA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (1, '1001', '1', '00', '000');
INSERT INTO DESCON_DETALHE (CONTAD, CONTA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (2, '1000', '1', '00', '000');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, CODIF, VADEM, TPEM) VALUES (9001, 101, 10, '02.03.2015', 7, 1415, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, CODIF, VADEM, TPEM) VALUES (9002, 102, 10, '02.03.2015', 7, 1415, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, CODIF, VADEM, TPEM) VALUES (9003, 103, 10, '02.03.2015', 7, 1415, 'OR');
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (7, 'PAPELARIA CENTRAL LTDA', 2, '11222333000181');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC) VALUES (9001, 1, '05.03.2015', 1300, 'RECIBO');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC) VALUES (9002, 1, '05.03.2015', 40, 'RECIBO');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC) VALUES (9003, 1, '05.03.2015', 75, 'RECIBO');
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, VAPAG, DTPAG)
VALUES (9001, 1, 1, '05.03.2015', 1300, 1300, '12.03.2015');
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, VAPAG, DTPAG)
VALUES (9002, 1, 1, '05.03.2015', 40, 40, '20.03.2015');
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, VAPAG, DTPAG)
VALUES (9003, 1, 1, '05.03.2015', 75, 75, '25.03.2015');
INSERT INTO ORDPAG (ORDPG, EMPRESA, DTPAG, VALOR, COMP) VALUES (501, 1, '12.03.2015', 1300, 'S');
INSERT INTO ORDPAG (ORDPG, EMPRESA, DTPAG, VALOR, COMP) VALUES (502, 1, '20.03.2015', 40, 'S');
INSERT INTO ORDPAG (ORDPG, EMPRESA, DTPAG, VALOR, COMP) VALUES (503, 1, '25.03.2015', 75, 'S');
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (501, 9001, 1, 1300);
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (502, 9002, 1, 40);
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (503, 9003, 1, 75);
INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHA, VALOR, COMP, CONTA, CONTAD)
VALUES (9001, 1, 1, 100, 'S', '1001', 1);
INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHA, VALOR, COMP, CONTA, CONTAD)
VALUES (9002, 1, 1, 40, 'S', '1001', 1);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, VALOR, CONTA, CONTAD,
                              CHEQN, TIPODOCFINAN)
VALUES (501, 9001, 101, 1, 1, '12.03.2015', 1200, '1001', 1, '850501', '2');
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, VALOR, CONTA, CONTAD,
                              CHEQN, TIPODOCFINAN)
VALUES (501, 9001, 101, 1, 1, '12.03.2015', 100, '1001', 1, 'DESCONTO', '5');
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, VALOR, CONTA, CONTAD,
                              CHEQN, TIPODOCFINAN)
VALUES (502, 9002, 102, 1, 1, '20.03.2015', 40, '1001', 1, 'DESCONTO', '5');
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, VALOR, CONTA, CONTAD,
                              CHEQN, TIPODOCFINAN)
VALUES (503, 9003, 103, 1, 1, '25.03.2015', 75, '1000', 2, NULL, '1');
INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CONTAD, CHEQN, VALOR)
VALUES (501, 1, '1001', 1, '850501', 1200);
INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CONTAD, CHEQN, VALOR)
VALUES (501, 2, '1001', 1, 'DESCON', 100);
INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CONTAD, CHEQN, VALOR)
VALUES (502, 1, '1001', 1, 'DESCON', 40);
INSERT INTO ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME, CHEQN, ORDPG)
VALUES ('1001', 1, '12.03.2015', 0, 1200, 'PAGAMENTO DA OP 501', '850501', 501);
INSERT INTO ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME, CHEQN, ORDPG)
VALUES ('1001', 1, '12.03.2015', 0, 100, 'DESCONTOS DA OP 501', 'DESCON', 501);
INSERT INTO ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME, CHEQN, ORDPG)
VALUES ('1001', 1, '12.03.2015', 100, 0, 'Receita Desc. OP 501', NULL, 501);
INSERT INTO ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME, CHEQN, ORDPG)
VALUES ('1001', 1, '20.03.2015', 0, 40, 'DESCONTOS DA OP 502', 'DESCON', 502);
INSERT INTO ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME, CHEQN, ORDPG)
VALUES ('1001', 1, '20.03.2015', 40, 0, 'Receita Desc. OP 502', NULL, 502);
INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN, DTREC, HISTO, CONTA, CONTAD)
VALUES (1, 1, 100, '12.03.2015', '12.03.2015', 'Receita Desc. OP 501', '1001', 1);
INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN, DTREC, HISTO, CONTA, CONTAD)
VALUES (2, 1, 40, '20.03.2015', '20.03.2015', 'Receita Desc. OP 502', '1001', 1);
)SQL"))
    {
        QDir().mkpath(pastaD());
        QDir().mkpath(caminho());
        QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                    pastaD() + QStringLiteral("/Tipo_Orgao.xml"));
    }

    QString pastaD() const { return dir.filePath(QStringLiteral("ARQ2015")); }
    QString caminho() const { return dir.filePath(QStringLiteral("saida")); }

    // March of the executive with every file ticked: the payment orders post their exits, CTB
    // the book's movement.
    RunSequence::Result run()
    {
        PreChecks::Inputs inputs;
        inputs.settings.comboTipo = 1;
        inputs.settings.caminho = caminho() + QLatin1Char('/');
        inputs.settings.edtOrgao = QStringLiteral("01");
        inputs.settings.edtUnidade = QStringLiteral("01");
        inputs.settings.checkZipar = false;
        inputs.entityEntry = QStringLiteral("0001 - PREFEITURA MUNICIPAL");
        inputs.monthEntry = QStringLiteral("03 - MARÇO");
        RunSequence::Inputs runInputs;
        runInputs.settings = inputs.settings;
        runInputs.entityEntry = inputs.entityEntry;
        runInputs.allFiles = true;
        runInputs.checklist = GenerationChoices::checklist(RunType::SubAnnexII, true);
        PreChecks checks({db.connection(), pastaD(), QStringLiteral(SICOM_REFERENCE_DIR), {}},
                         state, log, observer);
        const PreChecks::Result ready = checks.Confirmar(inputs);
        EXPECT_TRUE(ready.ready()) << ready.message.toStdString();

        RunSequence::Options options;
        options.db = db.connection();
        options.pastaD = pastaD();
        options.pastaTD = QStringLiteral(SICOM_REFERENCE_DIR);
        options.dataGeracao = QDate(2015, 4, 5);
        options.monthly.prepareBalanceTable = &BalanceTable::CriarARQ_FR_Comparativo;
        RunSequence sequence(options, state, log, observer);
        return sequence.run(ready, runInputs);
    }

    QTemporaryDir dir;
    TestDatabase db;
    RunState state;
    RecordingObserver observer;
    ErrorLog log{state, observer, dir.filePath(QStringLiteral("dados/LOG_ERROS.XML")),
                 QStringLiteral(SICOM_REFERENCE_DIR)};
};

TEST_F(BankAccountRunTest, DiscountsAndCompensationsBalanceAndAMissingExitIsListed)
{
    const RunSequence::Result result = run();
    ASSERT_EQ(result.outcome, RunSequence::Outcome::Finished) << result.errorText.toStdString();

    // 1001: the payments' exits (1.200,00 by cheque, 100,00 and 40,00 of discounts) and the
    // discounts' revenue agree with what CTB reports; the cash payment has no CTB exit.
    const QString tablePath = caminho() + QStringLiteral("/FONTES_RECURSOS.XML");
    const QList<DataPacketRow> rows = BalanceTable::load(tablePath, false);
    const QString a = QStringLiteral("001 1234 000000012345 6 1");
    const QString cx = QStringLiteral("999 9999 999999999999 9 3");
    EXPECT_EQ(saldos(rows, "CTB"),
              (QStringList{a + QStringLiteral(" ENT 100000: 140"),
                           a + QStringLiteral(" SAI 100000: 1340"),
                           cx + QStringLiteral(" SAI 100000: -")}))
        << saldos(rows, "OPS").join(u'\n').toStdString();
    EXPECT_EQ(saldos(rows, "OPS").mid(1), (QStringList{a + QStringLiteral(" SAI 100000: 1340"),
                                                       cx + QStringLiteral(" SAI 100000: 75")}));
    EXPECT_EQ(saldos(rows, "REC").first(), a + QStringLiteral(" ENT 100000: 140"));

    // Only the cash payment diverges: shown at the end of the run ("Erros dos Saldos") ...
    EXPECT_TRUE(result.balanceDivergences);
    EXPECT_TRUE(result.showBalanceTab);
    EXPECT_EQ(saldos(result.balanceErrors, "OPS"),
              QStringList{cx + QStringLiteral(" SAI 100000: 75")});
    // ... and listed by the command line, which exits with 1.
    const CliRun cli = runCli({QStringLiteral("saldos"), QStringLiteral("--saida"), caminho(),
                               QStringLiteral("--divergentes")});
    EXPECT_EQ(cli.exitCode, 1) << cli.err.toStdString();
    ASSERT_EQ(cli.outLines().size(), 2) << cli.out.toStdString();
    EXPECT_EQ(cli.outLines().at(1).simplified(),
              QStringLiteral("999 9999 999999999999 9 3 SAI 100000 75,00 ERRO"));
}

} // namespace
