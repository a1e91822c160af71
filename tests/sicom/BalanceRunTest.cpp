// The balance check in a monthly run: the table created before the files when every file is
// ticked, the postings of a file routine, the end-of-run message and rows for the "Erros dos
// Saldos" tab, the table file replaced by each run, and "sicom-ms-cli saldos" reading it.

#include "CliRunner.h"
#include "PreCheckTestSupport.h"

#include "data/DataPacket.h"
#include "sicom/BalanceTable.h"
#include "sicom/BankAccountKey.h"
#include "sicom/GenerationChoices.h"
#include "sicom/RunContext.h"
#include "sicom/RunSequence.h"
#include "sicom/RunSequenceMessages.h"
#include "sicom/annex2/SubAnnexII.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Both payments post against this key; in the saldos listing its first part appears after the
// other four.
BankAccountKey contaA()
{
    return {QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1234"),
            QStringLiteral("000000012345"), QStringLiteral("6")};
}

// Stand-ins for the financial files: a payment of 50,00 from account A, with or without the
// exit CTB reports.
void pagamentoSemCtb(RunContext &ctx)
{
    // Only an OPS exit of 50 is posted, so the CTB column stays empty and the row is reported as
    // divergent.
    ctx.balance().post(QStringLiteral("OPS"), contaA(), QStringLiteral("100000"),
                       BalanceTable::Saida, Money::fromUnits(50));
}

void pagamentoComCtb(RunContext &ctx)
{
    pagamentoSemCtb(ctx);
    // CTB posts the same account, code 100000, direction and amount, which balances the OPS
    // posting.
    ctx.balance().post(QStringLiteral("CTB"), contaA(), QStringLiteral("100000"),
                       BalanceTable::Saida, Money::fromUnits(50));
}

class BalanceRunTest : public ::testing::Test
{
protected:
    // The pre-check data gets a TCE_ENVIO row for 2015/02 before each test.
    BalanceRunTest()
        : db(preCheckBaseFixture() +
             QStringLiteral("INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                            "VALUES ('MS', 1, 2015, 2, '10.03.2015');\n"))
    {
        QDir().mkpath(pastaD());
        QDir().mkpath(caminho());
        // Tipo_Orgao.xml is copied into the data folder before any run.
        QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                    pastaD() + QStringLiteral("/Tipo_Orgao.xml"));
    }

    QString pastaD() const { return dir.filePath(QStringLiteral("ARQ2015")); }
    QString caminho() const { return dir.filePath(QStringLiteral("saida")); }
    // The table sits directly in the output folder, which is the folder the saldos command reads
    // through --saida.
    QString tablePath() const { return caminho() + QStringLiteral("/FONTES_RECURSOS.XML"); }

    // A monthly run of March of the executive, every file ticked, "Marcar/Desmarcar Todos."
    // as `allFiles`, the OPS routine replaced by `ops`.
    RunSequence::Result run(void (*ops)(RunContext &), bool allFiles = true)
    {
        PreChecks::Inputs inputs;
        inputs.settings.comboTipo = 1;
        inputs.settings.caminho = caminho() + QLatin1Char('/');
        inputs.settings.edtOrgao = QStringLiteral("01");
        inputs.settings.edtUnidade = QStringLiteral("01");
        // Zipping is off, so the run leaves its files unpacked.
        inputs.settings.checkZipar = false;
        inputs.entityEntry = QStringLiteral("0001 - PREFEITURA MUNICIPAL");
        inputs.monthEntry = QStringLiteral("03 - MARÇO");
        RunSequence::Inputs runInputs;
        runInputs.settings = inputs.settings;
        runInputs.entityEntry = inputs.entityEntry;
        runInputs.allFiles = allFiles;
        // Every sub-annex II file is ticked in the checklist.
        runInputs.checklist = GenerationChoices::checklist(RunType::SubAnnexII, true);

        PreChecks checks({db.connection(), pastaD(), QStringLiteral(SICOM_REFERENCE_DIR), {}},
                         state, log, observer);
        const PreChecks::Result ready = checks.Confirmar(inputs);
        // Confirmar must report ready; if it does not, its message is printed. Its messages are
        // then cleared so that messages() holds only the run's.
        EXPECT_TRUE(ready.ready()) << ready.message.toStdString();
        observer.messages.clear();

        RunSequence::Options options;
        options.db = db.connection();
        options.pastaD = pastaD();
        options.pastaTD = QStringLiteral(SICOM_REFERENCE_DIR);
        options.dataGeracao = QDate(2015, 4, 5);
        // The balance table is prepared through this hook; the tests show that a table is written
        // only when allFiles is true.
        options.monthly.prepareBalanceTable = &BalanceTable::CriarARQ_FR_Comparativo;
        QList<FileRoutine> routines = SubAnnexII::routines();
        // Only the OPS routine is replaced; every other routine runs as SubAnnexII::routines()
        // gives it.
        for (FileRoutine &routine : routines)
            if (routine.name == QLatin1String("OPS"))
                routine.run = ops;
        options.subAnnexIIRoutines = routines;
        RunSequence sequence(options, state, log, observer);
        return sequence.run(ready, runInputs);
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const RecordingObserver::Message &m : observer.messages)
            texts << m.title + QStringLiteral(": ") + m.text;
        return texts;
    }

    // A table left by an earlier run, with a divergent row.
    void earlierTable()
    {
        // Only CONTA and ERRO columns exist, with sizes 12 and 4; account "999" marked "ERRO"
        // stands for a divergent row.
        DataPacket table({{QStringLiteral("CONTA"), QStringLiteral("string"), 12, {}},
                          {QStringLiteral("ERRO"), QStringLiteral("string"), 4, {}}});
        DataPacketRow row;
        row.set(QStringLiteral("CONTA"), QStringLiteral("999"));
        row.set(QStringLiteral("ERRO"), QStringLiteral("ERRO"));
        table.rows << row;
        // The table is saved at the run's own path, so the next run either replaces it or must
        // leave it untouched.
        table.save(tablePath());
    }

    QTemporaryDir dir;
    TestDatabase db;
    RunState state;
    RecordingObserver observer;
    // ErrorLog is declared after state and observer, which it is given, because members are
    // initialised in declaration order.
    ErrorLog log{state, observer, dir.filePath(QStringLiteral("dados/LOG_ERROS.XML")),
                 QStringLiteral(SICOM_REFERENCE_DIR)};
};

TEST_F(BalanceRunTest, ADivergenceIsShownAtTheEndAndListedByTheCommandLine)
{
    const RunSequence::Result result = run(&pagamentoSemCtb);
    ASSERT_EQ(result.outcome, RunSequence::Outcome::Finished) << result.errorText.toStdString();
    EXPECT_TRUE(result.balanceDivergences);
    EXPECT_TRUE(result.showBalanceTab);
    ASSERT_EQ(result.balanceErrors.size(), 1);
    // The single divergent row holds 50 under OPS and no CTB value.
    EXPECT_EQ(result.balanceErrors.first().value(QStringLiteral("OPS")), QStringLiteral("50"));
    EXPECT_FALSE(result.balanceErrors.first().has(QStringLiteral("CTB")));
    EXPECT_TRUE(messages().contains(QStringLiteral("ERRO: Saldo dos Arquivos Gerados com "
                                                   "divergencias!")))
        << messages().join(u'\n').toStdString();
    // The table is in the folder chosen, beside the run's BALANCETE folder.
    EXPECT_TRUE(QFileInfo::exists(tablePath()));

    const CliRun all = runCli({QStringLiteral("saldos"), QStringLiteral("--saida"), caminho()});
    // Exit code 1 means the table has divergences; the two lines are a header and the one row.
    EXPECT_EQ(all.exitCode, 1) << all.err.toStdString();
    ASSERT_EQ(all.outLines().size(), 2) << all.out.toStdString();
    // simplified() collapses the column padding; the amount is shown as 50,00, with a decimal
    // comma.
    EXPECT_EQ(all.outLines().at(1).simplified(),
              QStringLiteral("001 1234 000000012345 6 1 SAI 100000 50,00 ERRO"));
    EXPECT_TRUE(all.err.contains(QStringLiteral("Saldo dos Arquivos Gerados com divergencias!")))
        << all.err.toStdString();

    const CliRun missing = runCli({QStringLiteral("saldos"), QStringLiteral("--saida"),
                                   dir.filePath(QStringLiteral("outra"))});
    // A folder with no table gives exit code 3, and a call without --saida gives 64.
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("não foi encontrada")))
        << missing.err.toStdString();
    EXPECT_EQ(runCli({QStringLiteral("saldos")}).exitCode, 64);
}

// Each run starts the table again: an earlier run's divergence is not this run's.
TEST_F(BalanceRunTest, ABalancedRunReplacesTheEarlierTable)
{
    earlierTable();
    const RunSequence::Result result = run(&pagamentoComCtb);
    ASSERT_EQ(result.outcome, RunSequence::Outcome::Finished) << result.errorText.toStdString();
    EXPECT_FALSE(result.balanceDivergences);
    EXPECT_FALSE(result.showBalanceTab);
    EXPECT_FALSE(messages().join(u'\n').contains(QStringLiteral("divergencias")));
    const QList<DataPacketRow> rows = BalanceTable::load(tablePath(), false);
    // Only the new row remains; the earlier "999" row is gone.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("CTB")), QStringLiteral("50"));

    const CliRun only = runCli({QStringLiteral("saldos"), QStringLiteral("--saida"), caminho(),
                                QStringLiteral("--divergentes")});
    // --divergentes lists only divergent rows; there are none, so the exit code is 0.
    EXPECT_EQ(only.exitCode, 0) << only.err.toStdString();
    EXPECT_EQ(only.out, QStringLiteral("Nenhuma linha com divergência.\n"));
}

// With "Marcar/Desmarcar Todos." unticked there is no table: the posting file changes nothing,
// no table is written and the earlier one is no finding of this run.
TEST_F(BalanceRunTest, WithoutEveryFileTickedNoTableIsKept)
{
    const RunSequence::Result fresh = run(&pagamentoSemCtb, /*allFiles=*/false);
    ASSERT_EQ(fresh.outcome, RunSequence::Outcome::Finished) << fresh.errorText.toStdString();
    EXPECT_FALSE(fresh.balanceDivergences);
    // The first run, made without an earlier table, leaves no table file.
    EXPECT_FALSE(QFileInfo::exists(tablePath()));

    earlierTable();
    // The earlier table's bytes are captured, or empty bytes if it cannot be read.
    const QByteArray before = [this] {
        QFile f(tablePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    observer.messages.clear();
    const RunSequence::Result result = run(&pagamentoSemCtb, /*allFiles=*/false);
    EXPECT_FALSE(result.balanceDivergences);
    EXPECT_FALSE(result.showBalanceTab);
    EXPECT_FALSE(messages().join(u'\n').contains(QStringLiteral("divergencias")));
    QFile after(tablePath());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // The earlier table is unchanged byte for byte.
    EXPECT_EQ(after.readAll(), before);
}

} // namespace
