// The data adjustments made before generation: discounts moved onto the paying account, court
// columns of bank accounts, budget-change types, the chart account, the liquidations' document
// numbers; all of it in one transaction, the lock date as it was, the suite's check on
// liquidation amounts never touched, and concurrent runs that never share a number.

#include "PreCheckTestSupport.h"
#include "TestDatabase.h"

#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/Settings.h"
#include "data/Sql.h"
#include "sicom/DataAdjustments.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

#include <thread>

namespace {

using AdjustmentRun = DataAdjustments::Run;

// Entity 1 with a lock date, its cash account 1000 and two bank accounts; entity 2 without a
// cash account. Order 10 pays by a cheque on 1001 and has its discount line on the cash account;
// order 20 has its discount line already on bank account 1002; order 30 belongs to entity 2.
// Two allotments (positive and zero budget), the chart's account 431910000, and commitments
// of entity 1 on the ordinary allotment.
QString fixture()
{
    // Firebird script run into a fresh database for each test. CONTATCE 'S' makes runs fill the
    // court columns, and MEXER is set to 2022 by the test that numbers in that year. Commitment
    // 502 is dated February for the months before numbering. The cheque lines with CHEQN DESCON
    // are the discount lines that step A moves.
    return QStringLiteral(R"SQL(
INSERT INTO CADCLI (MEXER, COD_MUNIC, CONTATCE, EST) VALUES (2015, 34, 'S', 'MS');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO_TCE, TRAVA)
VALUES (1, 'PREFEITURA', 1, 1, 1, '31.03.2015');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO_TCE, TRAVA)
VALUES (2, 'CAMARA', 2, 2, 2, NULL);

INSERT INTO DESCON (CONTA, EMPRESA, NOME, AGENCIA, CLASSPI) VALUES ('1000', 1, 'CAIXA', NULL, '3');
INSERT INTO DESCON (CONTA, EMPRESA, NOME, AGENCIA, CLASSPI)
VALUES ('12345-6', 1, 'BANCO A', '1234-5', '1');
INSERT INTO DESCON (CONTA, EMPRESA, NOME, AGENCIA, CLASSPI, AGENCIA_XML, CONTA_XML, DV_CONTA_XML)
VALUES ('1002', 1, 'BANCO B', '0001', '2', '0001', '000000000100', '2');
INSERT INTO DESCON (CONTA, EMPRESA, NOME, AGENCIA, CLASSPI) VALUES ('2001', 2, 'BANCO C', '77', '1');

INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CONTAD, CHEQN) VALUES (10, 1, '12345-6', 7, '000123');
INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CONTAD, CHEQN) VALUES (10, 2, '1000', 1, 'DESCON');
INSERT INTO ORDCRE (ORDPG, CONTA, CONTAD, NOME) VALUES (10, '1000', 1, 'Receita Desc. ISS');
INSERT INTO ORDCRE (ORDPG, CONTA, CONTAD, NOME) VALUES (10, '1000', 1, 'Outra receita');
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (10, 500, 1);
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (10, 501, 1);
INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHA, CONTA, CONTAD) VALUES (500, 1, 90, '1000', 1);
INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHA, CONTA, CONTAD) VALUES (501, 1, 90, '1000', 1);

INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CONTAD, CHEQN) VALUES (20, 1, '1000', 1, '000124');
INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CONTAD, CHEQN) VALUES (20, 2, '1002', 3, 'DESCON');
INSERT INTO ORDCRE (ORDPG, CONTA, CONTAD, NOME) VALUES (20, '1002', 3, 'Receita Desc. IRRF');

INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CONTAD, CHEQN) VALUES (30, 1, '2001', 4, '000125');
INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CONTAD, CHEQN) VALUES (30, 2, '2001', 4, 'DESCON');

INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO) VALUES (10, 1, 'N', 1000, NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO) VALUES (11, 1, 'N', 0, NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO) VALUES (12, 1, 'N', 0, 'EX');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO) VALUES (20, 2, 'N', 1000, NULL);

INSERT INTO CONPLA_TCE (BALCO, TITCO, D_C, TIPO, N1, N5, N6, N7, ESCRITURACAO, CODIGO_TCE)
VALUES ('431910000', 'OUTRAS VARIACOES', 'C', 'S', '4', '43191', '431910000', '431910000',
        'S', '431910000');

INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE) VALUES (500, 1, 10, '02.03.2015');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE) VALUES (501, 2, 10, '02.03.2015');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE) VALUES (502, 3, 10, '02.02.2015');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE) VALUES (600, 4, 20, '02.03.2015');
)SQL");
}

// The rows of the tables the adjustments write, one text per row, for before/after comparison.
QStringList snapshot(const QSqlDatabase &db)
{
    // One query per table the adjustments write, each with ORDER BY so that two snapshots compare
    // line by line. The last query lists VIEWLIQ's constraints, so a check left dropped changes
    // the snapshot.
    const QStringList queries{
        QStringLiteral("SELECT EMPRESA, TRAVA FROM TABEMPRESA ORDER BY 1"),
        QStringLiteral("SELECT CONTA, AGENCIA_XML, CONTA_XML, DV_CONTA_XML FROM DESCON ORDER BY 1"),
        QStringLiteral("SELECT ORDPG, CHEQORD, CONTA, CONTAD FROM CHEQORD ORDER BY 1, 2"),
        QStringLiteral("SELECT ORDPG, NOME, CONTA, CONTAD FROM ORDCRE ORDER BY 1, 2"),
        QStringLiteral("SELECT PKEMP, NUMSUB, CONTA, CONTAD FROM DESCSUB ORDER BY 1, 2"),
        QStringLiteral("SELECT NLANC, TIPO_MS FROM DESALD ORDER BY 1"),
        QStringLiteral("SELECT BALCO, N6, USUARIO FROM CONPLA_TCE ORDER BY 1"),
        QStringLiteral("SELECT PKEMP, NUMSUB, NUMERODOC FROM VIEWLIQ ORDER BY 1, 2"),
        QStringLiteral("SELECT EMPRESA, ANO, TIPO_CONTROLE, CONTROLE, MES_INICIO FROM "
                       "TCE_CONTROLE ORDER BY 1, 2, 3"),
        QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       "RDB$RELATION_NAME = 'VIEWLIQ' ORDER BY 1"),
    };
    QStringList rows;
    for (const QString &sql : queries) {
        const ResultSet result = Sql::select(db, sql);
        for (const QVariantList &row : result.rows()) {
            QStringList values;
            // Null becomes <null> and text is trimmed, so a null court column differs from a
            // filled one, while padded CHAR values compare equal.
            for (const QVariant &v : row)
                values << (v.isNull() ? QStringLiteral("<null>") : v.toString().trimmed());
            rows << values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// Document number of one liquidation; a null variant means it was not numbered.
QVariant numero(const QSqlDatabase &db, int pkemp, int numsub)
{
    return Sql::scalar(db, QStringLiteral("SELECT NUMERODOC FROM VIEWLIQ WHERE PKEMP = ? AND "
                                          "NUMSUB = ?"),
                       {pkemp, numsub});
}

// Each counter as TYPE=last number/month. The month is that of the run that created the row: 3
// after the March run, 2 after the February one.
QStringList counters(const QSqlDatabase &db, int entity = 1)
{
    QStringList rows;
    const ResultSet r = Sql::select(
        db, QStringLiteral("SELECT TIPO_CONTROLE, CONTROLE, MES_INICIO FROM TCE_CONTROLE WHERE "
                           "EMPRESA = ? ORDER BY 1"),
        {entity});
    for (int i = 0; i < r.size(); ++i)
        rows << QStringLiteral("%1=%2/%3")
                    .arg(r.text(i, QStringLiteral("TIPO_CONTROLE")).trimmed())
                    .arg(r.integer(i, QStringLiteral("CONTROLE")))
                    .arg(r.integer(i, QStringLiteral("MES_INICIO")));
    return rows;
}

// Looks up VIEWLIQ's check by name, to show that a run leaves it in place.
bool constraintPresent(const QSqlDatabase &db)
{
    return !Sql::select(db, QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE "
                                           "RDB$CONSTRAINT_NAME = 'VALOR__MENOR_ANULADO'"))
                .isEmpty();
}

// A run of entity 1 in 2015. The flag turns on step A's move of discounts (compare the two runs of
// the first test). An empty month, used by most tests, numbers nothing and creates no counters.
AdjustmentRun monthly(const QString &mes, bool detalhamento = false)
{
    return AdjustmentRun{QStringLiteral("1"), QStringLiteral("2015"), mes, detalhamento};
}

class DataAdjustmentsTest : public ::testing::Test
{
protected:
    // Every test starts from a new database built from fixture(), so no run sees another test's
    // changes.
    DataAdjustmentsTest() : db(fixture()) {}
    QSqlDatabase conn() { return db.connection(); }
    TestDatabase db;
};

// ---- Step A --------------------------------------------------------------------------------

TEST_F(DataAdjustmentsTest, DiscountsOnTheCashAccountMoveToTheChequeAccountOnlyWhenAsked)
{
    // Taken before any run, so every change of the runs below can be told from the fixture.
    const QStringList before = snapshot(conn());
    DataAdjustments::FazAjustes(conn(), AdjustmentRun{QStringLiteral("1"), QStringLiteral("2015"), {}, false});
    // Unticked: no cheque, credit or discount row and no lock date touched (only the court
    // columns of account 12345-6 and the chart account are new).
    QStringList unticked = snapshot(conn());
    // The only new lines are the court columns of 12345-6 (1234/000000012345/6, as courtAccount
    // gives them) and the copied chart account. Removing them and the old null line leaves the
    // lists equal, which also shows that an empty month writes no counters.
    unticked.removeAll(QStringLiteral("12345-6|1234|000000012345|6"));
    unticked.removeAll(QStringLiteral("431919700|431919700|T"));
    QStringList expectedUnticked = before;
    expectedUnticked.removeAll(QStringLiteral("12345-6|<null>|<null>|<null>"));
    EXPECT_EQ(unticked, expectedUnticked);

    DataAdjustments::FazAjustes(conn(), AdjustmentRun{QStringLiteral("1"), QStringLiteral("2015"), {}, true});
    const ResultSet cheques = Sql::select(
        conn(), QStringLiteral("SELECT ORDPG, CHEQORD, CONTA, CONTAD FROM CHEQORD ORDER BY 1, 2"));
    QStringList lines;
    for (int i = 0; i < cheques.size(); ++i)
        lines << QStringLiteral("%1/%2 %3 %4")
                     .arg(cheques.integer(i, QStringLiteral("ORDPG")))
                     .arg(cheques.integer(i, QStringLiteral("CHEQORD")))
                     .arg(cheques.text(i, QStringLiteral("CONTA")).trimmed())
                     .arg(cheques.integer(i, QStringLiteral("CONTAD")));
    EXPECT_EQ(lines, (QStringList{"10/1 12345-6 7", "10/2 12345-6 7", // moved
                                  "20/1 1000 1", "20/2 1002 3",       // already on a bank
                                  "30/1 2001 4", "30/2 2001 4"}));     // other entity
    // Ordered by name, row 0 is Outra receita, which stays on 1000, and row 1 is the discount
    // credit Receita Desc. ISS, which moves to 12345-6/7.
    const ResultSet credits = Sql::select(
        conn(), QStringLiteral("SELECT NOME, CONTA, CONTAD FROM ORDCRE WHERE ORDPG = 10 ORDER BY 1"));
    EXPECT_EQ(credits.text(0, QStringLiteral("CONTA")).trimmed(), QStringLiteral("1000"));
    EXPECT_EQ(credits.text(1, QStringLiteral("CONTA")).trimmed(), QStringLiteral("12345-6"));
    EXPECT_EQ(credits.integer(1, QStringLiteral("CONTAD")), 7);
    // Both discount lines, of sub-commitments 500/1 and 501/1 of order 10, move, so two rows
    // match.
    EXPECT_EQ(Sql::select(conn(), QStringLiteral("SELECT 1 FROM DESCSUB WHERE CONTA = '12345-6' "
                                                 "AND CONTAD = 7"))
                  .size(),
              2);
    // The run ends with the lock date it found, 31.03.2015.
    EXPECT_EQ(Sql::scalar(conn(), QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = 1"))
                  .toDate(),
              QDate(2015, 3, 31));

    // An entity without a cash account changes nothing in step A; its null lock date stays null.
    const QStringList beforeEntity2 = snapshot(conn());
    DataAdjustments::FazAjustes(conn(), AdjustmentRun{QStringLiteral("2"), QStringLiteral("2015"), {}, true});
    QStringList afterEntity2 = snapshot(conn());
    // Entity 2's only change is account 2001's court columns: branch 77 padded to 0077, last
    // character 1 as check digit, and 200 padded to twelve.
    afterEntity2.removeAll(QStringLiteral("2001|0077|000000000200|1"));
    QStringList expected2 = beforeEntity2;
    expected2.removeAll(QStringLiteral("2001|<null>|<null>|<null>"));
    EXPECT_EQ(afterEntity2, expected2);
}

// ---- Step B --------------------------------------------------------------------------------

TEST(CourtAccountTest, AgencyAccountAndCheckDigitFromTheSuitesColumns)
{
    struct Case
    {
        const char *agencia, *conta, *agenciaXml, *contaXml, *digito;
    };
    // The account's last character is its check digit even without a hyphen; separators are
    // dropped and the rest is padded to twelve, so 200 gives 20 and 0. The branch keeps its first
    // four characters, padded to four. Empty input gives zeros and an empty digit.
    const Case cases[] = {
        {"1234-5", "12345-6", "1234", "000000012345", "6"},
        {"77", "200", "0077", "000000000020", "0"},
        {"0123456", "9.876.543-X", "0123", "000009876543", "X"},
        {"", "", "0000", "000000000000", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.conta);
        const DataAdjustments::CourtAccount court =
            DataAdjustments::courtAccount(QString::fromUtf8(c.agencia), QString::fromUtf8(c.conta));
        EXPECT_EQ(court.agencia, QString::fromUtf8(c.agenciaXml));
        EXPECT_EQ(court.conta, QString::fromUtf8(c.contaXml));
        EXPECT_EQ(court.digito, QString::fromUtf8(c.digito));
    }
}

TEST_F(DataAdjustmentsTest, CourtColumnsAreFilledOnlyWhenTheInstallationReportsThem)
{
    const QString sql = QStringLiteral(
        "SELECT CONTA, AGENCIA_XML, CONTA_XML, DV_CONTA_XML FROM DESCON WHERE EMPRESA = 1 "
        "ORDER BY 1");
    // With CONTATCE 'N' a run leaves every court column empty.
    db.run(QStringLiteral("UPDATE CADCLI SET CONTATCE = 'N';"));
    DataAdjustments::FazAjustes(conn(), monthly({}));
    EXPECT_TRUE(Sql::select(conn(), QStringLiteral("SELECT 1 FROM DESCON WHERE CONTA = '12345-6' "
                                                   "AND CONTA_XML IS NOT NULL"))
                    .isEmpty());

    db.run(QStringLiteral("UPDATE CADCLI SET CONTATCE = 'S';"));
    DataAdjustments::FazAjustes(conn(), monthly({}));
    const ResultSet r = Sql::select(conn(), sql);
    // The rows of entity 1 in CONTA order: 1000, 1002, 12345-6.
    ASSERT_EQ(r.size(), 3);
    // The cash account (classification 3) and an account with its columns are left alone.
    EXPECT_TRUE(r.value(0, QStringLiteral("CONTA_XML")).isNull() || r.text(0, QStringLiteral("CONTA_XML")).isEmpty());
    // 1002 already had its columns and keeps them.
    EXPECT_EQ(r.text(1, QStringLiteral("CONTA_XML")).trimmed(), QStringLiteral("000000000100"));
    EXPECT_EQ(r.text(2, QStringLiteral("AGENCIA_XML")).trimmed(), QStringLiteral("1234"));
    EXPECT_EQ(r.text(2, QStringLiteral("CONTA_XML")).trimmed(), QStringLiteral("000000012345"));
    EXPECT_EQ(r.text(2, QStringLiteral("DV_CONTA_XML")).trimmed(), QStringLiteral("6"));
}

// ---- Steps C and D -------------------------------------------------------------------------

TEST_F(DataAdjustmentsTest, BudgetChangesWithoutTypeGetTheirCourtType)
{
    struct Case
    {
        int nlanc, ficha, ie;
        const char *valor, *tipoMs;
    };
    // The type follows the allotment, the IE code and the sign. Allotment 10, with a positive
    // budget, takes Suplementação types; allotment 11, with a zero budget, takes Créditos
    // Especiais types. Both negative amounts, on allotments 12 and 10, take 09. Entry 12 matches
    // no type and gets an empty one.
    const Case cases[] = {
        {1, 10, 3, "100", "01 - Suplementação - Superávit Financeiro"},
        {2, 11, 3, "100", "05 - Créditos Especiais - Superávit Financeiro"},
        {3, 12, 3, "100", "11 - Crédito Extraordinário"},
        {4, 12, 1, "-100", "09 - Anulação de Dotação Orçamentária"},
        {5, 10, 9, "-50", "09 - Anulação de Dotação Orçamentária"},
        {6, 10, 2, "100", "02 - Suplementação - Excesso de Arrecadação"},
        {7, 10, 8, "100", "03 - Suplementação - Anulação de Dotações"},
        {8, 10, 4, "100", "04 - Suplementação - Operação de Crédito"},
        {9, 11, 2, "100", "06 - Créditos Especiais - Excesso de Arrecadação"},
        {10, 11, 1, "100", "07 - Créditos Especiais - Anulação de Dotações"},
        {11, 11, 4, "100", "08 - Créditos Especiais - Operação de Crédito"},
        {12, 11, 5, "100", ""},
    };
    QString sql;
    for (const Case &c : cases)
        sql += QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, IE, VALOR, DTLAN) VALUES "
                              "(%1, %2, %3, %4, '10.04.2015');")
                   .arg(c.nlanc)
                   .arg(c.ficha)
                   .arg(c.ie)
                   .arg(QString::fromUtf8(c.valor));
    // An entry that already has a type keeps it.
    sql += QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, IE, VALOR, DTLAN, TIPO_MS) VALUES "
                          "(13, 10, 3, 100, '10.04.2015', 'digitado');");
    // All entries go in with one script, before a single run.
    db.run(sql);
    DataAdjustments::FazAjustes(conn(), monthly({}));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nlanc);
        EXPECT_EQ(Sql::scalar(conn(), QStringLiteral("SELECT TIPO_MS FROM DESALD WHERE NLANC = ?"),
                              {c.nlanc})
                      .toString()
                      .trimmed(),
                  QString::fromUtf8(c.tipoMs));
    }
    // Compared untrimmed: the typed value is left exactly as it was.
    EXPECT_EQ(Sql::scalar(conn(), QStringLiteral("SELECT TIPO_MS FROM DESALD WHERE NLANC = 13"))
                  .toString(),
              QStringLiteral("digitado"));
}

TEST_F(DataAdjustmentsTest, ChartAccountIsCopiedOnce)
{
    DataAdjustments::FazAjustes(conn(), monthly({}));
    // The second run must find the copy and not insert it again.
    DataAdjustments::FazAjustes(conn(), monthly({}));
    const ResultSet r = Sql::select(
        conn(), QStringLiteral("SELECT TITCO, N5, N6, N7, USUARIO FROM CONPLA_TCE WHERE BALCO = "
                               "'431919700'"));
    ASSERT_EQ(r.size(), 1);
    // Title and N5 come from the source account 431910000; N6 and N7 carry the new code, and
    // USUARIO is T.
    EXPECT_EQ(r.text(QStringLiteral("TITCO")), QStringLiteral("OUTRAS VARIACOES"));
    EXPECT_EQ(r.text(QStringLiteral("N5")), QStringLiteral("43191"));
    EXPECT_EQ(r.text(QStringLiteral("N6")), QStringLiteral("431919700"));
    EXPECT_EQ(r.text(QStringLiteral("N7")), QStringLiteral("431919700"));
    EXPECT_EQ(r.text(QStringLiteral("USUARIO")), QStringLiteral("T"));
}

// ---- Step E --------------------------------------------------------------------------------

TEST_F(DataAdjustmentsTest, FirstRunOfTheYearCreatesTheCountersAndNumbersTheMonthOnce)
{
    db.run(QStringLiteral(
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(500, 1, '05.03.2015', 'RECIBO', 100, 0);"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(500, 2, '06.03.2015', 'NOTA FISCAL', 100, 0);"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(501, 1, '06.03.2015', 'FOLHA DE PAGAMEN', 100, NULL);"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(501, 2, '07.03.2015', 'DIÁRIA', 100, 0);"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(501, 3, '07.03.2015', 'BILHETE PASSAGEM', 100, 0);"
        /* another entity's liquidation, and one of another month */
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(600, 1, '05.03.2015', 'RECIBO', 100, 0);"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(500, 3, '05.04.2015', 'RECIBO', 100, 0);"));

    const DataAdjustments::Outcome outcome =
        DataAdjustments::FazAjustes(conn(), monthly(QStringLiteral("03")));
    // Four are numbered: every March liquidation of entity 1 except the invoice. The April one and
    // entity 2's are left alone.
    EXPECT_EQ(outcome.numbered, 4);
    // A new counter starts at the year's base, 1500000000 for 2015, and hands out base + 1 first.
    EXPECT_EQ(numero(conn(), 500, 1).toLongLong(), 1500000001LL);
    EXPECT_TRUE(numero(conn(), 500, 2).isNull()); // invoices are never numbered here
    EXPECT_EQ(numero(conn(), 501, 1).toLongLong(), 1500000001LL);
    // DIÁRIA shares the RECIBO counter, so it gets the second number. The payroll and the ticket
    // each open their own FOLHA and CUPOM counter at base + 1.
    EXPECT_EQ(numero(conn(), 501, 2).toLongLong(), 1500000002LL);
    EXPECT_EQ(numero(conn(), 501, 3).toLongLong(), 1500000001LL);
    EXPECT_TRUE(numero(conn(), 600, 1).isNull());
    EXPECT_TRUE(numero(conn(), 500, 3).isNull());
    // Each counter holds the last number it gave, and month 3.
    EXPECT_EQ(counters(conn()), (QStringList{"CUPOM=1500000001/3", "FOLHA=1500000001/3",
                                             "RECIBO=1500000002/3"}));

    // A second run of the month numbers nothing new and leaves the counters as they are.
    const QStringList before = snapshot(conn());
    EXPECT_EQ(DataAdjustments::FazAjustes(conn(), monthly(QStringLiteral("03"))).numbered, 0);
    // The equality covers the counters and every number given.
    EXPECT_EQ(snapshot(conn()), before);
}

TEST_F(DataAdjustmentsTest, CountersThatNumberedNothingStartFromOneAndReachBeyond32Bits)
{
    // The first run numbers nothing: the counter rows keep 0, and the next run numbers from 1.
    DataAdjustments::FazAjustes(conn(), monthly(QStringLiteral("02")));
    // Created by a February run that numbered nothing, the counters hold 0 and month 2.
    EXPECT_EQ(counters(conn()), (QStringList{"CUPOM=0/2", "FOLHA=0/2", "RECIBO=0/2"}));
    db.run(QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
                          "(500, 1, '05.03.2015', 'RECIBO', 100, 0);"));
    DataAdjustments::FazAjustes(conn(), monthly(QStringLiteral("03")));
    // The next run continues from 0, so the first number is 1, not the year's base.
    EXPECT_EQ(numero(conn(), 500, 1).toLongLong(), 1);

    // 2022 on: the first number of the year is beyond a 32-bit integer.
    db.run(QStringLiteral("UPDATE CADCLI SET MEXER = 2022;"
                          "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
                          "(501, 1, '05.03.2022', 'OUTROS', 100, 0);"));
    // 2022 is both the run's year and MEXER, and it starts a counter from that year's base.
    DataAdjustments::FazAjustes(conn(), AdjustmentRun{QStringLiteral("1"), QStringLiteral("2022"),
                                            QStringLiteral("03"), false});
    // 2200000001 is above 2147483647, so it can only be read back as a 64-bit value.
    EXPECT_EQ(numero(conn(), 501, 1).toLongLong(), 2200000001LL);
    // The base is the year's last two digits followed by eight zeros: 99 gives 9900000000.
    EXPECT_EQ(DataAdjustments::initialCounter(QStringLiteral("2099")), 9900000000LL);
}

TEST(BackNumberTest, KeyAndInvoiceCutToTenCharacters)
{
    // The key 502 and 1, followed by the invoice without its leading zeros: 502, 1 and 123 give
    // 5021123.
    EXPECT_EQ(DataAdjustments::backNumber(502, 1, QStringLiteral("000123")), 5021123);
    // An invoice of 0 keeps its single zero: 50210.
    EXPECT_EQ(DataAdjustments::backNumber(502, 1, QStringLiteral("0")), 50210);
    // "123456" + "12" + "98765": the last ten characters of "1234561298765".
    EXPECT_EQ(DataAdjustments::backNumber(123456, 12, QStringLiteral("NF-0098765")),
              4561298765LL);
}

TEST_F(DataAdjustmentsTest, MonthsBeforeNumberingBeganAreNumberedFromTheirInvoices)
{
    // February liquidations of commitment 502, while the only run is for March.
    db.run(QStringLiteral(
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(502, 1, '10.02.2015', 'RECIBO', 100, 0);"
        "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA) VALUES (502, 1, '000123');"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(502, 2, '11.02.2015', 'NOTA FISCAL', 100, 0);"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(502, 3, '12.02.2015', 'OUTROS', 100, 0);"));
    DataAdjustments::FazAjustes(conn(), monthly(QStringLiteral("03")));
    // 502/1 is numbered from its invoice 000123, as backNumber builds it.
    EXPECT_EQ(numero(conn(), 502, 1).toLongLong(), 5021123);
    // The invoice-type liquidation stays unnumbered here too.
    EXPECT_TRUE(numero(conn(), 502, 2).isNull());
    // Without an invoice the number is built as with invoice 0: 502, 3 and 0 give 50230.
    EXPECT_EQ(numero(conn(), 502, 3).toLongLong(), 50230);
}

// A liquidation whose annulled amount exceeds its amount (written while the check was off) is
// one the database refuses to update: it stays unnumbered, the others are numbered, the check
// stays in place, and "Confirmar" reports it as a warning of the run's log.
TEST_F(PreCheckTest, ConfirmarNumbersTheMonthAndReportsALiquidationTheCheckRefuses)
{
    // The check is dropped and committed, the row with ANULA 150 above VADEM 100 is written and
    // committed, and the check is added again afterwards, so the row remains in the table.
    db.run(QStringLiteral(
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE) VALUES (700, 1, 10, '02.02.2015');"
        "ALTER TABLE VIEWLIQ DROP CONSTRAINT VALOR__MENOR_ANULADO;"
        "COMMIT;"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(700, 1, '05.02.2015', 'RECIBO', 100, 150);"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(700, 2, '06.02.2015', 'RECIBO', 100, 0);"
        "COMMIT;"
        "ALTER TABLE VIEWLIQ ADD CONSTRAINT VALOR__MENOR_ANULADO CHECK "
        "(CAST(VADEM AS NUMERIC(14,2))-CAST(ANULA AS NUMERIC(14,2))>=0);"));
    // Confirmar takes the month as its label; the run is ready despite the refused row.
    const PreChecks::Result result = confirm(monthly(QStringLiteral("02 - FEVEREIRO")));
    ASSERT_TRUE(result.ready()) << result.message.toStdString();

    const QSqlDatabase c = db.connection();
    // The refused row stays unnumbered, while 700/2 gets the first number of the year.
    EXPECT_TRUE(numero(c, 700, 1).isNull());
    EXPECT_EQ(numero(c, 700, 2).toLongLong(), 1500000001LL);
    EXPECT_TRUE(constraintPresent(c));
    // The refusal is the run's only log entry: a warning under file type LQD naming the commitment
    // and instalment, with ErrosGeral left at 0.
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_EQ(log.entries().first().status, QStringLiteral("ADVERTENCIA"));
    EXPECT_EQ(log.entries().first().tipoArquivo, QStringLiteral("LQD"));
    EXPECT_TRUE(log.entries().first().descricao.contains(QStringLiteral("700 / parcela 1")));
    EXPECT_EQ(state.ErrosGeral, 0);
}

// ---- One transaction -----------------------------------------------------------------------

// A failure while numbering (a trigger of the suite refusing one liquidation) undoes every step:
// the moved discounts, the court columns, the types, the chart account, the counters and the
// numbers already given; the lock date is as it was, a date or null, and the check stays.
TEST_F(DataAdjustmentsTest, FailureWhileNumberingLeavesEverythingAsBefore)
{
    // One budget change and two March liquidations give the later steps something to write. The
    // trigger fails any update of commitment 501, so the error comes during numbering. SET TERM
    // lets the trigger body hold semicolons.
    db.run(QStringLiteral(
        "INSERT INTO DESALD (NLANC, FICHA, IE, VALOR, DTLAN) VALUES (1, 10, 3, 100, '10.04.2015');"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(500, 1, '05.03.2015', 'RECIBO', 100, 0);"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, ANULA) VALUES "
        "(501, 1, '06.03.2015', 'RECIBO', 100, 0);"
        "CREATE EXCEPTION E_TESTE_RECUSA 'liquidacao recusada';"
        "SET TERM ^ ;"
        "CREATE TRIGGER TU_TESTE_RECUSA FOR VIEWLIQ ACTIVE BEFORE UPDATE POSITION 9 AS "
        "BEGIN IF (NEW.PKEMP = 501) THEN EXCEPTION E_TESTE_RECUSA; END^"
        "SET TERM ; ^"));
    // Runs once with the fixture's lock date and once with it null, so both kinds are shown to be
    // restored.
    for (const QVariant &trava : {QVariant(QDate(2015, 3, 31)), QVariant()}) {
        SCOPED_TRACE(trava.toString().toStdString());
        if (trava.isNull())
            Sql::execute(conn(), QStringLiteral("UPDATE TABEMPRESA SET TRAVA = NULL WHERE "
                                                "EMPRESA = 1"));
        const QStringList before = snapshot(conn());
        // Flag on and month 03, so step A and the numbering both run before the trigger's
        // exception surfaces as SicomError.
        EXPECT_THROW(DataAdjustments::FazAjustes(conn(), monthly(QStringLiteral("03"), true)),
                     SicomError);
        // Equal snapshots mean every write was undone. The first round's undo also gives the
        // second round the same starting data, apart from the nulled lock date.
        EXPECT_EQ(snapshot(conn()), before);
        EXPECT_TRUE(constraintPresent(conn()));
        const QVariant lockDate = Sql::scalar(
            conn(), QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = 1"));
        // Both the null state and the value are compared, so a null that came back as a date, or a
        // date that came back null, fails.
        EXPECT_EQ(lockDate.isNull(), trava.isNull());
        EXPECT_EQ(lockDate.toDate(), trava.toDate());
    }
}

// ---- Two workstations ----------------------------------------------------------------------

// Two runs of the same month through the Firebird server at the same moment, round after round
// with new liquidations: every number is handed out once, and the counter ends at the last one.
TEST(DataAdjustmentsServerTest, ConcurrentRunsNeverShareADocumentNumber)
{
    // Host of a running Firebird server; without it the test is skipped.
    const QString host = qEnvironmentVariable("SICOM_TEST_SERVER");
    if (host.isEmpty())
        GTEST_SKIP() << "SICOM_TEST_SERVER not set (no Firebird server started)";

    TestDatabase source(fixture());
    // Closed so the database file can be copied.
    source.connection().close();
    QTemporaryDir dir;
    const QString year = dir.filePath(QStringLiteral("ARQ2015"));
    ASSERT_TRUE(QDir().mkpath(year));
    // The copy goes in ARQ2015 under the directory the ini below names as its database path, with
    // year 2015.
    const QString database = year + QStringLiteral("/KOVI2015.FDB");
    ASSERT_TRUE(QFile::copy(source.path(), database));
    // The server runs under its own system user: let it reach the copy.
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                     QFile::ExeOther;
    // The directory, the year folder and the file all get every permission.
    QFile(dir.path()).setPermissions(all);
    QFile(year).setPermissions(all);
    QFile(database).setPermissions(all);
    const QString ini = dir.filePath(QStringLiteral("kovi.ini"));
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Settings written with CRLF line ends, naming the server host and the temporary directory
        // for both paths.
        file.write(QStringLiteral("[KOVI]\r\nAno=2015\r\nServidor=%1\r\nSO_Servidor=LINUX\r\n"
                                  "Caminho_Base_Dados=%2/\r\nDiretorio_Servidor=%2/\r\n")
                       .arg(host, dir.path())
                       .toUtf8());
    }
    const Settings settings(ini);
    QSqlDatabase main = Connection::open(settings, QStringLiteral("adjust-main"));

    constexpr int kRounds = 4;
    constexpr int kPerRound = 25;
    int expected = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // Alternates commitments 500 and 501. NUMSUB round*100+i keeps every key new: 1 to 25 in
        // round 0, 101 to 125 in round 1.
        for (int i = 1; i <= kPerRound; ++i)
            Sql::execute(main,
                         QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, DOC, VADEM, "
                                        "ANULA) VALUES (?, ?, '05.03.2015', 'RECIBO', 100, 0)"),
                         {500 + (i % 2), round * 100 + i});
        expected += kPerRound;

        // Each thread writes only its own slot, and the slots are read only after both joins.
        QString errors[2];
        int numbered[2] = {0, 0};
        // Each worker opens its own named connection, unique per round and worker, so the two runs
        // use separate attachments. A SicomError is kept as text instead of leaving the thread.
        auto work = [&](int w) {
            const QString name = QStringLiteral("adjust-%1-%2").arg(round).arg(w);
            try {
                QSqlDatabase c = Connection::open(settings, name);
                numbered[w] = DataAdjustments::FazAjustes(c, monthly(QStringLiteral("03"))).numbered;
            } catch (const SicomError &e) {
                errors[w] = e.message() + QLatin1Char(' ') + e.detail();
            }
            Connection::close(name);
        };
        std::thread first(work, 0);
        std::thread second(work, 1);
        first.join();
        second.join();
        EXPECT_TRUE(errors[0].isEmpty()) << errors[0].toStdString();
        EXPECT_TRUE(errors[1].isEmpty()) << errors[1].toStdString();
        // Together the two runs number exactly the round's 25 liquidations, none twice and none
        // skipped.
        EXPECT_EQ(numbered[0] + numbered[1], kPerRound);
    }

    // After 4 rounds of 25, the 100 liquidations must hold 100 distinct numbers, the highest being
    // 1500000100, which equals the RECIBO counter.
    const ResultSet numbers =
        Sql::select(main, QStringLiteral("SELECT NUMERODOC FROM VIEWLIQ ORDER BY 1"));
    QSet<qint64> distinct;
    for (int i = 0; i < numbers.size(); ++i) {
        // No liquidation may be left without a number.
        ASSERT_FALSE(numbers.value(i, QStringLiteral("NUMERODOC")).isNull());
        distinct.insert(numbers.integer(i, QStringLiteral("NUMERODOC")));
    }
    EXPECT_EQ(distinct.size(), expected);
    EXPECT_EQ(*std::max_element(distinct.begin(), distinct.end()), 1500000000LL + expected);
    EXPECT_EQ(Sql::scalar(main, QStringLiteral("SELECT CONTROLE FROM TCE_CONTROLE WHERE EMPRESA = "
                                               "1 AND TIPO_CONTROLE = 'RECIBO'"))
                  .toLongLong(),
              1500000000LL + expected);
    // Drops this handle first, so that closing the named connection leaves none in use.
    main = QSqlDatabase();
    Connection::close(QStringLiteral("adjust-main"));
}

} // namespace
