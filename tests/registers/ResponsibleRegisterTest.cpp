/*
 * Tests ResponsibleRegister, which keeps the people responsible for each entity in table
 * RESPONSAVEIS. Covered are seeding that table from the role columns of TABEMPRESA, deriving
 * address and phone parts, turning a window's typed fields into a Responsible, checking, saving,
 * searching and removing. Every test gets a fresh TestDatabase built from kFixture through the
 * fixture class, whose helpers count the rows and read one person by code. The trigger in kFixture
 * refuses the name FALHA on insert or update. The tests use it to make seeding or saving fail
 * partway, then show that nothing of the failed call remains.
 */
#include "TestDatabase.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "registers/ResponsibleMessages.h"
#include "registers/ResponsibleRegister.h"

#include <gtest/gtest.h>

namespace {

// Entity 1 fills all six role groups (the accountant with every column), entity 2 none, entity
// 3 only the manager. A trigger refuses the name "FALHA", standing for any failure of the
// database while a row is stored.
const char *const kFixture = R"(
INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_CONT, CARGO_CONTADOR, INIMANDATO_CONTADOR,
    FIMMANDATO_CONTADOR, RG_CONT, RG_EMISSOR_CONT, CPF_CONT, END_CONT, BAIRRO_CONT, CIDADE_CONT,
    UF_CONT, CEP_CONT, FONE_CONT, FILIACAO_CONT, EMAIL_CONT, CRC_CONT, UF_CRC_CONT,
    NOME_TESOU, CARGO_TESOU, FONE_TESOU, NOME_ORDENA, NOME_FINAN, NOME_AUTORID, NOME_GESTOR,
    CARGO_GESTOR, INIMANDATO_GESTOR, FIMMANDATO_GESTOR)
VALUES (1, 'PREFEITURA MUNICIPAL', 'ANA CONTADORA', 'CONTADORA GERAL', '2013-01-01',
    '2016-12-31', '123456', 'SSP/MS', '529.982.247-25', 'Rua A, 1234 apto 56', 'CENTRO',
    'FATIMA DO SUL', 'MS', '79700-000', '(67) 3321-1234', 'MARIA E JOSE', 'ana@pm.ms.gov.br',
    'MS-012345/O', 'MS', 'TEO TESOUREIRO', 'TESOUREIRO', '(67) 99988-7766', 'OTO ORDENADOR',
    'FABIO FINANCAS', 'ALDO PREFEITO', 'GIL GESTOR', 'SECRETARIO DE FINANCAS', '2013-01-01',
    '2016-12-31');
INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_CONT, NOME_GESTOR)
    VALUES (2, 'CAMARA MUNICIPAL', '  ', NULL);
INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_GESTOR, CARGO_GESTOR)
    VALUES (3, 'FUNDO DE SAUDE', 'SARA GESTORA', 'SECRETARIA DE SAUDE');
CREATE EXCEPTION E_FALHA 'gravacao recusada';
SET TERM ^ ;
CREATE TRIGGER BIU_RESPONSAVEIS_TEST FOR RESPONSAVEIS ACTIVE BEFORE INSERT OR UPDATE
    POSITION 10 AS
BEGIN
    IF (NEW.NOME = 'FALHA') THEN EXCEPTION E_FALHA;
END^
SET TERM ; ^
)";

class ResponsibleRegisterTest : public ::testing::Test
{
protected:
    // Each test builds its own database from the fixture script, so no rows carry over between
    // tests.
    ResponsibleRegisterTest() : database(QString::fromLatin1(kFixture)) {}

    QSqlDatabase db() { return database.connection(); }
    int count()
    {
        return Sql::scalar(db(), QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS")).toInt();
    }
    // A missing person becomes a std::runtime_error, which gtest reports as a failure of the test.
    Responsible stored(qint64 codigo)
    {
        const std::optional<Responsible> found = ResponsibleRegister::find(db(), codigo);
        if (!found)
            throw std::runtime_error("no such person");
        return *found;
    }
    // A person as the window's fields give it.
    static Responsible typed(const QHash<QString, QString> &fields)
    {
        return ResponsibleRegister::fromTyped(fields);
    }

    TestDatabase database;
};

// Names in the order the search returned them, so list comparisons also check the order.
QStringList names(const QList<Responsible> &rows)
{
    QStringList list;
    for (const Responsible &row : rows)
        list << row.text(QStringLiteral("NOME"));
    return list;
}

} // namespace

// The first use fills the table: entity 1 gives six rows numbered in the order of the role
// groups, entity 2 none (a blank name is no person), entity 3 its manager. The accountant's
// columns are mapped one by one; a second run writes nothing.
TEST_F(ResponsibleRegisterTest, SeedsFromTheEntityTableOnce)
{
    // The return value is the number of rows written: six for entity 1 and one for entity 3.
    EXPECT_EQ(ResponsibleRegister::seedFromEntities(db()), 7);
    const QList<Responsible> rows = ResponsibleRegister::search(db());
    ASSERT_EQ(rows.size(), 7);
    const QStringList roles{QStringLiteral("CONTADOR"),   QStringLiteral("TESOUREIRO"),
                            QStringLiteral("ORDENADOR"),  QStringLiteral("FINANÇAS"),
                            QStringLiteral("AUTORIDADE"), QStringLiteral("GESTOR"),
                            QStringLiteral("GESTOR")};
    // Codes run 1 to 7 in the order of the role groups, with entity 3's manager last.
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows.at(i).codigo(), i + 1);
        EXPECT_EQ(rows.at(i).text(QStringLiteral("TIPO_RELAT")), roles.at(i)) << i;
        EXPECT_EQ(rows.at(i).empresa(), i < 6 ? 1 : 3);
    }

    const Responsible ana = rows.at(0);
    // The derived columns pin their helpers' output. NUMERO from "Rua A, 1234 apto 56" is "3456",
    // not "1234". CEP and FONE keep only digits, and the dates come out as dd/MM/yyyy. Columns
    // that TABEMPRESA does not supply, such as COMPLEMENTO, MATRICULA and PROVIMENTO, are empty.
    const QList<std::pair<const char *, const char *>> expected{{"NOME", "ANA CONTADORA"},
                                                                {"CARGO", "CONTADORA GERAL"},
                                                                {"RG", "123456"},
                                                                {"ORGAO_EXP", "SSP/MS"},
                                                                {"CPF", "529.982.247-25"},
                                                                {"ENDERECO", "Rua A, 1234 apto 56"},
                                                                {"NUMERO", "3456"},
                                                                {"COMPLEMENTO", ""},
                                                                {"BAIRRO", "CENTRO"},
                                                                {"MUNICIPIO", "FATIMA DO SUL"},
                                                                {"ESTADO", "MS"},
                                                                {"CEP", "79700000"},
                                                                {"DDDFONE", "67"},
                                                                {"FONE", "33211234"},
                                                                {"FILIACAO", "MARIA E JOSE"},
                                                                {"EMAIL", "ana@pm.ms.gov.br"},
                                                                {"MATRICULA", ""},
                                                                {"CRC", "MS-012345/O"},
                                                                {"UF_CRC", "MS"},
                                                                {"DATA_INICIO", "01/01/2013"},
                                                                {"DATA_FIM", "31/12/2016"},
                                                                {"PROVIMENTO", ""}};
    for (const auto &[column, value] : expected)
        EXPECT_EQ(ana.text(QLatin1String(column)), QString::fromUtf8(value)) << column;
    // "(67) 99988-7766" has nine digits after the area code; the last one is dropped.
    EXPECT_EQ(rows.at(1).text(QStringLiteral("FONE")), QStringLiteral("99988776"))
        << "at most eight digits after the area code";
    EXPECT_TRUE(rows.at(5).text(QStringLiteral("CRC")).isEmpty()) << "CRC is the accountant's";
    // The manager's CARGO comes from CARGO_GESTOR.
    EXPECT_EQ(rows.at(5).text(QStringLiteral("CARGO")), QStringLiteral("SECRETARIO DE FINANCAS"));

    // A second run writes nothing and the table keeps its seven rows.
    EXPECT_EQ(ResponsibleRegister::seedFromEntities(db()), 0);
    EXPECT_EQ(count(), 7);
}

// A table holding one row made by hand is never filled; a filling that fails on one row leaves
// the table empty (and runs again next time).
TEST_F(ResponsibleRegisterTest, SeedsOnlyAnEmptyTableAndWhole)
{
    // Entity 3's manager is seeded after entity 1's six rows, so the trigger fails the seventh
    // row.
    Sql::execute(db(), QStringLiteral("UPDATE TABEMPRESA SET NOME_GESTOR = 'FALHA' "
                                      "WHERE EMPRESA = 3"));
    EXPECT_THROW(ResponsibleRegister::seedFromEntities(db()), SicomError);
    EXPECT_EQ(count(), 0) << "the rows of entity 1 were rolled back with the failing one";

    // A single hand-made row; with the failing name gone, seeding would now succeed if it ran.
    Sql::execute(db(), QStringLiteral("INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME, "
                                      "TIPO_RELAT) VALUES (2, 40, 'FEITO A MAO', 'GESTOR')"));
    Sql::execute(db(), QStringLiteral("UPDATE TABEMPRESA SET NOME_GESTOR = 'SARA' "
                                      "WHERE EMPRESA = 3"));
    // It does not run, because the table is not empty.
    EXPECT_EQ(ResponsibleRegister::seedFromEntities(db()), 0);
    EXPECT_EQ(count(), 1);
}

TEST_F(ResponsibleRegisterTest, DerivedAddressAndPhoneParts)
{
    using namespace ResponsibleRegister;
    // "Rua sem numero" has no digits and gives an empty number.
    EXPECT_EQ(houseNumber(QStringLiteral("Rua A, 1234 apto 56")), QStringLiteral("3456"));
    EXPECT_EQ(houseNumber(QStringLiteral("Av. Brasil, 12")), QStringLiteral("12"));
    EXPECT_EQ(houseNumber(QStringLiteral("Rua sem numero")), QString());
    EXPECT_EQ(areaCode(QStringLiteral("(67) 3321-1234")), QStringLiteral("67"));
    EXPECT_EQ(phoneNumber(QStringLiteral("(67) 3321-1234")), QStringLiteral("33211234"));
    EXPECT_EQ(areaCode(QString()), QString());
    // Area code only: nothing remains for the phone number.
    EXPECT_EQ(phoneNumber(QStringLiteral("67")), QString());
}

// A new person of each role: numbered on from the highest code, name in upper case, e-mail in
// lower case, CPF in its dotted form, dates read from the fields.
TEST_F(ResponsibleRegisterTest, NewPersonOfEachRole)
{
    // The table was not seeded here, so codes start at 1 and rise by one per save.
    qint64 expected = 1;
    for (const QString &role : ResponsibleRegister::roles()) {
        const Responsible person =
            typed({{QStringLiteral("EMPRESA"), QStringLiteral("3")},
                   {QStringLiteral("NOME"), QStringLiteral("joão da silva")},
                   {QStringLiteral("TIPO_RELAT"), role},
                   {QStringLiteral("CPF"), QStringLiteral("11144477735")},
                   {QStringLiteral("EMAIL"), QStringLiteral("JOAO@X.BR")},
                   {QStringLiteral("DATA_INICIO"), QStringLiteral("01/01/2013")},
                   {QStringLiteral("DATA_FIM"), QStringLiteral("  /  /    ")}});
        ASSERT_TRUE(ResponsibleRegister::check(db(), person).ok()) << role.toStdString();
        const qint64 codigo = ResponsibleRegister::save(db(), person);
        EXPECT_EQ(codigo, expected++);
        const Responsible row = stored(codigo);
        EXPECT_EQ(row.text(QStringLiteral("TIPO_RELAT")), role);
        EXPECT_EQ(row.text(QStringLiteral("NOME")), QStringLiteral("JOÃO DA SILVA"));
        EXPECT_EQ(row.text(QStringLiteral("CPF")), QStringLiteral("111.444.777-35"));
        EXPECT_EQ(row.text(QStringLiteral("EMAIL")), QStringLiteral("joao@x.br"));
        EXPECT_EQ(row.date(QStringLiteral("DATA_INICIO")), QDate(2013, 1, 1));
        EXPECT_TRUE(row.value(QStringLiteral("DATA_FIM")).isNull());
    }
    EXPECT_EQ(count(), ResponsibleRegister::roles().size());
}

// The checks of "Confirmar" in order, and the CPF rule: blank passes, eleven equal digits,
// wrong check digits, a wrong length and letters do not.
TEST_F(ResponsibleRegisterTest, ChecksAndTheCpfRule)
{
    // Only the three fields that the checks under test need; everything else is left out.
    const auto checked = [this](const QString &empresa, const QString &cpf, const QString &role) {
        return ResponsibleRegister::check(db(), typed({{QStringLiteral("EMPRESA"), empresa},
                                                       {QStringLiteral("CPF"), cpf},
                                                       {QStringLiteral("TIPO_RELAT"), role}}));
    };
    const QString gestor = QStringLiteral("GESTOR");
    const QString valid = QStringLiteral("529.982.247-25");
    using namespace ResponsibleMessages;
    EXPECT_EQ(checked(QString(), QStringLiteral("x"), QString()).message, kEmpresaObrigatoria);
    // Entity 9 is not in TABEMPRESA; the message carries its number.
    EXPECT_EQ(checked(QStringLiteral("9"), valid, gestor).message, entidadeNaoCadastrada(9));
    EXPECT_EQ(checked(QStringLiteral("1"), QStringLiteral("1"), QString()).message, kCpfInvalido);
    EXPECT_EQ(checked(QStringLiteral("1"), valid, QString()).message, kTipoCargoObrigatorio);
    // column names the field the window should point at.
    EXPECT_EQ(checked(QStringLiteral("1"), valid, QString()).column, QStringLiteral("TIPO_RELAT"));

    // Blank input and the empty mask pass. Digits pass with or without punctuation when the check
    // digits are right. Eleven equal digits, a wrong last digit, ten or twelve digits, and a
    // letter are all refused.
    const struct
    {
        const char *cpf;
        bool accepted;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"   .   .   -  ", true},
        {"52998224725", true},
        {"529.982.247-25", true},
        {"111.111.111-11", false},
        {"00000000000", false},
        {"529.982.247-26", false},
        {"5299822472", false},
        {"529982247250", false},
        {"529.982.247-2A", false},
    };
    for (const auto &c : cases) {
        const ResponsibleRegister::Check result =
            checked(QStringLiteral("1"), QLatin1String(c.cpf), gestor);
        EXPECT_EQ(result.ok(), c.accepted) << c.cpf;
        if (!c.accepted) {
            EXPECT_EQ(result.column, QStringLiteral("CPF")) << c.cpf;
        }
    }
    // A refused person is refused by the save as well, with nothing stored.
    EXPECT_THROW(ResponsibleRegister::save(
                     db(), typed({{QStringLiteral("EMPRESA"), QStringLiteral("1")},
                                  {QStringLiteral("CPF"), QStringLiteral("111.111.111-11")},
                                  {QStringLiteral("TIPO_RELAT"), gestor}})),
                 SicomError);
    // The refused save left the table empty.
    EXPECT_EQ(count(), 0);

    QString invalid;
    // The optional second argument receives the column whose text could not be read: 31/02/2015 is
    // not a date.
    ResponsibleRegister::fromTyped({{QStringLiteral("DATA_FIM"), QStringLiteral("31/02/2015")}},
                                   &invalid);
    EXPECT_EQ(invalid, QStringLiteral("DATA_FIM"));
}

// The typed text of the search is a value: a quote finds the names that hold it, SQL in it finds
// nothing and changes nothing, wildcards are taken literally. "CARGO" searches the job title,
// not the role the list shows.
TEST_F(ResponsibleRegisterTest, SearchTakesTheTypedTextLiterally)
{
    // Seven seeded rows plus one row whose name holds a quote and whose job title holds a percent
    // sign.
    ResponsibleRegister::seedFromEntities(db());
    Sql::execute(db(), QStringLiteral("INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME, CARGO, "
                                      "TIPO_RELAT) VALUES (3, 8, 'JOANA D''ARC', "
                                      "'CONTROLADORA 100%', 'CONTROLE INTERNO')"));
    const QSqlDatabase connection = db();
    const auto found = [&connection](const QString &field, const QString &text) {
        return names(ResponsibleRegister::search(connection, field, text));
    };
    // The quote matches literally, and lower-case "d'a" finds "D'ARC", so the match ignores case.
    EXPECT_EQ(found(QStringLiteral("NOME"), QStringLiteral("d'a")),
              QStringList{QStringLiteral("JOANA D'ARC")});
    EXPECT_TRUE(found(QStringLiteral("NOME"), QStringLiteral("' OR '1'='1")).isEmpty());
    EXPECT_TRUE(
        found(QStringLiteral("NOME"), QStringLiteral("'; DELETE FROM RESPONSAVEIS; --")).isEmpty());
    EXPECT_EQ(count(), 8) << "the search changed nothing";
    // "100%" finds the row, but "0_" finds nothing, although a wildcard "_" would have matched
    // "00" or "0%" in "100%".
    EXPECT_EQ(found(QStringLiteral("CARGO"), QStringLiteral("100%")),
              QStringList{QStringLiteral("JOANA D'ARC")});
    EXPECT_TRUE(found(QStringLiteral("CARGO"), QStringLiteral("0_")).isEmpty());
    // The match may sit anywhere in the text: "secretari" finds both "SECRETARIO DE FINANCAS" and
    // "SECRETARIA DE SAUDE".
    EXPECT_EQ(found(QStringLiteral("CARGO"), QStringLiteral("secretari")),
              (QStringList{QStringLiteral("GIL GESTOR"), QStringLiteral("SARA GESTORA")}));
    EXPECT_TRUE(found(QStringLiteral("CARGO"), QStringLiteral("GESTOR")).isEmpty())
        << "the role is not the job title";
    // Entity 3 has the seeded manager and the hand row.
    EXPECT_EQ(found(QStringLiteral("EMPRESA"), QStringLiteral("3")).size(), 2);
    EXPECT_EQ(found(QStringLiteral("CPF"), QStringLiteral("982.247")),
              QStringList{QStringLiteral("ANA CONTADORA")});
    // A blank search text returns all eight rows.
    EXPECT_EQ(found(QStringLiteral("NOME"), QStringLiteral("   ")).size(), 8);
    // A field that is not a known column is refused with SicomError.
    EXPECT_THROW(
        ResponsibleRegister::search(db(), QStringLiteral("NOME) OR (1=1"), QStringLiteral("x")),
        SicomError);
}

// A save the database refuses rolls back: the stored row keeps every value it had; a row deleted
// meanwhile is reported, not recreated.
TEST_F(ResponsibleRegisterTest, FailedSaveLeavesTheRowAsItWas)
{
    ResponsibleRegister::seedFromEntities(db());
    // Code 6 is entity 1's manager in the seeding order.
    const Responsible before = stored(6);
    Responsible changed = before;
    changed.set(QStringLiteral("NOME"), QStringLiteral("FALHA"));
    changed.set(QStringLiteral("CPF"), QStringLiteral("111.444.777-35"));
    changed.set(QStringLiteral("EMPRESA"), qint64(3));
    // The trigger fires on update as well; besides the name, the new CPF and entity must not be
    // written either.
    EXPECT_THROW(ResponsibleRegister::save(db(), changed), SicomError);
    EXPECT_EQ(stored(6).values, before.values);

    changed.set(QStringLiteral("NOME"), QStringLiteral("NOVO GESTOR"));
    // A person who already has a code is updated in place and keeps code 6.
    EXPECT_EQ(ResponsibleRegister::save(db(), changed), 6);
    EXPECT_EQ(stored(6).text(QStringLiteral("NOME")), QStringLiteral("NOVO GESTOR"));
    EXPECT_EQ(count(), 7);

    ResponsibleRegister::remove(db(), 6);
    try {
        // try/catch so that the specific message for a row deleted by someone else can be
        // compared.
        ResponsibleRegister::save(db(), changed);
        ADD_FAILURE() << "a deleted row was saved";
    } catch (const SicomError &error) {
        EXPECT_EQ(error.message(), ResponsibleMessages::kRegistroExcluidoPorOutro);
    }
    // The deleted row was not recreated.
    EXPECT_EQ(count(), 6);
    // Removing a code that no longer exists is an error, not a no-op.
    EXPECT_THROW(ResponsibleRegister::remove(db(), 6), SicomError);
}
