/*
 * NumberFilter::parse is exercised on text of comma-separated whole numbers, which it turns into
 * qint64 values. Any other text makes it throw SicomError with a message about whole numbers only.
 * clause then turns a list of numbers into a placeholder IN clause and appends each number to the
 * caller's parameter list.
 */
#include "common/SicomError.h"
#include "sicom/NumberFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberFilter, ReadsWholeNumbersSeparatedByCommas)
{
    EXPECT_TRUE(NumberFilter::parse(QString()).isEmpty());
    EXPECT_TRUE(NumberFilter::parse(QStringLiteral("   ")).isEmpty());
    EXPECT_EQ(NumberFilter::parse(QStringLiteral("12")), QList<qint64>({12}));
    EXPECT_EQ(NumberFilter::parse(QStringLiteral(" 12, 15 ,0020")), QList<qint64>({12, 15, 20}));
}

TEST(NumberFilter, RefusesAnythingElse)
{
    // Each entry must be refused: an injected statement, empty items, signs, a decimal, spaces
    // inside an item, a 19-digit value and non-ASCII digits.
    for (const char *text : {"1,2; DROP TABLE DESPES", "1,,2", "1,", "-3", "+3", "1.5", "abc",
                             "1 2", "1) OR (1=1", "1234567890123456789", "١٢"}) {
        SCOPED_TRACE(text);
        try {
            NumberFilter::parse(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted";
        } catch (const SicomError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("somente números inteiros")));
        }
    }
}

TEST(NumberFilter, ClauseBindsEveryNumber)
{
    QVariantList params{QStringLiteral("x")};
    // An empty list yields no clause and adds no parameter. A list of two yields two placeholders
    // and appends 7 and 9 after the "x" already present, in order.
    EXPECT_EQ(NumberFilter::clause(QStringLiteral(" AND A.nempg IN "), {}, params), QString());
    EXPECT_EQ(params.size(), 1);
    EXPECT_EQ(NumberFilter::clause(QStringLiteral(" AND A.nempg IN "), {7, 9}, params),
              QStringLiteral(" AND A.nempg IN (?, ?) "));
    EXPECT_EQ(params, QVariantList({QStringLiteral("x"), qint64(7), qint64(9)}));
}

} // namespace
