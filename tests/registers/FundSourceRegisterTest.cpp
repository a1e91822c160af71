// The fund-source registers over a real database: the list of items whose fund source the court
// would reject, the corrections written back in one transaction (and the generation's checks
// passing afterwards), the details and sub-details with their built-in pair, and the
// balance-sheet links.

#include "../sicom/PreCheckTestSupport.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "registers/BalanceSheetLinks.h"
#include "registers/FundSourceCorrection.h"
#include "registers/FundSourceDetails.h"
#include "registers/FundSourceMessages.h"
#include "sicom/FundSourceChecks.h"
#include "sicom/PreCheckContext.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace M = FundSourceMessages;

// Items the court would reject, one or more of each kind, beside the fixture's valid accounts.
const char *const kWrongSources = R"SQL(
INSERT INTO DESDIS (FICHA, EMPRESA, CATEC, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)
VALUES (20, 1, '3.3.90.30', '3', '00', '000', '000');
INSERT INTO DESORC (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)
VALUES (20, 1, '3', '00', '000', '000');
INSERT INTO DESDIS (FICHA, EMPRESA, CATEC, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)
VALUES (21, 2, '3.1.90.11', '1', '5', '998', '001');
INSERT INTO DESORC (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)
VALUES (21, 2, '1', '5', '998', '001');
INSERT INTO DESDIS (FICHA, EMPRESA, FICHA_EXTRA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (22, 1, 7, '9', '99', '999');
INSERT INTO DESCON (CONTA, EMPRESA, CLASSPI, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)
VALUES ('1009', 1, '1', '1', '00', '999', '001');

INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)
VALUES (2, 1, '911180111', 'N', '1', '18', '499', '001');
INSERT INTO RECORC (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)
VALUES (2, 1, '1', '18', '499', '001');
INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (3, 1, '911180111', 'N', '1', '18', '501');
INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (4, 1, '17213310', 'N', '2', '14', '016');
INSERT INTO RECORC (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (4, 1, '2', '14', '016');
INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (5, 1, '11129999', 'N', '1', '00', '000');
INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (6, 1, '11129999', 'S', '1', '00', '000');
INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (8, 1, '11120200', 'N', '1', '05', '777');
)SQL";

// PreCheckTest supplies db, log, state, pastaTD() and entries(). The constructor then runs
// kWrongSources on that database, so each test starts with these wrong items added.
class FundSourceRegisterTest : public PreCheckTest
{
protected:
    FundSourceRegisterTest() { db.run(QString::fromLatin1(kWrongSources)); }

    // Builds the correction list from the database and the pastaTD folder, which holds
    // TCEMS_VALIDA_FONTE_REC.XML. warning is optional and stays nullptr when a test does not read
    // it.
    QList<FundSourceItem> list(QString *warning = nullptr)
    {
        return FundSourceCorrection::build(db.connection(), pastaTD(), warning);
    }

    // An item as "tipo ficha: grupo.especificação.detalhamento/sub | erro".
    static std::string line(const FundSourceItem &item)
    {
        // For example, revenue 2 prints as "RECEITA 2: 1.18.XXX/001 | Detalhamento Inválido". An
        // empty sub-detail leaves a trailing "/", as for revenue 8. The result is a std::string so
        // that Google Test can print a differing vector.
        return (item.tipo + QLatin1Char(' ') + item.ficha + QStringLiteral(": ") + item.grupo +
                QLatin1Char('.') + item.especificacao + QLatin1Char('.') + item.detalhamento +
                QLatin1Char('/') + item.subDetalhamento + QStringLiteral(" | ") + item.erro)
            .toStdString();
    }

    // Returns a reference into the caller's list, so a test can edit an item in place before
    // passing the list to apply. A missing item throws instead of returning a dangling value.
    static FundSourceItem &item(QList<FundSourceItem> &items, const QString &tipo,
                                const QString &ficha)
    {
        for (FundSourceItem &i : items)
            if (i.tipo == tipo && i.ficha == ficha)
                return i;
        throw std::runtime_error("no such item");
    }

    // Trims blanks around the scalar's string form. A NULL result gives an empty string through
    // QVariant::toString.
    QString text(const QString &sql, const QVariantList &params = {})
    {
        return Sql::scalar(db.connection(), sql, params).toString().trimmed();
    }

    // The generation's fund-source checks on every entity: the log's lines.
    std::vector<std::string> generationFindings()
    {
        // Each call starts a new run on the fixture's log before checking, then returns that log's
        // entries. CorrectedItemsPassTheGenerationChecks calls it before and after the
        // corrections.
        log.startRun();
        PreCheckContext ctx{db.connection(), state, log, RunType::SubAnnexI};
        FundSourceChecks::checkAll(ctx, pastaTD());
        return entries();
    }
};

} // namespace

// ---- The correction list -----------------------------------------------------------------------

TEST_F(FundSourceRegisterTest, ListsTheItemsTheCourtWouldRejectOfEachKind)
{
    // Each field the court would reject shows as X's of that field's width. Expense 20's grupo "3"
    // becomes "X", and revenue 2's detail "499" becomes "XXX". Fichas 22 and revenue 6 from
    // kWrongSources are not in the expected list.
    const QList<FundSourceItem> items = list();
    const std::vector<std::string> expected{
        "BANCO 1009: 1.00.XXX/001 | Detalhamento Inválido",
        "DESPESA 21: 1.XX.XXX/001 | Especificação Detalhamento Inválido", // "5" is no code
        "DESPESA 20: X.00.000/000 | Grupo Inválido",
        // Especificação 05 is not among the rubric's: no detail can be weighed either.
        "RECEITA 8: 1.XX.XXX/ | Especificação Detalhamento Inválido",
        // Rubric 1112.99.99 is not in the court's table.
        "RECEITA 5: X.XX.XXX/ | Rúbrica inválida para consistência. Verifique em Configurações > "
        "Config.Receita",
        "RECEITA 4: X.XX.XXX/ | Grupo Especificação Detalhamento Inválido",
        "RECEITA 2: 1.18.XXX/001 | Detalhamento Inválido", // 5XX does not take 499
    };
    std::vector<std::string> lines;
    for (const FundSourceItem &i : items)
        lines.push_back(line(i));
    // The whole vector is compared, so a change in either order or wording fails the test.
    EXPECT_EQ(lines, expected);

    // Categories, entities and the criteria of the revenue rubrics (5-digit key for a 9).
    QList<FundSourceItem> all = items;
    EXPECT_EQ(item(all, QStringLiteral("DESPESA"), QStringLiteral("21")).categoria,
              QStringLiteral("3.1.90.11"));
    EXPECT_EQ(item(all, QStringLiteral("DESPESA"), QStringLiteral("21")).empresa, 2);
    // fonteRecurso joins the stored grupo, especificação and detalhamento without markers: "1",
    // "5" and "998" give "1.5.998".
    EXPECT_EQ(item(all, QStringLiteral("DESPESA"), QStringLiteral("21")).fonteRecurso,
              QStringLiteral("1.5.998"));
    const FundSourceItem &deduction = item(all, QStringLiteral("RECEITA"), QStringLiteral("2"));
    // COD_MS is split with a 5-digit head for a 9-digit code: 911180111 gives 91118.01.11. The
    // 8-digit 17213310 gives 1721.33.10. Criteria are quoted, comma-separated code lists, with an
    // empty string where there is no criterion.
    EXPECT_EQ(deduction.categoria, QStringLiteral("91118.01.11"));
    EXPECT_EQ(deduction.criterioDet, QStringLiteral("'5XX'"));
    EXPECT_TRUE(deduction.criterioGru.isEmpty());
    const FundSourceItem &education = item(all, QStringLiteral("RECEITA"), QStringLiteral("4"));
    EXPECT_EQ(education.categoria, QStringLiteral("1721.33.10"));
    EXPECT_EQ(education.criterioGru, QStringLiteral("'1'"));
    EXPECT_EQ(education.criterioEsp, QStringLiteral("'14','05'"));
    EXPECT_EQ(item(all, QStringLiteral("RECEITA"), QStringLiteral("8")).criterioEsp,
              QStringLiteral("'00','01'"));
    EXPECT_EQ(education.criterioDet, QStringLiteral("'014','015','002'"));
    // criterionCodes strips the quotes and splits at the commas: "'014','015','002'" gives 014,
    // 015 and 002.
    EXPECT_EQ(FundSourceCorrection::criterionCodes(education.criterioDet),
              (QStringList{QStringLiteral("014"), QStringLiteral("015"), QStringLiteral("002")}));
    const FundSourceItem &unknown = item(all, QStringLiteral("RECEITA"), QStringLiteral("5"));
    // Only the rubric flag is set, because with the rubric unknown none of the other fields are
    // flagged.
    EXPECT_TRUE(unknown.erroCatec);
    EXPECT_FALSE(unknown.erroGrupo || unknown.erroEspecif || unknown.erroDetalhe);

    // The search by category.
    const QList<FundSourceItem> found =
        FundSourceCorrection::filterByCategoria(items, QStringLiteral("3.1.90"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().ficha, QStringLiteral("21"));
    // A blank search text filters nothing.
    EXPECT_EQ(FundSourceCorrection::filterByCategoria(items, QStringLiteral("  ")).size(),
              items.size());
}

TEST_F(FundSourceRegisterTest, WithoutTheCompatibilityTableOnlyExpensesAndBanksAreListed)
{
    // ASSERT stops the test if the file was not there to remove, so the lines below always run
    // without the table.
    ASSERT_TRUE(QFile::remove(pastaTD() + QStringLiteral("/TCEMS_VALIDA_FONTE_REC.XML")));
    QString warning;
    const QList<FundSourceItem> items = list(&warning);
    EXPECT_EQ(warning, M::compatibilidadeNaoEncontrada(pastaTD()));
    // The three left are bank 1009 and expenses 20 and 21, the non-revenue items of the full list.
    ASSERT_EQ(items.size(), 3);
    for (const FundSourceItem &i : items)
        EXPECT_NE(i.tipo, QStringLiteral("RECEITA"));
}

// The compatibility rule of the revenue items is the generation's: a table of cases on the
// shared assessment, and the generation's own verdict agreeing where it looks.
TEST_F(FundSourceRegisterTest, CompatibilityRuleOfRevenueItems)
{
    // Loads the same XML file that the list reads from pastaTD.
    const FundSourceCompatibility table =
        FundSourceCompatibility::load(pastaTD() + QStringLiteral("/TCEMS_VALIDA_FONTE_REC.XML"));
    struct Case
    {
        const char *codre, *group, *esp, *detail;
        bool groupOk, espOk, detailOk, compatible;
    };
    // isCompatible is checked apart from assess because it is not the conjunction of the three
    // flags. The rows with group 2 and with especificação 20 fail a flag yet are compatible.
    const Case cases[]{
        {"11120200", "1", "00", "123", true, true, true, true},    // first detail XXX
        {"11120200", "01", "0", "123", true, true, true, true},    // compared as numbers
        {"911180111", "1", "18", "501", true, true, true, true},   // 5XX takes 501
        {"911180111", "1", "18", "599", true, true, true, true},
        {"911180111", "1", "18", "499", true, true, false, false}, // ...not 499
        {"17213310", "1", "14", "015", true, true, true, true},
        {"17213310", "1", "14", "016", true, true, false, false},
        {"17213310", "1", "05", "014", true, true, false, false},
        {"17213310", "2", "14", "014", false, false, false, true}, // the generation lets it be
        {"17213310", "1", "20", "014", true, false, false, true},
    };
    for (const Case &c : cases) {
        const auto a = table.assess(QString::fromLatin1(c.codre), QString::fromLatin1(c.group),
                                    QString::fromLatin1(c.esp), QString::fromLatin1(c.detail));
        // For example, "17213310 1.14.016", so a failing assertion names its row.
        const std::string label = std::string(c.codre) + " " + c.group + "." + c.esp + "." +
                                  c.detail;
        // All three rubrics of the cases are in the table, so natureFound holds for each case.
        EXPECT_TRUE(a.natureFound) << label;
        EXPECT_EQ(a.groupOk, c.groupOk) << label;
        EXPECT_EQ(a.especificacaoOk, c.espOk) << label;
        EXPECT_EQ(a.detailOk, c.detailOk) << label;
        EXPECT_EQ(table.isCompatible(QString::fromLatin1(c.codre), QString::fromLatin1(c.group),
                                     QString::fromLatin1(c.esp), QString::fromLatin1(c.detail)),
                  c.compatible)
            << label;
    }
    // 11129999 is the rubric of revenue 5, which the list flags with erroCatec.
    EXPECT_FALSE(table.assess(QStringLiteral("11129999"), {}, {}, {}).natureFound);
}

// ---- Writing the corrections -------------------------------------------------------------------

TEST_F(FundSourceRegisterTest, CorrectedItemsPassTheGenerationChecks)
{
    // Before: the generation's checks find the same items the list shows.
    EXPECT_FALSE(generationFindings().empty());

    // Each edit below puts a value inside its rubric's criteria where there is one. Revenue 2's
    // detail becomes 502 under '5XX'. Revenue 4 gets group 1, especificação 14 and detail 014 from
    // its three lists. Revenue 8's especificação becomes 01 from '00','01'.
    QList<FundSourceItem> items = list();
    FundSourceItem &bank = item(items, QStringLiteral("BANCO"), QStringLiteral("1009"));
    bank.detalhamento = QStringLiteral("002"); // a detail without any sub-detail yet
    bank.subDetalhamento = QStringLiteral("000");
    FundSourceItem &group = item(items, QStringLiteral("DESPESA"), QStringLiteral("20"));
    group.grupo = QStringLiteral("1");
    FundSourceItem &both = item(items, QStringLiteral("DESPESA"), QStringLiteral("21"));
    both.especificacao = QStringLiteral("05");
    both.detalhamento = QStringLiteral("000");
    both.subDetalhamento = QStringLiteral("001");
    FundSourceItem &deduction = item(items, QStringLiteral("RECEITA"), QStringLiteral("2"));
    deduction.detalhamento = QStringLiteral("502");
    deduction.subDetalhamento = QStringLiteral("003");
    FundSourceItem &education = item(items, QStringLiteral("RECEITA"), QStringLiteral("4"));
    education.grupo = QStringLiteral("1");
    education.especificacao = QStringLiteral("14");
    education.detalhamento = QStringLiteral("014");
    education.subDetalhamento = QStringLiteral("001");
    FundSourceItem &taxes = item(items, QStringLiteral("RECEITA"), QStringLiteral("8"));
    taxes.especificacao = QStringLiteral("01");
    taxes.detalhamento = QStringLiteral("000");
    taxes.subDetalhamento = QStringLiteral("000");

    // Six items were edited; revenue 5 was left as built. Expenses 20 and 21 each have a DESDIS
    // and a DESORC row, yet the count is still 6, so apply counts items and not table rows.
    EXPECT_EQ(FundSourceCorrection::apply(db.connection(), items), 6);

    // A group corrected alone changes only the group; a corrected detail brings its sub-detail.
    EXPECT_EQ(text(QStringLiteral("SELECT FONGRUPO || '.' || FONCODIGO || '.' || VINGRUPO || '/' "
                                  "|| VINCODIGO FROM DESDIS WHERE FICHA = 20")),
              QStringLiteral("1.00.000/000"));
    // Expense 21 was listed from DESDIS, and its DESORC row carries the same correction.
    EXPECT_EQ(text(QStringLiteral("SELECT FONGRUPO || '.' || FONCODIGO || '.' || VINGRUPO || '/' "
                                  "|| VINCODIGO FROM DESORC WHERE FICHA = 21")),
              QStringLiteral("1.05.000/001"));
    EXPECT_EQ(text(QStringLiteral("SELECT VINGRUPO || '/' || VINCODIGO FROM DESCON "
                                  "WHERE CONTA = '1009'")),
              QStringLiteral("002/000"));
    // The four fields concatenated: "1" + "14" + "014" + "001".
    EXPECT_EQ(text(QStringLiteral("SELECT FONGRUPO || FONCODIGO || VINGRUPO || VINCODIGO "
                                  "FROM RECORC WHERE FICHA = 4")),
              QStringLiteral("114014001"));
    // Pair 002/000 had no VINCODIGO row, so apply created one under the generic sub-detail name.
    EXPECT_EQ(text(QStringLiteral("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '002' "
                                  "AND VINCODIGO = '000'")),
              M::kSubDetalheGenerico);

    // After: only the rubric missing from the court's table is left, and the generation's
    // checks find nothing.
    const QList<FundSourceItem> after = list();
    ASSERT_EQ(after.size(), 1);
    EXPECT_TRUE(after.first().erroCatec);
    // Revenue 5 has no RECORC row in kWrongSources, so deleting its RECDIS row removes it from the
    // list entirely.
    Sql::execute(db.connection(), QStringLiteral("DELETE FROM RECDIS WHERE FICHA = 5"));
    EXPECT_TRUE(list().isEmpty());
    EXPECT_EQ(generationFindings(), std::vector<std::string>{});
}

TEST_F(FundSourceRegisterTest, ACorrectionFailingHalfwayChangesNothing)
{
    QList<FundSourceItem> items = list();
    item(items, QStringLiteral("BANCO"), QStringLiteral("1009")).detalhamento =
        QStringLiteral("003"); // gets the generic sub-detail, then is rolled back
    item(items, QStringLiteral("DESPESA"), QStringLiteral("20")).grupo = QStringLiteral("1");
    // The database refuses a group longer than its column, on the last item written.
    FundSourceItem &bad = item(items, QStringLiteral("RECEITA"), QStringLiteral("4"));
    // The items before this one are valid, so the rollback has earlier writes to undo.
    bad.grupo = QStringLiteral("123");
    // The stored values are read before apply, to be compared with the values after the failure.
    const QStringList before{
        text(QStringLiteral("SELECT FONGRUPO FROM DESDIS WHERE FICHA = 20")),
        text(QStringLiteral("SELECT FONGRUPO FROM DESORC WHERE FICHA = 20")),
        text(QStringLiteral("SELECT VINGRUPO FROM DESCON WHERE CONTA = '1009'")),
        text(QStringLiteral("SELECT FONGRUPO FROM RECORC WHERE FICHA = 4")),
    };

    try {
        FundSourceCorrection::apply(db.connection(), items);
        FAIL() << "the overlong group must be refused";
    } catch (const SicomError &e) {
        // The message starts with the revenue error text, showing the revenue item is where it
        // stopped.
        EXPECT_TRUE(e.message().startsWith(M::kErroReceita)) << e.message().toStdString();
    }

    const QStringList after{
        text(QStringLiteral("SELECT FONGRUPO FROM DESDIS WHERE FICHA = 20")),
        text(QStringLiteral("SELECT FONGRUPO FROM DESORC WHERE FICHA = 20")),
        text(QStringLiteral("SELECT VINGRUPO FROM DESCON WHERE CONTA = '1009'")),
        text(QStringLiteral("SELECT FONGRUPO FROM RECORC WHERE FICHA = 4")),
    };
    // The first two items were written before the failure and are back as they were.
    EXPECT_EQ(after, before);
    // The generic sub-detail 003 created for bank 1009 was undone along with the rows.
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM VINCODIGO WHERE VINGRUPO = '003'")),
              QStringLiteral("0"));
    // Seven items, the same count the fixture gives at the start.
    EXPECT_EQ(list().size(), 7) << "the list rebuilt shows every item still wrong";
}

TEST_F(FundSourceRegisterTest, ItemsStillHoldingTheirMarkersAreNotWritten)
{
    QList<FundSourceItem> items = list();
    // An untouched list and a rubric item (corrected in the revenue mapping) write nothing.
    FundSourceItem &unknown = item(items, QStringLiteral("RECEITA"), QStringLiteral("5"));
    // After this edit the item still reads "1.XX.XXX/" and keeps its rubric error, so nothing is
    // written for it.
    unknown.grupo = QStringLiteral("1");
    EXPECT_EQ(FundSourceCorrection::apply(db.connection(), items), 0);
    // Expense 20 still has the grupo "3" from kWrongSources.
    EXPECT_EQ(text(QStringLiteral("SELECT FONGRUPO FROM DESDIS WHERE FICHA = 20")),
              QStringLiteral("3"));
}

// ---- Details and sub-details --------------------------------------------------------------------

TEST_F(FundSourceRegisterTest, DetailTreeSearchesBindTheirText)
{
    const QSqlDatabase conn = db.connection();
    // The first call inserts the built-in pair 001/001 and returns true.
    EXPECT_TRUE(FundSourceDetails::ensureBuiltIn(conn));
    EXPECT_FALSE(FundSourceDetails::ensureBuiltIn(conn)) << "only into an empty table";
    FundSourceDetails::saveDetail(conn, {QStringLiteral("14"), QStringLiteral("EDUCAÇÃO")});
    FundSourceDetails::saveDetail(conn, {QStringLiteral("502"), QStringLiteral("SAÚDE")});
    // Codes are padded to three digits, so "14"/"1" is stored as 014/001. The quote in the name is
    // used by the search below.
    FundSourceDetails::save(conn, {QStringLiteral("14"), QStringLiteral("1"),
                                   QStringLiteral("Salário-Educação d'Oeste"), QStringLiteral("U")});
    FundSourceDetails::save(conn, {QStringLiteral("502"), QStringLiteral("3"),
                                   QStringLiteral("Atenção Básica"), QStringLiteral("O")});
    const FundSubDetail builtIn =
        *FundSourceDetails::findSubDetail(conn, QStringLiteral("001"), QStringLiteral("001"));
    EXPECT_EQ(builtIn.nome, QStringLiteral("Recurso Próprio Município"));
    // For this pair tipo is "R" and classe is "E", as the concatenation at the save test also
    // shows.
    EXPECT_EQ(builtIn.classe + builtIn.tipo, QStringLiteral("ER"));
    EXPECT_EQ(builtIn.vingrupoNome, QStringLiteral("ORDINÁRIO"));

    const auto codes = [](const QList<FundSubDetail> &rows) {
        QStringList list;
        for (const FundSubDetail &r : rows)
            list << r.vingrupo + QLatin1Char('/') + r.vincodigo;
        return list;
    };
    using FundSourceDetails::search;
    // With no filter, every pair is returned in code order.
    EXPECT_EQ(codes(search(conn)),
              (QStringList{QStringLiteral("001/001"), QStringLiteral("014/001"),
                           QStringLiteral("502/003")}));
    EXPECT_EQ(codes(search(conn, {}, QStringLiteral("'014','015'"))),
              QStringList{QStringLiteral("014/001")});
    EXPECT_EQ(codes(search(conn, {}, QStringLiteral("'5XX'"))).size(), 3)
        << "a criterion with X keeps every detail";
    // The lower-case text matches "d'Oeste", and its quote does not break the search.
    EXPECT_EQ(codes(search(conn, QStringLiteral("d'oeste"))),
              QStringList{QStringLiteral("014/001")}) << "the typed quote is a value";
    // Text shaped like SQL is matched literally and finds nothing.
    EXPECT_EQ(codes(search(conn, QStringLiteral("') OR (1=1"))), QStringList{});
    // Only the sub-details some account uses.
    Sql::execute(conn, QStringLiteral("UPDATE DESCON SET VINGRUPO = '502', VINCODIGO = '003' "
                                      "WHERE CONTA = '1009'"));
    // The fourth argument keeps only the pairs some DESCON account uses; after the update, account
    // 1009 uses only 502/003.
    EXPECT_EQ(codes(search(conn, {}, {}, true)), QStringList{QStringLiteral("502/003")});

    // The tree and its locate box.
    const QList<FundSourceDetails::TreeNode> nodes = FundSourceDetails::tree(search(conn));
    // One node per detail group (001, 014 and 502), each node with its sub-details as children.
    // Texts put three blanks before the name.
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_EQ(nodes.at(1).text, QStringLiteral("014   EDUCAÇÃO"));
    EXPECT_EQ(FundSourceDetails::childText(nodes.at(2).children.first()),
              QStringLiteral("502 003   Atenção Básica"));
    using By = FundSourceDetails::LocateBy;
    // locate returns the node index and child index, so (2, 0) is group 502's first child. A
    // partial text like "502 0" is enough, and a code with no match gives (-1, -1).
    EXPECT_EQ(FundSourceDetails::locate(nodes, QStringLiteral("502 0"), By::GroupAndCode),
              std::make_pair(2, 0));
    EXPECT_EQ(FundSourceDetails::locate(nodes, QStringLiteral("003"), By::Code),
              std::make_pair(2, 0));
    EXPECT_EQ(FundSourceDetails::locate(nodes, QStringLiteral("009"), By::Code),
              std::make_pair(-1, -1));
}

TEST_F(FundSourceRegisterTest, DetailRegistersCheckKeepAndRefuse)
{
    const QSqlDatabase conn = db.connection();
    FundSourceDetails::ensureBuiltIn(conn);
    // Returns the SicomError message, or an empty string when the action does not throw.
    const auto refused = [&](const std::function<void()> &action) -> QString {
        try {
            action();
        } catch (const SicomError &e) {
            return e.message();
        }
        return {};
    };

    // Required fields, in the order they are checked.
    FundSubDetail sub{QString(), QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("R")};
    // Each field is filled in turn, so each message proves the check before it passed.
    EXPECT_EQ(refused([&] { FundSourceDetails::save(conn, sub); }), M::kGrupoObrigatorio);
    sub.vingrupo = QStringLiteral("1");
    sub.vincodigo.clear();
    EXPECT_EQ(refused([&] { FundSourceDetails::save(conn, sub); }), M::kCodigoObrigatorio);
    sub.vincodigo = QStringLiteral("1");
    sub.tipo.clear();
    EXPECT_EQ(refused([&] { FundSourceDetails::save(conn, sub); }), M::kTipoObrigatorio);
    sub.tipo = QStringLiteral("R");
    EXPECT_EQ(refused([&] { FundSourceDetails::save(conn, sub); }), M::kVinculoJaExiste)
        << "1/1 is padded to the built-in 001/001";

    // The built-in pair keeps codes, name, tipo and classe; the rest may change.
    FundSubDetail changed = *FundSourceDetails::findSubDetail(conn, QStringLiteral("001"),
                                                              QStringLiteral("001"));
    // The codes, name and tipo are changed here only to show they are not stored for the built-in
    // pair.
    changed.vincodigo = QStringLiteral("009");
    changed.nome = QStringLiteral("OUTRO");
    changed.tipo = QStringLiteral("O");
    changed.detalhamento = QStringLiteral("Recursos livres");
    changed.empresa = 2;
    // The third argument is the key of the pair being edited.
    FundSourceDetails::save(conn, changed, std::make_pair(QStringLiteral("001"),
                                                          QStringLiteral("001")));
    const FundSubDetail kept = *FundSourceDetails::findSubDetail(conn, QStringLiteral("001"),
                                                                 QStringLiteral("001"));
    EXPECT_EQ(kept.nome + kept.tipo + kept.classe, QStringLiteral("Recurso Próprio MunicípioRE"));
    EXPECT_EQ(kept.detalhamento, QStringLiteral("Recursos livres"));
    EXPECT_EQ(kept.empresa, std::optional<qint64>(2));

    // A sub-detail used by a commitment and a detail with sub-details stay.
    FundSourceDetails::save(conn, {QStringLiteral("002"), QStringLiteral("001"),
                                   QStringLiteral("FUNDEB"), QStringLiteral("U")});
    // A DESPES row now refers to 002/001.
    Sql::execute(conn, QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VINGRUPO, VINCODIGO) "
                                      "VALUES (1, 10, '002', '001')"));
    EXPECT_EQ(refused([&] {
                  FundSourceDetails::remove(conn, QStringLiteral("002"), QStringLiteral("001"));
              }),
              M::kVinculoComEmpenhos);
    // Detail 001 still holds the built-in sub-detail 001/001.
    EXPECT_EQ(refused([&] { FundSourceDetails::removeDetail(conn, QStringLiteral("001")); }),
              M::kGrupoEmUso);
    EXPECT_TRUE(FundSourceDetails::findSubDetail(conn, QStringLiteral("002"),
                                                 QStringLiteral("001")));
    Sql::execute(conn, QStringLiteral("DELETE FROM DESPES"));
    // With the DESPES row gone, the same removal succeeds.
    FundSourceDetails::remove(conn, QStringLiteral("002"), QStringLiteral("001"));
    EXPECT_FALSE(FundSourceDetails::findSubDetail(conn, QStringLiteral("002"),
                                                  QStringLiteral("001")));

    // Detail groups: the code is required and padded.
    EXPECT_EQ(refused([&] { FundSourceDetails::saveDetail(conn, {QStringLiteral(" "), {}}); }),
              M::kDigiteCodigoGrupo);
    // "7" is padded to "007", which is the code found and removed below.
    FundSourceDetails::saveDetail(conn, {QStringLiteral("7"), QStringLiteral("CONVÊNIOS")});
    EXPECT_TRUE(FundSourceDetails::findDetail(conn, QStringLiteral("007")));
    FundSourceDetails::removeDetail(conn, QStringLiteral("007"));
    EXPECT_FALSE(FundSourceDetails::findDetail(conn, QStringLiteral("007")));
}

// ---- Balance-sheet links ------------------------------------------------------------------------

TEST_F(FundSourceRegisterTest, BalanceLinksPerBalanceType)
{
    const QSqlDatabase conn = db.connection();
    // These descriptions feed the descricao of the loaded rows.
    Sql::execute(conn, QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES "
                                      "('00', 'Recursos Ordinários')"));
    Sql::execute(conn, QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES "
                                      "('14', 'Salário-Educação')"));
    const auto keys = [](const QList<BalanceSheetLinks::Row> &rows) {
        QStringList list;
        for (const BalanceSheetLinks::Row &r : rows)
            list << r.fongrupo + QLatin1Char('.') + r.foncodigo + QLatin1Char('=') + r.vinculo;
        return list;
    };
    // Group 1 with every especificação, plus the sources of the accounts with a known
    // especificação (2.14 of revenue 4, 3.00 of expense 20).
    EXPECT_EQ(keys(BalanceSheetLinks::load(conn, BalanceSheetLinks::kAnexo13)),
              (QStringList{QStringLiteral("1.00="), QStringLiteral("1.14="),
                           QStringLiteral("2.14="), QStringLiteral("3.00=")}));
    // ANEXO 14C adds a 0.00 row ahead of the rows ANEXO 13 has.
    QList<BalanceSheetLinks::Row> rows = BalanceSheetLinks::load(conn, BalanceSheetLinks::kAnexo14C);
    EXPECT_EQ(keys(rows), (QStringList{QStringLiteral("0.00="), QStringLiteral("1.00="),
                                       QStringLiteral("1.14="), QStringLiteral("2.14="),
                                       QStringLiteral("3.00=")}));
    EXPECT_EQ(rows.first().descricao, QStringLiteral("Sem Especificação"));

    rows[0].vinculo = QStringLiteral("ORDINÁRIA");
    // Takes the fifth line of the ANEXO 14C list, so the test stays tied to the list instead of a
    // typed text.
    rows[2].vinculo = BalanceSheetLinks::lines(BalanceSheetLinks::kAnexo14C).at(4);
    BalanceSheetLinks::save(conn, BalanceSheetLinks::kAnexo14C, rows);
    EXPECT_EQ(keys(BalanceSheetLinks::load(conn, BalanceSheetLinks::kAnexo14C)).at(2),
              QStringLiteral("1.14=14Transferência de Recursos do Fundo Nacional do "
                             "Desenvolvimento da Educação - FNDE"));
    // Links are stored per balance type: saving 14C leaves 13's 1.14 empty.
    EXPECT_EQ(keys(BalanceSheetLinks::load(conn, BalanceSheetLinks::kAnexo13)).at(1),
              QStringLiteral("1.14=")) << "another balance type keeps its own lines";

    // A line of another balance type is refused and the stored rows stay.
    rows[1].vinculo = QStringLiteral("FUNDEB"); // an ANEXO 13 line
    EXPECT_THROW(BalanceSheetLinks::save(conn, BalanceSheetLinks::kAnexo14C, rows), SicomError);
    // 0.00 still reads ORDINÁRIA from the earlier save, so the refused save changed none of the
    // stored rows.
    EXPECT_EQ(keys(BalanceSheetLinks::load(conn, BalanceSheetLinks::kAnexo14C)).first(),
              QStringLiteral("0.00=ORDINÁRIA"));
    EXPECT_EQ(BalanceSheetLinks::lines(BalanceSheetLinks::kAnexo13).size(), 22);
    EXPECT_EQ(BalanceSheetLinks::lines(BalanceSheetLinks::kAnexo14C).size(), 28);
}
