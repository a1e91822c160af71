/*
 * Tests the Sql helpers and ResultSet on a throwaway database. It covers parameter binding, typed
 * reads of text, dates, exact amounts and NULLs, CHAR padding, and errors. kFixture makes a PESSOA
 * table with one fully filled row and one row of NULLs, and each test gets its own TestDatabase.
 */
#include "TestDatabase.h"

#include "common/Money.h"
#include "common/SicomError.h"
#include "data/Sql.h"

#include <gtest/gtest.h>

namespace {

// Row 1 stores the name with a single apostrophe, because the doubled quote is SQL escaping. Its
// date literal reads day first, as 5 March 2015. Row 2 is NULL in every column except ID.
const char *const kFixture = R"(
CREATE TABLE PESSOA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), UF CHAR(2),
                     NASC DATE, SALDO NUMERIC(18,2), TAXA NUMERIC(18,4), VALOR DOUBLE PRECISION);
INSERT INTO PESSOA VALUES (1, 'JOÃO D''ÁVILA', 'MS', '05.03.2015', 1234567890123.45, -0.0001, 0.1);
INSERT INTO PESSOA VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL);
)";

TEST(SqlTest, ValuesAreBoundNotPasted)
{
    TestDatabase db(QString::fromUtf8(kFixture));
    // A value holding a quote and SQL text finds the row whose name it is, and nothing else.
    const QString name = QStringLiteral("JOÃO D'ÁVILA");
    ResultSet rs = Sql::select(db.connection(), QStringLiteral("SELECT ID FROM PESSOA WHERE NOME = ?"),
                               {name});
    ASSERT_EQ(rs.size(), 1);
    EXPECT_EQ(rs.integer(QStringLiteral("id")), 1);
    // The always-true text matches nothing, because it is compared as a name.
    rs = Sql::select(db.connection(), QStringLiteral("SELECT ID FROM PESSOA WHERE NOME = ?"),
                     {QStringLiteral("x' OR '1'='1")});
    EXPECT_TRUE(rs.isEmpty());
    // The update changes exactly one row and the row count stays at 2. The DELETE text is stored
    // as the name, not run.
    EXPECT_EQ(Sql::execute(db.connection(),
                           QStringLiteral("UPDATE PESSOA SET NOME = ? WHERE ID = ?"),
                           {QStringLiteral("'; DELETE FROM PESSOA; --"), 2}),
              1);
    EXPECT_EQ(Sql::scalar(db.connection(), QStringLiteral("SELECT COUNT(*) FROM PESSOA")).toInt(),
              2);
}

TEST(SqlTest, TypedAccessorsReadTextDatesAndNulls)
{
    TestDatabase db(QString::fromUtf8(kFixture));
    ResultSet rs = Sql::select(db.connection(),
                               QStringLiteral("SELECT * FROM PESSOA ORDER BY ID"));
    ASSERT_EQ(rs.size(), 2);
    // Moves to the first row; accessors called without a row index read the current row.
    rs.first();
    EXPECT_EQ(rs.text(QStringLiteral("NOME")), QStringLiteral("JOÃO D'ÁVILA"));
    EXPECT_EQ(rs.text(QStringLiteral("UF")), QStringLiteral("MS")); // CHAR(2), not 8 characters
    // Dates come out as text in dd/MM/yyyy form.
    EXPECT_EQ(rs.text(QStringLiteral("NASC")), QStringLiteral("05/03/2015"));
    EXPECT_EQ(rs.date(QStringLiteral("NASC")), QDate(2015, 3, 5));
    // Numeric text keeps every digit, with no floating-point rounding.
    EXPECT_EQ(rs.text(QStringLiteral("SALDO")), QStringLiteral("1234567890123.45"));
    EXPECT_EQ(rs.text(QStringLiteral("TAXA")), QStringLiteral("-0.0001"));
    // Amounts are exact, whatever the column type.
    EXPECT_EQ(rs.money(QStringLiteral("SALDO")), Money::parse(u"1234567890123.45"));
    // The raw unit of Money here is 0.0001: -0.0001 is raw -1, and the DOUBLE 0.1 is raw 1000.
    EXPECT_EQ(rs.money(QStringLiteral("TAXA")), Money::fromRaw(-1));
    EXPECT_EQ(rs.money(QStringLiteral("VALOR")), Money::fromRaw(1000));
    rs.next();
    EXPECT_FALSE(rs.eof());
    EXPECT_TRUE(rs.isNull(QStringLiteral("NOME")));
    // On a NULL row, text is empty, integer is 0, the date is invalid and money is zero.
    EXPECT_EQ(rs.text(QStringLiteral("NOME")), QString());
    EXPECT_EQ(rs.integer(QStringLiteral("SALDO")), 0);
    EXPECT_FALSE(rs.date(QStringLiteral("NASC")).isValid());
    EXPECT_TRUE(rs.money(QStringLiteral("SALDO")).isZero());
    rs.next();
    // The second next() moves past the last row.
    EXPECT_TRUE(rs.eof());
    // An unknown column throws instead of returning a null value.
    EXPECT_THROW(rs.value(0, QStringLiteral("INEXISTENTE")), SicomError);
}

TEST(SqlTest, CharColumnsKeepTheirOwnWidth)
{
    TestDatabase db;
    const ResultSet rs = Sql::select(
        db.connection(), QStringLiteral("SELECT CAST('ção' AS CHAR(5)) A, CAST('' AS CHAR(3)) B, "
                                        "CAST('ab  ' AS VARCHAR(8)) C FROM RDB$DATABASE"));
    // CHAR pads to its width in characters, so the three letters of 'ção' gain two spaces. An
    // empty CHAR(3) is three spaces, and VARCHAR keeps the trailing spaces it was given.
    EXPECT_EQ(rs.text(0, QStringLiteral("A")), QStringLiteral("ção  "));
    EXPECT_EQ(rs.text(0, QStringLiteral("B")), QStringLiteral("   "));
    EXPECT_EQ(rs.text(0, QStringLiteral("C")), QStringLiteral("ab  "));
}

TEST(SqlTest, FailuresThrowWithTheDriverText)
{
    TestDatabase db;
    try {
        Sql::select(db.connection(), QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE"));
        FAIL() << "no error";
    } catch (const SicomError &e) {
        EXPECT_FALSE(e.message().isEmpty());
        // The detail holds the driver's text, which names the missing table.
        EXPECT_TRUE(e.detail().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE"))) 
            << e.detail().toStdString();
    }
}

} // namespace
