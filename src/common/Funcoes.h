#pragma once

#include "common/Money.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

// Text, number and date helpers shared by the file routines, the registers and the reports.
// Several of them deliberately differ from the Qt or standard function of the same idea (what
// counts as blank, how zeros are padded, how a leap year is decided); the SICOM files depend on
// those differences, so do not replace them with the library versions.
namespace Funcoes {

// ---- Text ----------------------------------------------------------------------------------

// True when s is empty or holds only spaces. Tabs and line breaks are content.
bool Empty(const QString &s);
// s with every space removed, also inside the text ("A B " -> "AB").
QString AllTrim(const QString &s);
// s without leading spaces (only the space character).
QString LTrim(const QString &s);
// s without trailing spaces (only the space character).
QString RTrim(const QString &s);
// s with a-z in upper case; accented letters stay as they are ("ação" -> "AçãO").
QString Upper(const QString &s);
// The last n characters of s (all of s when shorter); n is limited to 255, n <= 0 gives "".
QString Right(const QString &s, int n);
// The digits 0-9 of s, in order.
QString OnlyDigit(const QString &s);
// Characters that are neither ASCII letters, the space nor digits become spaces, then the
// digits are removed: "Rua 7-B, nº 12" -> "Rua  B  n  ".
QString OnlyCarac(const QString &s);
// The ASCII letters, spaces and digits of s, in order ("12.345-X" -> "12345X").
QString OnlyDigit_Carac(const QString &s);
// True when s holds any character that is not a digit 0-9 ("" -> false).
bool SeTemCaracter(const QString &s);
// The digits 0-9 of s, in order.
QString Peganumero(const QString &s);
// s without carriage returns and line feeds.
QString TiraEnter(const QString &s);
// Accented Portuguese letters replaced by plain ones, º ° -> o, ª -> a, & -> E, and the
// characters * ? ! # $ % ´ ` ¨ ^ ~ " ' @ replaced by spaces. Letters outside that list (è, ö, ñ)
// are kept.
QString SemAcentos(const QString &s);
// The character c repeated n times ("" for n <= 0).
QString Replic(int n, QChar c);
// The digits of s, left-padded with "0" and cut to the last n characters:
// ("1234", 2) -> "34", ("12.3", 5) -> "00123", ("", 3) -> "000".
QString Funcoes_StrZero(const QString &s, int n);
// s left-padded with "0" to n characters; never cut and non-digits kept: ("A1", 4) -> "00A1".
QString funcoes_tce_STRZERO(const QString &s, int n);
// The number i in decimal, left-padded with "0" and cut to the last n characters
// ((1234, 2) -> "34"). Meant for non-negative numbers: a minus sign is treated as a character.
QString IntZero(qint64 i, int n);
// a when b is true, else c.
QString IifStr(bool b, const QString &a, const QString &c);
// The digits of s in the mask their count calls for: 14 -> 99.999.999/9999-99 (CNPJ),
// 12 -> 99.999.99999-99 (CEI), 11 -> 999.999.999-99 (CPF); any other count: the bare digits.
QString MascaraCnpjCpfCei(const QString &s);

// The same as Funcoes_StrZero. The bank-account key, the fund-source code and the codes compared
// as fixed-width texts rely on three things: only the digits count (so "001-X" gives "001"), the
// result has exactly n characters, and a longer value keeps its last n digits (classification
// "01" with n 1 gives "1", matching the "1" written by other files).
QString StrZero(const QString &s, int n);
// s followed by as many c as make it n characters; a longer s is kept whole. Account codes are
// padded this way to the 30 characters of the chart-of-accounts fields ("1111101" -> "1111101"
// + 23 zeros), so the padding is on the right and the code itself is never cut.
QString ZerosDireita(const QString &s, QChar c, int n);
// The chart-of-accounts code without its trailing zero levels, used as the prefix of the
// branch of an account ("111110100" -> "1111101"; "100000000" -> "1"). A code without dots is
// laid out in the levels of the chart, 1.1.1.1.1.2.2 digits (digits past the ninth form one last
// level); a code with dots is split at the dots. Trailing levels made only of zeros are dropped
// and the digits of the remaining levels are joined. Callers append "%" to find every account
// of the same branch, so a level that is zero in the middle of the code is kept.
QString RemoveZeroDireita(const QString &code);

// A search condition with its values kept apart from the SQL text, to be bound in order to the
// "?" placeholders.
struct CondicaoPesquisa
{
    QString sql;
    QStringList valores;
};
// The condition of a word search on a column, as the search windows use it: every word of the
// typed text (split at spaces) must occur somewhere in the column, without regard to case:
// "(UPPER(field) LIKE UPPER(CAST(? AS VARCHAR(n))) AND ...)" with the values "%word%".
// The typed text only ever goes into the values. field is a column name from the code
// (letters, digits, "_", "$" and "." only; anything else throws SicomError). An empty or blank
// text gives the condition "(1 = 1)" with no values.
CondicaoPesquisa PESQUISA(const QString &field, const QString &text);

// True for a valid CPF: 11 digits, not all the same, both modulo-11 check digits right.
// The usual punctuation (".", "-", "/" and spaces) is ignored; any other character fails.
bool ValidaCPF(const QString &cpf);
// True for a valid CNPJ: 14 digits, not all the same, both modulo-11 check digits right.
// The usual punctuation (".", "-", "/" and spaces) is ignored; any other character fails.
bool ValidaCNPJ(const QString &cnpj);

// ---- Numbers -------------------------------------------------------------------------------

// x written as the mask asks, Brazilian style: the mask's digit places ("#" or "0") after its
// first comma give the number of decimals (rounded a half away from zero); a "." in the part
// before the comma asks for dot thousands separators; each "0" before the comma is a digit that
// is always written. The text is right-aligned with spaces to the mask's length (never cut) and
// a minus sign stays next to the first digit:
// ("###.###.###.###.##0,00", 1234567.5) -> "          1.234.567,50";
// ("###########0,00", -0.5) -> "          -0,50".
QString Formatar(const QString &mask, Money x);
// x rounded to d decimals, a half away from zero (d above 4 changes nothing).
Money Arredonda_Currency(int d, Money x);
// 0 for a null, invalid or empty (or blank) value; otherwise its exact value: integers as they
// are, texts read by Money::parse, floating-point values through their shortest decimal text.
// A value that is not a number throws SicomError.
Money VarToFloat(const QVariant &v);

// ---- Dates ---------------------------------------------------------------------------------

// Last day ("28".."31") of the month of a date text: DD/MM/YYYY or DD/MM/YY (any separators;
// the month is characters 4-5), or MM/YYYY or MM/YY taken as the first of that month.
// The leap year is decided on the last two digits of the year alone, divisible by 4: so 2100
// and 1900 give 29 days in February, unlike the calendar. Other texts throw SicomError.
QString UltDia(const QString &date);
// Last day of month mes of year ano as two digits; February follows Bissexto.
QString PegaDia(int mes, int ano);
QString PegaDia(const QString &mes, const QString &ano);
// Last day of the month as a number, by the calendar (2100 is not a leap year);
// 0 for a month outside 1-12.
int retorna_ultimo_dia_mes(int mes, int ano);
// True when the year is divisible by 4 (two-digit years as well as four-digit ones).
bool Bissexto(int ano);
bool Bissexto(const QString &ano);
// The period moved back by n months, in its own form: MMYY ("0115" -> "1214"), YYYYMM,
// MM/YY or MM/YYYY. Two-digit years wrap ("0100" back 1 -> "1299"); a year that would become
// negative wraps the same way. A negative n moves forward. Other texts throw SicomError.
QString DecPeri(const QString &periodo, int n);
// Portuguese name of month 1-12 ("Janeiro" .. "Dezembro"); "" for any other number.
QString MesExtenso(int mes);

// ---- Files and program ---------------------------------------------------------------------

// Deletes the files of one folder that match a wildcard ("/saida/BALANCETE/*.TXT"); names are
// matched without regard to case, sub-folders are never entered and folders never deleted.
// Returns how many files were deleted. A wildcard in the folder part, or a file that could not
// be deleted (the others are still deleted), throws SicomError.
int ApagaArquivos(const QString &mask);
// Version of the program: major, minor, release and build joined by dots ("1.0.0.0").
QString GetBuildInfo();

} // namespace Funcoes
