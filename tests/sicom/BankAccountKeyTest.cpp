// The bank-account key of the financial files: the select-list fragment on a real database with
// the suite's and the court's columns, the key of each classification, the logged problems with
// their texts, and the court's list of bank codes.

#include "FileRoutineFixture.h"

#include "data/Sql.h"
#include "sicom/BankAccountKey.h"

namespace {

const QString Banco = QStringLiteral("Contas > Conta Corrente > Manutenção > Campo Banco");
const QString Agencia = QStringLiteral("Contas > Conta Corrente > Manutenção > Campo Agencia");
const QString Conta = QStringLiteral("Contas > Conta Corrente > Manutenção > Campo Conta");
const QString Tipo = QStringLiteral(
    "Contas > Conta Corrente > Manutenção > Campo Classificação das Contas Correntes");

class BankAccountKeyTest : public FileRoutineFixture
{
protected:
    BankAccountKeyTest()
        : FileRoutineFixture(QStringLiteral("sicom/fixtures/contas_bancarias.sql"),
                             QStringLiteral("sicom/expected"), false)
    {}

    // Every account of the fixture through the fragment, in NOME order, as "key|logged" lines:
    // key as TIPO/BANCO/AGENCIA/CONTA/DV.
    std::vector<std::string> keys(const QString &contaTce)
    {
        RunContext &ctx = monthly(1, {QStringLiteral("OPS")});
        state.ContaTce = contaTce;
        state.Arq = QStringLiteral("OPS0315.TXT");
        state.Seq = 1;
        const ResultSet rows = Sql::select(
            db.connection(),
            QStringLiteral("SELECT H.EMPRESA, ") +
                BankAccountKey::PreparaSQL_ContaCorrente(QStringLiteral("H"), contaTce) +
                QStringLiteral(" H.NOME FROM DESCON H ORDER BY H.NOME"));
        std::vector<std::string> lines;
        ResultSet row = rows;
        for (row.first(); !row.eof(); row.next()) {
            const BankAccountKey key = BankAccountKey::fromRow(ctx, row);
            lines.push_back(
                QStringList{key.tipoConta, key.banco, key.agencia, key.conta, key.digVerif}
                    .join(u'/')
                    .toStdString());
        }
        return lines;
    }
};

TEST_F(BankAccountKeyTest, KeysOfEachClassificationWithTheSuitesAndTheCourtsColumns)
{
    // Classification 1 stored as 12345-6 (or CONTA_XML 12345 and DV 6): account 000000012345,
    // check digit 6; 3, 4 and 5 take their placeholders whatever the account holds; a row
    // without classification has an empty key, never the previous row's account.
    const std::vector<std::string> wanted{
        "1/001/1234/000000012345/6", "////",
        "2/998/0042/000000077777/0", "3/999/9999/999999999999/9",
        "4/888/8888/888888888888/8", "5/777/7777/777777777777/7",
        "1/000/0000/000000000000/0",
    };
    for (const char *contaTce : {"N", "S"}) {
        SCOPED_TRACE(contaTce);
        log.startRun();
        const bool court = QLatin1String(contaTce) == QLatin1String("S");
        std::vector<std::string> got = keys(QString::fromLatin1(contaTce));
        // The suite's CONTA of the last account, "SEMBANCO-1", ends in 1.
        std::vector<std::string> expected = wanted;
        if (!court)
            expected.back() = "1/000/0000/000000000000/1";
        EXPECT_EQ(got, expected);

        const QString semTipo = court ? QStringLiteral("555555") : QStringLiteral("SEMTIPO");
        const QString semBanco =
            court ? QStringLiteral("000000000000") : QStringLiteral("SEMBANCO-1");
        const auto line = [](const char *item, const QString &message, const QString &hint) {
            return entry("ERRO", "OPS0315.TXT", item, 1, message, hint);
        };
        EXPECT_EQ(logLines(log),
                  (std::vector<std::string>{
                      line("Tipo de Conta Corrente",
                           QStringLiteral("O Tipo da Conta Corrente \"%1\" da Empresa \"1\" não "
                                          "foi informado")
                               .arg(semTipo),
                           Tipo),
                      line("Codigo do Banco",
                           QStringLiteral("O Codigo do Banco (998) da Conta Corrente "
                                          "\"000000077777\" da Empresa \"1\" não consta na tabela "
                                          "de Códigos de Instituições Bancárias disponível no "
                                          "site do Tribunal"),
                           Banco),
                      line("Codigo do Banco",
                           QStringLiteral("O Codigo do Banco da Conta Corrente \"%1\" da Empresa "
                                          "\"1\" deve ser válido quando a classificação da conta "
                                          "for diferente de 3,4,5")
                               .arg(semBanco),
                           Banco),
                      line("Codigo da Agencia",
                           QStringLiteral("O Codigo da Agencia da Conta Corrente \"%1\" da "
                                          "Empresa \"1\" deve ser válido quando a classificação "
                                          "da conta for diferente de 3,4,5")
                               .arg(semBanco),
                           Agencia),
                      line("Codigo da Conta Corrente",
                           QStringLiteral("Existe algum Codigo de Conta Corrente da Empresa \"1\" "
                                          "deve ser válido quando a classificação da conta for "
                                          "diferente de 3,4,5"),
                           Conta),
                  }));
    }
}

// Classifications other than 1 and 2 whose query gave no placeholder (CTB and TRB build their
// own keys) are logged as not informed.
TEST_F(BankAccountKeyTest, OtherClassificationsWithoutBankBranchOrAccountAreNotInformed)
{
    RunContext &ctx = monthly(1, {QStringLiteral("CTB")});
    state.Arq = QStringLiteral("CTB0315.TXT");
    state.Seq = 1;
    const BankAccountKey key = BankAccountKey::VerificaTipoContaCorrente(
        ctx, QStringLiteral("4"), QStringLiteral("1"), QString(), QString(), QStringLiteral("0"));
    EXPECT_EQ(key.banco, QStringLiteral("000"));
    EXPECT_EQ(key.digVerif, QStringLiteral("8"));
    const auto line = [](const char *item, const char *message, const QString &hint) {
        return entry("ERRO", "CTB0315.TXT", item, 1, QString::fromUtf8(message), hint);
    };
    EXPECT_EQ(logLines(log),
              (std::vector<std::string>{
                  line("Codigo do Banco",
                       "O Codigo do Banco da Conta Corrente \"0\" da Empresa \"1\" não foi "
                       "informado",
                       Banco),
                  line("Codigo da Agencia",
                       "O Codigo da Agencia da Conta Corrente \"0\" da Empresa \"1\" não foi "
                       "informado",
                       Agencia),
              }));
}

TEST(BankCodesTest, CodesAreComparedAsWholeThreeDigitCodes)
{
    struct Case
    {
        const char *banco;
        bool valid;
    };
    // "10" and "23" occur in the list's text ('104', '233') but are no codes.
    const Case cases[] = {{"1", true},   {"001", true},  {"01", true},  {" 237 ", true},
                          {"74", true},  {"756", true},  {"10", false}, {"23", false},
                          {"0", false},  {"998", false}, {"", false},   {"0001", false},
                          {"1a", false}, {"018", false}, {"901", true}, {"106", false}};
    for (const Case &c : cases)
        EXPECT_EQ(BankAccountKey::bancoValido(QString::fromLatin1(c.banco)), c.valid) << c.banco;
}

// A bank code typed without its zeros is the court's code: the account passes the list and is
// written with the code on three digits.
TEST_F(BankAccountKeyTest, ABankTypedWithoutZerosPassesAndIsWrittenPadded)
{
    RunContext &ctx = monthly(1, {QStringLiteral("OPS")});
    const BankAccountKey key = BankAccountKey::VerificaTipoContaCorrente(
        ctx, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("12"),
        QStringLiteral("4321-X"));
    EXPECT_EQ(key.banco, QStringLiteral("001"));
    EXPECT_EQ(key.agencia, QStringLiteral("0012"));
    EXPECT_EQ(key.conta, QStringLiteral("000000004321"));
    EXPECT_EQ(key.digVerif, QStringLiteral("X"));
    EXPECT_TRUE(log.isEmpty()) << logLines(log).front();
}

} // namespace
