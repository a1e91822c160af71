/*
 * Checks the DataModule helpers against a database seeded from kFixture: report headers, entity
 * groups, the LOG action record, the signature check and ExecSQL. Each test builds its own
 * TestDatabase, so no state passes from one test to the next. ScriptedInteraction takes the user's
 * place. It records every message and question as "title|text" and answers each question with its
 * answer field. That lets a test assert on exact wording and choose the branch taken.
 */
#include "TestDatabase.h"

#include "data/DataModule.h"
#include "data/DataPacket.h"
#include "data/Interaction.h"
#include "data/Sql.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct ScriptedInteraction : Interaction
{
    // Returned by every ask(), so a test picks the branch by setting it before the call.
    bool answer = false;
    // Title and text are joined by '|' so that one string comparison checks both.
    QStringList messages;
    QStringList questions;
    void showMessage(const QString &text, const QString &title, MessageKind) override
    {
        messages << title + QLatin1Char('|') + text;
    }
    bool ask(const Question &question) override
    {
        questions << question.title + QLatin1Char('|') + question.text;
        return answer;
    }
};

// One installation row in CADCLI and three entities. Entity 1 has MNOME 'T' and a COD_TCE, entity
// 2 has MNOME 'N', and entity 3 has MNOME 'T' but no address. Group 1 links entities 1, 2 and 5,
// and 5 has no TABEMPRESA row.
const char *const kFixture = R"(
INSERT INTO CADCLI (MEXER, COD_MUNIC, CLNT1, ENDERE, CGC)
  VALUES (2015, '0001', 'PREFEITURA MUNICIPAL DE EXEMPLO', 'RUA UM, 10', '01.234.567/0001-89');
INSERT INTO TABEMPRESA (EMPRESA, NOME, ENDERECO, CGC, MNOME, COD_TCE)
  VALUES (1, 'CÂMARA MUNICIPAL', 'RUA DOIS, 20', '11.111.111/0001-11', 'T', '07');
INSERT INTO TABEMPRESA (EMPRESA, NOME, ENDERECO, CGC, MNOME) VALUES (2, 'FUNDO', 'X', 'Y', 'N');
INSERT INTO TABEMPRESA (EMPRESA, NOME, MNOME) VALUES (3, 'RPPS', 'T');
INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (1, 'CONSOLIDADO');
INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (1, 1);
INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (1, 2);
INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (1, 5);
)";

TEST(DataModuleTest, ReportHeaderComesFromTheEntityOrTheInstallation)
{
    TestDatabase db(QString::fromUtf8(kFixture));
    // Entity 1 uses its own row, with the TCE code added after two spaces. Entity 2, whose row has
    // MNOME 'N', and entity 9, which has no row, both get the CADCLI name and address. Entity 3
    // keeps its own name and an empty address, and it gets no suffix because it has no COD_TCE.
    const struct
    {
        int entity;
        const char *name;
        const char *address;
    } cases[] = {
        {1, "CÂMARA MUNICIPAL  (Cód. TCE - 07)", "RUA DOIS, 20"},
        {2, "PREFEITURA MUNICIPAL DE EXEMPLO", "RUA UM, 10"},
        {3, "RPPS", ""},
        {9, "PREFEITURA MUNICIPAL DE EXEMPLO", "RUA UM, 10"},
    };
    for (const auto &c : cases) {
        // The entity number goes into each failure message so that a broken case is named.
        const DataModule::ReportHeader h = DataModule::Retorna_Entidade(db.connection(), c.entity);
        EXPECT_EQ(h.nomeEntidade, QString::fromUtf8(c.name)) << c.entity;
        EXPECT_EQ(h.enderecoEntidade, QString::fromUtf8(c.address)) << c.entity;
    }
}

TEST(DataModuleTest, EntityGroups)
{
    TestDatabase db(QString::fromUtf8(kFixture));
    // Group 1 also lists 5, so membership is read from TABEMPREL alone, and the text keeps a
    // trailing space. Group 2 has no links and gives an empty string.
    EXPECT_EQ(DataModule::ACHA_GRUPO(db.connection(), 1), QStringLiteral("(1,2,5) "));
    EXPECT_EQ(DataModule::ACHA_GRUPO(db.connection(), 2), QString());
    // The same members are given as OR-joined equality tests on the column passed in.
    EXPECT_EQ(DataModule::ACHA_GRUPO_XML(db.connection(), QStringLiteral("EMPRESA"), 1),
              QStringLiteral("( (EMPRESA = 1 )  OR (EMPRESA = 2 )  OR (EMPRESA = 5 ) )"));
    EXPECT_EQ(DataModule::ACHA_GRUPO_XML(db.connection(), QStringLiteral("EMPRESA"), 2),
              QString());
}

TEST(DataModuleTest, UserActionLogTruncatesAndMapsTheAction)
{
    TestDatabase db(QString::fromUtf8(kFixture));
    // A 45-character user name, the short code "AN", a type with non-ASCII letters and a code with
    // an apostrophe. Together they check truncation, the expansion of the code and that the quote
    // survives the insert.
    DataModule::acao(db.connection(), QString(45, QLatin1Char('U')), QStringLiteral("AN"),
                     QStringLiteral("NÃO ENVIAR TCE"), QStringLiteral("O'BRIEN"));
    const ResultSet rs = Sql::select(db.connection(), QStringLiteral("SELECT * FROM LOG"));
    ASSERT_EQ(rs.size(), 1);
    // Only 40 of the 45 characters are kept. Values are trimmed first so that column padding does
    // not enter the comparison.
    EXPECT_EQ(rs.text(0, QStringLiteral("USUARIO")).trimmed().size(), 40);
    EXPECT_EQ(rs.text(0, QStringLiteral("ACAO")).trimmed(), QStringLiteral("ANULOU"));
    EXPECT_EQ(rs.text(0, QStringLiteral("TIPO")).trimmed(), QStringLiteral("NÃO ENVIAR TCE"));
    EXPECT_EQ(rs.text(0, QStringLiteral("CODIGO")).trimmed(), QStringLiteral("O'BRIEN"));
    // acao fills in the date itself, since the call passes none.
    EXPECT_TRUE(rs.date(0, QStringLiteral("DATA")).isValid());
}

TEST(DataModuleTest, SignatureCheckAsksOnlyWhenTheEntityHasNoRow)
{
    TestDatabase db;
    ScriptedInteraction person;
    // No file: it is created empty and the question is asked; "Não" lets the report go on.
    EXPECT_TRUE(DataModule::VerificaAssinatura(db.dir(), QStringLiteral("0012"), person));
    ASSERT_EQ(person.questions.size(), 1);
    // The code "0012" appears in the question as "12", so leading zeros are dropped before use.
    EXPECT_TRUE(person.questions.first().startsWith(
        QStringLiteral("Definir Assinaturas?|Relatório sem Assinatura definida para a "
                       "Entidade: \"12\" \nDeseja definir")));
    const QString file = QDir(db.dir()).filePath(QStringLiteral("ASSINATURA_RELATORIO.XML"));
    ASSERT_TRUE(QFile::exists(file));
    // Answering yes makes the check return false, the opposite of the "no" answer above.
    person.answer = true;
    EXPECT_FALSE(DataModule::VerificaAssinatura(db.dir(), QStringLiteral("12"), person));

    // Adds a row for entity "12" to the file that the first call created.
    DataPacket signatures = DataPacket::load(file);
    DataPacketRow row;
    row.set(QStringLiteral("COD_EMPRESA"), QStringLiteral("12"));
    signatures.rows << row;
    signatures.save(file);
    person.questions.clear();
    // Looked up as "0012", the entity still matches the stored "12", so no question is asked.
    EXPECT_TRUE(DataModule::VerificaAssinatura(db.dir(), QStringLiteral("0012"), person));
    EXPECT_TRUE(person.questions.isEmpty());
}

TEST(DataModuleTest, ExecSqlReportsFailureInsteadOfSuccess)
{
    TestDatabase db(QString::fromUtf8(kFixture));
    ScriptedInteraction person;
    // A valid parameterised update returns true and shows nothing.
    EXPECT_TRUE(DataModule::ExecSQL(db.connection(),
                                    QStringLiteral("UPDATE TABEMPRESA SET NOME = ? WHERE EMPRESA = ?"),
                                    {QStringLiteral("NOVO"), 2}, person));
    EXPECT_TRUE(person.messages.isEmpty());
    // A statement on a missing table returns false and shows exactly one warning, with a carriage
    // return inside its text.
    EXPECT_FALSE(DataModule::ExecSQL(db.connection(),
                                     QStringLiteral("UPDATE TABELA_INEXISTENTE SET X = 1"), {},
                                     person));
    ASSERT_EQ(person.messages.size(), 1);
    EXPECT_EQ(person.messages.first(),
              QStringLiteral("Atenção|Erro no processo de gravação do registro.\rTente Novamente!"));
}

} // namespace
