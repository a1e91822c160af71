// The payment-order files OPS and AOP of March 2015: the bytes of each file against a file
// composed by hand (an order paying two instalments by one document, an order by cheque with
// withholdings and budget deductions, an extra-budgetary order in cash, a partial reversal),
// the log entries, the postings to the balance table, the journal lines each order keys, the
// cheque warning of "teste.crc" and a month without payments.

#include "FileRoutineFixture.h"

#include "data/DataPacket.h"
#include "data/Sql.h"
#include "sicom/AccountingEntries.h"
#include "sicom/BalanceTable.h"
#include "sicom/FileRegistry.h"
#include "sicom/annex2/PaymentOrderFiles.h"

#include <QFile>
#include <QFileInfo>

namespace {

class PaymentOrderFilesTest : public FileRoutineFixture
{
protected:
    PaymentOrderFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/ordens_pagamento.sql"),
                             QStringLiteral("annex2/expected"), true)
    {}

    // A run of March (or `mes`) of the executive with the balance table open and the month's
    // journal lines loaded.
    RunContext &run(void (*routine)(RunContext &), int mes = 3)
    {
        RunContext &c = monthly(1, {QStringLiteral("OPS"), QStringLiteral("AOP")}, mes);
        c.balance().create(dir.path());
        AccountingEntries::loadForRun(c);
        routine(c);
        return c;
    }

    // The balance table's rows as "BANCO/AGENCIA/CONTA/DV/TC FR TIPO FILE=amount".
    std::vector<std::string> postings(RunContext &c) const
    {
        std::vector<std::string> rows;
        for (const DataPacketRow &row : c.balance().packet().rows) {
            QStringList key;
            for (const char *column : {"BANCO", "AGENCIA", "CONTA", "DIGVERIF", "TIPOCONTA"})
                key << row.value(QString::fromLatin1(column));
            QString text = key.join(u'/') + u' ' + row.value(QStringLiteral("FONTERECURSO")) +
                           u' ' + row.value(QStringLiteral("TIPO"));
            for (const QString &column : BalanceTable::fileColumns())
                if (!row.value(column).isEmpty())
                    text += u' ' + column + u'=' + row.value(column);
            rows.push_back(text.toStdString());
        }
        return rows;
    }
};

const QString OrdemPagamento = QStringLiteral("Contas > Ordem de Pagamento");

TEST_F(PaymentOrderFilesTest, OpsReportsEachOrderWithItsLiquidationsMovementsAndWithholdings)
{
    RunContext &c = run(&ANEXO_II_OPS);
    // 5006 first (commitment 81): the carried-over payable with its own classification and
    // unit, and the liquidation of the register; 5001: one record 12 for the two instalments
    // paid by one document, whose amount is the order's 500,00 once; 5002: the cheque's total,
    // the ISS deduction (10,00) added to the money paid, INSS (01) and the unclassified
    // withholding (99, "DESCONTO EXTRA") in records 14, the long liquidation number cut to its
    // last six digits; 5003: type 9, commitment 0, extra-budgetary number 2001, no record 11,
    // the cash document.
    EXPECT_TRUE(producedAsExpected(QStringLiteral("OPS0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("OPS"), QStringLiteral("OPS0315.TXT")));

    EXPECT_EQ(entries(),
              (std::vector<std::string>{
                  entry("ADVERTENCIA", "OPS0315.TXT", "Dotação de 2012", 1,
                        QStringLiteral("Alguns Empenhos de 2012 podem ocorrer inconsistências "
                                       "devido a sua validade para este periodo e será necessário "
                                       "parametriza-lo conforme foi declarado em 2012. Marque a "
                                       "opção nesta tela \"Preservar dotação antiga\" e altere o "
                                       "parametro. Empenho: \"81\""),
                        QStringLiteral("Este Sistema > Configurações > Categoria Economica ")),
                  entry("ERRO", "OPS0315.TXT", "CPF do Credor", 10,
                        QStringLiteral("O CNPJ/CPF do credor precisa ser válido. Nº da Ordem "
                                       "Pagto: \"5002\"."),
                        OrdemPagamento),
                  entry("ADVERTENCIA", "OPS0315.TXT", "Numero da Liquidação", 11,
                        QStringLiteral("O Numero da Liquidação da Ordem Pagto: \"5002\" Excedeu "
                                       "o limite de 6 digitos."),
                        QStringLiteral("O Sistema irá utilizar os ultimos 6 digitos deste "
                                       "numero, porem pode ocorrer duplicidade de registro. Evite "
                                       "Utilizar Numero de Lançamentos de Liquidação Maior que "
                                       "100.")),
              }));

    // Payments leave their accounts, the deduction with the cheque; the extra-budgetary payment
    // in cash is not posted.
    EXPECT_EQ(postings(c), (std::vector<std::string>{
                               "001/1234/000000012345/6/1 100000 SAI OPS=900",
                               "104/0456/000000098765/4/2 102000 SAI OPS=945",
                           }));

    // "10", the record's type and the order key; February's line of 5004 is not of the month.
    const QString chave5001 =
        QStringLiteral("10100001010104122200133903900000000000000000000000000101005001");
    EXPECT_EQ(c.entries().key(1), chave5001);
    EXPECT_EQ(c.entries().key(2), chave5001);
    EXPECT_EQ(c.entries().key(3),
              QStringLiteral("10100000010100000000000000000000000000000000000000000000005003"));
    EXPECT_EQ(c.entries().key(5),
              QStringLiteral("10100002010110301201033903000000000000000000000000000102005002"));
    EXPECT_EQ(c.entries().key(4), QStringLiteral("00"));
}

// The records of one order and type in a file, by the order's number (positions 55 to 60).
QList<QByteArray> records(const QByteArray &file, const QByteArray &type, const QByteArray &op)
{
    QList<QByteArray> found;
    for (const QByteArray &line : file.split('\n'))
        if (line.startsWith(type) && line.mid(54, 6) == op)
            found << line;
    return found;
}

TEST_F(PaymentOrderFilesTest, DocumentAmountsFollowTheirKind)
{
    // The document of the two instalments of 5001 is the order's 500,00, once however many
    // payment rows it groups; the cheque of 5002 is the cheque's total; the cash of 5003 the
    // month's cash total. Document amount: positions 102 to 114 of a record 12.
    struct Case
    {
        const char *op;
        const char *documento;
        const char *valor;
    };
    for (const Case &k : {Case{"005001", "0000000500,00", "0000000500,00"},
                          Case{"005002", "0000000935,00", "0000000945,00"},
                          Case{"005003", "0000000120,00", "0000000120,00"}}) {
        SCOPED_TRACE(k.op);
        if (std::string(k.op) == "005001")
            run(&ANEXO_II_OPS);
        const QList<QByteArray> r12 =
            records(bytes(produced(QStringLiteral("OPS0315.TXT"))), "12", k.op);
        ASSERT_EQ(r12.size(), 1);
        EXPECT_EQ(r12.first().mid(101, 13), QByteArray(k.documento));
        EXPECT_EQ(r12.first().mid(122, 13), QByteArray(k.valor));
    }
}

TEST_F(PaymentOrderFilesTest, OrderPaidOnlyByCompensationStillHasItsMovement)
{
    // 5002 settled entirely by its discounts: its two compensation rows are two documents of the
    // account without money, the first carrying the budget deduction compensated (10,00),
    // posted as such.
    Sql::execute(db.connection(),
                 QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CHEQN = 'DESCONTO' WHERE ID = 9003"));
    RunContext &c = run(&ANEXO_II_OPS);
    const QByteArray ops = bytes(produced(QStringLiteral("OPS0315.TXT")));
    const QList<QByteArray> r12 = records(ops, "12", "005002");
    const QList<QByteArray> r13 = records(ops, "13", "005002");
    ASSERT_EQ(r12.size(), 2);
    ASSERT_EQ(r13.size(), 2);
    EXPECT_EQ(r12.at(0).mid(122, 13), QByteArray("0000000010,00"));
    EXPECT_EQ(r13.at(0).mid(105, 13), QByteArray("0000000010,00"));
    EXPECT_EQ(r12.at(1).mid(122, 13), QByteArray("0000000000,00"));
    EXPECT_EQ(r13.at(1).mid(105, 13), QByteArray("0000000000,00"));
    EXPECT_EQ(postings(c), (std::vector<std::string>{
                               "001/1234/000000012345/6/1 100000 SAI OPS=900",
                               "104/0456/000000098765/4/2 102000 SAI OPS=10",
                           }));
}

TEST_F(PaymentOrderFilesTest, AopReportsTheReversalsOnTheEntrySide)
{
    RunContext &c = run(&ANEXO_II_AOP);
    // The reversal of 80,00 of the order 5001 (500,00) on 25/03, number 001, the liquidation of
    // the instalment it reverses, and the money back on the account and source it left from;
    // then the 50,00 of the advance 111 returned on 27/03, reported under the order 5007 that
    // paid the advance in February (300,00, the document's amount) with its liquidation.
    EXPECT_TRUE(producedAsExpected(QStringLiteral("AOP0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("AOP"), QStringLiteral("AOP0315.TXT")));
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(postings(c), (std::vector<std::string>{
                               "001/1234/000000012345/6/1 100000 ENT AOP=130",
                           }));
}

TEST_F(PaymentOrderFilesTest, ChequeNumbersWithoutDigitsAreWarnedOnlyWithTheSwitchFile)
{
    Sql::execute(db.connection(),
                 QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CHEQN = 'CH-A' WHERE ID = 9003"));
    run(&ANEXO_II_OPS);
    const auto avisos = [this] {
        int n = 0;
        for (const ErrorLog::Entry &e : log.entries())
            n += e.arquivo == QStringLiteral("Numero de Documento do Pagamento");
        return n;
    };
    EXPECT_EQ(avisos(), 0);

    QFile chave(QFileInfo(log.logFilePath()).absoluteDir().filePath(QStringLiteral("teste.crc")));
    ASSERT_TRUE(chave.open(QIODevice::WriteOnly));
    chave.close();
    log.startRun();
    run(&ANEXO_II_OPS);
    EXPECT_EQ(avisos(), 1);
    EXPECT_EQ(logLines(log).front(),
              entry("ADVERTENCIA", "OPS0315.TXT", "Numero de Documento do Pagamento", 1,
                    QStringLiteral("A Ordem de Pagamento \"5002\" esta com o Numero do Documento "
                                   "inválido (\"CH-A\") para Tipo de Documento \"CHEQUE\". (Só "
                                   "pode conter numeros). O arquivo poderá ser validado, porem se "
                                   "der erros de ordem de pagamento, reveja estes pagamentos."),
                    QStringLiteral("Contas > Ordem de Pagamento > Campo Numero do Documento")));
}

TEST_F(PaymentOrderFilesTest, MonthWithoutPaymentsGivesTheClosingLineOnly)
{
    run(&ANEXO_II_OPS, 5);
    run(&ANEXO_II_AOP, 5);
    const QByteArray ops = bytes(produced(QStringLiteral("OPS0515.TXT")));
    const QByteArray aop = bytes(produced(QStringLiteral("AOP0515.TXT")));
    EXPECT_EQ(ops, "99" + QByteArray(420, ' ') + "000001\r\n");
    EXPECT_EQ(aop, "99" + QByteArray(383, ' ') + "000001\r\n");
    EXPECT_TRUE(entries().empty());
}

} // namespace
