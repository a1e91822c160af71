// Field formatter: every type code, its empty form, cutting and padding, the amount rounding
// and the conversion errors.

#include "common/SicomError.h"
#include "sicom/FieldFormatter.h"

#include <gtest/gtest.h>

namespace {

// One row of a parameterised table holds the type code, the raw value, the field width and the
// exact text expected.
struct RetCase
{
    const char *tipo;
    const char *valor;
    int tamanho;
    const char *expected;
};

// With this, gtest names a failing parameter by its type code, its quoted value and its width,
// instead of dumping the struct's bytes.
void PrintTo(const RetCase &c, std::ostream *os)
{
    *os << c.tipo << " \"" << c.valor << "\" " << c.tamanho;
}

class RetFormats : public ::testing::TestWithParam<RetCase>
{
};

TEST_P(RetFormats, GivesTheFieldText)
{
    const RetCase &c = GetParam();
    // Comparing as std::string lets gtest print both texts readably when they differ.
    EXPECT_EQ(Ret(QString::fromUtf8(c.tipo), QString::fromUtf8(c.valor), c.tamanho).toStdString(),
              c.expected);
}

// With "S", CR LF pairs are dropped before cutting, so "AB\r\nCDEF" becomes "ABCDEF" and then
// "ABCDE". Leading blanks stay, and short text is padded on the right. "ação" padded to 6 gains
// two blanks, so the width counts characters, not UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Text, RetFormats,
    ::testing::Values(RetCase{"S", "ABC", 5, "ABC  "}, RetCase{"S", "ABCDEFG", 5, "ABCDE"},
                      RetCase{"S", "", 5, "     "}, RetCase{"S", "   ", 5, "     "},
                      RetCase{"S", "  AB", 5, "  AB "}, RetCase{"S", "AB\r\nCDEF", 5, "ABCDE"},
                      RetCase{"S", "AB\r\n", 3, "AB "}, RetCase{"S", "ação", 6, "ação  "},
                      // any other code: CR LF pairs out, cut, never padded
                      RetCase{"X", "AB\r\nCDEF", 3, "ABC"}, RetCase{"X", "AB", 5, "AB"},
                      RetCase{"X", "", 5, ""}));

// With "N", only the digits are kept, zero-padded on the left and never cut. "1.234,56" becomes
// "123456" and then "00123456" at width 8. An empty or blank value gives all zeros.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RetFormats,
    ::testing::Values(RetCase{"N", "7", 4, "0007"}, RetCase{"N", "1.234,56", 8, "00123456"},
                      RetCase{"N", "123456", 4, "123456"}, RetCase{"N", "", 3, "000"},
                      RetCase{"N", "   ", 3, "000"},
                      // blanks around the value (a CHAR column) never end up inside the field
                      RetCase{"N", "7   ", 4, "0007"}, RetCase{"N", "  7", 4, "0007"},
                      RetCase{"N", "0", 2, "00"}));

// CPF and CNPJ punctuation is stripped and the digits are zero-padded. A 14-digit CNPJ at width 11
// keeps all 14 digits.
INSTANTIATE_TEST_SUITE_P(
    Documents, RetFormats,
    ::testing::Values(RetCase{"CPFSemPontos", "123.456.789-09", 11, "12345678909"},
                      RetCase{"CPFSemPontos", "12.345.678/0001-95", 14, "12345678000195"},
                      RetCase{"CPFSemPontos", "1234567890", 11, "01234567890"},
                      RetCase{"CPFSemPontos", "", 11, "00000000000"},
                      RetCase{"CPFSemPontos", "12.345.678/0001-95", 11, "12345678000195"}));

// "DSBarra" pads the day and month, drops the slashes and any time, and turns empty input into
// blanks. "D" keeps the slashes and turns empty input into an empty string.
INSTANTIATE_TEST_SUITE_P(Dates, RetFormats,
                         ::testing::Values(RetCase{"DSBarra", "05/03/2015", 8, "05032015"},
                                           RetCase{"DSBarra", "5/3/2015", 8, "05032015"},
                                           RetCase{"DSBarra", "05/03/2015 10:20:30", 8, "05032015"},
                                           RetCase{"DSBarra", "", 8, "        "},
                                           RetCase{"DSBarra", "   ", 8, "        "},
                                           RetCase{"D", "05/03/2015", 10, "05/03/2015"},
                                           RetCase{"D", "5/3/2015", 10, "05/03/2015"},
                                           RetCase{"D", "", 10, ""}, RetCase{"D", "  ", 10, ""}));

// With "V", the comma decimal has two places and is zero-padded after the sign up to the width.
// "1234,5" at width 13 becomes "1234,50" plus six zeros. The sign disappears only when four-place
// rounding reaches zero: "-0,00001" becomes 0,0000, while "-0,001" becomes -0,0010, which keeps
// its minus sign.
INSTANTIATE_TEST_SUITE_P(
    Amounts, RetFormats,
    ::testing::Values(
        RetCase{"V", "1234,5", 13, "0000001234,50"}, RetCase{"V", "-0,01", 8, "-0000,01"},
        RetCase{"V", "", 16, "0000000000000,00"}, RetCase{"V", "  ", 7, "0000,00"},
        RetCase{"V", "0", 10, "0000000,00"}, RetCase{"V", "-1234,5", 10, "-001234,50"},
        // database text of a NUMERIC column and Brazilian text with thousands separators
        RetCase{"V", "1234.5600", 10, "0001234,56"},
        RetCase{"V", "1.234.567,89", 12, "001234567,89"},
        // two decimals: a half away from zero
        RetCase{"V", "0,125", 6, "000,13"}, RetCase{"V", "-0,125", 6, "-00,13"},
        RetCase{"V", "0,135", 6, "000,14"},
        // first four decimals with ties to even, then two: 0,00495 -> 0,0050 -> 0,01 while
        // 0,00485 -> 0,0048 -> 0,00
        RetCase{"V", "0,00495", 6, "000,01"}, RetCase{"V", "0,00485", 6, "000,00"},
        // longer than the width: not cut
        RetCase{"V", "123456,78", 6, "123456,78"},
        // a negative amount whose digits fill the width keeps its sign in front
        RetCase{"V", "-12345,67", 8, "-12345,67"}, RetCase{"V", "-1234,56", 8, "-1234,56"},
        RetCase{"V", "-1234,56", 7, "-1234,56"}, RetCase{"V", "-0,001", 7, "-000,00"},
        RetCase{"V", "-0,00001", 7, "0000,00"}));

// The integer overload pads in the same way as text "N", and a value longer than the width stays
// whole.
TEST(Ret, NumberOverloadFormatsTheSequence)
{
    EXPECT_EQ(Ret(QStringLiteral("N"), 1, 6), QStringLiteral("000001"));
    EXPECT_EQ(Ret(QStringLiteral("N"), 1234567, 6), QStringLiteral("1234567"));
}

// Each value must throw SicomError naming the value: a 31 February, year-first order, a word, and
// month 13. ADD_FAILURE catches any case that returns normally.
TEST(Ret, ConversionErrorsNameTheValue)
{
    const struct
    {
        const char *tipo;
        const char *valor;
    } cases[] = {{"V", "abc"},
                 {"V", "1,2,3"},
                 {"V", "12-"},
                 {"D", "31/02/2015"},
                 {"D", "2015-03-05"},
                 {"DSBarra", "ontem"},
                 {"DSBarra", "13/13/2015"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.valor);
        try {
            Ret(QString::fromUtf8(c.tipo), QString::fromUtf8(c.valor), 10);
            ADD_FAILURE() << "no error";
        } catch (const SicomError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.valor)))
                << e.message().toStdString();
        }
    }
}

} // namespace
