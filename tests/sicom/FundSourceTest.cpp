// The fund-source checks of "Confirmar": the code triples in use, the revenue-nature x
// fund-source compatibility table and its rules, the budget lines against the ledger, and the
// missing compatibility table.

#include "PreCheckTestSupport.h"

#include "sicom/FundSourceChecks.h"
#include "sicom/GenerationMessages.h"
#include "sicom/PreCheckContext.h"

#include <QFile>

namespace M = GenerationMessages;

// The key splits a court code of eight or nine digits by its last four: "911180111" gives
// "91118.01.11" and "11125001" gives "1112.50.01", so the first part is five or four digits long.
TEST(FundSourceCompatibilityTest, NatureKeyFromTheCourtCode)
{
    EXPECT_EQ(FundSourceCompatibility::natureKey(QStringLiteral("911180111")),
              QStringLiteral("91118.01.11"));
    EXPECT_EQ(FundSourceCompatibility::natureKey(QStringLiteral("11125001")),
              QStringLiteral("1112.50.01"));
}

TEST(FundSourceCompatibilityTest, RulesOfTheTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tcems_valida_fonte_rec.xml"));
    writeCompatibilityTable(path);
    // The table is written under a lower-case name, and findFile must return that exact path from
    // the folder alone.
    ASSERT_EQ(FundSourceCompatibility::findFile(dir.path()), path);
    const FundSourceCompatibility table = FundSourceCompatibility::load(path);

    struct Case
    {
        const char *codre;
        const char *group;
        const char *especificacao;
        const char *detail;
        bool compatible;
    };
    const Case cases[] = {
        {"11125001", "1", "00", "123", true},  // 1112.50.01 accepts any detail ("XX")
        {"11120200", "1", "01", "999", true},  // "XXX" likewise
        {"911180111", "1", "18", "501", true}, // 91118.01.11: "5XX" accepts 501
        {"911180111", "1", "18", "505", true},
        {"911180111", "1", "18", "002", false}, // ... but not 002
        {"911180111", "01", "18", "503", true}, // the group is compared as a number
        {"17213310", "1", "14", "015", true},   // a listed detail after the first
        {"17213310", "1", "14", "016", false},  // a detail not listed
        {"17213310", "1", "5", "003", false},   // especificação "5" is 05, which takes 002 only
        {"17213310", "1", "5", "002", true},
        {"17213310", "1", "00", "000", true},  // a source the nature does not list at all
        {"11129999", "1", "00", "000", false}, // a nature missing from the table
        {"", "1", "00", "000", false},
    };
    // Each failure is labelled with the code and triple it checked, for example "911180111
    // 1.18.002".
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.codre) + " " + c.group + "." + c.especificacao + "." + c.detail);
        EXPECT_EQ(table.isCompatible(QString::fromUtf8(c.codre), QString::fromUtf8(c.group),
                                     QString::fromUtf8(c.especificacao),
                                     QString::fromUtf8(c.detail)),
                  c.compatible);
    }
}

class FundSourceTest : public PreCheckTest
{
protected:
    // The entity is set to "1" before the context is built, so a monthly run reads entity 1 only.
    // The context is rebuilt on each call over the shared database, state and log of PreCheckTest.
    void check(RunType type, void (*what)(PreCheckContext &))
    {
        state.CodENTIDADE = QStringLiteral("1");
        PreCheckContext ctx{db.connection(), state, log, type};
        what(ctx);
    }
    // Builds one expected log line. "Entidade/" is followed by the kind, then its first five
    // characters and the entity key. For example, kind "Conta Corrente" with key "1/1009" gives
    // "Entidade/Conta Corrente - Conta: 1/1009".
    static std::string codeLine(const char *status, const QString &item, const QString &kind,
                                const QString &entityKey, const QString &hint)
    {
        return (QString::fromLatin1(status) + QStringLiteral(" | FonteDeRecurso | ") + item +
                QStringLiteral(" | Entidade/") + kind + QStringLiteral(" - ") + kind.left(5) +
                QStringLiteral(": ") + entityKey + QStringLiteral(" | ") + hint)
            .toStdString();
    }
};

TEST_F(FundSourceTest, CodeTriplesErrorsAndPlanningRunBankWarnings)
{
    // Each row breaks a different part of a triple. Ficha 30 has no group, and ficha 31 has no
    // entity. Account 2010 carries a closing date and appears in neither expected list.
    db.run(QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (20, 1, '3', '00', '000');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, FICHA_EXTRA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (21, 1, 5, '9', '99', '999');" // extra-budgetary: not checked
        "INSERT INTO DESDIS (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (30, 2, NULL, '00', '000');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (31, NULL, '3', '00', '000');"
        "INSERT INTO DESORC (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (20, 1, '1', '5', '000');" // "5" is no especificação, "05" would be
        "INSERT INTO DESCON (CONTA, EMPRESA, CLASSPI, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES ('1009', 1, '1', '1', '00', '999');"
        "INSERT INTO DESCON (CONTA, EMPRESA, CLASSPI, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES ('2009', 2, '1', '3', '99', '999');"
        "INSERT INTO DESCON (CONTA, EMPRESA, CLASSPI, FONGRUPO, FONCODIGO, VINGRUPO, "
        "DATA_ENCERRA) VALUES ('2010', 2, '1', '3', '99', '999', '31.12.2014');"));
    const QString conta = QStringLiteral("Conta Corrente");
    const QString contas = QStringLiteral("Ficha de DESPESA no Contas");
    const QString orcamento = QStringLiteral("Ficha de DESPESA no Orçamento");
    const QString menuConta = QStringLiteral("Acesse Contas > Conta Corrente > Manutencao > ");
    const QString menuFicha =
        QStringLiteral("Acesse Contas > Despesa > Fichas da Despesa > Manutencao de Ficha > ");
    const QString menuOrc = QStringLiteral("Acesse Orcamento > Despesa > Orcamento da Despesa > ");
    const QString grupo = M::grupoInvalido();
    const auto item = [](const char *code) {
        return QStringLiteral(" Fonte de Recurso: ") + QString::fromLatin1(code);
    };

    // Monthly run of entity 1: its rows only, all errors.
    check(RunType::SubAnnexII, &FundSourceChecks::checkCodes);
    // Entity 1 only: account 1009 and ficha 20, the latter both in DESDIS and in DESORC. Entity
    // 2's account 2009 and the null-entity ficha 31 stay out.
    std::vector<std::string> expected{
        codeLine("ERRO", item("1.00.999"), conta, QStringLiteral("1/1009"),
                 menuConta + M::detalhamentoInvalido()),
        codeLine("ERRO", item("3.00.000"), contas, QStringLiteral("1/20"),
                 menuFicha + QStringLiteral("Indique em Fonte de Recurso no campo GRUPO, um "
                                            "código válido, conf. Subanexo V do SICOM-MS")),
        codeLine("ERRO", item("1.5.000"), orcamento, QStringLiteral("1/20"),
                 menuOrc + M::especificacaoInvalida()),
    };
    EXPECT_EQ(entries(), expected);
    // One error for each of the three entries.
    EXPECT_EQ(state.ErrosGeral, 3);

    // Planning run: every entity (an entity left empty shows as 0); bank accounts only warn.
    // The three failing parts of account 2009 give one entry, the others are duplicates.
    log.startRun();
    check(RunType::SubAnnexI, &FundSourceChecks::checkCodes);
    // A missing entity shows as "0" and a missing group as an empty part (".00.000"). The DESDIS
    // lines come in key order: 0/31, 1/20, 2/30.
    expected = {
        codeLine("ADVERTENCIA", item("1.00.999"), conta, QStringLiteral("1/1009"),
                 menuConta + M::detalhamentoInvalido()),
        codeLine("ADVERTENCIA", item("3.99.999"), conta, QStringLiteral("2/2009"),
                 menuConta + grupo),
        codeLine("ERRO", item("3.00.000"), contas, QStringLiteral("0/31"), menuFicha + grupo),
        codeLine("ERRO", item("3.00.000"), contas, QStringLiteral("1/20"), menuFicha + grupo),
        codeLine("ERRO", item(".00.000"), contas, QStringLiteral("2/30"), menuFicha + grupo),
        codeLine("ERRO", item("1.5.000"), orcamento, QStringLiteral("1/20"),
                 menuOrc + M::especificacaoInvalida()),
    };
    EXPECT_EQ(entries(), expected);
    // Four ERRO lines give 4.
    EXPECT_EQ(state.ErrosGeral, 4);
    // The two bank-account warnings are counted as ignored, not as errors.
    EXPECT_EQ(state.ErroIgnorado, 2);
}

TEST_F(FundSourceTest, IncompatibleRevenueSourcesAreWarnings)
{
    // Ficha 2 breaks the "5XX" detail rule, ficha 3 keeps it, and ficha 4 (entity 2) has a nature
    // absent from the table. Ficha 5 is accepted by "XX", and ficha 6 is skipped as
    // extra-budgetary.
    db.run(QStringLiteral(
        "INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (2, 1, '911180111', 'N', '1', '18', '002');"
        "INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (3, 1, '911180111', 'N', '1', '18', '501');"
        "INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (4, 2, '11129999', 'N', '1', '00', '000');"
        "INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (5, 1, '11125001', 'N', '1', '00', '123');"
        "INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (6, 1, '11129999', 'S', '1', '00', '000');")); // extra-budgetary
    // The same loaded table serves both runs below.
    const FundSourceCompatibility table =
        FundSourceCompatibility::load(pastaTD() + QStringLiteral("/TCEMS_VALIDA_FONTE_REC.XML"));
    // Each run restarts the log so that entries() shows only that run.
    const auto run = [&](RunType type) {
        log.startRun();
        state.CodENTIDADE = QStringLiteral("1");
        PreCheckContext ctx{db.connection(), state, log, type};
        FundSourceChecks::checkCompatibility(ctx, table);
    };
    // The quoted source and code are each followed by two spaces, and the expected text must keep
    // them.
    const std::string ficha2 =
        "ADVERTENCIA | FonteDeRecurso | Fonte de Recurso: \"1.18.002\"  | Entidade/Ficha de "
        "Receita: 1 / 2 Fonte de Recurso não é compatível com a Natureza de Receita. De acordo "
        "com o SUBANEXO VI (NATUREZA DA RECEITA X FONTE/DESTINAÇÃO DE RECURSOS) do layout "
        "vigente, a Fonte de Recurso: \"1.18.002\"  não é compatível para ser utilizada nesta "
        "conta \"911180111\"  | (Neste Sistema) Acesse Configurações > Fonte de Recurso ";

    run(RunType::SubAnnexII);
    EXPECT_EQ(entries(), std::vector<std::string>{ficha2});
    // An incompatibility is only a warning, so the error count stays at zero.
    EXPECT_EQ(state.ErrosGeral, 0);

    run(RunType::SubAnnexI); // every entity
    ASSERT_EQ(entries().size(), 2u);
    EXPECT_EQ(entries().at(0), ficha2);
    // Ficha 4 of entity 2 is reported only when every entity is read.
    EXPECT_NE(entries().at(1).find("Entidade/Ficha de Receita: 2 / 4 "), std::string::npos);
    EXPECT_EQ(state.ErrosGeral, 0);

    // Through "Confirmar" the warning lets the run go on.
    log.startRun();
    // The full February confirmation logs the same single warning and still reports the run as
    // ready.
    const PreChecks::Result result = confirm(monthly(QStringLiteral("02 - FEVEREIRO")));
    EXPECT_TRUE(result.ready()) << result.message.toStdString();
    EXPECT_EQ(entries(), std::vector<std::string>{ficha2});
}

TEST_F(FundSourceTest, BudgetLinesMustMatchTheLedger)
{
    // Ficha 11 differs between its ledger and budget lines in the especificação ("00" against
    // "01").
    db.run(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO) "
                          "VALUES (11, 1, '1', '00', '000');"
                          "INSERT INTO DESORC (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO) "
                          "VALUES (11, 1, '1', '01', '000');"
                          "INSERT INTO RECORC (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO) "
                          "VALUES (7, 2, '1', '00', '000');")); // no ledger account at all
    check(RunType::SubAnnexII, &FundSourceChecks::checkBudgetAgainstLedger);
    const QString hint = QStringLiteral(" | Efetue a manutenção da Fonte de Recurso na ficha, nos "
                                        "Módulos: Orçamento e Contas");
    const std::vector<std::string> expected{
        (QStringLiteral("ERRO | FonteDeRecurso | ORCAMENTO X DISPONIVEL | Divergência da Fonte "
                        "de Recurso na Ficha de DESPESA : 11 Ent: 1") +
         hint)
            .toStdString(),
        (QStringLiteral("ERRO | FonteDeRecurso | ORCAMENTO X DISPONIVEL | Divergência da Fonte "
                        "de Recurso na Ficha de RECEITA : 7 Ent: 2") +
         hint)
            .toStdString(),
    };
    EXPECT_EQ(entries(), expected);
    // Both divergences count as errors, including the revenue line of entity 2 found in this
    // monthly run of entity 1.
    EXPECT_EQ(state.ErrosGeral, 2);
}

TEST_F(FundSourceTest, MissingCompatibilityTableStopsTheRunAndSkipsBothChecks)
{
    // Findings of the two checks that must not run.
    db.run(QStringLiteral(
        "INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (2, 1, '911180111', 'N', '1', '18', '002');"
        "INSERT INTO DESORC (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO) "
        "VALUES (11, 1, '1', '00', '000');"));
    // The removal must succeed, or the stop below would not come from a missing table.
    ASSERT_TRUE(QFile::remove(pastaTD() + QStringLiteral("/TCEMS_VALIDA_FONTE_REC.XML")));

    // Ficha 2 would give a compatibility warning and ficha 11 a budget divergence. Neither appears
    // in the entries below, because both checks are skipped.
    const PreChecks::Result result = confirm(monthly(QStringLiteral("02 - FEVEREIRO")));

    EXPECT_EQ(result.reason, PreChecks::StopReason::InvalidConfiguration);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("ERRO: Existem Configurações Inválidas!")});
    const std::vector<std::string> expected{
        (QStringLiteral("ERRO | FonteDeRecurso | TCEMS_VALIDA_FONTE_REC.XML | Arquivo "
                        "\"TCEMS_VALIDA_FONTE_REC.XML\" não encontrado na pasta \"") +
         pastaTD() +
         QStringLiteral(" | Efetue a atualização dos \"Arquivos Auxiliares do Estrutor "
                        "(ZARPEL8)\" para a versão 8.0.0.163 ou superior!"))
            .toStdString()};
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(state.ErrosGeral, 1);
    // The single error is also in the log file on disk.
    EXPECT_EQ(ErrorLog::load(logPath()).size(), 1);

    // The table is found whatever the case of its name.
    writeCompatibilityTable(pastaTD() + QStringLiteral("/Tcems_Valida_Fonte_Rec.xml"));
    // Only the observer's messages are cleared here. The log's entries are left as they were.
    observer.messages.clear();
    EXPECT_EQ(confirm(monthly(QStringLiteral("02 - FEVEREIRO"))).reason,
              PreChecks::StopReason::InvalidConfiguration); // now for the budget line
    // Two entries, not three: the missing-table error of the first confirmation is not among them.
    // One entry is ficha 2's compatibility warning, and the other is the budget divergence of
    // ficha 11 that now stops the run.
    ASSERT_EQ(log.entries().size(), 2);
    EXPECT_EQ(log.entries().at(0).status, QStringLiteral("ADVERTENCIA"));
    EXPECT_EQ(log.entries().at(1).arquivo, QStringLiteral("ORCAMENTO X DISPONIVEL"));
}
