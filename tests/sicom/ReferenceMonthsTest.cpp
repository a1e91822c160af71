// The reference-month list of the generation window: the months up to the entity's diary
// closing, newest first, and the entity without closing date.

#include "sicom/ReferenceMonths.h"
#include "TestDatabase.h"
#include "sicom/GenerationMessages.h"
#include "sicom/RecordingObserver.h"

#include <gtest/gtest.h>

namespace {

// Three entities: entity 1 closes its diary on 31/03/2015, entity 2 has a NULL closing date, and
// entity 3 closes on 31/12/2015. Entity 99 has no row at all.
const char *const kFixture = R"SQL(
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TRAVA) VALUES (1, 'PREFEITURA', 1, '31.03.2015');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TRAVA) VALUES (2, 'CAMARA', 2, NULL);
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TRAVA) VALUES (3, 'FUNDO', 3, '31.12.2015');
)SQL";

class ReferenceMonthsTest : public ::testing::Test
{
protected:
    // Every call shares the fixture's connection and the one observer, so any message
    // Habilita_MesReferencia raises builds up in observer.messages for the test to check.
    ReferenceMonths::MonthList months(const QString &entity)
    {
        return ReferenceMonths::Habilita_MesReferencia(db.connection(), entity, observer);
    }

    TestDatabase db{QString::fromUtf8(kFixture)};
    RecordingObserver observer;
};

} // namespace

TEST_F(ReferenceMonthsTest, MonthsUpToTheDiaryClosingNewestFirst)
{
    const ReferenceMonths::MonthList list = months(QStringLiteral("1"));
    EXPECT_EQ(list.entries,
              (QStringList{QStringLiteral("03 - MARÇO"), QStringLiteral("02 - FEVEREIRO"),
                           QStringLiteral("01 - JANEIRO")}));
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(list.diaryLabel, QStringLiteral("Diario finalizado em \"31/03/2015\""));
    EXPECT_FALSE(list.entityMissing);
    EXPECT_TRUE(observer.messages.isEmpty());

    // Entity 3 closes in December, which gives twelve entries counting down. Index 3 is the fourth
    // of 12, 11, 10 and 9, so it is September.
    const ReferenceMonths::MonthList year = months(QStringLiteral("3"));
    ASSERT_EQ(year.entries.size(), 12);
    EXPECT_EQ(year.entries.first(), QStringLiteral("12 - DEZEMBRO"));
    EXPECT_EQ(year.entries.at(3), QStringLiteral("09 - SETEMBRO"));
    EXPECT_EQ(year.entries.last(), QStringLiteral("01 - JANEIRO"));
}

TEST_F(ReferenceMonthsTest, DiaryWithoutClosingOffersOnlyTheNoClosingEntry)
{
    // A NULL closing date and a missing entity row must give the same single placeholder entry.
    for (const QString &entity : {QStringLiteral("2"), QStringLiteral("99")}) { // 99: no row
        SCOPED_TRACE(entity.toStdString());
        const ReferenceMonths::MonthList list = months(entity);
        EXPECT_EQ(list.entries, QStringList{QStringLiteral("< SEM FINALIZAÇÃO DO DIARIO >")});
        EXPECT_EQ(list.selected, 0);
        EXPECT_EQ(list.diaryLabel, QString());
        // The placeholder carries no month number, so monthOf gives 0 for it.
        EXPECT_EQ(ReferenceMonths::monthOf(list.entries.first()), 0);
    }
}

TEST_F(ReferenceMonthsTest, NoEntityIsReportedAndTheListLeftAlone)
{
    // An empty entity code is not looked up. The result is flagged, its entries stay empty, and
    // exactly one message goes to the observer.
    const ReferenceMonths::MonthList list = months(QString());
    EXPECT_TRUE(list.entityMissing);
    EXPECT_TRUE(list.entries.isEmpty());
    ASSERT_EQ(observer.messages.size(), 1);
    EXPECT_EQ(observer.messages.first().text, QStringLiteral("Entidade Não Identificada!"));
}

TEST(ReferenceMonthsEntryTest, MonthOfAnEntryAndTheChartOfAccountsPositions)
{
    EXPECT_EQ(ReferenceMonths::monthOf(QStringLiteral("03 - MARÇO")), 3);
    EXPECT_EQ(ReferenceMonths::monthOf(QStringLiteral("12 - DEZEMBRO")), 12);
    // monthOf gives 0 for an empty text, the placeholder, month 13, a bare "00" with no name, and
    // a month written without its leading zero.
    for (const QString &text :
         {QString(), QStringLiteral("< SEM FINALIZAÇÃO DO DIARIO >"), QStringLiteral("13 - X"),
          QStringLiteral("00"), QStringLiteral("3 - MARÇO")})
        EXPECT_EQ(ReferenceMonths::monthOf(text), 0) << text.toStdString();
    EXPECT_EQ(ReferenceMonths::entry(1), QStringLiteral("01 - JANEIRO"));
    // Month 0 has no entry, so entry gives an empty string rather than a label.
    EXPECT_EQ(ReferenceMonths::entry(0), QString());
    // The list runs newest first: the seventh entry and later tick the chart-of-accounts files.
    EXPECT_FALSE(ReferenceMonths::ticksChartOfAccounts(5));
    EXPECT_TRUE(ReferenceMonths::ticksChartOfAccounts(6));
}
