/*
 * Tests Money, a fixed-point amount whose raw() is a qint64 count of ten-thousandths, so 1 is
 * 10000 and 0.1 is 1000. Parsing reads both the dot-decimal database form and the comma-decimal
 * form with dot thousands. It rounds past the fourth decimal with ties to even. It rejects any
 * other text with a SicomError that quotes the text, and tryParse returns an empty optional for
 * the same texts. Arithmetic, rounding and formatting are checked for exact results, and overflow
 * must throw and leave the value unchanged.
 */
#include "common/Money.h"
#include "common/SicomError.h"

#include <QList>

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ParseCase
{
    const char *text;
    // Expected raw value in ten-thousandths: "1234" gives 12340000.
    qint64 raw;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class MoneyParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(MoneyParse, ReadsExactTenThousandths)
{
    const ParseCase &c = GetParam();
    EXPECT_EQ(Money::parse(QString::fromUtf8(c.text)).raw(), c.raw);
}

// A single dot without a comma is always a decimal point, so 1.234 is one and a fraction, not
// 1234. The largest raw value and its negation parse exactly. Exponents are applied before
// rounding: 2.5E-4 is 2.5 ten-thousandths, a tie that goes to the even 2, and 1e-400 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    DatabaseForm, MoneyParse,
    ::testing::Values(ParseCase{"-1234.5600", -12345600}, ParseCase{"0.1", 1000},
                      ParseCase{"1234", 12340000}, ParseCase{"0", 0}, ParseCase{"-0", 0},
                      ParseCase{"1.234", 12340}, // one dot without comma is a decimal point
                      ParseCase{"+7.5", 75000}, ParseCase{".5", 5000},
                      ParseCase{"  12.30  ", 123000},
                      // values 0.1 + 0.2 in double would be 0.30000000000000004
                      ParseCase{"0.3", 3000},
                      ParseCase{"922337203685477.5807", std::numeric_limits<qint64>::max()},
                      ParseCase{"-922337203685477.5807", -std::numeric_limits<qint64>::max()},
                      // floating columns turned into text
                      ParseCase{"1.5e-05", 0}, ParseCase{"2.5E-4", 2}, ParseCase{"1e3", 10000000},
                      ParseCase{"-1.23456E+2", -1234560}, ParseCase{"1e-400", 0}));

// With a comma present, dots before it are thousands separators: 1.234.567,50 is raw 12345675000,
// and 0,0001 is the smallest step, raw 1.
INSTANTIATE_TEST_SUITE_P(BrazilianForm, MoneyParse,
                         ::testing::Values(ParseCase{"1.234,56", 12345600},
                                           ParseCase{"-0,01", -100}, ParseCase{"1234,5", 12345000},
                                           ParseCase{"1.234.567,50", 12345675000},
                                           ParseCase{"0,0001", 1}, ParseCase{",5", 5000},
                                           ParseCase{"-1,00", -10000},
                                           ParseCase{"999,9", 9999000}));

// Decimals past the fourth are rounded with ties to even, on the digits themselves.
INSTANTIATE_TEST_SUITE_P(FifthDecimalTiesToEven, MoneyParse,
                         ::testing::Values(ParseCase{"0.00005", 0}, ParseCase{"0.00015", 2},
                                           ParseCase{"0.00025", 2}, ParseCase{"0.000250001", 3},
                                           ParseCase{"-0.00015", -2}, ParseCase{"-0.00025", -2},
                                           ParseCase{"1.23456", 12346},
                                           ParseCase{"1,23454999", 12345},
                                           ParseCase{"0.99995", 10000},
                                           ParseCase{"1,00005", 10000}));

class MoneyRejects : public ::testing::TestWithParam<const char *>
{
};

// Each rejected text must make parse throw with the text in double quotes in the message, and
// tryParse must give no value, so both paths agree.
TEST_P(MoneyRejects, ThrowsWithTheValueInThePortugueseMessage)
{
    const QString text = QString::fromUtf8(GetParam());
    try {
        Money::parse(text);
        FAIL() << "accepted " << GetParam();
    } catch (const SicomError &error) {
        EXPECT_TRUE(error.message().contains(u'"' + text + u'"')) << error.message().toStdString();
    }
    EXPECT_FALSE(Money::tryParse(text).has_value());
}

// Rejected: blank or sign-only text, trailing letters, repeated or misplaced separators, a
// trailing separator, double signs, inner spaces, more than one dot with no comma, an exponent
// after a comma or without digits, hex, a currency symbol, NaN, infinity, and values one step or
// more past the largest raw.
const char *const rejectedTexts[] = {"", "   ", "-", "abc", "12a", "1,2,3", "1.23,4", "1234.567,8",
                                     ".1,5", "1.", "1,", "--1", "+-1", "1 234,56", "1.234.567",
                                     "1,5e3", "1e", "1e+", "0x10", "R$ 10,00", "NaN", "inf",
                                     "1.2.3", "12,34.5",
                                     // past the largest amount
                                     "922337203685477.5808", "1e20", "99999999999999999999"};

INSTANTIATE_TEST_SUITE_P(Texts, MoneyRejects, ::testing::ValuesIn(rejectedTexts));

TEST(Money, ConstructsFromUnitsAndCents)
{
    // fromUnits multiplies by 10000 and throws when the product does not fit in qint64; fromCents
    // multiplies by 100.
    EXPECT_EQ(Money::fromUnits(12).raw(), 120000);
    EXPECT_EQ(Money::fromCents(-1).raw(), -100);
    EXPECT_EQ(Money::fromCents(123456), Money::parse(u"1.234,56"));
    EXPECT_THROW(Money::fromUnits(std::numeric_limits<qint64>::max() / 1000), SicomError);
}

TEST(Money, ArithmeticIsExact)
{
    // 0.1 plus 0.2 equals 0.3 exactly and ten tenths sum to 1, which binary doubles do not give.
    // An int may multiply on either side, and -0,0000 counts as zero.
    const Money tenth = Money::parse(u"0.1");
    EXPECT_EQ(tenth + Money::parse(u"0.2"), Money::parse(u"0.3"));
    EXPECT_EQ(Money::sum(QList<Money>(10, tenth)), Money::fromUnits(1));
    EXPECT_EQ(Money::sum({Money::fromCents(5), -Money::fromCents(7)}), Money::fromCents(-2));
    EXPECT_EQ(tenth * 3, Money::parse(u"0,3"));
    EXPECT_EQ(-2 * tenth, Money::parse(u"-0.2"));
    EXPECT_EQ(Money::fromUnits(5) - Money::fromUnits(7), Money::fromUnits(-2));
    EXPECT_LT(Money::parse(u"-0,01"), Money());
    EXPECT_GT(Money::parse(u"0.0001"), Money());
    EXPECT_EQ(Money::parse(u"-3").abs(), Money::fromUnits(3));
    EXPECT_EQ(Money().sign(), 0);
    EXPECT_EQ(Money::parse(u"-0.0001").sign(), -1);
    EXPECT_TRUE(Money::parse(u"-0,0000").isZero());
}

TEST(Money, OverflowThrowsAndLeavesTheValue)
{
    // An overflowing += throws before storing, so big keeps the maximum. Negating the minimum and
    // subtracting below it throw too, because qint64's minimum has no positive counterpart.
    Money big = Money::fromRaw(std::numeric_limits<qint64>::max());
    EXPECT_THROW(big += Money::fromRaw(1), SicomError);
    EXPECT_EQ(big.raw(), std::numeric_limits<qint64>::max());
    EXPECT_THROW(big * 2, SicomError);
    EXPECT_THROW(-Money::fromRaw(std::numeric_limits<qint64>::min()), SicomError);
    EXPECT_THROW(Money::fromRaw(std::numeric_limits<qint64>::min()) - Money::fromRaw(1),
                 SicomError);
}

struct RoundCase
{
    const char *value;
    int decimals;
    const char *awayFromZero;
    const char *halfEven;
};

void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << c.value << " to " << c.decimals;
}

class MoneyRound : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(MoneyRound, BothModes)
{
    const RoundCase &c = GetParam();
    const Money value = Money::parse(QString::fromUtf8(c.value));
    EXPECT_EQ(value.roundTo(c.decimals, Money::Rounding::HalfAwayFromZero),
              Money::parse(QString::fromUtf8(c.awayFromZero)));
    EXPECT_EQ(value.roundTo(c.decimals, Money::Rounding::HalfEven),
              Money::parse(QString::fromUtf8(c.halfEven)));
}

// The two modes differ only on exact ties: 0.125 gives 0.13 away from zero and 0.12 to even, while
// 0.135 gives 0.14 in both. -0.005 to even gives 0. More than four decimals leaves the value as it
// is. With -1 decimals, 7.5 gives 8 in both modes, as with 0.
INSTANTIATE_TEST_SUITE_P(
    Ties, MoneyRound,
    ::testing::Values(RoundCase{"0.125", 2, "0.13", "0.12"}, RoundCase{"0.135", 2, "0.14", "0.14"},
                      RoundCase{"-0.125", 2, "-0.13", "-0.12"},
                      RoundCase{"-0.005", 2, "-0.01", "0"}, RoundCase{"0.1249", 2, "0.12", "0.12"},
                      RoundCase{"0.1251", 2, "0.13", "0.13"}, RoundCase{"2.5", 0, "3", "2"},
                      RoundCase{"-2.5", 0, "-3", "-2"}, RoundCase{"3.5", 0, "4", "4"},
                      RoundCase{"1.23456", 4, "1.2346", "1.2346"},
                      RoundCase{"1.2345", 3, "1.235", "1.234"},
                      RoundCase{"1.2345", 9, "1.2345", "1.2345"}, RoundCase{"7.5", -1, "8", "8"}));

struct FormatCase
{
    const char *value;
    int decimals;
    char16_t thousands; // 0 for none
    const char *expected;
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.value << " with " << c.decimals;
}

class MoneyFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(MoneyFormat, WritesWithDecimalComma)
{
    const FormatCase &c = GetParam();
    // A null QChar means no thousands grouping.
    const QChar thousands = c.thousands ? QChar(c.thousands) : QChar();
    EXPECT_EQ(Money::parse(QString::fromUtf8(c.value)).toString(c.decimals, u',', thousands),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyFormat,
    ::testing::Values(FormatCase{"1234.5", 2, 0, "1234,50"},
                      FormatCase{"1234567.5", 2, u'.', "1.234.567,50"},
                      FormatCase{"-1234567.5", 2, u'.', "-1.234.567,50"},
                      FormatCase{"123456.5", 2, u'.', "123.456,50"},
                      FormatCase{"999.995", 2, u'.', "1.000,00"},
                      FormatCase{"-0.005", 2, 0, "-0,01"}, FormatCase{"-0.0049", 2, 0, "0,00"},
                      FormatCase{"0.125", 2, 0, "0,13"}, FormatCase{"0", 2, u'.', "0,00"},
                      FormatCase{"12.3456", 4, 0, "12,3456"}, FormatCase{"12.5", 0, u'.', "13"},
                      FormatCase{"-12.5", 0, 0, "-13"},
                      FormatCase{"922337203685477.5807", 2, u'.', "922.337.203.685.477,58"},
                      FormatCase{"-922337203685477.5807", 4, 0, "-922337203685477,5807"}));

TEST(Money, FormatsTheMostNegativeValue)
{
    // The minimum raw value has no positive negation, yet toString must write all of its digits,
    // ending in 5808, one more than the largest positive.
    EXPECT_EQ(Money::fromRaw(std::numeric_limits<qint64>::min()).toString(4, u'.'),
              QStringLiteral("-922337203685477.5808"));
}

// The SICOM amount: read, four decimals with ties to even, then two decimals with a half away
// from zero. The two roundings differ from one rounding of the original text.
TEST(Money, SicomAmountRoundsTwice)
{
    // parse already rounds to four decimals with ties to even, and toString(2) then rounds half
    // away from zero.
    const auto sicom = [](const char *text) {
        return Money::parse(QString::fromUtf8(text)).toString(2, u',');
    };
    EXPECT_EQ(sicom("0.00499995"), QStringLiteral("0,01")); // 0,0050 first, then up
    EXPECT_EQ(sicom("0.00495"), QStringLiteral("0,01"));    // tie goes to 0,0050 (even 0)
    EXPECT_EQ(sicom("0.00485"), QStringLiteral("0,00"));    // tie stays 0,0048 (even 8)
    EXPECT_EQ(sicom("-1234.5"), QStringLiteral("-1234,50"));
    EXPECT_EQ(sicom("-0,005"), QStringLiteral("-0,01"));
    // toDatabaseText writes a dot decimal with all four decimals, padded with zeros.
    EXPECT_EQ(Money::parse(u"-1234.56").toDatabaseText(), QStringLiteral("-1234.5600"));
}

} // namespace
