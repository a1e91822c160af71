// The balance table by bank account and fund source: postings of the files per account, source
// and direction, the CTB check of each row, the table file, the keys longer than the court's
// fields, and the two fund-source checks of the files.

#include "FileRoutineFixture.h"

#include "common/SicomError.h"
#include "sicom/BalanceTable.h"
#include "sicom/BankAccountKey.h"

namespace {

// Every key built here has classification 1, bank 001, branch 1234 and check digit 6, and only the
// account varies. Rows therefore differ by account, source or direction alone, and the save test
// reads these four fixed fields back from the file.
BankAccountKey account(const QString &conta)
{
    return {QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1234"), conta,
            QStringLiteral("6")};
}

// One call to BalanceTable::post, written as C strings so the case tables stay short; post()
// converts each field in order.
struct Posting
{
    // File code naming the column the amount is added to; a code without a column, such as EMP,
    // throws SicomError.
    const char *file;
    const char *conta;
    const char *fonte;
    BalanceTable::Direction direction;
    // Decimal text read by Money::parse, so a fraction below a cent such as 100.005 reaches the
    // table and the file as written.
    const char *amount;
};

// A row as "CONTA/TIPO/FR CTB=.. OPS=.." (the columns posted, in the file's order) + " ERRO".
std::string describe(const DataPacketRow &row)
{
    // The key part is built from the row's own columns, so the text is the same whether the row
    // comes from divergences() or from a loaded file.
    QString text = row.value(QStringLiteral("CONTA")) + u'/' + row.value(QStringLiteral("TIPO")) +
                   u'/' + row.value(QStringLiteral("FONTERECURSO"));
    for (const QString &column : BalanceTable::fileColumns())
        if (row.has(column))
            text += u' ' + column + u'=' + row.value(column);
    // Only divergent rows carry a non-empty ERRO; a row whose files match its CTB column gets no
    // marker.
    if (!row.value(QStringLiteral("ERRO")).isEmpty())
        text += QStringLiteral(" ERRO");
    return text.toStdString();
}

// Keeps the rows in the order the table returns them, so the comparisons check order as well as
// content.
std::vector<std::string> describe(const QList<DataPacketRow> &rows)
{
    std::vector<std::string> lines;
    for (const DataPacketRow &row : rows)
        lines.push_back(describe(row));
    return lines;
}

class BalanceTableTest : public FileRoutineFixture
{
protected:
    BalanceTableTest()
        : FileRoutineFixture(QStringLiteral("sicom/fixtures/contas_bancarias.sql"),
                             QStringLiteral("sicom/expected"), false)
    {}

    QString folder() const { return dir.filePath(QStringLiteral("saida")); }
    QString tablePath() const { return folder() + QStringLiteral("/FONTES_RECURSOS.XML"); }

    // Starts a new monthly OPS run and opens its table in the output folder. create() replaces any
    // earlier file with an empty one, so each call gives a table without the previous case's
    // postings. Arq and Seq are the file name and line that the table's log entries carry.
    BalanceTable &table()
    {
        RunContext &ctx = monthly(1, {QStringLiteral("OPS")});
        state.Arq = QStringLiteral("OPS0315.TXT");
        state.Seq = 1;
        // Without create() the table is not open and ignores every posting, as the last fixture
        // test shows.
        ctx.balance().create(folder());
        return ctx.balance();
    }

    // Posts in list order; postings to the same account, source, direction and file add into one
    // column of one row.
    void post(BalanceTable &t, const QList<Posting> &postings)
    {
        for (const Posting &p : postings)
            t.post(QString::fromLatin1(p.file), account(QString::fromLatin1(p.conta)),
                   QString::fromLatin1(p.fonte), p.direction, Money::parse(QString::fromLatin1(p.amount)));
    }
};

constexpr auto ENT = BalanceTable::Entrada;
constexpr auto SAI = BalanceTable::Saida;

TEST_F(BalanceTableTest, CtbIsCheckedPerAccountSourceAndDirection)
{
    struct Case
    {
        const char *name;
        QList<Posting> postings;
        std::vector<std::string> divergent;
    };
    // Both accounts have twelve characters, so neither is too long for the court's field.
    const char *const A = "000000012345";
    const char *const B = "000000077777";
    // Each case lists the rows whose files do not match CTB. In the second, REC 60 + EXT 40 = CTB
    // 100 on entry and OPS 30 + TRB 20 = CTB 50 on exit. In the last two, a difference of 0.004 is
    // below a cent, while 0.005 rounds up to one cent and marks the row.
    const QList<Case> cases{
        {"receita extra de 100,00 conferida pelo CTB",
         {{"EXT", A, "100000", ENT, "100.00"}, {"CTB", A, "100000", ENT, "100.00"}},
         {}},
        {"vários arquivos somados contra o CTB",
         {{"REC", A, "100000", ENT, "60.00"},
          {"EXT", A, "100000", ENT, "40.00"},
          {"CTB", A, "100000", ENT, "100.00"},
          {"OPS", A, "100000", SAI, "30.00"},
          {"TRB", A, "100000", SAI, "20.00"},
          {"CTB", A, "100000", SAI, "50.00"}},
         {}},
        {"pagamento sem saída no CTB",
         {{"OPS", A, "100000", SAI, "50.00"}},
         {"000000012345/SAI/100000 OPS=50 ERRO"}},
        {"entrada a mais não esconde a saída que falta",
         {{"EXT", A, "100000", ENT, "100.00"},
          {"CTB", A, "100000", ENT, "150.00"},
          {"OPS", A, "100000", SAI, "50.00"}},
         {"000000012345/ENT/100000 CTB=150 EXT=100 ERRO", "000000012345/SAI/100000 OPS=50 ERRO"}},
        {"mesma conta, outra fonte; mesma fonte, outra conta",
         {{"EXT", A, "100000", ENT, "10.00"},
          {"CTB", A, "102000", ENT, "10.00"},
          {"CTB", B, "100000", ENT, "10.00"}},
         {"000000012345/ENT/100000 EXT=10 ERRO", "000000012345/ENT/102000 CTB=10 ERRO",
          "000000077777/ENT/100000 CTB=10 ERRO"}},
        {"menos de um centavo não é erro",
         {{"EXT", A, "100000", ENT, "100.00"}, {"CTB", A, "100000", ENT, "100.004"}},
         {}},
        {"meio centavo arredonda para um centavo",
         {{"EXT", A, "100000", ENT, "100.00"}, {"CTB", A, "100000", ENT, "100.005"}},
         {"000000012345/ENT/100000 CTB=100.005 EXT=100 ERRO"}},
    };
    // table() builds a fresh run and file for each case, so the cases do not add up.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BalanceTable &t = table();
        post(t, c.postings);
        EXPECT_EQ(describe(t.divergences()), c.divergent);
        // The file holds the same table once saved.
        t.save();
        // Loading with true returns only the rows marked ERRO, which is why it equals the
        // divergent list; with false every row comes back.
        EXPECT_EQ(describe(BalanceTable::load(tablePath(), true)), c.divergent);
    }
}

TEST_F(BalanceTableTest, TheFileIsReplacedWhenCreatedAndWrittenOnSave)
{
    BalanceTable &first = table();
    // One payment with no CTB posting makes one row, written at save().
    post(first, {{"OPS", "000000012345", "100000", SAI, "1234.56"}});
    first.save();
    ASSERT_EQ(BalanceTable::load(tablePath(), false).size(), 1);

    // The next run starts from an empty file; its postings reach the file at save().
    BalanceTable &next = table();
    EXPECT_TRUE(BalanceTable::load(tablePath(), false).isEmpty());
    post(next, {{"EXT", "000000012345", "100000", ENT, "0.5"}});
    EXPECT_TRUE(BalanceTable::load(tablePath(), false).isEmpty());
    next.save();
    const QList<DataPacketRow> rows = BalanceTable::load(tablePath(), false);
    ASSERT_EQ(rows.size(), 1);
    const DataPacketRow &row = rows.first();
    // The key is stored column by column: bank, branch, check digit and classification as
    // account() gives them.
    EXPECT_EQ(row.value(QStringLiteral("BANCO")), QStringLiteral("001"));
    EXPECT_EQ(row.value(QStringLiteral("AGENCIA")), QStringLiteral("1234"));
    EXPECT_EQ(row.value(QStringLiteral("DIGVERIF")), QStringLiteral("6"));
    EXPECT_EQ(row.value(QStringLiteral("TIPOCONTA")), QStringLiteral("1"));
    // The file keeps the amount as parsed, 0.5, not formatted to two places.
    EXPECT_EQ(row.value(QStringLiteral("EXT")), QStringLiteral("0.5"));

    // The console table: the window's columns and amounts.
    const QStringList lines = BalanceTable::textTable(rows).split(u'\n', Qt::SkipEmptyParts);
    // A header line and one line per row; the split drops the empty lines.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).simplified(),
              QStringLiteral("BANCO AGENCIA CONTA DF TC TIPO FR CTB EXT AEX REC ARE OPS AOP TRB "
                             "TFR ERRO"));
    // Empty amount columns leave only spaces, which simplified() collapses. The amount shows with
    // a comma and two places, and ERRO appears because no CTB posting covers the 0,50.
    EXPECT_EQ(lines.at(1).simplified(),
              QStringLiteral("001 1234 000000012345 6 1 ENT 100000 0,50 ERRO"));
}

// An account longer than the court's field used to be cut, and its next posting then opened a
// second row: the row is found by the whole value, which is logged once.
TEST_F(BalanceTableTest, AKeyLongerThanItsFieldKeepsOneRowAndIsLoggedOnce)
{
    // Each call to table() sets Arq to OPS0315.TXT and Seq to 1, which the expected log lines
    // below repeat.
    BalanceTable &t = table();
    // The two postings to ...123 add to OPS=25 and meet CTB 25, so that row has no ERRO. ...124
    // shares its first twelve characters with ...123, so only the whole value keeps them apart,
    // and its lone 1.00 stays divergent.
    post(t, {{"OPS", "1234567890123", "100000", SAI, "10.00"},
             {"OPS", "1234567890123", "100000", SAI, "15.00"},
             {"OPS", "1234567890124", "100000", SAI, "1.00"},
             {"CTB", "1234567890123", "100000", SAI, "25.00"}});
    t.save();
    EXPECT_EQ(describe(BalanceTable::load(tablePath(), false)),
              (std::vector<std::string>{"1234567890123/SAI/100000 CTB=25 OPS=25",
                                        "1234567890124/SAI/100000 OPS=1 ERRO"}));
    const QString hint = QStringLiteral("Contas > Conta Corrente > Manutenção");
    const auto line = [&](const char *conta) {
        return entry("ERRO", "OPS0315.TXT", "Saldo por Conta e Fonte de Recurso", 1,
                     QStringLiteral("O valor \"%1\" do campo CONTA da conta corrente tem mais de "
                                    "12 caracteres e não cabe no leiaute do Tribunal; o saldo é "
                                    "conferido com o valor inteiro.")
                         .arg(QString::fromLatin1(conta)),
                     hint);
    };
    // One line per distinct overlong account, not per posting: four postings to two accounts give
    // two lines.
    EXPECT_EQ(logLines(log),
              (std::vector<std::string>{line("1234567890123"), line("1234567890124")}));
    EXPECT_EQ(state.ErroIgnorado, 0); // logged once, not suppressed as a duplicate
}

// With "Marcar/Desmarcar Todos." unticked the run never creates the table: postings change
// nothing and no file is written.
TEST_F(BalanceTableTest, ATableNotCreatedTakesNoPostingAndWritesNoFile)
{
    // monthly() alone gives a run whose table was never created.
    RunContext &ctx = monthly(1, {QStringLiteral("OPS")});
    BalanceTable &t = ctx.balance();
    EXPECT_FALSE(t.isOpen());
    post(t, {{"OPS", "000000012345", "100000", SAI, "50.00"}});
    t.save();
    EXPECT_TRUE(t.divergences().isEmpty());
    // save() on a table that was never created writes no file at all, not even an empty one.
    EXPECT_FALSE(QFileInfo::exists(tablePath()));
    // A file code without a column is a programming error, told at once.
    EXPECT_THROW(t.post(QStringLiteral("EMP"), account(QStringLiteral("1")),
                        QStringLiteral("100000"), SAI, Money::fromUnits(1)),
                 SicomError);
}

TEST_F(BalanceTableTest, FundSourceCodesOfTheFiles)
{
    // A run is needed only for its log; no table is created here.
    RunContext &ctx = monthly(1, {QStringLiteral("OPS")});
    state.Arq = QStringLiteral("OPS0315.TXT");
    // Seq 4 is the line number both log entries below carry.
    state.Seq = 4;
    // Three codes, two log lines: the empty code and the five-character one are reported, and the
    // six-character code passes.
    for (const char *code : {"", "10001", "100010"})
        BalanceTable::VerificaFonteRecurso(ctx, QString::fromLatin1(code),
                                           QStringLiteral("12345-6"));
    // The hint, like each message, ends in a space that is part of the expected text.
    const QString hint = QStringLiteral("Contas > Conta Corrente > Manutenção > Fonte de Recurso ");
    EXPECT_EQ(logLines(log),
              (std::vector<std::string>{
                  entry("ERRO", "OPS0315.TXT", "Códigos da Fonte de Recurso", 4,
                        QStringLiteral("O código da Fonte de Recurso não pode ser vazio. Conta: "
                                       "\"12345-6\" "),
                        hint),
                  entry("ERRO", "OPS0315.TXT", "Códigos da Fonte de Recurso", 4,
                        QStringLiteral("O código da Fonte de Recurso é inválido. Conta: "
                                       "\"12345-6\" "),
                        hint)}));

    struct Case
    {
        const char *code;
        bool valid;
    };
    // The verdict does not change with leading zeros: 0 and 000 both pass, and 018 and 18 both
    // fail.
    for (const Case &c : {Case{"5", true}, Case{"0", true}, Case{"000", true}, Case{"505", true},
                          Case{"074", true}, Case{"018", false}, Case{"18", false},
                          Case{"022", false}, Case{"033", false}, Case{"506", false}})
        EXPECT_EQ(BalanceTable::ValidarDetalhamentoFR(QString::fromLatin1(c.code)), c.valid)
            << c.code;
}

} // namespace
