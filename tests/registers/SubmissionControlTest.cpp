// The submission, document and counter controls over a real database: a recorded month unlocks
// the next month's generation, document numbers and series are corrected per entity and month,
// and a counter is never set below a number already given.

#include "../sicom/PreCheckTestSupport.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "registers/CounterControl.h"
#include "registers/DocumentControl.h"
#include "registers/SubmissionMessages.h"
#include "registers/SubmissionRegister.h"

#include <gtest/gtest.h>

namespace {

namespace M = SubmissionMessages;

// ---- Submissions and the previous-month pre-check -----------------------------------------------

using SubmissionPreCheckTest = PreCheckTest;

TEST_F(SubmissionPreCheckTest, RecordingAMonthUnlocksTheNextOne)
{
    // January is recorded by the fixture: February passes, March waits for February.
    EXPECT_TRUE(confirm(monthly(QStringLiteral("02 - FEVEREIRO"))).ready());
    EXPECT_EQ(confirm(monthly(QStringLiteral("03 - MARÇO"))).reason,
              PreChecks::StopReason::PreviousMonthNotSent);

    const QSqlDatabase conn = db.connection();
    // The state and year are not passed to record but filled in from the installation's client
    // row, which is why the returned row is checked for both even though only the entity, month
    // and send date were given.
    const Submission stored = SubmissionRegister::record(conn, 1, 2, QDate(2015, 3, 10));
    EXPECT_EQ(stored.uf, QStringLiteral("MS"));
    EXPECT_EQ(stored.ano, 2015) << "the year comes from the installation";
    // find looks a row up by state, entity, year and month, so it only succeeds if record stored
    // exactly the state and year it took from the installation.
    const std::optional<Submission> read =
        SubmissionRegister::find(conn, QStringLiteral("MS"), 1, 2015, 2);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->dtEnvio, QDate(2015, 3, 10));
    EXPECT_EQ(read->versao, SubmissionRegister::programVersion());
    // Three dots means the stored version string has four dot-separated parts, the same string
    // programVersion returns.
    EXPECT_EQ(read->versao.count(QLatin1Char('.')), 3) << "major.minor.release.build";

    // The same March confirmation that stopped before February was recorded is asked again, so its
    // change to ready can only come from the new February row.
    const PreChecks::Result march = confirm(monthly(QStringLiteral("03 - MARÇO")));
    EXPECT_TRUE(march.ready()) << march.message.toStdString();

    // Another entity's month does not unlock this one's.
    Sql::execute(conn, QStringLiteral("DELETE FROM TCE_ENVIO WHERE EMPRESA = 1 AND MES = 2"));
    SubmissionRegister::record(conn, 2, 2, QDate(2015, 3, 11));
    EXPECT_EQ(confirm(monthly(QStringLiteral("03 - MARÇO"))).reason,
              PreChecks::StopReason::PreviousMonthNotSent);
}

// After every refused call below, the table still holds only the fixture's single January row, so
// a refusal never leaves a partial insert behind.
TEST_F(SubmissionPreCheckTest, RowsAreCheckedChangedAndDeleted)
{
    const QSqlDatabase conn = db.connection();
    // A month recorded twice, an unknown entity and a bad month are refused and store nothing.
    try {
        // January 2015 of entity 1 already exists from the fixture, so a second record must throw,
        // and its message is built from month 1 and year 2015.
        SubmissionRegister::record(conn, 1, 1, QDate(2015, 2, 20));
        FAIL() << "January is already recorded";
    } catch (const SicomError &e) {
        EXPECT_EQ(e.message(), M::envioJaRegistrado(1, 2015));
    }
    // Entity 99 is not among the installation's entities, so the record is refused.
    EXPECT_THROW(SubmissionRegister::record(conn, 99, 2, QDate(2015, 3, 1)), SicomError);
    for (int month : {0, 13}) {
        // Months 0 and 13 sit just outside 1..12. check returns the message as a value without
        // touching the database, while save raises the same refusal as an error.
        Submission s{QString(), 1, 2015, month, QDate(2015, 3, 1), {}};
        EXPECT_EQ(SubmissionRegister::check(s), M::kMesInvalido) << month;
        EXPECT_THROW(SubmissionRegister::save(conn, s, true), SicomError) << month;
    }
    EXPECT_EQ(Sql::scalar(conn, QStringLiteral("SELECT COUNT(*) FROM TCE_ENVIO")).toInt(), 1);

    // A change keeps the key and stores the date.
    Submission january = *SubmissionRegister::find(conn, QStringLiteral("MS"), 1, 2015, 1);
    // Only the send date changes. The key fields copied from find let a save with false reach the
    // same row instead of adding one.
    january.dtEnvio = QDate(2015, 2, 28);
    SubmissionRegister::save(conn, january, false);
    EXPECT_EQ(SubmissionRegister::find(conn, QStringLiteral("MS"), 1, 2015, 1)->dtEnvio,
              QDate(2015, 2, 28));
    // list gives every row of the entity under the state, and here January is the only one.
    const QList<Submission> listed = SubmissionRegister::list(conn, QStringLiteral("MS"), 1);
    ASSERT_EQ(listed.size(), 1);

    // The same January value is then reused. Because its row is gone, both a second remove and a
    // save with false throw, instead of affecting zero rows quietly.
    SubmissionRegister::remove(conn, january);
    EXPECT_FALSE(SubmissionRegister::find(conn, QStringLiteral("MS"), 1, 2015, 1));
    EXPECT_THROW(SubmissionRegister::remove(conn, january), SicomError)
        << "a row that is gone is no success";
    EXPECT_THROW(SubmissionRegister::save(conn, january, false), SicomError);
    // With January deleted, February loses its previous month and stops again.
    EXPECT_EQ(confirm(monthly(QStringLiteral("02 - FEVEREIRO"))).reason,
              PreChecks::StopReason::PreviousMonthNotSent);
}

// A standalone database with two entities and no CADCLI row, inserted with code 12 before code 1.
TEST(SubmissionRegisterTest, EntitiesAreListedWithFourDigitCodes)
{
    TestDatabase database(
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (12, 'FUNDO DE SAUDE');\n"
                       "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA');\n"));
    const QList<SubmissionRegister::EntityEntry> entries =
        SubmissionRegister::entities(database.connection());
    ASSERT_EQ(entries.size(), 2);
    // Codes are zero-padded to four digits and 1 comes before 12, although 12 was inserted first.
    EXPECT_EQ(entries.at(0).entry, QStringLiteral("0001 - PREFEITURA"));
    EXPECT_EQ(entries.at(1).entry, QStringLiteral("0012 - FUNDO DE SAUDE"));
    EXPECT_FALSE(SubmissionRegister::client(database.connection()))
        << "no client record: no state to save under";
    // Without a client row there is no state or year, so recording a month throws.
    EXPECT_THROW(SubmissionRegister::record(database.connection(), 1, 1, QDate(2015, 2, 1)),
                 SicomError);
}

// ---- Documents and counters ---------------------------------------------------------------------

// Entity 1 (budget fichas 10, extra-budgetary 11) and entity 2 (ficha 20). March holds a
// receipt, a daily allowance, a payroll, an invoice and an invoice annulment of entity 1, and a
// receipt of entity 2; February and April one receipt each.
const char *const kDocuments = R"(
INSERT INTO CADCLI (MEXER, EST, CLNT1) VALUES (2015, 'MS', 'PREFEITURA');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (10, 1, 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (11, 1, 'S');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (20, 2, 'N');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA) VALUES (100, 7, 10);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA) VALUES (101, 8, 10);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA) VALUES (102, 9, 11);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA) VALUES (200, 1, 20);
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC, NUMERODOC, SERIEDOC)
    VALUES (100, 1, '05.03.2015', 150, 'RECIBO', 1500000003, 'A');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC) VALUES (101, 1, '02.03.2015', 80, 'DIÁRIA');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC, NUMERODOC)
    VALUES (101, 2, '06.03.2015', 900, 'FOLHA DE PAGAMEN', 1500000001);
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC) VALUES (101, 3, '07.03.2015', 300, 'NOTA FISCAL');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC)
    VALUES (101, 4, 3, '20.03.2015', -100, 'NOTA FISCAL');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC) VALUES (102, 1, '09.03.2015', 50, 'RECIBO');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC, NUMERODOC)
    VALUES (100, 2, '10.02.2015', 60, 'RECIBO', 1500000777);
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC) VALUES (100, 3, '10.04.2015', 70, 'OUTROS');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC, NUMERODOC)
    VALUES (200, 1, '11.03.2015', 40, 'RECIBO', 1500009999);
INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN) VALUES (101, 3, '4410', '1', '07.03.2015');
INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN) VALUES (101, 4, '4410', '1', '20.03.2015');
INSERT INTO TCE_CONTROLE (UF, EMPRESA, ANO, TIPO_CONTROLE, CONTROLE, MES_INICIO)
    VALUES ('MS', 1, 2015, 'RECIBO', 1500000003, 3);
INSERT INTO TCE_CONTROLE (UF, EMPRESA, ANO, TIPO_CONTROLE, CONTROLE, MES_INICIO)
    VALUES ('MS', 1, 2015, 'FOLHA', 1500000001, 3);
INSERT INTO TCE_CONTROLE (UF, EMPRESA, ANO, TIPO_CONTROLE, CONTROLE, MES_INICIO)
    VALUES ('MS', 1, 2015, 'CUPOM', 0, 3);
)";

// gtest builds a new fixture for each test, and with it a new TestDatabase seeded from kDocuments.
class DocumentControlTest : public ::testing::Test
{
protected:
    DocumentControlTest() : database(QString::fromUtf8(kDocuments)) {}

    QSqlDatabase conn() { return database.connection(); }
    // Picks entity 1's counter of the given kind from load. An unknown kind throws, so a misspelt
    // kind fails the test instead of yielding a default counter.
    DocumentCounter counter(const QString &kind)
    {
        for (const DocumentCounter &c : CounterControl::load(conn(), 1))
            if (c.tipoControle == kind)
                return c;
        throw std::runtime_error("no such counter");
    }

    TestDatabase database;
};

TEST_F(DocumentControlTest, ListsTheMonthsDocumentsOfEachKind)
{
    // Four kinds are expected, with the annulled-invoice kind last.
    const QStringList kinds = DocumentControl::documentKinds(conn());
    EXPECT_EQ(kinds.size(), 4);
    EXPECT_TRUE(kinds.contains(QStringLiteral("RECIBO")));
    EXPECT_TRUE(kinds.contains(QStringLiteral("FOLHA")));
    EXPECT_EQ(kinds.last(), M::kNfAnulada);
    // The padded text is still recognised as the invoice-listing kind, and FOLHA is not.
    EXPECT_TRUE(DocumentControl::listsInvoices(QStringLiteral(" NF ANULADA ")));
    EXPECT_FALSE(DocumentControl::listsInvoices(QStringLiteral("FOLHA")));

    // Receipt-like documents of the budget, by date: the payroll, the invoices, the
    // extra-budgetary receipt, other months and the other entity stay out.
    const QList<LiquidationDocument> march = DocumentControl::documents(conn(), 1, 3);
    // Entity 1 has six rows dated in March. Only the DIÁRIA of 02.03 and the budget RECIBO of
    // 05.03 qualify, and date order puts the DIÁRIA first.
    ASSERT_EQ(march.size(), 2);
    EXPECT_EQ(march.at(0).doc, QStringLiteral("DIÁRIA"));
    // nempg comes from DESPES through the row's PKEMP: PKEMP 101 carries 8, which is returned as
    // text.
    EXPECT_EQ(march.at(0).nempg, QStringLiteral("8"));
    // A null NUMERODOC comes back as an empty optional, not as zero.
    EXPECT_FALSE(march.at(0).numeroDoc);
    EXPECT_EQ(march.at(1).doc, QStringLiteral("RECIBO"));
    EXPECT_EQ(march.at(1).numeroDoc, std::optional<qint64>(1500000003));
    EXPECT_EQ(march.at(1).serieDoc, QStringLiteral("A"));
    // There are no rows in May, so the list is empty.
    EXPECT_TRUE(DocumentControl::documents(conn(), 1, 5).isEmpty());

    // Only the invoice of the annulment is listed.
    const QList<AnnulledInvoice> invoices = DocumentControl::annulledInvoices(conn(), 1, 3);
    // Both NOTA rows carry number 4410 and series 1. Only the one on NUMSUB 4, the row with
    // NUMSUBA 3 and value −100, is returned.
    ASSERT_EQ(invoices.size(), 1);
    EXPECT_EQ(invoices.at(0).numsub, 4);
    // The number is compared trimmed, so any padding in the stored NOTA text does not matter.
    EXPECT_EQ(invoices.at(0).nota.trimmed(), QStringLiteral("4410"));
    // Entity 2 has no annulment in March.
    EXPECT_TRUE(DocumentControl::annulledInvoices(conn(), 2, 3).isEmpty());
}

TEST_F(DocumentControlTest, CorrectsNumbersAndSeries)
{
    QList<LiquidationDocument> march = DocumentControl::documents(conn(), 1, 3);
    ASSERT_EQ(march.size(), 2);
    // Reading back 15000000042 unchanged shows the number column keeps values wider than 32 bits.
    march[0].numeroDoc = 15000000042LL; // beyond 32 bits
    march[0].serieDoc = QStringLiteral("D-2015");
    // An empty number and an empty series are saved as absent values and read back as such.
    march[1].numeroDoc.reset();
    march[1].serieDoc.clear();
    DocumentControl::saveDocuments(conn(), march);
    const QList<LiquidationDocument> read = DocumentControl::documents(conn(), 1, 3);
    EXPECT_EQ(read.at(0).numeroDoc, std::optional<qint64>(15000000042LL));
    EXPECT_EQ(read.at(0).serieDoc, QStringLiteral("D-2015"));
    EXPECT_FALSE(read.at(1).numeroDoc);
    EXPECT_TRUE(read.at(1).serieDoc.isEmpty());

    QList<AnnulledInvoice> invoices = DocumentControl::annulledInvoices(conn(), 1, 3);
    // 9000000001 is also wider than 32 bits, and it is written to the TCE number of the
    // annulment's NOTA row.
    invoices[0].numeroDocTce = 9000000001LL;
    invoices[0].serieDocTce = QStringLiteral("U");
    DocumentControl::saveInvoices(conn(), invoices);
    EXPECT_EQ(DocumentControl::annulledInvoices(conn(), 1, 3).at(0).numeroDocTce,
              std::optional<qint64>(9000000001LL));
    // Both NOTA rows share the number 4410, so checking NUMSUB 3 shows saveInvoices wrote only the
    // annulment row it was given.
    EXPECT_TRUE(Sql::scalar(conn(), QStringLiteral("SELECT NUMERODOC_TCE FROM NOTA WHERE "
                                                   "NUMSUB = 3"))
                    .isNull())
        << "the invoice of the liquidation itself is untouched";

    // A series beyond 8 characters stores nothing, not even the rows before it.
    march = read;
    march[0].serieDoc = QStringLiteral("X");
    // Nine characters, one past the limit, placed after a valid change to row 0. The unchanged
    // D-2015 then proves row 0 was not written either.
    march[1].serieDoc = QStringLiteral("123456789");
    EXPECT_THROW(DocumentControl::saveDocuments(conn(), march), SicomError);
    EXPECT_EQ(DocumentControl::documents(conn(), 1, 3).at(0).serieDoc, QStringLiteral("D-2015"));
}

TEST(DocumentNumberTest, TypedNumbers)
{
    struct Case
    {
        const char *typed;
        bool ok;
        std::optional<qint64> number;
    };
    // Each case gives the typed text, whether it is accepted and the number expected. Blank input
    // is accepted as no number, while a sign, letters, a decimal point or a value past the qint64
    // maximum is refused with no number.
    const Case cases[] = {
        {"", true, std::nullopt},
        {"  ", true, std::nullopt},
        {" 123 ", true, 123},
        {"9223372036854775807", true, 9223372036854775807LL},
        {"9223372036854775808", false, std::nullopt},
        {"-1", false, std::nullopt},
        {"12a", false, std::nullopt},
        {"1.5", false, std::nullopt},
    };
    for (const Case &c : cases) {
        bool ok = false;
        const std::optional<qint64> number =
            DocumentControl::parseNumber(QString::fromLatin1(c.typed), &ok);
        EXPECT_EQ(ok, c.ok) << c.typed;
        EXPECT_EQ(number, c.number) << c.typed;
    }
}

TEST_F(DocumentControlTest, CounterIsNeverSetBelowANumberGiven)
{
    // RECIBO numbers from March: 1500000003 given (February's 1500000777 predates the counter,
    // the other entity's 1500009999 is not this counter's).
    DocumentCounter recibo = counter(QStringLiteral("RECIBO"));
    // The counter's start month is 3, so February's larger 1500000777 is left out and the highest
    // number given is 1500000003.
    EXPECT_EQ(CounterControl::highestNumberGiven(conn(), recibo),
              std::optional<qint64>(1500000003));
    // One below the highest number given, so the save must be refused.
    recibo.controle = 1500000002;
    try {
        CounterControl::save(conn(), {recibo});
        FAIL() << "a counter below a number given must be refused";
    } catch (const SicomError &e) {
        // The message carries the kind, the year, the refused value and the highest number given.
        EXPECT_EQ(e.message(),
                  M::contadorAbaixo(QStringLiteral("RECIBO"), 2015, 1500000002, 1500000003));
    }

    // One refused counter stores none of the others.
    DocumentCounter cupom = counter(QStringLiteral("CUPOM"));
    cupom.controle = 1500000050;
    // CUPOM is listed before the refused RECIBO and would be accepted on its own, as the later
    // save shows. Its stored 0 proves the whole batch is dropped.
    EXPECT_THROW(CounterControl::save(conn(), {cupom, recibo}), SicomError);
    EXPECT_EQ(counter(QStringLiteral("CUPOM")).controle, 0);
    EXPECT_EQ(counter(QStringLiteral("RECIBO")).controle, 1500000003);

    // Equal or above is stored, 64-bit; a start month outside 1..12 is refused.
    recibo.controle = 1500000003;
    // A value equal to the highest number given is accepted.
    CounterControl::save(conn(), {recibo});
    // 15000000000 needs 64 bits. The start month of 4 is saved with it in the same batch as the
    // CUPOM change.
    recibo.controle = 15000000000LL;
    recibo.mesInicio = 4;
    CounterControl::save(conn(), {recibo, cupom});
    EXPECT_EQ(counter(QStringLiteral("RECIBO")).controle, 15000000000LL);
    EXPECT_EQ(counter(QStringLiteral("RECIBO")).mesInicio, std::optional<int>(4));
    EXPECT_EQ(counter(QStringLiteral("CUPOM")).controle, 1500000050);
    // 13 is one past December.
    recibo.mesInicio = 13;
    EXPECT_THROW(CounterControl::save(conn(), {recibo}), SicomError);

    // The payroll counter is held by the payroll documents only.
    DocumentCounter folha = counter(QStringLiteral("FOLHA"));
    // The FOLHA number given is the payroll row's 1500000001 in entity 1's March. 1500000000 is
    // one below it, so the save throws.
    folha.controle = 1500000000;
    EXPECT_THROW(CounterControl::save(conn(), {folha}), SicomError);
}

} // namespace
