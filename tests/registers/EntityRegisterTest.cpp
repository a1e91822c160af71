/*
 * Exercises EntityRegister and MunicipalityRegister against a TestDatabase seeded from kFixture
 * with one CADCLI row and three TABEMPRESA entities. Google Test builds a new fixture object, and
 * so a new TestDatabase from kFixture, for each test. The tests edit, delete or update rows
 * freely. Every read-back goes through the entity helper, and so through EntityRegister::find, the
 * same read path the register itself offers. The tests cover the municipality code, choosing an
 * organ from the organ file, the checks before confirming, saving, and the rollback of a failed
 * save.
 */
#include "TestDatabase.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "registers/EntityRegister.h"
#include "registers/MunicipalityRegister.h"
#include "registers/OrganFile.h"
#include "registers/RegisterMessages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The three entities are the shapes the tests rely on. Entity 1 has every court column filled and
// CODAUDESP 1. Entity 2 has CODAUDESP and COD_UNID NULL. Entity 3 has CODAUDESP 4 and COD_UNID 7.
// CADCLI's COD_MUNIC starts NULL, which MunicipalityCode expects.
const char *const kFixture = R"(
INSERT INTO CADCLI (MEXER, COD_MUNIC, CLNT1) VALUES (2015, NULL, 'PREFEITURA');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, CODAUDESP, TIPO_TCE, COD_UNID)
    VALUES (1, 'PREFEITURA', '03.000.000/0001-01', 1, 1, 1);
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (2, 'CAMARA', NULL, NULL);
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (3, 'FUNDO SAUDE', 4, 7);
)";

class EntityRegisterTest : public ::testing::Test
{
protected:
    EntityRegisterTest() : database(QString::fromLatin1(kFixture)) {}

    // Throws when find returns nothing, so a missing row fails the test with an exception instead
    // of dereferencing an empty optional.
    Entity entity(qint64 empresa)
    {
        const std::optional<Entity> found = EntityRegister::find(database.connection(), empresa);
        if (!found)
            throw std::runtime_error("no such entity");
        return *found;
    }

    TestDatabase database;
};

} // namespace

TEST_F(EntityRegisterTest, MunicipalityCode)
{
    const QSqlDatabase db = database.connection();
    // Empty at first because the fixture's CADCLI row has COD_MUNIC NULL.
    EXPECT_FALSE(MunicipalityRegister::codMunic(db).has_value());
    MunicipalityRegister::setCodMunic(db, 34);
    EXPECT_EQ(MunicipalityRegister::codMunic(db), std::optional<qint64>(34));
    // Removes the only CADCLI row, leaving setCodMunic nothing to update.
    Sql::execute(db, QStringLiteral("DELETE FROM CADCLI"));
    EXPECT_THROW(MunicipalityRegister::setCodMunic(db, 20), SicomError)
        << "an installation without client record is no success";
}

// The organ list of the municipality and the choice of an organ: organ type from the file, a
// unit already given is kept, an empty one takes the organ code.
TEST_F(EntityRegisterTest, OrganChoice)
{
    // The organ file is written into a temporary folder that is deleted when dir leaves scope, so
    // the reference folder is only read.
    QTemporaryDir dir;
    const OrganFile file =
        OrganFile::createForMunicipality(QStringLiteral(SICOM_REFERENCE_DIR), dir.path(), 34);
    const QList<EntityRegister::OrganChoice> choices = EntityRegister::organChoices(file, 34);
    // Municipality 34 yields 13 organs, while municipality 20 yields none in the same file.
    ASSERT_EQ(choices.size(), 13);
    EXPECT_TRUE(choices.at(0).entry.startsWith(QStringLiteral("1 - ")));
    EXPECT_EQ(choices.at(0).typeLabel, QStringLiteral("1 - PODER EXECUTIVO"));
    EXPECT_TRUE(EntityRegister::organChoices(file, 20).isEmpty());

    Entity prefeitura = entity(1);
    // Entity 1 already holds CODAUDESP 1, which matches entry 0; entity 2 has no CODAUDESP and
    // gets -1.
    EXPECT_EQ(EntityRegister::choiceOf(choices, prefeitura), 0);
    Entity camara = entity(2);
    EXPECT_EQ(EntityRegister::choiceOf(choices, camara), -1);

    // Entity 2 had COD_UNID NULL, so choice 1 fills codAudesp, tipoTce and codUnid, all with 2.
    EntityRegister::chooseOrgan(camara, choices.at(1));
    EXPECT_EQ(camara.codAudesp, std::optional<qint64>(2));
    EXPECT_EQ(camara.tipoTce, std::optional<qint64>(2));
    EXPECT_EQ(camara.codUnid, std::optional<qint64>(2)) << "an empty unit takes the organ code";

    Entity fundo = entity(3);
    // Entity 3 keeps its COD_UNID 7; only codAudesp takes the chosen organ's code.
    EntityRegister::chooseOrgan(fundo, choices.at(3));
    EXPECT_EQ(fundo.codAudesp, std::optional<qint64>(choices.at(3).codOrgao));
    EXPECT_EQ(fundo.codUnid, std::optional<qint64>(7)) << "a unit already given is kept";
}

TEST_F(EntityRegisterTest, ChecksOfConfirmar)
{
    const QSqlDatabase db = database.connection();
    Entity camara = entity(2);
    // Entity 2 has no CODAUDESP, so the required-organ message comes first.
    EXPECT_EQ(EntityRegister::check(db, camara), RegisterMessages::kOrgaoObrigatorio);
    camara.codAudesp = 1;
    // Code 1 belongs to entity 1, so entity 2 may not take it; code 2 is held by no row and
    // passes.
    EXPECT_EQ(EntityRegister::check(db, camara), RegisterMessages::kOrgaoEmUso);
    camara.codAudesp = 2;
    EXPECT_EQ(EntityRegister::check(db, camara), QString());
    EXPECT_EQ(EntityRegister::check(db, entity(1)), QString()) << "an entity keeps its own code";

    // Two entities already sharing a code (data typed elsewhere): neither may be confirmed
    // with it, whichever the database returns first.
    Sql::execute(db, QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 1 WHERE EMPRESA = 3"));
    // After the update, entities 1 and 3 both hold code 1, so each one is refused.
    EXPECT_EQ(EntityRegister::check(db, entity(1)), RegisterMessages::kOrgaoEmUso);
    EXPECT_EQ(EntityRegister::check(db, entity(3)), RegisterMessages::kOrgaoEmUso);
}

TEST_F(EntityRegisterTest, SaveStoresTheCourtColumns)
{
    const QSqlDatabase db = database.connection();
    Entity camara = entity(2);
    camara.cgc = QStringLiteral("04.000.000/0001-02");
    camara.endereco = QStringLiteral("RUA DA CÂMARA, 10");
    camara.codAudesp = 2;
    camara.tipoTce = 2;
    camara.codUnid = 2;
    camara.codTce = QStringLiteral("00");
    camara.tipoTce2 = QStringLiteral("02");
    // save takes a list of entities. BAIRRO was never set on entity 2, which is what the NULL
    // check below reads.
    EntityRegister::save(db, {camara});

    const Entity stored = entity(2);
    EXPECT_EQ(stored.cgc, camara.cgc);
    EXPECT_EQ(stored.endereco, camara.endereco);
    EXPECT_EQ(stored.codAudesp, std::optional<qint64>(2));
    EXPECT_EQ(stored.tipoTce, std::optional<qint64>(2));
    EXPECT_EQ(stored.codUnid, std::optional<qint64>(2));
    EXPECT_EQ(stored.codTce, QStringLiteral("00"));
    EXPECT_EQ(stored.tipoTce2, QStringLiteral("02"));
    EXPECT_TRUE(
        Sql::scalar(db, QStringLiteral("SELECT BAIRRO FROM TABEMPRESA WHERE EMPRESA = 2")).isNull())
        << "a blank field stores nothing";

    // The blank balance-sheet kind clears the column.
    camara.tipoTce2.clear();
    EntityRegister::save(db, {camara});
    EXPECT_TRUE(
        Sql::scalar(db, QStringLiteral("SELECT TIPO_TCE2 FROM TABEMPRESA WHERE EMPRESA = 2"))
            .isNull());
}

// A save that fails on any row leaves every row as it was: a database error on the second
// row, and two rows of one save taking the same organ code.
TEST_F(EntityRegisterTest, FailedSaveRollsBackEveryRow)
{
    const QSqlDatabase db = database.connection();
    Entity prefeitura = entity(1);
    prefeitura.endereco = QStringLiteral("PRAÇA CENTRAL");
    Entity camara = entity(2);
    camara.codAudesp = 2;
    camara.cgc = QString(30, QLatin1Char('9')); // longer than the column
    // Entity 1's new address is valid and comes first, yet it must not survive the failure of
    // entity 2's overlong CGC.
    EXPECT_THROW(EntityRegister::save(db, {prefeitura, camara}), SicomError);
    EXPECT_TRUE(entity(1).endereco.isEmpty());
    EXPECT_FALSE(entity(2).codAudesp.has_value());

    camara.cgc.clear();
    Entity fundo = entity(3);
    fundo.codAudesp = 2;
    try {
        // Each row alone would pass check, since code 2 is free in the database; only the pair
        // within one save collides.
        EntityRegister::save(db, {camara, fundo});
        FAIL() << "two entities with one organ code must be refused";
    } catch (const SicomError &e) {
        EXPECT_EQ(e.message(), RegisterMessages::kOrgaoEmUso);
    }
    EXPECT_FALSE(entity(2).codAudesp.has_value());
    // Entity 3 still holds the 4 from the fixture.
    EXPECT_EQ(entity(3).codAudesp, std::optional<qint64>(4));

    // The connection is usable afterwards: the same rows save once corrected.
    EntityRegister::save(db, {prefeitura, camara});
    EXPECT_EQ(entity(1).endereco, QStringLiteral("PRAÇA CENTRAL"));
    EXPECT_EQ(entity(2).codAudesp, std::optional<qint64>(2));

    Entity gone = entity(3);
    // The row is read before it is deleted, so save gets an entity that no longer exists in
    // TABEMPRESA.
    Sql::execute(db, QStringLiteral("DELETE FROM TABEMPRESA WHERE EMPRESA = 3"));
    try {
        EntityRegister::save(db, {gone});
        FAIL() << "saving a deleted entity is no success";
    } catch (const SicomError &e) {
        EXPECT_EQ(e.message(), RegisterMessages::kRegistroExcluidoPorOutro);
    }
}
