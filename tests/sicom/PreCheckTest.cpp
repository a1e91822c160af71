// "Confirmar" up to the first file: the input checks, the run values, the previous month's
// submission, the bank-account checks, the stop with the log, and a month without diary closing
// refused before anything is changed.

#include "PreCheckTestSupport.h"

#include "common/SicomError.h"
#include "data/IniFile.h"
#include "data/Sql.h"
#include "sicom/BankAccountChecks.h"
#include "sicom/GenerationMessages.h"
#include "sicom/GenerationSettings.h"
#include "sicom/PreCheckContext.h"

#include <QFile>
#include <QFileInfo>

namespace M = GenerationMessages;
using Reason = PreChecks::StopReason;

namespace {

// Builds the "title: text" form against which the expected stop messages are compared to
// messages().
QString atencao(const QString &text)
{
    return M::tituloAtencao() + QStringLiteral(": ") + text;
}

} // namespace

// A ready February 2015 run fills the run values. The dates use dd/MM/yyyy and the Var* copies use
// dots, and MesAno is the month followed by the two-digit year, "02" + "15" = "0215". No message
// is shown, the counters and labels are reset, and the settings are saved with the output folder
// given a trailing '/'.
TEST_F(PreCheckTest, ReadyRunHasTheRunValuesOfTheMonth)
{
    const PreChecks::Result result = confirm(monthly(QStringLiteral("02 - FEVEREIRO")));

    ASSERT_TRUE(result.ready()) << result.message.toStdString();
    EXPECT_EQ(result.runType, RunType::SubAnnexII);
    EXPECT_TRUE(observer.messages.isEmpty());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(state.CodENTIDADE, QStringLiteral("1"));
    EXPECT_EQ(state.Exerc, QStringLiteral("2015"));
    EXPECT_EQ(state.Mes, QStringLiteral("02"));
    EXPECT_EQ(state.MesAno, QStringLiteral("0215"));
    EXPECT_EQ(state.DataINI, QStringLiteral("01/02/2015"));
    EXPECT_EQ(state.DataFIM, QStringLiteral("28/02/2015"));
    EXPECT_EQ(state.VarDataINI, QStringLiteral("01.02.2015"));
    EXPECT_EQ(state.VarDataFIM, QStringLiteral("28.02.2015"));
    EXPECT_EQ(state.CodMunic, QStringLiteral("34"));
    EXPECT_EQ(state.ContaTce, QStringLiteral("S"));
    EXPECT_EQ(state.EdtOrgao, QStringLiteral("01"));
    EXPECT_EQ(state.EdtUnidade, QStringLiteral("01"));
    EXPECT_EQ(observer.errorCountLabel, QStringLiteral("..."));
    EXPECT_EQ(observer.duplicateCountLabel, QStringLiteral("..."));
    EXPECT_EQ(observer.currentFileLabel, QStringLiteral("Iniciando Processo..."));
    EXPECT_EQ(observer.currentRecordLabel, QStringLiteral("Iniciando Processo..."));
    // The log was started afresh; LOG_ERROS.XML is written when the run ends.
    EXPECT_TRUE(log.isEmpty());
    // The choices were kept for the next opening.
    EXPECT_EQ(GenerationSettings::load(pastaD()).caminho, saida() + QLatin1Char('/'));
}

TEST_F(PreCheckTest, FebruaryOfALeapYearEndsOnThe29th)
{
    // MEXER sets the exercise year to 2016. January 2016 is recorded as submitted so the
    // previous-month check lets February through, and the month then ends on the 29th.
    db.run(QStringLiteral("UPDATE CADCLI SET MEXER = 2016;"
                          "INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                          "VALUES ('MS', 1, 2016, 1, '10.02.2016');"));
    ASSERT_TRUE(confirm(monthly(QStringLiteral("02 - FEVEREIRO"))).ready());
    EXPECT_EQ(state.DataFIM, QStringLiteral("29/02/2016"));
    EXPECT_EQ(state.VarDataFIM, QStringLiteral("29.02.2016"));
    EXPECT_EQ(state.MesAno, QStringLiteral("0216"));
}

// A planning run has no month: MesAno is just the two-digit year "15", the dates stay empty, and
// an organ left over in the settings is cleared from the run values.
TEST_F(PreCheckTest, PlanningRunReportsForTheExecutiveWithoutMonth)
{
    PreChecks::Inputs inputs = planning();
    inputs.settings.edtOrgao = QStringLiteral("01"); // left over from a monthly choice
    const PreChecks::Result result = confirm(inputs);

    ASSERT_TRUE(result.ready()) << result.message.toStdString();
    EXPECT_EQ(result.runType, RunType::SubAnnexI);
    EXPECT_EQ(state.CodENTIDADE, QStringLiteral("1"));
    EXPECT_EQ(state.Mes, QString());
    EXPECT_EQ(state.MesAno, QStringLiteral("15"));
    EXPECT_EQ(state.DataINI, QString());
    EXPECT_EQ(state.VarDataFIM, QString());
    EXPECT_EQ(state.EdtOrgao, QString());
}

// Each bad input stops with its own reason and a single "Atenção" message. Neither the settings
// file nor the log file exists afterwards, which shows that these checks run before anything is
// written. A path of only spaces counts as no path.
TEST_F(PreCheckTest, InputChecksStopBeforeTheSettingsAreWritten)
{
    struct Case
    {
        const char *name;
        int comboTipo;
        QString caminho;
        Reason reason;
        QString message;
    };
    const QList<Case> cases{
        {"sem tipo", -1, saida(), Reason::NoRunType, M::informeTipoGeracao()},
        {"sem pasta", 1, QStringLiteral("  "), Reason::NoOutputFolder, M::informeCaminho()},
        {"pasta inexistente", 1, dir.filePath(QStringLiteral("nao-existe")),
         Reason::OutputFolderMissing, M::caminhoInexistente()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that each comparison sees only that case's message.
        observer.messages.clear();
        PreChecks::Inputs inputs = monthly(QStringLiteral("02 - FEVEREIRO"));
        inputs.settings.comboTipo = c.comboTipo;
        inputs.settings.caminho = c.caminho;
        const PreChecks::Result result = confirm(inputs);
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_EQ(messages(), QStringList{atencao(c.message)});
        EXPECT_FALSE(QFileInfo::exists(GenerationSettings::filePath(pastaD())));
        EXPECT_FALSE(QFileInfo::exists(logPath()));
    }
}

// Each case builds its own database from the base fixture plus one breaking statement. A missing
// organ code on entity 2 stops a run for entity 1, so the check covers every entity, not only the
// chosen one.
TEST_F(PreCheckTest, ConfigurationCodesMustBeComplete)
{
    struct Case
    {
        const char *name;
        QString breakSql;
        Reason reason;
        QString message;
    };
    const QList<Case> cases{
        {"entidade sem órgão",
         QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = NULL "
                        "WHERE EMPRESA = 2;"),
         Reason::EntityWithoutOrganCode, M::entidadeSemCodigo()},
        {"receita sem código do TCE", QStringLiteral("UPDATE RECDIS SET COD_MS = '';"),
         Reason::RevenueWithoutCourtCode, M::receitaSemCodigoTce()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase broken(preCheckBaseFixture() + c.breakSql);
        // Built on the broken database, with the fixture's folders, so the shared db stays intact
        // for the last check.
        PreChecks checks({broken.connection(), pastaD(), pastaTD(), {}}, state, log, observer);
        observer.messages.clear();
        const PreChecks::Result result =
            checks.Confirmar(monthly(QStringLiteral("02 - FEVEREIRO")));
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_EQ(messages(), QStringList{atencao(c.message)});
        EXPECT_FALSE(QFileInfo::exists(logPath()));
    }
    // An extra-budgetary revenue item needs no court code.
    db.run(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA) VALUES (2, 1, 'S');"));
    EXPECT_TRUE(confirm(monthly(QStringLiteral("02 - FEVEREIRO"))).ready());
}

// A submission counts only for the same entity, year and month. January needs none. February needs
// January 2015, and March fails because only February 2014 is recorded, since the year must match.
TEST_F(PreCheckTest, PreviousMonthMustHaveBeenSubmittedExceptInJanuary)
{
    // Recorded: January 2015 of the executive, and February of 2014.
    db.run(QStringLiteral("INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                          "VALUES ('MS', 1, 2014, 2, '10.03.2014');"));
    struct Case
    {
        QString month;
        bool ready;
    };
    const QList<Case> cases{
        {QStringLiteral("01 - JANEIRO"), true},   // no previous month in the year
        {QStringLiteral("02 - FEVEREIRO"), true}, // January recorded
        {QStringLiteral("03 - MARÇO"), false},    // February 2015 missing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.month.toStdString());
        observer.messages.clear();
        const PreChecks::Result result = confirm(monthly(c.month));
        if (c.ready) {
            EXPECT_TRUE(result.ready()) << result.message.toStdString();
            continue;
        }
        EXPECT_EQ(result.reason, Reason::PreviousMonthNotSent);
        EXPECT_EQ(messages(), QStringList{atencao(M::mesAnteriorNaoEnviado())});
    }
    // Another entity's record does not count either.
    db.run(QStringLiteral("INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                          "VALUES ('MS', 2, 2015, 2, '10.03.2015');"));
    // Entity 2's February record is ignored for entity 1. Only entity 1's own record then lets
    // March through.
    EXPECT_EQ(confirm(monthly(QStringLiteral("03 - MARÇO"))).reason, Reason::PreviousMonthNotSent);
    db.run(QStringLiteral("INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                          "VALUES ('MS', 1, 2015, 2, '10.03.2015');"));
    EXPECT_TRUE(confirm(monthly(QStringLiteral("03 - MARÇO"))).ready());
}

// A month whose diary is not closed, a missing entity, organ or unit: the click stops before the
// log is rebuilt and before the data adjustments touch the database.
TEST_F(PreCheckTest, IncompleteMonthlyChoiceStopsBeforeAnythingIsChanged)
{
    // The log of the previous run, which must survive.
    state.Advertencia = true;
    log.Log(QStringLiteral("EMP0215.TXT"), QStringLiteral("Empenho"), QStringLiteral("anterior"),
            {}, 3);
    log.save();
    const QByteArray previousLog = [&] {
        QFile f(logPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    struct Case
    {
        const char *name;
        QString month;
        QString entity;
        QString orgao;
        QString unidade;
        Reason reason;
        QString message;
    };
    const QString entity = QStringLiteral("0001 - PREFEITURA MUNICIPAL");
    const QString um = QStringLiteral("01");
    // A month text equal to the diary-not-closed marker and an empty month both stop as
    // MonthNotClosed. An organ of a single space counts as missing, like an empty unit.
    const QList<Case> cases{
        {"diário sem finalização", M::semFinalizacaoDiario(), entity, um, um,
         Reason::MonthNotClosed, M::executarLancamentoMensal()},
        {"sem mês", QString(), entity, um, um, Reason::MonthNotClosed,
         M::executarLancamentoMensal()},
        {"sem entidade", QStringLiteral("03 - MARÇO"), QString(), um, um, Reason::NoEntity,
         M::informeTipoBalancete()},
        {"sem órgão", QStringLiteral("03 - MARÇO"), entity, QStringLiteral(" "), um,
         Reason::NoOrganCode, M::orgaoNecessario()},
        {"sem unidade", QStringLiteral("03 - MARÇO"), entity, um, QString(), Reason::NoUnitCode,
         M::unidadeNecessaria()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        observer.messages.clear();
        observer.currentFileLabel = QStringLiteral("antes");
        PreChecks::Inputs inputs = monthly(c.month);
        inputs.entityEntry = c.entity;
        inputs.settings.edtOrgao = c.orgao;
        inputs.settings.edtUnidade = c.unidade;
        // Counts calls to the data-adjustment step; it must stay 0 because every case stops before
        // that step.
        int adjustments = 0;
        const PreChecks::Result result =
            confirm(inputs, [&](const PreChecks::AdjustmentInput &) { ++adjustments; });

        EXPECT_EQ(result.reason, c.reason);
        EXPECT_EQ(messages(), QStringList{atencao(c.message)});
        EXPECT_EQ(adjustments, 0);
        // Both the log in memory and the file keep only the earlier entry, and Mes stays empty, so
        // no run value was set.
        ASSERT_EQ(log.entries().size(), 1);
        EXPECT_EQ(log.entries().first().descricao, QStringLiteral("anterior"));
        QFile f(logPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), previousLog);
        EXPECT_EQ(state.Mes, QString());
        // Only the no-entity case checks the label, which by then has been cleared from "antes" to
        // empty.
        if (c.reason == Reason::NoEntity) {
            EXPECT_EQ(observer.currentFileLabel, QString());
        }
    }
}

TEST_F(PreCheckTest, UnknownMonthTextIsRefused)
{
    // A month text outside the known months throws instead of returning a stop reason.
    EXPECT_THROW(confirm(monthly(QStringLiteral("13 - TREZE"))), SicomError);
}

// The adjustment callback receives the run values already set (entity "1", year "2015", month
// "03") and the settings with detailing on. Its repair of account 1001's missing classification
// lets the run end ready, which shows the configuration checks read the database only after it.
// February 2015 is recorded so that March passes the previous-month check.
TEST_F(PreCheckTest, DataAdjustmentsRunWithTheRunValuesBeforeTheConfigurationChecks)
{
    // An account without classification, which the adjustment repairs.
    db.run(QStringLiteral("UPDATE DESCON SET CLASSPI = NULL WHERE CONTA = '1001';"));
    PreChecks::Inputs inputs = monthly(QStringLiteral("03 - MARÇO"));
    inputs.settings.checkDetalhamento = true;
    db.run(QStringLiteral("INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                          "VALUES ('MS', 1, 2015, 2, '10.03.2015');"));
    QStringList seen;
    const PreChecks::Result result = confirm(inputs, [&](const PreChecks::AdjustmentInput &in) {
        seen << in.state.CodENTIDADE << in.state.Exerc << in.state.Mes
             << (in.settings.checkDetalhamento ? QStringLiteral("detalhar") : QString());
        Sql::execute(in.db, QStringLiteral("UPDATE DESCON SET CLASSPI = '1' WHERE CONTA = ?"),
                     {QStringLiteral("1001")});
    });
    EXPECT_TRUE(result.ready()) << result.message.toStdString();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1"), QStringLiteral("2015"), QStringLiteral("03"),
                                 QStringLiteral("detalhar")}));
}

TEST_F(PreCheckTest, InvalidConfigurationStopsWithTheLogShownAndSaved)
{
    // CLASSPI '9' is rejected by the classification check, which produces the single error.
    db.run(QStringLiteral("UPDATE DESCON SET CLASSPI = '9' WHERE CONTA = '1001';"));
    const PreChecks::Result result = confirm(monthly(QStringLiteral("02 - FEVEREIRO")));

    // An invalid configuration shows one error-kind message titled "ERRO", writes the entry as
    // status | file | area | message | hint, raises ErrosGeral to 1, sets the singular counter
    // label, and saves the log so it can be loaded back from disk.
    EXPECT_EQ(result.reason, Reason::InvalidConfiguration);
    ASSERT_EQ(observer.messages.size(), 1);
    EXPECT_EQ(observer.messages.first().text, QStringLiteral("Existem Configurações Inválidas!"));
    EXPECT_EQ(observer.messages.first().title, QStringLiteral("ERRO"));
    EXPECT_EQ(observer.messages.first().kind, Interaction::MessageKind::Error);
    const std::vector<std::string> expected{
        "ERRO | CTB | Conta Corrente | Classificação da Conta Corrente para o SICOM-MS não "
        "definida na conta: 1001 / Ent: 1 | Complete a informação em Contas > Conta Corrente > "
        "Manutenção"};
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(state.ErrosGeral, 1);
    EXPECT_EQ(observer.errorCountLabel, QStringLiteral("1 Erro Encontrado."));
    const QList<ErrorLog::Entry> saved = ErrorLog::load(logPath());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().arquivo, QStringLiteral("Conta Corrente"));
}

// ---- Bank accounts ------------------------------------------------------------------------------

class PreCheckBankTest : public PreCheckTest
{
protected:
    // The accounts exercise each completeness rule. 1002 lacks an agency and 1003 has an account
    // number of one space. 1004 is closed on 15.03.2015 and lacks both, and 2001 belongs to entity
    // 2 and lacks both.
    PreCheckBankTest()
    {
        // Executive: an account without court agency, one without court account, one closed in
        // mid-March without either, and its cash account (never checked). Legislature: an
        // account without either. All with a valid fund source.
        db.run(QStringLiteral(
            "INSERT INTO DESCON (CONTA, EMPRESA, CLASSPI, AGENCIA_XML, CONTA_XML) "
            "VALUES ('1002', 1, '2', NULL, '000000000077');"
            "INSERT INTO DESCON (CONTA, EMPRESA, CLASSPI, AGENCIA_XML, CONTA_XML) "
            "VALUES ('1003', 1, '1', '0001', ' ');"
            "INSERT INTO DESCON (CONTA, EMPRESA, CLASSPI, DATA_ENCERRA) "
            "VALUES ('1004', 1, '1', '15.03.2015');"
            "INSERT INTO DESCON (CONTA, EMPRESA, CLASSPI) VALUES ('2001', 2, '1');"));
        fundSources();
    }

    // Fills the fund-source fields only where FONGRUPO is still NULL, so rows given their own
    // values keep them. It is called again after later inserts.
    void fundSources()
    {
        db.run(QStringLiteral("UPDATE DESCON SET FONGRUPO = '1', FONCODIGO = '00', "
                              "VINGRUPO = '000' WHERE FONGRUPO IS NULL;"));
    }

    // Sets the run values the checks read, then runs the completeness check only when ContaTce is
    // "S" and runs the classification check every time.
    void check(RunType type, const QString &contaTce, const QString &entity,
               const QString &varDataFim)
    {
        state.CodENTIDADE = entity;
        state.ContaTce = contaTce;
        state.VarDataFIM = varDataFim;
        PreCheckContext ctx{db.connection(), state, log, type};
        if (state.ContaTce == QLatin1String("S"))
            BankAccountChecks::checkCompleteness(ctx);
        BankAccountChecks::checkClassification(ctx);
    }

    // Builds an expected log line: status, the CTB file, the "Conta Corrente" area, the message,
    // and the hint to complete the account.
    static std::string line(const char *status, const QString &message)
    {
        return (QString::fromLatin1(status) + QStringLiteral(" | CTB | Conta Corrente | ") +
                message + QStringLiteral(" | ") + M::completeContaCorrente())
            .toStdString();
    }
};

// For entity 1 at 31.03.2015, only 1002's agency and 1003's account are errors. 2001 belongs to
// another entity, and 1004 closed before that date is skipped. A blank CONTA_XML counts as
// missing.
TEST_F(PreCheckBankTest, MonthlyRunReportsItsOwnIncompleteAccountsAsErrors)
{
    check(RunType::SubAnnexII, QStringLiteral("S"), QStringLiteral("1"),
          QStringLiteral("31.03.2015"));
    // Agencies first, then account numbers; the account closed in mid-March is not open at the
    // end of March.
    const std::vector<std::string> expected{
        line("ERRO", M::agenciaXmlObrigatoria(QStringLiteral("1002"), QStringLiteral("1"))),
        line("ERRO", M::contaXmlObrigatoria(QStringLiteral("1003"), QStringLiteral("1"))),
    };
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(state.ErrosGeral, 2);

    // At the end of February it is still open.
    log.startRun();
    check(RunType::SubAnnexII, QStringLiteral("S"), QStringLiteral("1"),
          QStringLiteral("28.02.2015"));
    EXPECT_EQ(entries().size(), 4u);
}

TEST_F(PreCheckBankTest, PlanningRunWarnsAboutOtherEntitiesAndStillStops)
{
    // With no end date, the planning run lists only entity 2's account, as warnings. ErrosGeral
    // still counts both entries.
    check(RunType::SubAnnexI, QStringLiteral("S"), QStringLiteral("1"), QString());
    const std::vector<std::string> expected{
        line("ADVERTENCIA", M::agenciaXmlObrigatoria(QStringLiteral("2001"), QStringLiteral("2"))),
        line("ADVERTENCIA", M::contaXmlObrigatoria(QStringLiteral("2001"), QStringLiteral("2"))),
    };
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(state.ErrosGeral, 2); // warnings, but the run must not go on
}

TEST_F(PreCheckBankTest, CompletenessOnlyWithCourtAccountsButClassificationAlways)
{
    db.run(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, CLASSPI, AGENCIA_XML, CONTA_XML) "
                          "VALUES ('1005', 1, NULL, '0001', '000000000088');"
                          "INSERT INTO DESCON (CONTA, EMPRESA, CLASSPI, AGENCIA_XML, CONTA_XML) "
                          "VALUES ('2002', 2, '7', '0001', '000000000099');"));
    fundSources();
    // With ContaTce "N" no agency or account entry appears even for incomplete accounts. The
    // classification check still reports 1005's NULL classification, and entity 2's account 2002
    // adds no entry.
    check(RunType::SubAnnexII, QStringLiteral("N"), QStringLiteral("1"),
          QStringLiteral("31.03.2015"));
    const std::vector<std::string> expected{
        line("ERRO", M::classificacaoNaoDefinida(QStringLiteral("1005"), QStringLiteral("1"))),
    };
    EXPECT_EQ(entries(), expected);

    // Through "Confirmar": the installation does not report court accounts.
    log.startRun();
    // CONTATCE 'N' in the installation settings has the same effect through Confirmar. February
    // 2015 is recorded so March reaches the bank checks and stops on the same single entry.
    db.run(QStringLiteral("UPDATE CADCLI SET CONTATCE = 'N';"
                          "INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                          "VALUES ('MS', 1, 2015, 2, '10.03.2015');"));
    EXPECT_EQ(confirm(monthly(QStringLiteral("03 - MARÇO"))).reason, Reason::InvalidConfiguration);
    EXPECT_EQ(entries(), expected);
}
