// The demo municipality: the script is reproducible, and once applied to a year database it
// holds the installation, plan and budget that the planning files need, consistent with one
// another and with the court's reference tables.

#include "TestDatabase.h"

#include "DemoData.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "data/Sql.h"
#include "sicom/ReferenceCodes.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>

// Readable failure messages for amounts and texts.
static void PrintTo(const Money &value, std::ostream *os)
{
    *os << value.toString(2, u'.').toStdString();
}
// Quoting the text shows leading and trailing blanks, so a failed comparison of an untrimmed CHAR
// column is visible in the message.
static void PrintTo(const QString &value, std::ostream *os)
{
    *os << '"' << value.toStdString() << '"';
}

namespace {

// CHAR columns come back padded with blanks: they are compared trimmed.
constexpr quint64 kSeed = 2015;

// SICOM_REFERENCE_DIR is a string literal, so it joins the "/" literal at compile time; for
// MS_Funcao.xml the result is the reference folder followed by /MS_Funcao.xml.
QString referenceFile(const QString &name)
{
    return QStringLiteral(SICOM_REFERENCE_DIR "/") + name;
}

// Counts case-sensitive occurrences of a fixed statement prefix, which is how the scale tests
// count INSERTs per table; the qsizetype result is narrowed to int.
int occurrences(const QString &text, const QString &what)
{
    return int(text.count(what));
}

// The same seed and scale must give an identical script and a different seed a different one; the
// script must also end with COMMIT; once trailing whitespace is trimmed.
TEST(DemoDataScriptTest, SameSeedGivesTheSameScriptAndAnotherSeedAnotherOne)
{
    const QString first = DemoData::script(kSeed, 1);
    EXPECT_EQ(first, DemoData::script(kSeed, 1));
    EXPECT_NE(first, DemoData::script(kSeed + 1, 1));
    EXPECT_TRUE(first.trimmed().endsWith(QStringLiteral("COMMIT;")));
}

TEST(DemoDataScriptTest, ScaleMultipliesProgrammesActionsAndExpenseItems)
{
    const QString one = DemoData::script(kSeed, 1);
    const QString five = DemoData::script(kSeed, 5);
    const QString programme = QStringLiteral("INSERT INTO TABPROGRAMA ");
    const QString action = QStringLiteral("INSERT INTO PPA_ACOES (CODLEI, TIPO_LANC, EMPRESA");
    const QString item = QStringLiteral("INSERT INTO DESDIS ");
    // ASSERT rather than EXPECT: with eight or fewer programmes at scale 1, which is two for each
    // of the four entities, the proportionality checks below would prove little, so the test
    // stops.
    ASSERT_GT(occurrences(one, programme), 4 * 2); // a handful per entity
    EXPECT_EQ(occurrences(five, programme), 5 * occurrences(one, programme));
    // The amending law includes one action whatever the scale.
    EXPECT_EQ(occurrences(five, action) - 1, 5 * (occurrences(one, action) - 1));
    // Expense items have only a lower bound of more than four times the scale-1 count, rather than
    // being required to be exactly fivefold.
    EXPECT_GT(occurrences(five, item), 4 * occurrences(one, item));
}

TEST(DemoDataScriptTest, ScaleOutOfRangeIsRefused)
{
    // Both sides just outside the accepted range are checked: zero, and one above kMaximumScale.
    EXPECT_THROW(DemoData::script(kSeed, 0), SicomError);
    EXPECT_THROW(DemoData::script(kSeed, DemoData::kMaximumScale + 1), SicomError);
}

// One database per scale, shared by the checks of that scale.
class DemoDatabaseTest : public ::testing::TestWithParam<int>
{
public:
    // Runs once after the last test of the suite; clearing the map destroys every TestDatabase,
    // which would otherwise live in the function-local static until program exit.
    static void TearDownTestSuite() { databases().clear(); }

protected:
    // The database of the current scale is built on the first call and reused by every later test
    // with the same parameter.
    QSqlDatabase db() { return database(GetParam()).connection(); }

    ResultSet select(const QString &sql, const QVariantList &params = {})
    {
        return Sql::select(db(), sql, params);
    }
    // Reads the first column of the first row only, so a query returning several rows yields just
    // the first value; an empty result gives a default-constructed Money.
    Money amount(const QString &sql, const QVariantList &params = {})
    {
        const ResultSet rs = select(sql, params);
        return rs.isEmpty() ? Money() : rs.money(0, rs.columns().first());
    }

private:
    // A function-local static holds one database per scale, keyed by the test parameter, so scales
    // 1 and 3 never share a database.
    static std::map<int, std::unique_ptr<TestDatabase>> &databases()
    {
        static std::map<int, std::unique_ptr<TestDatabase>> map;
        return map;
    }
    static TestDatabase &database(int scale)
    {
        auto &map = databases();
        // A database is built only for a scale not yet in the map, from the script of the fixed
        // seed kSeed at that scale. For example, the first scale-3 test creates it and the other
        // scale-3 tests find it here.
        auto it = map.find(scale);
        if (it == map.end())
            it = map.emplace(scale, std::make_unique<TestDatabase>(DemoData::script(kSeed, scale)))
                     .first;
        return *it->second;
    }
};

// Checks the single installation record and the four entities against the court's organ table for
// municipality 34, with valid and distinct CNPJs, and valid CPFs and terms of office for six
// roles.
TEST_P(DemoDatabaseTest, InstallationRecordAndEntitiesCarryTheCourtCodes)
{
    ResultSet client = select(QStringLiteral("SELECT * FROM CADCLI"));
    ASSERT_EQ(client.size(), 1);
    EXPECT_EQ(client.integer(QStringLiteral("MEXER")), 2015);
    EXPECT_EQ(client.integer(QStringLiteral("COD_MUNIC")), 34);
    EXPECT_EQ(client.text(QStringLiteral("CONTATCE")).trimmed(), QStringLiteral("S"));
    EXPECT_EQ(client.text(QStringLiteral("EST")).trimmed(), QStringLiteral("MS"));
    EXPECT_FALSE(client.text(QStringLiteral("CLNT1")).isEmpty());
    EXPECT_FALSE(client.text(QStringLiteral("ENDERE")).isEmpty());
    EXPECT_TRUE(Funcoes::ValidaCNPJ(client.text(QStringLiteral("CGC"))));

    // The court's organs of Fátima do Sul: organ code -> organ type.
    QMap<QString, QString> organs;
    // Only rows of municipality code 34, the same COD_MUNIC asserted on the installation record,
    // go into the map; a later row with the same organ code replaces an earlier one.
    for (const DataPacketRow &row :
         DataPacket::load(referenceFile(QStringLiteral("MS_municipio_orgaos.xml"))).rows)
        if (row.value(QStringLiteral("CodMunicipio")) == QLatin1String("34"))
            organs.insert(row.value(QStringLiteral("CodOrgao")),
                          row.value(QStringLiteral("CodTipoOrgao")));
    ASSERT_FALSE(organs.isEmpty());

    ResultSet entities = select(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"));
    ASSERT_EQ(entities.size(), 4);
    QSet<qint64> types;
    QSet<QString> cnpjs;
    // roles and terms are parallel lists: index i pairs the CPF_/NOME_ suffix with the
    // INIMANDATO_/FIMMANDATO_ suffix, so i = 3 reads CPF_FINAN together with INIMANDATO_FINANCAS.
    const QStringList roles{QStringLiteral("CONT"),    QStringLiteral("TESOU"),
                            QStringLiteral("ORDENA"),  QStringLiteral("FINAN"),
                            QStringLiteral("AUTORID"), QStringLiteral("GESTOR")};
    const QStringList terms{QStringLiteral("CONTADOR"),   QStringLiteral("TESOUREIRO"),
                            QStringLiteral("ORDENADOR"),  QStringLiteral("FINANCAS"),
                            QStringLiteral("AUTORIDADE"), QStringLiteral("GESTOR")};
    for (entities.first(); !entities.eof(); entities.next()) {
        const QString entity = entities.text(QStringLiteral("EMPRESA"));
        // Both the organ code and the type go through StrZero with width 2 before they are
        // compared with the reference keys and values, which are read as text.
        const QString organ = Funcoes::StrZero(entities.text(QStringLiteral("CODAUDESP")), 2);
        const QString type = Funcoes::StrZero(entities.text(QStringLiteral("TIPO_TCE")), 2);
        // ASSERT stops the test at an unknown organ, since the next line would otherwise compare
        // the type only against an empty value.
        ASSERT_TRUE(organs.contains(organ)) << entity.toStdString();
        EXPECT_EQ(organs.value(organ), type) << entity.toStdString();
        EXPECT_GT(entities.integer(QStringLiteral("COD_UNID")), 0);
        types.insert(entities.integer(QStringLiteral("TIPO_TCE")));
        const QString cnpj = entities.text(QStringLiteral("CGC"));
        EXPECT_TRUE(Funcoes::ValidaCNPJ(cnpj)) << cnpj.toStdString();
        cnpjs.insert(cnpj);
        // Every entity must carry the same lock date, the end of March, which matches the three
        // months the analyser test checks.
        EXPECT_EQ(entities.date(QStringLiteral("TRAVA")), QDate(2015, 3, 31)); // a year in progress
        EXPECT_FALSE(entities.text(QStringLiteral("MNOME")).trimmed().isEmpty());
        EXPECT_FALSE(entities.text(QStringLiteral("CRC_CONT")).isEmpty());
        for (int i = 0; i < roles.size(); ++i) {
            const QString cpf = entities.text(QStringLiteral("CPF_") + roles.at(i));
            EXPECT_TRUE(Funcoes::ValidaCPF(cpf))
                << roles.at(i).toStdString() << " " << cpf.toStdString();
            EXPECT_FALSE(entities.text(QStringLiteral("NOME_") + roles.at(i)).isEmpty());
            // The term of office covers the fiscal year.
            EXPECT_LE(entities.date(QStringLiteral("INIMANDATO_") + terms.at(i)),
                      QDate(2015, 1, 1));
            EXPECT_GE(entities.date(QStringLiteral("FIMMANDATO_") + terms.at(i)),
                      QDate(2015, 12, 31));
        }
    }
    // Exact set equality requires four distinct types for the four entities; together with the
    // four distinct CNPJs, no entity duplicates another.
    EXPECT_EQ(types, (QSet<qint64>{1, 2, 9, 10})); // executive, legislature, RPPS, health fund
    EXPECT_EQ(cnpjs.size(), 4);
    // At least one TABEMPREL group must contain all four entities; an empty result means no group
    // gathers them all.
    EXPECT_FALSE(select(QStringLiteral("SELECT GRUPO FROM TABEMPREL GROUP BY GRUPO "
                                       "HAVING COUNT(DISTINCT EMPRESA) = 4"))
                     .isEmpty());
}

// Checks the multi-year plan from 2014 to 2017 and its guidelines law. Then the amending law in
// force on 01.01.2015 with one amendment and one inclusion, and the functions, units and
// classifications of the actions.
TEST_P(DemoDatabaseTest, PlanHasItsLawsAnAmendmentInForceAndActionsForEachEntity)
{
    ResultSet plan = select(QStringLiteral(
        "SELECT ANOINI, ANOFIM FROM PPA_CADASTRO WHERE MODULO = 'PPA' AND TIPO_LANC = 'NV'"));
    ASSERT_EQ(plan.size(), 1);
    EXPECT_EQ(plan.integer(QStringLiteral("ANOINI")), 2014);
    EXPECT_EQ(plan.integer(QStringLiteral("ANOFIM")), 2017);
    EXPECT_EQ(select(QStringLiteral("SELECT 1 FROM PPA_CADASTRO WHERE MODULO = 'LDO' "
                                    "AND TIPO_LANC = 'NV'"))
                  .size(),
              1);
    // The amending law in force from the first day of the year (the query of the LPP file).
    ResultSet amending = select(QStringLiteral(
        "SELECT FIRST 1 A.* FROM PPA_CADASTRO A WHERE A.MODULO = 'ALT' AND A.TIPO_LANC = 'AL' "
        "AND A.VIGINI = '01.01.2015' ORDER BY A.LEI DESC"));
    // FIRST 1 returns at most one row, the highest LEI among laws in force from 01.01.2015, so the
    // assertion only requires that such a law exists.
    ASSERT_EQ(amending.size(), 1);
    EXPECT_LE(amending.date(QStringLiteral("DTINIALT")), QDate(2015, 1, 1));
    const qint64 law = amending.integer(QStringLiteral("CODLEI"));
    ResultSet launches = select(QStringLiteral("SELECT TIPO_LANC, COUNT(*) AS N FROM PPA_ACOES "
                                               "WHERE CODLEI = ? GROUP BY 1 ORDER BY 1"),
                                {law});
    // GROUP BY 1 ORDER BY 1 sorts the launch types, so row 0 must be AL and row 1 IN, each with
    // exactly one action under the amending law.
    ASSERT_EQ(launches.size(), 2);
    EXPECT_EQ(launches.text(0, QStringLiteral("TIPO_LANC")).trimmed(), QStringLiteral("AL"));
    EXPECT_EQ(launches.integer(0, QStringLiteral("N")), 1);
    EXPECT_EQ(launches.text(1, QStringLiteral("TIPO_LANC")).trimmed(), QStringLiteral("IN"));
    EXPECT_EQ(launches.integer(1, QStringLiteral("N")), 1);

    // As in force in 2015: the inclusion is listed and the amendment changed the budget year.
    ResultSet actions =
        select(QStringLiteral("SELECT A.*, E.TIPO_TCE FROM PPA_LISTA_ACOES('A', '01.01.2015') A "
                              "INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"));
    // included counts IN launches and amended counts rows with CODLEI_ALT set, both over the
    // actions PPA_LISTA_ACOES returns as in force on 01.01.2015.
    int included = 0, amended = 0;
    QMap<qint64, QSet<QString>> functionsByType;
    ReferenceCodes reference(QStringLiteral(SICOM_REFERENCE_DIR));
    for (actions.first(); !actions.eof(); actions.next()) {
        if (actions.text(QStringLiteral("TIPO_LANC")).trimmed() == QLatin1String("IN"))
            ++included;
        // An amended action must show a final ANO2_FINAL, the column the next test matches to the
        // budget, that differs from its original ANO2.
        if (!actions.isNull(QStringLiteral("CODLEI_ALT"))) {
            ++amended;
            EXPECT_NE(actions.money(QStringLiteral("ANO2_FINAL")),
                      actions.money(QStringLiteral("ANO2")));
        }
        const QString function = actions.text(QStringLiteral("FUNCAO"));
        functionsByType[actions.integer(QStringLiteral("TIPO_TCE"))].insert(function);
        EXPECT_TRUE(reference.contains(QStringLiteral("MS_Funcao.xml"), function));
        EXPECT_TRUE(reference.contains(QStringLiteral("MS_SubFuncao.xml"),
                                       actions.text(QStringLiteral("SUBFUNCAO"))));
        EXPECT_FALSE(actions.text(QStringLiteral("NOMEPROGRAMA")).isEmpty());
        EXPECT_FALSE(actions.text(QStringLiteral("NOMEPROJATIV")).isEmpty());
        // The final amounts of plan years 2, 3 and 4 must all exceed a default-constructed Money;
        // year 1 is not checked.
        for (int year = 2; year <= 4; ++year)
            EXPECT_GT(actions.money(QStringLiteral("ANO%1_FINAL").arg(year)), Money());
    }
    EXPECT_EQ(included, 1);
    EXPECT_EQ(amended, 1);
    // Grouped by TIPO_TCE: the legislature (2), health fund (10) and RPPS (9) must each use only
    // the one function listed. The executive (1) must use at least 04, 12, 15 and 26 and may use
    // others.
    EXPECT_EQ(functionsByType.value(2), QSet<QString>{QStringLiteral("01")});
    EXPECT_EQ(functionsByType.value(10), QSet<QString>{QStringLiteral("10")});
    EXPECT_EQ(functionsByType.value(9), QSet<QString>{QStringLiteral("09")});
    for (const QString &function :
         {QStringLiteral("04"), QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("26")})
        EXPECT_TRUE(functionsByType.value(1).contains(function)) << function.toStdString();

    // Every entity owns plan actions (the units of the UOC file) and every action has its
    // description and a unit of measure with the court's code.
    EXPECT_EQ(select(QStringLiteral(
                         "SELECT DISTINCT A.EMPRESA FROM PPA_ACOES A INNER JOIN TABEMPRESA B "
                         "ON B.EMPRESA = A.EMPRESA WHERE A.TIPO_LANC = 'NV' OR (A.TIPO_LANC = 'IN' "
                         "AND A.CODLEI IN (SELECT Z.CODLEI FROM PPA_CADASTRO Z "
                         "WHERE Z.DTINIALT <= '01.01.2015'))"))
                  .size(),
              4);
    // The left joins turn a missing TABPROJATIV row, or a unit absent from CADUNIMEDIDA, into
    // nulls. An empty result therefore means each NV or IN action has an indicator and a unit with
    // a court code.
    EXPECT_TRUE(
        select(QStringLiteral(
                   "SELECT A.PROJATIV FROM PPA_ACOES A LEFT JOIN TABPROJATIV T "
                   "ON T.PROJATIV = A.PROJATIV LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = T.UNIDADE "
                   "WHERE A.TIPO_LANC IN ('NV', 'IN') AND (T.INDICADOR IS NULL "
                   "OR U.TCEMT_COD IS NULL)"))
            .isEmpty());
    // The classification tables hold the codes used (the allotments of carried-over payables,
    // RPROC set, have no classification of the year; extra-budgetary items have none).
    EXPECT_TRUE(
        select(QStringLiteral(
                   "SELECT D.FICHA FROM DESDIS D LEFT JOIN TABFUNCAO F ON F.FUNCAO = D.FUNCAO "
                   "LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = D.SUBFUNCAO "
                   "LEFT JOIN TABUNIDADE U ON U.CODLO = D.CODLO "
                   "LEFT JOIN TABCATEC C ON C.CATEC = D.CATEC "
                   "LEFT JOIN TABPROGRAMA P ON P.PROGRAMA = D.PROGRAMA "
                   "WHERE D.RPROC IS NULL AND D.EXTRA = 'N' AND (F.FUNCAO IS NULL OR S.SUBFUNCAO IS NULL "
                   "OR U.CODLO IS NULL OR C.CATEC IS NULL OR P.PROGRAMA IS NULL)"))
            .isEmpty());
}

// Matches each action's final amount to the sum of the appropriations sharing its entity,
// programme, function, subfunction and project. Then it checks the budget total and the ledger
// expense items against those appropriations.
TEST_P(DemoDatabaseTest, BudgetOfEachActionIsItsPlanResourceOf2015)
{
    ResultSet actions = select(QStringLiteral(
        "SELECT A.EMPRESA, A.PROGRAMA, A.FUNCAO, A.SUBFUNCAO, A.PROJATIV, A.ANO2_FINAL, "
        "(SELECT SUM(D.DOTAC) FROM DESORC D WHERE D.EMPRESA = A.EMPRESA "
        "AND D.PROGRAMA = A.PROGRAMA AND D.FUNCAO = A.FUNCAO AND D.SUBFUNCAO = A.SUBFUNCAO "
        "AND D.PROJATIV = A.PROJATIV) AS ORCADO FROM PPA_LISTA_ACOES('A', '01.01.2015') A"));
    // The floor grows with the scale: more than 20 actions at scale 1 and more than 60 at scale 3.
    ASSERT_GT(actions.size(), 20 * GetParam());
    Money plan;
    for (actions.first(); !actions.eof(); actions.next()) {
        EXPECT_EQ(actions.money(QStringLiteral("ORCADO")),
                  actions.money(QStringLiteral("ANO2_FINAL")))
            << actions.text(QStringLiteral("PROGRAMA")).toStdString() << "/"
            << actions.text(QStringLiteral("PROJATIV")).toStdString();
        // plan sums ANO2_FINAL over every listed action; after the loop, the total of all DESORC
        // appropriations is compared with it.
        plan += actions.money(QStringLiteral("ANO2_FINAL"));
    }
    // No appropriation outside the plan's actions.
    EXPECT_EQ(amount(QStringLiteral("SELECT SUM(DOTAC) FROM DESORC")), plan);
    // The ledger's expense items repeat the budget line by line; the allotments of
    // carried-over payables (RPROC set) and extra-budgetary items are outside the budget.
    EXPECT_EQ(select(QStringLiteral("SELECT FICHA FROM DESDIS WHERE RPROC IS NULL AND EXTRA = 'N'")).size(),
              select(QStringLiteral("SELECT FICHA FROM DESORC")).size());
    // Every join column must match, amount and fund source included; an empty result means each
    // DESORC line has a DESDIS item identical in those columns with EXTRA = 'N'.
    EXPECT_TRUE(select(QStringLiteral(
                           "SELECT O.FICHA FROM DESORC O LEFT JOIN DESDIS D ON D.FICHA = O.FICHA "
                           "AND D.EMPRESA = O.EMPRESA AND D.PROGRAMA = O.PROGRAMA "
                           "AND D.FUNCAO = O.FUNCAO AND D.SUBFUNCAO = O.SUBFUNCAO "
                           "AND D.PROJATIV = O.PROJATIV AND D.CATEGORIA = O.CATEGORIA "
                           "AND D.GRUPO = O.GRUPO AND D.MODALIDADE = O.MODALIDADE "
                           "AND D.ELEMENTO = O.ELEMENTO AND D.DOTAC = O.DOTAC "
                           "AND D.FONGRUPO = O.FONGRUPO AND D.FONCODIGO = O.FONCODIGO "
                           "AND D.VINGRUPO = O.VINGRUPO WHERE D.FICHA IS NULL OR D.EXTRA <> 'N'"))
                    .isEmpty());
}

// Checks that the total revenue forecast is positive and equals total appropriation, also per fund
// source. It also checks that each forecast line has a ledger item and that the guidelines-law
// targets repeat the totals.
TEST_P(DemoDatabaseTest, RevenueForecastEqualsExpenseForEachFundSource)
{
    const Money revenue = amount(QStringLiteral("SELECT SUM(TOTOR) FROM RECORC"));
    const Money expense = amount(QStringLiteral("SELECT SUM(DOTAC) FROM DESORC"));
    EXPECT_GT(revenue, Money());
    EXPECT_EQ(revenue, expense);
    // Builds a map from the concatenated fund key to its total; group 1, code 07 and detail 501
    // give key 107501. Comparing the two maps checks both the set of keys and each total.
    const auto byFund = [this](const QString &sql) {
        QMap<QString, Money> totals;
        const ResultSet rs = select(sql);
        for (int i = 0; i < rs.size(); ++i)
            totals.insert(rs.text(i, QStringLiteral("FONTE")),
                          rs.money(i, QStringLiteral("TOTAL")));
        return totals;
    };
    EXPECT_EQ(byFund(QStringLiteral("SELECT FONGRUPO || FONCODIGO || VINGRUPO AS FONTE, "
                                    "SUM(TOTOR) AS TOTAL FROM RECORC GROUP BY 1")),
              byFund(QStringLiteral("SELECT FONGRUPO || FONCODIGO || VINGRUPO AS FONTE, "
                                    "SUM(DOTAC) AS TOTAL FROM DESORC GROUP BY 1")));
    // Each forecast line has its ledger revenue item with the same fund source.
    EXPECT_TRUE(select(QStringLiteral(
                           "SELECT O.FICHA FROM RECORC O LEFT JOIN RECDIS D ON D.FICHA = O.FICHA "
                           "AND D.EMPRESA = O.EMPRESA AND D.CODRE = O.CODRE "
                           "AND D.FONGRUPO = O.FONGRUPO AND D.FONCODIGO = O.FONCODIGO "
                           "AND D.VINGRUPO = O.VINGRUPO WHERE D.FICHA IS NULL OR D.EXTRA <> 'N' "
                           "OR O.TOTOR <= 0"))
                    .isEmpty());
    // The guidelines law's targets agree with the budget.
    EXPECT_EQ(amount(QStringLiteral("SELECT VCRRA FROM LDO_META WHERE ESP = 'Receita Total'")),
              revenue);
    EXPECT_EQ(amount(QStringLiteral("SELECT VCRRA FROM LDO_META WHERE ESP = 'Despesa Total'")),
              expense);
    // amount reads only the first row, so the six bimonthly targets of the first 2015 row must add
    // up to the revenue forecast.
    EXPECT_EQ(amount(QStringLiteral("SELECT BIM01 + BIM02 + BIM03 + BIM04 + BIM05 + BIM06 "
                                    "FROM LDO_METASBIM WHERE ANO = 2015")),
              revenue);
}

// Checks each budgetary ledger revenue item against the court's revenue natures and accepted fund
// sources. Then every fund combination used across four tables is checked against the court lists
// and the suite's code tables.
TEST_P(DemoDatabaseTest, RevenueNaturesAndFundSourcesFollowTheCourtTables)
{
    // Revenue natures of the court with their type, and the fund sources each accepts.
    QMap<QString, QString> natureTypes;
    for (const DataPacketRow &row :
         DataPacket::load(referenceFile(QStringLiteral("MS_Receitas_2015.XML"))).rows)
        natureTypes.insert(row.value(QStringLiteral("codigo")), row.value(QStringLiteral("Tipo")));
    // Maps each revenue code to its nested list of accepted fund sources; a repeated CODRE keeps
    // only the list inserted last.
    QMap<QString, QList<DataPacketRow>> accepted;
    for (const DataPacketRow &row :
         DataPacket::load(referenceFile(QStringLiteral("TCEMS_VALIDA_FONTE_REC.XML"))).rows)
        accepted.insert(row.value(QStringLiteral("CODRE")),
                        row.nested(QStringLiteral("FONTEDADOS")));
    ASSERT_FALSE(accepted.isEmpty());

    ResultSet items = select(QStringLiteral(
        "SELECT D.FICHA, D.COD_MS, D.FONGRUPO, D.FONCODIGO, D.VINGRUPO, T.TIPO "
        "FROM RECDIS D LEFT JOIN RECTAB T ON T.CODRE = D.CODRE WHERE D.EXTRA = 'N'"));
    ASSERT_FALSE(items.isEmpty());
    for (items.first(); !items.eof(); items.next()) {
        const QString court = items.text(QStringLiteral("COD_MS"));
        // Deductions carry a leading "9" before the eight digits of the nature they deduct from.
        const int head = court.startsWith(QLatin1Char('9')) ? 5 : 4;
        ASSERT_EQ(court.size(), head + 4) << court.toStdString();
        const QString key = court.left(head) + QLatin1Char('.') + court.mid(head, 2) +
                            QLatin1Char('.') + court.mid(head + 2, 2);
        EXPECT_EQ(natureTypes.value(key), QStringLiteral("Analítica")) << key.toStdString();
        EXPECT_EQ(items.text(QStringLiteral("TIPO")).trimmed(), QStringLiteral("A"))
            << key.toStdString();
        const QString group = items.text(QStringLiteral("FONGRUPO"));
        const QString fonCodigo = items.text(QStringLiteral("FONCODIGO"));
        const QString detail = items.text(QStringLiteral("VINGRUPO"));
        bool compatible = false;
        // A fund is accepted when its group matches as an integer (01 equals 1) and its code
        // matches exactly. Its detail must be XXX, equal, or 5XX with a detail starting with 5
        // (503, not 050). A nature without an entry yields an empty list and stays incompatible.
        for (const DataPacketRow &fund : accepted.value(key)) {
            const QString allowed = fund.value(QStringLiteral("VINGRUPO"));
            if (fund.value(QStringLiteral("FONGRUPO")).toInt() == group.toInt() &&
                fund.value(QStringLiteral("FONCODIGO")) == fonCodigo &&
                (allowed == QLatin1String("XXX") || allowed == detail ||
                 (allowed == QLatin1String("5XX") && detail.startsWith(QLatin1Char('5')))))
                compatible = true;
        }
        EXPECT_TRUE(compatible) << key.toStdString() << " " << group.toStdString() << "."
                                << fonCodigo.toStdString() << "." << detail.toStdString();
    }

    // Every fund source in use is one the court accepts, and the suite's tables describe it.
    const QString details = QStringLiteral(
        "'002','003','004','005','006','007','008','009','010','011','012','013','014','015',"
        "'016','017','019','020','021','023','024','025','027','028','029','031','032','036',"
        "'037','049','050','051','052','053','056','057','061','071','072','073','074','501',"
        "'502','503','504','505','000'");
    ReferenceCodes reference(QStringLiteral(SICOM_REFERENCE_DIR));
    // UNION gathers the distinct fund combinations of four tables; each LEFT JOIN leaves its alias
    // column G, C, V or S null when that part is missing from its code table.
    ResultSet funds = select(QStringLiteral(
        "SELECT DISTINCT U.FONGRUPO, U.FONCODIGO, U.VINGRUPO, U.VINCODIGO, G.FONGRUPO AS G, "
        "C.FONCODIGO AS C, V.VINGRUPO AS V, S.VINCODIGO AS S FROM ("
        "SELECT FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO FROM RECDIS UNION "
        "SELECT FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO FROM DESDIS UNION "
        "SELECT FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO FROM DESORC UNION "
        "SELECT FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO FROM DESCON) U "
        "LEFT JOIN FONGRUPO G ON G.FONGRUPO = U.FONGRUPO "
        "LEFT JOIN FONCODIGO C ON C.FONCODIGO = U.FONCODIGO "
        "LEFT JOIN VINGRUPO V ON V.VINGRUPO = U.VINGRUPO "
        "LEFT JOIN VINCODIGO S ON S.VINGRUPO = U.VINGRUPO AND S.VINCODIGO = U.VINCODIGO"));
    // More than five distinct combinations are required, so the loop below cannot pass on a
    // near-empty result.
    ASSERT_GT(funds.size(), 5);
    for (funds.first(); !funds.eof(); funds.next()) {
        const QString fonCodigo = funds.text(QStringLiteral("FONCODIGO"));
        const QString detail = funds.text(QStringLiteral("VINGRUPO"));
        const QString fund = funds.text(QStringLiteral("FONGRUPO")) + QLatin1Char('.') + fonCodigo +
                             QLatin1Char('.') + detail;
        // The fund group must be exactly the text 1 or 2.
        EXPECT_TRUE(funds.text(QStringLiteral("FONGRUPO")) == QLatin1String("1") ||
                    funds.text(QStringLiteral("FONGRUPO")) == QLatin1String("2"))
            << fund.toStdString();
        EXPECT_TRUE(
            reference.contains(QStringLiteral("MS_Fontes_Recursos_2012.xml"), fonCodigo) ||
            reference.contains(QStringLiteral("MS_fonte_recursos_indireta_fundos.xml"), fonCodigo))
            << fund.toStdString();
        // The quotes around the detail make the lookup match one whole listed entry, not a
        // substring that spans two entries.
        EXPECT_TRUE(detail.size() == 3 &&
                    details.contains(QLatin1Char('\'') + detail + QLatin1Char('\'')))
            << fund.toStdString();
        // A null alias means that part of the combination has no row in FONGRUPO, FONCODIGO,
        // VINGRUPO or VINCODIGO respectively.
        for (const QString &column :
             {QStringLiteral("G"), QStringLiteral("C"), QStringLiteral("V"), QStringLiteral("S")})
            EXPECT_FALSE(funds.isNull(column)) << column.toStdString() << " " << fund.toStdString();
    }
}

// Classification 3 counts as cash and 1 or 2 as bank; a bank needs a three-character bank code, a
// four-character agency and check digits. Every account also needs its fund-source detail row.
TEST_P(DemoDatabaseTest, EachEntityHasACashAccountAndTwoBankAccounts)
{
    ResultSet entities = select(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA"));
    for (entities.first(); !entities.eof(); entities.next()) {
        const qint64 entity = entities.integer(QStringLiteral("EMPRESA"));
        ResultSet accounts =
            select(QStringLiteral("SELECT * FROM DESCON WHERE EMPRESA = ?"), {entity});
        int cash = 0, banks = 0;
        for (accounts.first(); !accounts.eof(); accounts.next()) {
            const QString classification = accounts.text(QStringLiteral("CLASSPI"));
            EXPECT_FALSE(accounts.text(QStringLiteral("FONCODIGO")).isEmpty());
            if (classification == QLatin1String("3")) {
                ++cash;
                continue;
            }
            // Any classification other than 1, 2 or 3 stops the test through ASSERT instead of
            // counting as a bank account.
            ASSERT_TRUE(classification == QLatin1String("1") ||
                        classification == QLatin1String("2"));
            ++banks;
            EXPECT_EQ(accounts.text(QStringLiteral("BANCO")).size(), 3);
            EXPECT_EQ(accounts.text(QStringLiteral("AGENCIA_XML")).size(), 4);
            EXPECT_FALSE(accounts.text(QStringLiteral("DVAGENCIA_XML")).isEmpty());
            // The key of a bank account is its number with the check digit as last character.
            EXPECT_EQ(accounts.text(QStringLiteral("CONTA")),
                      accounts.text(QStringLiteral("CONTA_XML")) + QLatin1Char('-') +
                          accounts.text(QStringLiteral("DV_CONTA_XML")));
        }
        // Each entity needs at least one cash and two bank accounts; the entity number is printed
        // on failure.
        EXPECT_GE(cash, 1) << entity;
        EXPECT_GE(banks, 2) << entity;
    }
    // Each account has its fund-source sub-account.
    EXPECT_TRUE(
        select(QStringLiteral(
                   "SELECT C.CONTA FROM DESCON C LEFT JOIN DESCON_DETALHE D ON D.CONTA = C.CONTA "
                   "AND D.FONGRUPO = C.FONGRUPO AND D.FONCODIGO = C.FONCODIGO "
                   "AND D.VINGRUPO = C.VINGRUPO WHERE D.CONTAD IS NULL"))
            .isEmpty());
}

// Every TEST_P runs twice, at scales 1 and 3, and each scale gets its own database from
// database().
INSTANTIATE_TEST_SUITE_P(Scales, DemoDatabaseTest, ::testing::Values(1, 3));

} // namespace
