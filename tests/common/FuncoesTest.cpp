/*
 * Table-driven tests of the Funcoes text, number and date helpers. All text helpers share one
 * parameterised suite. Each TextCase holds a label, a lambda that makes the call and the UTF-16
 * text expected, so any helper that returns a QString can be added as one line, whatever its
 * arguments. The formatting, last-day and period suites follow the same pattern with their own
 * case structs. The PrintTo overloads make gtest name a failing case by its label or its inputs
 * instead of by raw bytes.
 */
#include "common/Funcoes.h"
#include "common/SicomError.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Funcoes;
using namespace Qt::StringLiterals;

namespace {

// One call of a text helper and the text it must give.
struct TextCase
{
    // Printed by PrintTo and after a failed EXPECT_EQ, so it should tell the cases apart.
    const char *label;
    // The helper runs only when the test body calls this. An exception it throws therefore fails
    // that one case and not the instantiation.
    std::function<QString()> call;
    const char16_t *expected;
};

// gtest finds this overload by argument-dependent lookup in the same namespace. It uses it to
// print the parameter in test names and failure messages.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.label;
}

class TextHelpers : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(TextHelpers, GiveTheExpectedText)
{
    const TextCase &c = GetParam();
    // expected is read up to its null terminator, so u"" stands for an empty QString.
    EXPECT_EQ(c.call(), QString::fromUtf16(c.expected)) << c.label;
}

// Only the space is a blank; tabs and line breaks are content.
INSTANTIATE_TEST_SUITE_P(
    Blanks, TextHelpers,
    ::testing::Values(
        TextCase{"AllTrim removes inner spaces", [] { return AllTrim(u" a b  c "_s); }, u"abc"},
        TextCase{"AllTrim keeps tabs", [] { return AllTrim(u"\ta b\n"_s); }, u"\tab\n"},
        TextCase{"LTrim", [] { return LTrim(u"  a b "_s); }, u"a b "},
        TextCase{"LTrim stops at tab", [] { return LTrim(u" \t a"_s); }, u"\t a"},
        TextCase{"RTrim", [] { return RTrim(u" a b  "_s); }, u" a b"},
        TextCase{"RTrim stops at line feed", [] { return RTrim(u"a \n "_s); }, u"a \n"},
        TextCase{"TiraEnter", [] { return TiraEnter(u"a\r\nb\nc\r\td"_s); }, u"abc\td"}));

// Upper changes only ASCII letters: ç, ã and é stay as typed. OnlyDigit keeps only 0 to 9, so
// superscript two and the Arabic-Indic digit are dropped. Peganumero keeps leading zeros.
// OnlyCarac drops digits and turns every other non-letter, accented letters included, into a
// space: "7-" gives one space. OnlyDigit_Carac keeps ASCII letters, digits and spaces and drops
// the rest. Replic with a negative count gives empty text.
INSTANTIATE_TEST_SUITE_P(
    Characters, TextHelpers,
    ::testing::Values(
        TextCase{"Upper only ASCII", [] { return Upper(u"ação é Ok"_s); }, u"AçãO é OK"},
        TextCase{"Right", [] { return Right(u"abcdef"_s, 3); }, u"def"},
        TextCase{"Right longer than text", [] { return Right(u"ab"_s, 5); }, u"ab"},
        TextCase{"Right zero", [] { return Right(u"ab"_s, 0); }, u""},
        TextCase{"OnlyDigit ASCII only", [] { return OnlyDigit(u"12.345-6/7a²٣"_s); }, u"1234567"},
        TextCase{"Peganumero", [] { return Peganumero(u"Nº 0012/15"_s); }, u"001215"},
        TextCase{"OnlyCarac", [] { return OnlyCarac(u"Rua 7-B, nº 12"_s); }, u"Rua  B  n  "},
        TextCase{"OnlyCarac accents are not letters", [] { return OnlyCarac(u"ção"_s); }, u"  o"},
        TextCase{"OnlyDigit_Carac", [] { return OnlyDigit_Carac(u"Av. São João, 10-X"_s); },
                 u"Av So Joo 10X"},
        TextCase{"Replic", [] { return Replic(3, u'0'); }, u"000"},
        TextCase{"Replic negative", [] { return Replic(-2, u'x'); }, u""},
        TextCase{"IifStr", [] { return IifStr(false, u"a"_s, u"c"_s); }, u"c"}));

// SemAcentos maps only the listed accented vowels and ç to plain letters. It writes º, ° and ª as
// o, o and a, and & as E. Each listed symbol, quotes included, becomes one space, so the length
// never changes. Grave e, i and o and ñ are not in its list and stay.
INSTANTIATE_TEST_SUITE_P(
    Accents, TextHelpers,
    ::testing::Values(TextCase{"lower", [] { return SemAcentos(u"àâãá êé í ôõó ûúü ç"_s); },
                               u"aaaa ee i ooo uuu c"},
                      TextCase{"upper", [] { return SemAcentos(u"ÀÂÃÁ ÊÉ Í ÔÕÓ ÛÚÜ Ç"_s); },
                               u"AAAA EE I OOO UUU C"},
                      TextCase{"ordinals and ampersand",
                               [] { return SemAcentos(u"nº 5° 1ª P&D"_s); }, u"no 5o 1a PED"},
                      TextCase{"symbols become blanks",
                               [] { return SemAcentos(u"a*b?c!d#e$f%g´h`i¨j^k~l\"m'n@o"_s); },
                               u"a b c d e f g h i j k l m n o"},
                      TextCase{"letters outside the list are kept",
                               [] { return SemAcentos(u"è ì ò ñ"_s); }, u"è ì ò ñ"}));

// Zero padding: the digit helpers cut to the last n, the court one never cuts.
INSTANTIATE_TEST_SUITE_P(
    Zeros, TextHelpers,
    ::testing::Values(
        TextCase{"Funcoes_StrZero cuts", [] { return Funcoes_StrZero(u"1234"_s, 2); }, u"34"},
        TextCase{"Funcoes_StrZero digits only", [] { return Funcoes_StrZero(u"12.3"_s, 5); },
                 u"00123"},
        TextCase{"Funcoes_StrZero empty", [] { return Funcoes_StrZero(QString(), 3); }, u"000"},
        TextCase{"Funcoes_StrZero no digits", [] { return Funcoes_StrZero(u"abc"_s, 2); }, u"00"},
        TextCase{"StrZero classification 01", [] { return StrZero(u"01"_s, 1); }, u"1"},
        TextCase{"StrZero bank code", [] { return StrZero(u"1-X"_s, 3); }, u"001"},
        TextCase{"funcoes_tce_STRZERO keeps text", [] { return funcoes_tce_STRZERO(u"A1"_s, 4); },
                 u"00A1"},
        TextCase{"funcoes_tce_STRZERO never cuts",
                 [] { return funcoes_tce_STRZERO(u"12345"_s, 3); }, u"12345"},
        TextCase{"IntZero cuts", [] { return IntZero(1234, 2); }, u"34"},
        TextCase{"IntZero pads", [] { return IntZero(7, 3); }, u"007"},
        TextCase{"ZerosDireita", [] { return ZerosDireita(u"1111101"_s, u'0', 10); },
                 u"1111101000"},
        TextCase{"ZerosDireita longer kept", [] { return ZerosDireita(u"12345"_s, u'0', 3); },
                 u"12345"}));

// The mask is chosen by the count of digits: 14 as CNPJ, 12 as CEI and 11 as CPF. Masked input is
// first reduced to its digits. Any other count gives the digits bare, so 12-34 becomes 1234.
INSTANTIATE_TEST_SUITE_P(
    Documents, TextHelpers,
    ::testing::Values(
        TextCase{"CNPJ", [] { return MascaraCnpjCpfCei(u"11222333000181"_s); },
                 u"11.222.333/0001-81"},
        TextCase{"CEI", [] { return MascaraCnpjCpfCei(u"123456789012"_s); }, u"12.345.67890-12"},
        TextCase{"CPF", [] { return MascaraCnpjCpfCei(u"52998224725"_s); }, u"529.982.247-25"},
        TextCase{"CPF already masked", [] { return MascaraCnpjCpfCei(u"529.982.247-25"_s); },
                 u"529.982.247-25"},
        TextCase{"other count bare", [] { return MascaraCnpjCpfCei(u"12-34"_s); }, u"1234"}));

// Chart-of-accounts codes: 1.1.1.1.1.2.2 levels, trailing zero levels dropped.
INSTANTIATE_TEST_SUITE_P(
    AccountCodes, TextHelpers,
    ::testing::Values(
        TextCase{"full code", [] { return RemoveZeroDireita(u"111110100"_s); }, u"1111101"},
        TextCase{"first level", [] { return RemoveZeroDireita(u"100000000"_s); }, u"1"},
        TextCase{"zero inside a level", [] { return RemoveZeroDireita(u"111110010"_s); },
                 u"111110010"},
        TextCase{"inner zero level kept", [] { return RemoveZeroDireita(u"210010000"_s); },
                 u"21001"},
        TextCase{"dotted", [] { return RemoveZeroDireita(u"1.1.1.1.1.01.00"_s); }, u"1111101"},
        TextCase{"short code", [] { return RemoveZeroDireita(u"2110"_s); }, u"211"},
        TextCase{"longer than nine", [] { return RemoveZeroDireita(u"11111010000"_s); },
                 u"1111101"}));

// Empty treats only the space as blank, so a tab, CR or LF makes text non-empty. SeTemCaracter is
// true when any character is not an ASCII digit, the superscript three included, and false for
// empty text.
TEST(TextPredicates, OnlyTheSpaceIsBlankAndOnlyDigitsAreNumbers)
{
    EXPECT_TRUE(Empty(QString()));
    EXPECT_TRUE(Empty(u"   "_s));
    EXPECT_FALSE(Empty(u" \t "_s));
    EXPECT_FALSE(Empty(u"\r\n"_s));
    EXPECT_FALSE(SeTemCaracter(u"0123"_s));
    EXPECT_FALSE(SeTemCaracter(QString()));
    EXPECT_TRUE(SeTemCaracter(u"12 3"_s));
    EXPECT_TRUE(SeTemCaracter(u"12³"_s));
}

// Right gives at most 255 characters even when more are asked: of 301 characters it returns the
// last 255, ending in b.
TEST(TextPredicates, RightIsLimitedTo255)
{
    const QString text = QString(300, u'a') + u'b';
    EXPECT_EQ(Right(text, 300).size(), 255);
    EXPECT_TRUE(Right(text, 300).endsWith(u'b'));
}

TEST(Documents, CpfCheckDigits)
{
    // Both the bare 11 digits and the dotted, dashed form are read, but commas make the text
    // invalid. Eleven equal digits fail although their check digits work out, and any length other
    // than 11 fails.
    EXPECT_TRUE(ValidaCPF(u"52998224725"_s));
    EXPECT_TRUE(ValidaCPF(u"529.982.247-25"_s));
    EXPECT_TRUE(ValidaCPF(u"12345678909"_s)); // first remainder below 2 gives 0
    EXPECT_TRUE(ValidaCPF(u"00000000191"_s));
    EXPECT_FALSE(ValidaCPF(u"52998224724"_s));  // second digit wrong
    EXPECT_FALSE(ValidaCPF(u"52998224735"_s));  // first digit wrong
    EXPECT_FALSE(ValidaCPF(u"11111111111"_s));  // digits right but all equal
    EXPECT_FALSE(ValidaCPF(u"5299822472"_s));   // short
    EXPECT_FALSE(ValidaCPF(u"052998224725"_s)); // long
    EXPECT_FALSE(ValidaCPF(u"5299822472a"_s));
    EXPECT_FALSE(ValidaCPF(u"529,982,247-25"_s));
    EXPECT_FALSE(ValidaCPF(QString()));
}

TEST(Documents, CnpjCheckDigits)
{
    // A CNPJ needs 14 digits with both check digits right. Changing either digit fails, all zeros
    // is refused and an 11-digit CPF is refused by length.
    EXPECT_TRUE(ValidaCNPJ(u"11222333000181"_s));
    EXPECT_TRUE(ValidaCNPJ(u"11.222.333/0001-81"_s));
    EXPECT_TRUE(ValidaCNPJ(u"04252011000110"_s));
    EXPECT_TRUE(ValidaCNPJ(u"00000000000191"_s));
    EXPECT_FALSE(ValidaCNPJ(u"11222333000182"_s));
    EXPECT_FALSE(ValidaCNPJ(u"11222333000171"_s));
    EXPECT_FALSE(ValidaCNPJ(u"00000000000000"_s));
    EXPECT_FALSE(ValidaCNPJ(u"52998224725"_s)); // a CPF is not a CNPJ
    EXPECT_FALSE(ValidaCNPJ(u"1122233300018A"_s));
}

// ---- Numbers -------------------------------------------------------------------------------

struct FormatCase
{
    // In these masks # is an optional digit shown as a space when unused, 0 is a digit always
    // written, the dot groups thousands and the comma marks the decimals.
    const char16_t *mask;
    const char16_t *value;
    const char16_t *expected;
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.mask).toStdString() << " "
        << QString::fromUtf16(c.value).toStdString();
}

class Formatting : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(Formatting, FollowsTheMask)
{
    const FormatCase &c = GetParam();
    // The value is parsed into Money from dot-decimal text, so the expected digits carry no binary
    // floating-point error.
    const QString result =
        Formatar(QString::fromUtf16(c.mask), Money::parse(QString::fromUtf16(c.value)));
    EXPECT_EQ(result, QString::fromUtf16(c.expected));
}

// The result is right-aligned to the mask's width, and a value wider than the mask is written
// whole. Rounding is half away from zero: -0.005 gives -0,01, 999.5 gives 1.000 and -2.5 gives -3,
// while -0.0049 rounds to zero and loses its sign. With six mask decimals only four real ones
// exist: 1.23456 parses as 1.2346 and is shown as 1,234600.
INSTANTIATE_TEST_SUITE_P(
    Masks, Formatting,
    ::testing::Values(
        FormatCase{u"###.###.###.###.##0,00", u"1234567.5", u"          1.234.567,50"},
        FormatCase{u"###.###.###.###.##0,00", u"-1234567.5", u"         -1.234.567,50"},
        FormatCase{u"###########0,00", u"1234567.5", u"     1234567,50"},
        FormatCase{u"###########0,00", u"-0.5", u"          -0,50"},
        FormatCase{u"###########0,00", u"-0.005", u"          -0,01"},
        FormatCase{u"###########0,00", u"-0.0049", u"           0,00"},
        FormatCase{u"###.##0,00", u"123456789", u"123.456.789,00"}, // never cut
        FormatCase{u"###.##0", u"999.5", u"  1.000"}, FormatCase{u"##0", u"-2.5", u" -3"},
        FormatCase{u"0,000000", u"1.23456", u"1,234600"}, // four decimals kept, then zeros
        FormatCase{u"#,##", u"0.5", u" ,50"}));

TEST(Numbers, ArredondaCurrencyRoundsHalfAwayFromZero)
{
    // Ties go away from zero in both signs. With 6 decimals a four-decimal Money is unchanged,
    // since nothing lies past its fourth decimal.
    EXPECT_EQ(Arredonda_Currency(2, Money::parse(u"1.005")), Money::parse(u"1.01"));
    EXPECT_EQ(Arredonda_Currency(2, Money::parse(u"-1.005")), Money::parse(u"-1.01"));
    EXPECT_EQ(Arredonda_Currency(2, Money::parse(u"1.0049")), Money::parse(u"1"));
    EXPECT_EQ(Arredonda_Currency(0, Money::parse(u"2.5")), Money::fromUnits(3));
    EXPECT_EQ(Arredonda_Currency(6, Money::parse(u"2.1234")), Money::parse(u"2.1234"));
}

TEST(Numbers, VarToFloatIsExact)
{
    // A null variant and blank text give zero. Integers and doubles become Money without binary
    // error: 0.1 is exactly 0.1, and 1e-7 rounds to zero at four decimals. Text is read in either
    // decimal form. Non-numeric text and an unsigned value too large for Money throw SicomError.
    EXPECT_TRUE(VarToFloat(QVariant()).isZero());
    EXPECT_TRUE(VarToFloat(QVariant(QString())).isZero());
    EXPECT_TRUE(VarToFloat(QVariant(u"  "_s)).isZero());
    EXPECT_EQ(VarToFloat(QVariant(42)), Money::fromUnits(42));
    EXPECT_EQ(VarToFloat(QVariant(qint64(-7))), Money::fromUnits(-7));
    EXPECT_EQ(VarToFloat(QVariant(0.1)), Money::parse(u"0.1"));
    EXPECT_EQ(VarToFloat(QVariant(1234.565)), Money::parse(u"1234.565"));
    EXPECT_EQ(VarToFloat(QVariant(1e-7)), Money());
    EXPECT_EQ(VarToFloat(QVariant(u"-1.234,56"_s)), Money::fromCents(-123456));
    EXPECT_EQ(VarToFloat(QVariant(u"1234.5600"_s)), Money::fromCents(123456));
    EXPECT_THROW(VarToFloat(QVariant(u"abc"_s)), SicomError);
    EXPECT_THROW(VarToFloat(QVariant(std::numeric_limits<quint64>::max())), SicomError);
}

// ---- Dates ---------------------------------------------------------------------------------

struct LastDayCase
{
    const char16_t *date;
    const char16_t *lastDay;
};

void PrintTo(const LastDayCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.date).toStdString();
}

class LastDay : public ::testing::TestWithParam<LastDayCase>
{
};

TEST_P(LastDay, UltDia)
{
    // UltDia returns the last day of the month as two-digit text.
    EXPECT_EQ(UltDia(QString::fromUtf16(GetParam().date)), QString::fromUtf16(GetParam().lastDay));
}

// Accepted forms are dd/mm/yyyy, dd/mm/yy, dd.mm.yyyy, mm/yyyy and mm/yy. Leap years follow the
// every-four-years rule, so the two-digit year 00 gives 29, and so do 1900 and 2100.
INSTANTIATE_TEST_SUITE_P(
    Dates, LastDay,
    ::testing::Values(LastDayCase{u"15/02/2015", u"28"}, LastDayCase{u"15/02/2016", u"29"},
                      LastDayCase{u"30/04/2015", u"30"}, LastDayCase{u"01/12/2015", u"31"},
                      LastDayCase{u"01/02/16", u"29"}, LastDayCase{u"01/02/00", u"29"},
                      LastDayCase{u"15.06.2015", u"30"}, LastDayCase{u"02/2015", u"28"},
                      LastDayCase{u"02/16", u"29"},
                      // two-digit rule: differs from the calendar in 1900 and 2100
                      LastDayCase{u"10/02/2100", u"29"}, LastDayCase{u"10/02/1900", u"29"}));

// Rejected texts are empty text, ISO order, month 13 or 00, letters, a one-digit day or month and
// a three-digit year. Each must throw SicomError instead of returning a day.
TEST(Dates, UltDiaRejectsOtherTexts)
{
    for (const char16_t *text : {u"", u"2015-02-15", u"15/13/2015", u"15/00/2015", u"aa/bb/cccc",
                                 u"1/2/2015", u"15/02/201"}) {
        EXPECT_THROW(UltDia(QString::fromUtf16(text)), SicomError)
            << QString::fromUtf16(text).toStdString();
    }
}

TEST(Dates, LeapYearsByFourVersusCalendar)
{
    // PegaDia and Bissexto treat every year divisible by four as leap, so 2100 gets 29.
    // retorna_ultimo_dia_mes follows the calendar and gives 28 for 2100. It returns 0 for month
    // 13, where PegaDia throws. One-digit months and two-digit years are accepted, and a year that
    // is not digits throws.
    EXPECT_EQ(PegaDia(2, 2015), u"28"_s);
    EXPECT_EQ(PegaDia(2, 2100), u"29"_s);
    EXPECT_EQ(PegaDia(u"02"_s, u"2016"_s), u"29"_s);
    EXPECT_EQ(PegaDia(u"9"_s, u"15"_s), u"30"_s);
    EXPECT_THROW(PegaDia(u"13"_s, u"2015"_s), SicomError);
    EXPECT_EQ(retorna_ultimo_dia_mes(2, 2100), 28);
    EXPECT_EQ(retorna_ultimo_dia_mes(2, 2000), 29);
    EXPECT_EQ(retorna_ultimo_dia_mes(12, 2015), 31);
    EXPECT_EQ(retorna_ultimo_dia_mes(13, 2015), 0);
    EXPECT_TRUE(Bissexto(2100));
    EXPECT_TRUE(Bissexto(u"16"_s));
    EXPECT_TRUE(Bissexto(u"00"_s));
    EXPECT_FALSE(Bissexto(u"2015"_s));
    EXPECT_THROW(Bissexto(u"xx"_s), SicomError);
}

struct PeriodCase
{
    const char16_t *period;
    // How many months to step back; a negative count steps forward.
    int months;
    const char16_t *expected;
};

void PrintTo(const PeriodCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.period).toStdString() << " - " << c.months;
}

class Periods : public ::testing::TestWithParam<PeriodCase>
{
};

TEST_P(Periods, DecPeriKeepsTheForm)
{
    const PeriodCase &c = GetParam();
    EXPECT_EQ(DecPeri(QString::fromUtf16(c.period), c.months), QString::fromUtf16(c.expected));
}

// The result keeps the input's form: MMYY, YYYYMM, MM/YY or MM/YYYY. For 0315 minus 15 months,
// March 2015 goes back one year and three months to December 2013, written 1213.
INSTANTIATE_TEST_SUITE_P(
    Forms, Periods,
    ::testing::Values(PeriodCase{u"0115", 1, u"1214"}, PeriodCase{u"201501", 1, u"201412"},
                      PeriodCase{u"01/15", 1, u"12/14"}, PeriodCase{u"01/2015", 1, u"12/2014"},
                      PeriodCase{u"0315", 2, u"0115"}, PeriodCase{u"0315", 15, u"1213"},
                      PeriodCase{u"0115", 0, u"0115"}, PeriodCase{u"201512", -1, u"201601"}));

// Years wrap within 00 to 99 in both directions: 0100 back one month is 1299, and 1299 forward is
// 0100. Even the six-digit form wraps year 0000 back to 0099.
INSTANTIATE_TEST_SUITE_P(YearWrap, Periods,
                         ::testing::Values(PeriodCase{u"0100", 1, u"1299"},
                                           PeriodCase{u"01/00", 13, u"12/98"},
                                           PeriodCase{u"1299", -1, u"0100"},
                                           PeriodCase{u"000001", 1, u"009912"}));

TEST(Dates, DecPeriRejectsOtherTexts)
{
    // Each rejected text has the wrong length, month 13 or 00, a dash, letters, year first with a
    // slash, or five digits.
    for (const char16_t *text :
         {u"", u"115", u"1315", u"0015", u"01-15", u"abcd", u"2015/01", u"20151"}) {
        EXPECT_THROW(DecPeri(QString::fromUtf16(text), 1), SicomError)
            << QString::fromUtf16(text).toStdString();
    }
}

TEST(Dates, MonthNames)
{
    // Names are in Portuguese with accents and a capital first letter. Months out of 1 to 12 give
    // empty text rather than throwing.
    EXPECT_EQ(MesExtenso(1), u"Janeiro"_s);
    EXPECT_EQ(MesExtenso(3), u"Março"_s);
    EXPECT_EQ(MesExtenso(12), u"Dezembro"_s);
    EXPECT_TRUE(MesExtenso(0).isEmpty());
    EXPECT_TRUE(MesExtenso(13).isEmpty());
}

} // namespace
