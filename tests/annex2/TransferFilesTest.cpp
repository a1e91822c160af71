// The transfer files TRB and TFR of March 2015 on a small set of accounts (a movement account,
// an investment account, a tied account of classification 4, cash, an account without the
// court's columns): the bytes of each file against a file written by hand, the rows both post to
// the balance table, the journal lines TRB keys, the working tables it keeps, the checks of
// incomplete accounts and a month without transfers.

#include "FileRoutineFixture.h"

#include "sicom/AccountingEntries.h"
#include "sicom/BalanceTable.h"
#include "sicom/FileRegistry.h"
#include "sicom/annex2/TransferFiles.h"

namespace {

class TransferFilesTest : public FileRoutineFixture
{
protected:
    TransferFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/transferencias.sql"),
                             QStringLiteral("annex2/expected"), false)
    {}

    // The balance table's rows as "bank agency account digit classification direction source:
    // TRB TFR", the amounts as the table keeps them ("-" when the file posted nothing).
    static QStringList saldos(const BalanceTable &table)
    {
        QStringList out;
        for (const DataPacketRow &r : table.packet().rows) {
            QStringList key;
            for (const char *f :
                 {"BANCO", "AGENCIA", "CONTA", "DIGVERIF", "TIPOCONTA", "TIPO", "FONTERECURSO"})
                key << r.value(QString::fromLatin1(f));
            auto amount = [&](const char *f) {
                const QString v = r.value(QString::fromLatin1(f));
                return v.isEmpty() ? QStringLiteral("-") : v;
            };
            out << key.join(u' ') + QStringLiteral(": ") + amount("TRB") + u' ' + amount("TFR");
        }
        return out;
    }

    // The first 58 characters of line `n` of TRB0315.TXT behind the file code "15".
    QString chaveTrb(int n) const
    {
        const QList<QByteArray> lines = bytes(produced(QStringLiteral("TRB0315.TXT"))).split('\n');
        return QStringLiteral("15") + QString::fromLatin1(lines.at(n - 1).left(58));
    }
};

TEST_F(TransferFilesTest, MarchTransfersAndTheBalanceRowsTheyPost)
{
    // TRB: the two transfers A -> B of one source summed; A -> B changing source under B's
    // source; A into the tied account (888, 8888, its BALCO_TCE, digit 8); the tied account into
    // cash. Not there: the change of source inside A (left out by the query), the one inside the
    // account without court number (skipped as the same account), entity 2's and February's.
    // TFR: A's source 100000 decreased by the three changes of source that leave it, increased
    // in 102000 (two transfers) and 101000; the tied account's and the old account's changes.
    RunContext &c = monthly(1, {QStringLiteral("TRB"), QStringLiteral("TFR")});
    c.balance().create(dir.path());
    ANEXO_II_TRB(c);
    ANEXO_II_TFR(c);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("TRB0315.TXT")));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("TFR0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("TRB"), QStringLiteral("TRB0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("TFR"), QStringLiteral("TFR0315.TXT")));
    EXPECT_EQ(entries(), std::vector<std::string>());

    // TRB posts out of the origin and into the destination under the destination's source; TFR
    // out of the origin source and into the destination source, both on the origin account.
    const QString a = QStringLiteral("001 1234 000000012345 6 1");
    const QString b = QStringLiteral("104 0567 000000098765 4 1");
    const QString v4 = QStringLiteral("888 8888 111110601 8 4");
    const QString cx = QStringLiteral("999 9999 999999999999 9 3");
    const QString e = QStringLiteral("001 1234 000000055555 5 1");
    const QStringList want{
        a + QStringLiteral(" SAI 100000: 150.25 300"), b + QStringLiteral(" ENT 100000: 150.25 -"),
        a + QStringLiteral(" SAI 102000: 200 -"),      b + QStringLiteral(" ENT 102000: 200 -"),
        a + QStringLiteral(" SAI 101000: 70 -"),       v4 + QStringLiteral(" ENT 101000: 70 -"),
        v4 + QStringLiteral(" SAI 100000: 10 -"),      cx + QStringLiteral(" ENT 100000: 10 -"),
        a + QStringLiteral(" ENT 102000: - 230"),      a + QStringLiteral(" ENT 101000: - 70"),
        v4 + QStringLiteral(" SAI 101000: - 10"),      v4 + QStringLiteral(" ENT 100000: - 10"),
        e + QStringLiteral(" SAI 100000: - 15"),       e + QStringLiteral(" ENT 102000: - 15")};
    EXPECT_EQ(saldos(c.balance()), want);

    // The working tables of the last file (TFR) beside the log: each row of the second table
    // names the row of the first it belongs to.
    const DataPacket t1 = DataPacket::load(dir.filePath(QStringLiteral("temporario1.XML")));
    const DataPacket t2 = DataPacket::load(dir.filePath(QStringLiteral("temporario2.XML")));
    ASSERT_EQ(t1.rows.size(), 3);
    ASSERT_EQ(t2.rows.size(), 4);
    EXPECT_EQ(t1.rows.at(0).value(QStringLiteral("vlDecrescido")), QStringLiteral("300.00"));
    QStringList seque1;
    for (const DataPacketRow &r : t2.rows)
        seque1 << r.value(QStringLiteral("SEQUE1")) + u'/' + r.value(QStringLiteral("SEQUENCIA"));
    EXPECT_EQ(seque1, (QStringList{QStringLiteral("1/2"), QStringLiteral("1/3"),
                                   QStringLiteral("4/5"), QStringLiteral("6/7")}));
}

TEST_F(TransferFilesTest, TrbKeysTheTransferEntriesOfBothAccounts)
{
    // The court's columns (ContaTce "S") give the same file; the journal lines of the event
    // 3.R.058 are found by the suite's accounts whatever form the file writes them in: the
    // first record 11 of an account keys its lines (the tied account's line by the transfer
    // into it, met first), the revenue entry on the same account is not keyed.
    for (const char *contaTce : {"N", "S"}) {
        SCOPED_TRACE(contaTce);
        RunContext &c = monthly(1, {QStringLiteral("TRB"), QStringLiteral("LNC")});
        state.ContaTce = QString::fromLatin1(contaTce);
        AccountingEntries::loadForRun(c);
        ANEXO_II_TRB(c);
        EXPECT_TRUE(producedAsExpected(QStringLiteral("TRB0315.TXT")));
        EXPECT_EQ(c.entries().key(101), chaveTrb(2));
        EXPECT_EQ(c.entries().key(102), chaveTrb(2));
        EXPECT_EQ(c.entries().key(104), chaveTrb(6));
        EXPECT_EQ(c.entries().key(103), chaveTrb(8));
        EXPECT_EQ(c.entries().key(105), QStringLiteral("00"));
        EXPECT_EQ(chaveTrb(2).size(), 60);
        EXPECT_TRUE(
            chaveTrb(2).endsWith(QStringLiteral("10405670000000987654") + QStringLiteral("01")));
        EXPECT_EQ(entries(), std::vector<std::string>());
    }

    // Without "Gerar Arquivos do Plano de Contas" nothing is keyed.
    RunContext &c = monthly(1, {QStringLiteral("TRB")});
    state.settings.checkGerarPlanoConta = false;
    AccountingEntries::loadForRun(c);
    ANEXO_II_TRB(c);
    EXPECT_TRUE(c.entries().keys().isEmpty());
}

TEST_F(TransferFilesTest, IncompleteAccountsAreLoggedAndTheLinesStillWritten)
{
    // April: a transfer into a sub-account that does not exist (no destination account nor
    // fund source) and one into an account without bank and branch. The checks run while the
    // month is read, before any line is written.
    RunContext &c = monthly(1, {QStringLiteral("TRB")}, 4);
    ANEXO_II_TRB(c);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("TRB0415.TXT"),
                                   QStringLiteral("TRB0415_CONTAS_INCOMPLETAS.TXT")));
    const QString fonte =
        QStringLiteral("Contas > Conta Corrente > Manutenção > Fonte de Recurso ");
    const QString classificacao =
        QStringLiteral("Contas > Conta Corrente > Manutenção > Campo Classificação das Contas "
                       "Correntes");
    const std::vector<std::string> want{
        entry("ERRO", "TRB0415.TXT", "Códigos da Fonte de Recurso", 1,
              QStringLiteral("O código da Fonte de Recurso não pode ser vazio. Conta: "
                             "\"12345-6\" "),
              fonte),
        entry("ERRO", "TRB0415.TXT", "Tipo de Conta Corrente", 1,
              QStringLiteral("O Tipo da Conta Corrente \"000000000000\" da Empresa \"1\" não foi "
                             "informado"),
              classificacao),
        entry("ERRO", "TRB0415.TXT", "Códigos da Fonte de Recurso", 1,
              QStringLiteral("O código da Fonte de Recurso não pode ser vazio. Conta: "
                             "\"000000000000\" "),
              fonte),
        entry("ERRO", "TRB0415.TXT", "Codigo do Banco", 1,
              QStringLiteral("O Codigo do Banco da Conta Corrente \"77777-7\" da Empresa \"1\" "
                             "deve ser válido quando a classificação da conta for diferente de "
                             "3,4,5"),
              QStringLiteral("Contas > Conta Corrente > Manutenção > Campo Banco")),
        entry("ERRO", "TRB0415.TXT", "Codigo da Agencia", 1,
              QStringLiteral("O Codigo da Agencia da Conta Corrente \"77777-7\" da Empresa \"1\" "
                             "deve ser válido quando a classificação da conta for diferente de "
                             "3,4,5"),
              QStringLiteral("Contas > Conta Corrente > Manutenção > Campo Agencia"))};
    EXPECT_EQ(entries(), want);
}

TEST_F(TransferFilesTest, EmptyOrganCodeAndAMonthWithoutTransfers)
{
    // January has no transfer: both files hold only their closing line.
    RunContext &c = monthly(1, {QStringLiteral("TRB"), QStringLiteral("TFR")}, 1);
    ANEXO_II_TRB(c);
    ANEXO_II_TFR(c);
    EXPECT_EQ(bytes(produced(QStringLiteral("TRB0115.TXT"))),
              QByteArray("99") + QByteArray(69, ' ') + QByteArray("000001\r\n"));
    EXPECT_EQ(bytes(produced(QStringLiteral("TFR0115.TXT"))),
              QByteArray("99") + QByteArray(51, ' ') + QByteArray("000001\r\n"));
    EXPECT_EQ(entries(), std::vector<std::string>());

    // An entity without organ code is logged (once) and its lines are still written.
    RunContext &m = monthly(1, {QStringLiteral("TFR")});
    state.EdtOrgao.clear();
    ANEXO_II_TFR(m);
    const std::vector<std::string> want{
        entry("ERRO", "TFR0315.TXT", "Código do Órgão", 1,
              QStringLiteral("O código do órgão não pode ser vazio"),
              QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão "))};
    EXPECT_EQ(entries(), want);
    const QByteArray tfr = bytes(produced(QStringLiteral("TFR0315.TXT")));
    EXPECT_EQ(tfr.count('\n'), 8);
    EXPECT_TRUE(tfr.startsWith("1000010011234"));
}

} // namespace
