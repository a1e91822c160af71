/*
 * Tests error translation. appException turns an Error (source, message, status code, optional
 * person text) into an optional Report carrying a title, text, message kind and follow-up action.
 * fromException builds such an Error from a thrown exception. Tratar_Erro maps a message text to a
 * list of reports and consults a BlockLookup for the blocked-database case. One table-driven test
 * covers the application handler's rules, and a second sends real database errors from Sql::select
 * through fromException. A third covers Tratar_Erro, including a lock read from a database of its
 * own.
 */
#include "TestDatabase.h"

#include "common/SicomError.h"
#include "data/DatabaseLock.h"
#include "data/ErrorTranslation.h"
#include "data/Sql.h"

#include <gtest/gtest.h>

using namespace ErrorTranslation;
using Kind = Interaction::MessageKind;

namespace {

// Guidance appended after the structure-error texts for a missing table or field; the DataAccess
// cases compare only up to a point, so anything after it is not checked.
const QString kUpdate = QStringLiteral(
    "\rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-"
    "\"Atualização da Base de Dados\" !!!\r\r");

} // namespace

// Every rule of the application-wide handler: the source and message in, the box and the action
// out. `prefix` compares only the start of long texts.
TEST(ErrorTranslationTest, ApplicationHandlerRules)
{
    const QString attention = QStringLiteral("Atenção");
    const QString structure = QStringLiteral("ERRO DE ESTRUTURA");
    // Each case gives the input Error and the expected Report; when shown is false, only the
    // absence of a report is checked and the other expected fields stay empty.
    const struct
    {
        // The source picks the group of rules; only the FirebirdClient cases set a nonzero code,
        // and in those the code decides the text.
        Source source;
        QString message;
        int code;
        // When set, as in the driver-text case, the report text is this text rather than the raw
        // message.
        QString personText;
        bool shown;
        QString title;
        QString text;
        // True where the full text is long or ends in appended detail, so only its start is
        // compared.
        bool prefix;
        Kind kind;
        // Only the network-failure cases expect Reconnect; every other case here expects None.
        Action action;
    } cases[] = {
        // Firebird status codes.
        {Source::FirebirdClient,
         "violation of PRIMARY...",
         335544665,
         {},
         true,
         attention,
         "Chave Primária já existente. Regitro não pode ser duplicado",
         false,
         Kind::Information,
         Action::None},
        {Source::FirebirdClient,
         "sem conexão",
         335544324,
         {},
         true,
         attention,
         "Endereço inválido para o Banco de dados. Conexão não está Ativa"
         "sem conexão",
         false,
         Kind::Information,
         Action::None},
        {Source::FirebirdClient,
         "bug",
         335544415,
         {},
         true,
         attention,
         "Internal ERROR. bug",
         false,
         Kind::Information,
         Action::None},
        {Source::FirebirdClient,
         "x",
         335544741,
         {},
         true,
         attention,
         "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na "
         "\rlocalidade selecionada ou tente mais tarde.",
         false,
         Kind::Information,
         Action::None},
        {Source::FirebirdClient,
         "x",
         335544375,
         {},
         true,
         attention,
         "O serviço do servidor de banco de dados",
         true,
         Kind::Information,
         Action::None},
        {Source::FirebirdClient,
         "desconhecido",
         335544999,
         {},
         false,
         {},
         {},
         false,
         Kind::Information,
         Action::None},
        // Query and dataset layer.
        {Source::DataAccess,
         "CdsAux: Field 'NOME' not found",
         0,
         {},
         true,
         structure,
         "O Campo \"NOME\" não foi encontrado na tabela CdsAux!! " + kUpdate,
         true,
         Kind::Information,
         Action::None},
        {Source::DataAccess,
         "Field 'VALOR' is not of the expected type",
         0,
         {},
         true,
         structure,
         "O Tipo do Campo \"VALOR\" foi modificado !!  \rAtualize a estrutura dos arquivos!!!\r"
         "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - "
         "\"Correção da Estrutura\"!!!\r\r",
         true,
         Kind::Information,
         Action::None},
        {Source::DataAccess,
         "Key violation",
         0,
         {},
         true,
         attention,
         "Não foi possível inserir este Registro. Violação de Chave!!",
         false,
         Kind::Warning,
         Action::None},
        {Source::DataAccess,
         "Key violation.",
         0,
         {},
         true,
         attention,
         "Violação de chave primária! Código já existe! Verifique! \rKey violation.",
         false,
         Kind::Information,
         Action::None},
        {Source::DataAccess,
         "Master has detail records. Cannot delete or modify.",
         0,
         {},
         true,
         attention,
         "Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s)."
         "\r\rVerifique e tente novamente...",
         false,
         Kind::Information,
         Action::None},
        {Source::DataAccess,
         "'31/02/2015' is not a valid date",
         0,
         {},
         true,
         attention,
         "Data inválida, favor redigitá-la.",
         false,
         Kind::Information,
         Action::None},
        {Source::DataAccess,
         "Field 'NOME' must have a value",
         0,
         {},
         true,
         attention,
         "O Campo NOME deve ser preenchido!!",
         false,
         Kind::Information,
         Action::None},
        {Source::DataAccess,
         "Record/Key deleted",
         0,
         {},
         true,
         attention,
         "Este registro foi excluído por outro usuário!!",
         false,
         Kind::Information,
         Action::None},
        {Source::DataAccess,
         "Table does not exist. File: C:\\KOVI\\TERMO.DB",
         0,
         {},
         true,
         attention,
         "O Arquivo não existe. -> C:\\KOVI\\TERMO.DB",
         false,
         Kind::Information,
         Action::None},
        {Source::DataAccess,
         "'1,2,3' is not a valid floating point value",
         0,
         {},
         true,
         attention,
         "Número inválido favor redigitá-lo!",
         false,
         Kind::Information,
         Action::None},
        {Source::DataAccess,
         "150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100",
         0,
         {},
         true,
         attention,
         "O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  "
         "deve estar entre  <0>  e  <100%>",
         false,
         Kind::Information,
         Action::None},
        {Source::DataAccess,
         "Unable to complete network request to host \"srv\".",
         0,
         {},
         true,
         attention,
         "FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request to host \"srv\".",
         false,
         Kind::Information,
         Action::Reconnect},
        {Source::DataAccess, "driver text", 0, "Erro ao executar a consulta à base de dados.", true,
         attention, "Erro ao executar a consulta à base de dados.", false, Kind::Information,
         Action::None},
        // Conversions, invalid memory access, anything else.
        {Source::Conversion,
         "stoi",
         0,
         {},
         true,
         attention,
         "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
         "permitida! O seguinte Erro Ocorreu:stoi",
         false,
         Kind::Information,
         Action::None},
        {Source::AccessViolation,
         "Access violation at address 0",
         0,
         {},
         false,
         {},
         {},
         false,
         Kind::Information,
         Action::None},
        {Source::Other,
         "Dynamic SQL Error - SQL error code = -204 - Table unknown - TABX - At line 1, column 15",
         0,
         {},
         true,
         structure,
         "A Tabela \"TABX\" não foi encontrada no banco de dados !! " + kUpdate,
         true,
         Kind::Information,
         Action::None},
        {Source::Other,
         "Column unknown\nE.COD_NOVO\nAt line 1",
         0,
         {},
         true,
         structure,
         "O Campo \"E.COD_NOVO\" não foi encontrado na tabela !! " + kUpdate,
         true,
         Kind::Information,
         Action::None},
        {Source::Other,
         "unable to complete the request",
         0,
         {},
         true,
         attention,
         "FALHA DE CONEXÃO. TENTE NOVAMENTE!!unable to complete the request",
         false,
         Kind::Information,
         Action::Reconnect},
        {Source::Other,
         "disco cheio",
         0,
         {},
         true,
         attention,
         "O seguinte erro ocorreu...\rErro:disco cheio",
         false,
         Kind::Information,
         Action::None},
    };
    for (const auto &c : cases) {
        // Labels each failure with the case's message, since the loop runs every case inside one
        // test.
        SCOPED_TRACE(c.message.toStdString());
        const std::optional<Report> report =
            appException(Error{c.source, c.message, c.code, c.personText});
        // An ASSERT inside the loop ends the whole test at the first case whose presence differs,
        // so later cases go unchecked.
        ASSERT_EQ(report.has_value(), c.shown);
        // A case with no report has nothing further to compare.
        if (!report)
            continue;
        EXPECT_EQ(report->title, c.title);
        if (c.prefix) {
            EXPECT_TRUE(report->text.startsWith(c.text)) << report->text.toStdString();
        } else {
            EXPECT_EQ(report->text, c.text);
        }
        EXPECT_EQ(report->kind, c.kind);
        EXPECT_EQ(report->action, c.action);
    }
}

// Errors of the real database, as the query layer raises them, reach the right rule.
TEST(ErrorTranslationTest, DatabaseErrorsOfTheQueryLayer)
{
    // EXTRA 10 references TIPO_EXTRA 5, and TABEMPRESA already holds key 1, so the duplicate
    // insert below fails on the primary key.
    TestDatabase db(
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA');\n"
                       "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO) VALUES (5, 1, 1);\n"
                       "INSERT INTO EXTRA (EXTRA, EMPRESA, COD_TIPOEXTRA) VALUES (10, 1, 5);\n"));
    // Runs the statement through the query layer and converts any thrown exception with
    // fromException and then appException; a statement that does not throw yields an empty
    // optional, which the ASSERT below rejects.
    auto reportOf = [&db](const QString &sql) {
        try {
            Sql::select(db.connection(), sql);
        } catch (...) {
            return appException(fromException(std::current_exception()));
        }
        return std::optional<Report>();
    };
    // The statements give, in order, a duplicate key, an unknown table, an unknown aliased column,
    // a division by zero and a syntax error.
    const struct
    {
        const char *sql;
        QString text;
        bool prefix;
    } cases[] = {
        {"INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'DE NOVO')",
         "Chave Primária já existente. Regitro não pode ser duplicado", false},
        {"SELECT * FROM NAO_EXISTE",
         "A Tabela \"NAO_EXISTE\" não foi encontrada no banco de dados !! ", true},
        {"SELECT E.COD_NOVO FROM EXTRA E",
         "O Campo \"E.COD_NOVO\" não foi encontrado na tabela !! ", true},
        {"SELECT 1/0 FROM RDB$DATABASE",
         "Expressão numérica inválida ou string truncada. Contate Suporte", false},
        {"SELEC nada", "Erro ao preparar a consulta à base de dados.", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        const std::optional<Report> report = reportOf(QString::fromLatin1(c.sql));
        ASSERT_TRUE(report.has_value());
        if (c.prefix) {
            EXPECT_TRUE(report->text.startsWith(c.text)) << report->text.toStdString();
        } else {
            EXPECT_EQ(report->text, c.text);
        }
    }
    // A status code is also recovered from the message text alone when no code is given, as with
    // this network-failure text.
    EXPECT_EQ(firebirdCodeFromText(QStringLiteral(
                  "Unable to complete network request to host \"x\". - Failed to establish a "
                  "connection.")),
              335544721);
    // A SicomError carrying a message and a detail is classified as coming from the data-access
    // layer.
    EXPECT_EQ(fromException(std::make_exception_ptr(SicomError(
                                QStringLiteral("Falha"),
                                QStringLiteral("Unable to complete network request to host"))))
                  .source,
              Source::DataAccess);
}

// Tratar_Erro: several boxes for one message, the deadlock that ends the program, and the
// blocked database read on a connection of its own.
TEST(ErrorTranslationTest, TratarErro)
{
    const QString fk =
        QStringLiteral("violation of FOREIGN KEY constraint \"FK_EXTRA_TIPO\" on table \"EXTRA\"");
    const QString attention = QStringLiteral("Atenção!!! \r\r");
    // An empty lookup, for messages that must not need the lock state.
    const BlockLookup none;

    // A foreign-key violation gives one report titled Erro, naming the constraint taken from the
    // quoted text.
    QList<Report> reports = Tratar_Erro(fk, none);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.at(0).title, QStringLiteral("Erro"));
    EXPECT_EQ(reports.at(0).text,
              attention +
                  QStringLiteral("Existem Registros que dependem do Registro que você está "
                                 "tentando alterar ou excluir...\rA Operação será cancelada."
                                 "\r\r Erro de chave estrangeira:\rFK_EXTRA_TIPO\""));

    // A message matching two rules gives two reports in rule order: the duplicate-key report
    // first, ending with the message in upper case, then the required-field report.
    reports = Tratar_Erro(QStringLiteral("attempt to store duplicate value in unique index "
                                         "\"PK_X\" - Column NOME must have a value"),
                          none);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports.at(0).text.contains(QStringLiteral("Violação de Chave Primária!")));
    EXPECT_TRUE(reports.at(0).text.endsWith(QStringLiteral("UNIQUE INDEX \"PK_X\" - COLUMN NOME "
                                                           "MUST HAVE A VALUE")));
    EXPECT_EQ(reports.at(1).text, attention + QStringLiteral("Campo de Preenchimento Obrigatório!!!"
                                                             "\r\rFavor Informar um Valor"));

    // A deadlock asks the program to quit, as a warning.
    reports = Tratar_Erro(QStringLiteral("deadlock - FK_A"), none);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.at(0).action, Action::Quit);
    EXPECT_EQ(reports.at(0).kind, Kind::Warning);
    EXPECT_EQ(reports.at(0).title, QStringLiteral("Atenção"));

    // A message matching no rule gets the general prefix followed by the original text.
    reports = Tratar_Erro(QStringLiteral("erro qualquer"), none);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.at(0).text, QStringLiteral("Ocorreram Problemas...\rerro qualquer"));

    // Blocked database: read from the database on a separate connection.
    TestDatabase db(QStringLiteral(
        "INSERT INTO CADCLI (MEXER, BLOQBANCO, BLOQNOME, BLOQMSG) VALUES (2015, 'S', 'MARIA', "
        "'Fechamento do mês');\n"));
    const QString blockedMsg = QStringLiteral("Operação não permitida, banco de dados bloqueado!");
    int lookups = 0;
    // The lookup counts its calls and reads the lock state from the database file by its path.
    const BlockLookup lookup = [&] {
        ++lookups;
        return DatabaseLock::read(db.path(), QStringLiteral("SYSDBA"), QString());
    };
    // The blocked message triggers one lookup, and the report adds the user and message stored in
    // CADCLI before the original text.
    reports = Tratar_Erro(blockedMsg, lookup);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(reports.at(0).text,
              attention +
                  QStringLiteral("Operação não permitida, banco de dados bloqueado para "
                                 "manutenção!\r\rA Operação será cancelada.\r\rUsuário "
                                 "responsável pelo bloqueio: MARIA\rMensagem do usuário: "
                                 "Fechamento do mês\r\rErro:") +
                  blockedMsg);
    // An unrelated message is handled without calling the lookup, so the count stays at 1.
    EXPECT_EQ(Tratar_Erro(QStringLiteral("erro qualquer"), lookup).size(), 1);
    EXPECT_EQ(lookups, 1) << "the lock is read only for a blocked-database message";

    // Not blocked: the message as it is; lookup failure: the general message.
    reports = Tratar_Erro(QStringLiteral("Falha catastrófica"), [] {
        return std::optional<DatabaseBlock>(DatabaseBlock{false, {}, {}});
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.at(0).text, QStringLiteral("Falha catastrófica"));
    // Reading the lock from a path that does not exist gives no lock state, so the general message
    // is used instead.
    reports = Tratar_Erro(QStringLiteral("Falha catastrófica"), [] {
        return DatabaseLock::read(QStringLiteral("/nao/existe.fdb"), QStringLiteral("SYSDBA"),
                                  QString());
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.at(0).text, QStringLiteral("Ocorreram Problemas...\rFalha catastrófica"));
}
