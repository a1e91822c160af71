// The database stand-in offers every table, column and procedure the module uses.
// The lists are in tests/schema/expected/*.txt, one object a line:
//   TABLE NAME: COL1 COL2 ...        the table (or view) exists with at least these columns
//   PROCEDURE NAME: OUT1 OUT2 ...    the selectable procedure exists with these output columns
//   CALL <select>                    the statement runs on the fixture database without error
//   EXPECT <value> <select>          the statement's first row, first column reads <value>
//                                    (text with trailing blanks cut; NULL reads as <null>)
// Lines starting with # are comments.

#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// One parsed line of an expected list; source keeps "file:line" so each failure points back to the
// line that asked for it.
struct ExpectedObject
{
    // Each test compares kinds exactly, so a line whose first word is none of these kinds gives an
    // object that no test checks.
    QString kind; // TABLE, VIEW, PROCEDURE, CALL or EXPECT
    QString name; // object name, or the statement of a CALL or EXPECT
    QString value; // expected value of an EXPECT
    // Uppercased column or output names. The list is empty when the line has no colon, and then
    // only the object's existence is checked.
    QStringList columns;
    QString source; // file:line
};

// Reads every *.txt in name order, so objects follow file order and then line order. A file that
// cannot be opened is skipped without a failure; ExpectedListsAreNotEmpty catches this if it
// leaves no tables or procedures.
QList<ExpectedObject> loadExpected()
{
    QList<ExpectedObject> objects;
    QDir dir(QStringLiteral(SICOM_TESTS_DIR "/schema/expected"));
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Counts every raw line, blanks and # comments included, so the number in source matches
        // the line in the file.
        int lineNo = 0;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            ++lineNo;
            // Lines are split on \n only, so trimmed also drops the \r at the end of each line of
            // a CRLF file.
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            ExpectedObject object;
            object.source = QStringLiteral("%1:%2").arg(name).arg(lineNo);
            // The CALL and EXPECT prefixes are case-sensitive and their statements keep their
            // case, while table and procedure lines are uppercased.
            if (line.startsWith(QLatin1String("CALL "))) {
                object.kind = QStringLiteral("CALL");
                object.name = line.mid(5).trimmed();
            } else if (line.startsWith(QLatin1String("EXPECT "))) {
                const QString rest = line.mid(7).trimmed();
                // The value ends at the first blank, so it cannot contain one: "EXPECT 42 SELECT
                // ..." gives value "42" and statement "SELECT ...". With no blank, indexOf gives
                // -1, and both the value and the statement become the whole rest.
                const qsizetype blank = rest.indexOf(QLatin1Char(' '));
                object.kind = QStringLiteral("EXPECT");
                object.value = rest.left(blank);
                object.name = rest.mid(blank + 1).trimmed();
            } else {
                // The text before the colon gives the kind and the name, and any further words are
                // dropped: "TABLE cadcli: mexer est" gives kind TABLE, name CADCLI and columns
                // MEXER and EST. Without a colon, left(-1) is the whole line and no columns are
                // read.
                const qsizetype colon = line.indexOf(QLatin1Char(':'));
                const QStringList head = line.left(colon).split(QLatin1Char(' '),
                                                                Qt::SkipEmptyParts);
                object.kind = head.value(0).toUpper();
                object.name = head.value(1).toUpper();
                if (colon >= 0)
                    object.columns = line.mid(colon + 1).toUpper().split(QLatin1Char(' '),
                                                                          Qt::SkipEmptyParts);
            }
            objects << object;
        }
    }
    return objects;
}

// Collects the first column of every row, trimmed and uppercased; trimming is needed because
// Firebird system tables hold names in blank-padded CHAR fields. A failed query adds a failure and
// returns an empty set.
QSet<QString> names(QSqlDatabase db, const QString &sql, const QString &bound = {})
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(sql);
    // A null bound means no parameter, and the default {} is null; an empty but non-null string
    // would still be bound.
    if (!bound.isNull())
        query.addBindValue(bound);
    if (!query.exec())
        ADD_FAILURE() << query.lastError().text().toStdString();
    QSet<QString> result;
    while (query.next())
        result.insert(query.value(0).toString().trimmed().toUpper());
    return result;
}

class SchemaTest : public ::testing::Test
{
protected:
    // Runs once for the whole suite, so every test shares the one database and the one parsed list
    // built here.
    static void SetUpTestSuite()
    {
        objects = new QList<ExpectedObject>(loadExpected());
        QString fixtures;
        QDir dir(QStringLiteral(SICOM_TESTS_DIR "/schema/fixtures"));
        // Fixture files are joined in name order, each followed by COMMIT, so one file's work is
        // committed before the next file's statements run.
        for (const QString &name :
             dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            fixtures += TestDatabase::fixture(QStringLiteral("schema/fixtures/") + name)
                        + QStringLiteral("\nCOMMIT;\n");
        database = new TestDatabase(fixtures);
    }
    static void TearDownTestSuite()
    {
        delete database;
        delete objects;
    }
    static QList<ExpectedObject> *objects;
    static TestDatabase *database;
};

QList<ExpectedObject> *SchemaTest::objects = nullptr;
TestDatabase *SchemaTest::database = nullptr;

// Guards the other tests: with an empty or unreadable expected directory, every loop would check
// nothing and pass.
TEST_F(SchemaTest, ExpectedListsAreNotEmpty)
{
    int tables = 0, procedures = 0;
    for (const ExpectedObject &o : *objects) {
        // The comparison's bool adds 0 or 1.
        tables += o.kind == QLatin1String("TABLE");
        procedures += o.kind == QLatin1String("PROCEDURE");
    }
    EXPECT_GT(tables, 0);
    EXPECT_GT(procedures, 0);
}

TEST_F(SchemaTest, EveryTableHasItsColumns)
{
    QSqlDatabase db = database->connection();
    // RDB$RELATIONS holds both tables and views, so TABLE and VIEW lines are checked alike; a NULL
    // or zero system flag keeps only user relations.
    const QSet<QString> relations =
        names(db, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                 "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    for (const ExpectedObject &o : *objects) {
        if (o.kind != QLatin1String("TABLE") && o.kind != QLatin1String("VIEW"))
            continue;
        // A missing relation fails once and skips its columns, rather than failing once per listed
        // column.
        if (!relations.contains(o.name)) {
            ADD_FAILURE() << o.source.toStdString() << ": missing table "
                          << o.name.toStdString();
            continue;
        }
        const QSet<QString> columns =
            names(db, QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS "
                                     "WHERE RDB$RELATION_NAME = ?"),
                  o.name);
        // Only the listed columns are required; extra columns in the database are allowed.
        for (const QString &column : o.columns)
            EXPECT_TRUE(columns.contains(column))
                << o.source.toStdString() << ": missing column " << o.name.toStdString()
                << "." << column.toStdString();
    }
}

// Columns the module never names must not stop an insert that names only the module's columns.
TEST_F(SchemaTest, UnnamedColumnsAreNullableOrDefaulted)
{
    QSqlDatabase db = database->connection();
    for (const ExpectedObject &o : *objects) {
        if (o.kind != QLatin1String("TABLE"))
            continue;
        // Required columns are NOT NULL, have no default and are not computed; each must appear in
        // the list, since an insert naming only listed columns would leave it NULL. For a missing
        // table the set is empty, and only EveryTableHasItsColumns reports it. VIEW lines are not
        // checked here.
        const QSet<QString> required = names(
            db,
            QStringLiteral("SELECT RF.RDB$FIELD_NAME FROM RDB$RELATION_FIELDS RF "
                           "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                           "WHERE RF.RDB$RELATION_NAME = ? AND RF.RDB$NULL_FLAG = 1 "
                           "AND RF.RDB$DEFAULT_SOURCE IS NULL AND F.RDB$COMPUTED_BLR IS NULL"),
            o.name);
        for (const QString &column : required)
            EXPECT_TRUE(o.columns.contains(column))
                << o.source.toStdString() << ": " << o.name.toStdString() << "."
                << column.toStdString() << " is NOT NULL without default but not listed";
    }
}

TEST_F(SchemaTest, EveryProcedureHasItsOutputColumns)
{
    QSqlDatabase db = database->connection();
    // Only the procedure's existence is read here; its inputs are never compared.
    const QSet<QString> procedures =
        names(db, QStringLiteral("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES"));
    for (const ExpectedObject &o : *objects) {
        if (o.kind != QLatin1String("PROCEDURE"))
            continue;
        if (!procedures.contains(o.name)) {
            ADD_FAILURE() << o.source.toStdString() << ": missing procedure "
                          << o.name.toStdString();
            continue;
        }
        // RDB$PARAMETER_TYPE 1 selects output parameters and 0 selects inputs, so an input
        // parameter with a listed name does not satisfy the check.
        const QSet<QString> outputs =
            names(db, QStringLiteral("SELECT RDB$PARAMETER_NAME FROM RDB$PROCEDURE_PARAMETERS "
                                     "WHERE RDB$PROCEDURE_NAME = ? AND RDB$PARAMETER_TYPE = 1"),
                  o.name);
        for (const QString &column : o.columns)
            EXPECT_TRUE(outputs.contains(column))
                << o.source.toStdString() << ": procedure " << o.name.toStdString()
                << " lacks output " << column.toStdString();
    }
}

TEST_F(SchemaTest, EveryCallRunsOnTheFixture)
{
    QSqlDatabase db = database->connection();
    int calls = 0;
    for (const ExpectedObject &o : *objects) {
        if (o.kind != QLatin1String("CALL"))
            continue;
        ++calls;
        // Each CALL runs in its own forward-only query and its rows are fetched to the end, so a
        // selectable procedure produces every row, not only the first.
        QSqlQuery query(db);
        query.setForwardOnly(true);
        EXPECT_TRUE(query.exec(o.name))
            << o.source.toStdString() << ": " << query.lastError().text().toStdString();
        while (query.next()) {
        }
    }
    // Requires at least one CALL across all the lists.
    EXPECT_GT(calls, 0);
}

TEST_F(SchemaTest, EveryExpectedValueIsComputed)
{
    QSqlDatabase db = database->connection();
    for (const ExpectedObject &o : *objects) {
        if (o.kind != QLatin1String("EXPECT"))
            continue;
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // HighPrecision keeps numeric values as exact text instead of converting them to double,
        // so a decimal is compared as the database gives it.
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!query.exec(o.name)) {
            ADD_FAILURE() << o.source.toStdString() << ": "
                          << query.lastError().text().toStdString();
            continue;
        }
        // Only the first row's first column is compared; further rows are ignored.
        if (!query.next()) {
            ADD_FAILURE() << o.source.toStdString() << ": no row";
            continue;
        }
        const QVariant value = query.value(0);
        // Trailing blanks are cut because CHAR values come padded; leading blanks and other
        // whitespace stay.
        QString text = value.isNull() ? QStringLiteral("<null>") : value.toString();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        // Compared as std::string so gtest prints both values on a mismatch.
        EXPECT_EQ(text.toStdString(), o.value.toStdString()) << o.source.toStdString();
    }
}

} // namespace
