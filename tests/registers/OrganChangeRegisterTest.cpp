/*
 * Tests OrganChangeRegister against a TestDatabase: the checks on typed input, the conversion of
 * that input into an OrganChange, and the round trip through findEntity, entities, insert, load,
 * update and remove. ChecksInOrder starts each case from complete(), which passes every check, and
 * spoils a single field, so each case reaches exactly one failing check. The database tests seed
 * TestDatabase with SQL script text. FailedInsertRollsBack also adds a trigger that raises an
 * exception, so a failing insert can be observed.
 */
#include "TestDatabase.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "registers/OrganChangeRegister.h"
#include "registers/RegisterMessages.h"

#include <gtest/gtest.h>

namespace {

using OrganChangeRegister::Field;

// Input that passes every check (asserted below). load later reads empresa 3, orgaoOri 4 and
// unidDest 8 back from it, and its end date 31/12/2015 lies after the start date 01/03/2015.
OrganChangeInput complete()
{
    return {QStringLiteral("3"),          QStringLiteral("4"),
            QStringLiteral("7"),          QStringLiteral("5"),
            QStringLiteral("8"),          QStringLiteral("01/03/2015"),
            QStringLiteral("31/12/2015"), QStringLiteral("fusão das secretarias")};
}

} // namespace

TEST(OrganChangeRegisterTest, ChecksInOrder)
{
    struct Case
    {
        // A pointer to member, so one table row can overwrite any field of the copied input.
        QString OrganChangeInput::*field;
        QString value;
        QString message;
        Field pointsAt;
    };
    using namespace RegisterMessages;
    // Blank-looking values count as missing: a single space, the empty mask "  /  /    " and the
    // underscore mask. The later rows keep every field filled, so they reach the date, number and
    // date-order checks. In the last row, 28/02/2015 is one day before the start, 01/03/2015.
    const QList<Case> cases{
        {&OrganChangeInput::orgaoOri, QString(), kOrgaoOrigemObrigatorio, Field::OrgaoOri},
        {&OrganChangeInput::unidOri, QStringLiteral(" "), kUnidadeOrigemObrigatorio,
         Field::UnidOri},
        {&OrganChangeInput::orgaoDest, QString(), kOrgaoDestinoObrigatorio, Field::OrgaoDest},
        {&OrganChangeInput::unidDest, QString(), kUnidadeDestinoObrigatorio, Field::UnidDest},
        {&OrganChangeInput::dataInicio, QStringLiteral("  /  /    "), kDataInicioObrigatorio,
         Field::DataInicio},
        {&OrganChangeInput::dataFim, QStringLiteral("__/__/____"), kDataFimObrigatorio,
         Field::DataFim},
        {&OrganChangeInput::empresa, QString(), kEntidadeObrigatorio, Field::Empresa},
        {&OrganChangeInput::dataFim, QStringLiteral("31/02/2015"),
         QStringLiteral("Data inválida no campo \"Data Fim\", favor redigitá-la."), Field::DataFim},
        {&OrganChangeInput::dataInicio, QStringLiteral("00/03/2015"),
         dataInvalida(kCampoDataInicio), Field::DataInicio},
        {&OrganChangeInput::orgaoDest, QStringLiteral("5A"),
         QStringLiteral("Número inválido no campo \"Orgão Destino\", favor redigitá-lo!"),
         Field::OrgaoDest},
        // The end may be the start day, never a day before it.
        {&OrganChangeInput::dataFim, QStringLiteral("28/02/2015"), kDataFimAnterior,
         Field::DataFim},
    };
    for (const Case &c : cases) {
        // A fresh copy for each case, so one spoiled field never carries over into the next case.
        OrganChangeInput input = complete();
        input.*(c.field) = c.value;
        const OrganChangeRegister::Check result = OrganChangeRegister::check(input);
        EXPECT_EQ(result.message, c.message) << c.value.toStdString();
        EXPECT_EQ(result.field, c.pointsAt) << c.message.toStdString();
    }
    // The first failing check wins.
    OrganChangeInput empty;
    EXPECT_EQ(OrganChangeRegister::check(empty).message, kOrgaoOrigemObrigatorio);
    EXPECT_TRUE(OrganChangeRegister::check(complete()).ok());
    OrganChangeInput oneDay = complete();
    oneDay.dataFim = oneDay.dataInicio;
    // The boundary case: an end date equal to the start date is accepted.
    EXPECT_TRUE(OrganChangeRegister::check(oneDay).ok());
}

// Rows are sent with key 0 and get theirs from the database; changes and deletions land.
TEST(OrganChangeRegisterTest, InsertUpdateRemove)
{
    // The existing TCEMS_ALT_ORGAO row with ID 41 forces the keys of new rows to come after it.
    TestDatabase database(QStringLiteral(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (3, 'FUNDO', 4, 7);\n"
        "INSERT INTO TCEMS_ALT_ORGAO (ID, EMPRESA) VALUES (41, 3);\n"));
    const QSqlDatabase db = database.connection();

    const std::optional<OrganChangeRegister::EntityInfo> fundo =
        OrganChangeRegister::findEntity(db, 3);
    ASSERT_TRUE(fundo.has_value());
    EXPECT_EQ(fundo->nome, QStringLiteral("FUNDO"));
    EXPECT_EQ(fundo->codAudesp, std::optional<qint64>(4));
    EXPECT_EQ(fundo->codUnid, std::optional<qint64>(7));
    // An unknown entity code yields an empty optional, not an exception.
    EXPECT_FALSE(OrganChangeRegister::findEntity(db, 99).has_value());
    EXPECT_EQ(OrganChangeRegister::entities(db).size(), 1);

    // fromInput upper-cases the justification text.
    const OrganChange change = OrganChangeRegister::fromInput(complete());
    EXPECT_EQ(change.justificativa, QStringLiteral("FUSÃO DAS SECRETARIAS"));
    // The same change inserted twice gives two rows with distinct keys that increase.
    const qint64 first = OrganChangeRegister::insert(db, change);
    const qint64 second = OrganChangeRegister::insert(db, change);
    EXPECT_GT(first, 41) << "the key follows the rows already there";
    EXPECT_GT(second, first);

    QList<OrganChange> rows = OrganChangeRegister::load(db);
    ASSERT_EQ(rows.size(), 3);
    // The test relies on load's order: the seeded row 41 comes first and the first insert sits at
    // index 1.
    const OrganChange &stored = rows.at(1);
    EXPECT_EQ(stored.id, first);
    EXPECT_EQ(stored.empresa, 3);
    EXPECT_EQ(stored.orgaoOri, std::optional<qint64>(4));
    EXPECT_EQ(stored.unidDest, std::optional<qint64>(8));
    EXPECT_EQ(stored.dataInicio, QDate(2015, 3, 1));
    EXPECT_EQ(stored.dataFim, QDate(2015, 12, 31));
    EXPECT_EQ(stored.justificativa, QStringLiteral("FUSÃO DAS SECRETARIAS"));

    OrganChange changed = stored;
    changed.unidDest = 9;
    changed.dataFim = QDate(2015, 6, 30);
    OrganChangeRegister::update(db, changed);
    rows = OrganChangeRegister::load(db);
    EXPECT_EQ(rows.at(1).unidDest, std::optional<qint64>(9));
    EXPECT_EQ(rows.at(1).dataFim, QDate(2015, 6, 30));

    OrganChangeRegister::remove(db, second);
    EXPECT_EQ(OrganChangeRegister::load(db).size(), 2);
    // update on a key that no longer exists throws SicomError instead of silently changing zero
    // rows.
    changed.id = second;
    EXPECT_THROW(OrganChangeRegister::update(db, changed), SicomError)
        << "a row deleted meanwhile is no success";
    EXPECT_THROW(OrganChangeRegister::fromInput(OrganChangeInput{}), SicomError);
}

// A failed insert leaves nothing behind.
TEST(OrganChangeRegisterTest, FailedInsertRollsBack)
{
    // SET TERM switches the statement terminator so that the semicolon inside the trigger body
    // does not end the CREATE TRIGGER. The trigger fires after the row is written, so the test
    // below can only pass if the whole insert is rolled back.
    TestDatabase database(QStringLiteral(R"(
CREATE EXCEPTION E_ALT 'alteração recusada';
SET TERM ^ ;
CREATE TRIGGER AI_ALT_TEST FOR TCEMS_ALT_ORGAO ACTIVE AFTER INSERT POSITION 10 AS
BEGIN
    IF (NEW.UNID_DEST = 666) THEN EXCEPTION E_ALT;
END^
SET TERM ; ^
)"));
    const QSqlDatabase db = database.connection();
    OrganChange change = OrganChangeRegister::fromInput(complete());
    change.unidDest = 666;
    EXPECT_THROW(OrganChangeRegister::insert(db, change), SicomError);
    // Nothing remains of the refused insert.
    EXPECT_TRUE(OrganChangeRegister::load(db).isEmpty());
    change.unidDest = 8;
    // After the failure the same connection still inserts successfully.
    EXPECT_GT(OrganChangeRegister::insert(db, change), 0);
}
