/*
 * Helpers for text, numbers, dates and file handling, all free functions in namespace Funcoes that
 * share no state. Text helpers work only on ASCII: the only blank is the space character, and
 * letters and digits mean just their ASCII ranges. Some routines report bad input by throwing
 * SicomError with the routine's name in the detail, such as the date, period, search and deletion
 * routines. Others return empty text or zero instead. The date routines keep a year in the width
 * the text gives, two or four digits.
 */
#include "common/Funcoes.h"

#include "common/SicomError.h"

#include "Version.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace Funcoes {

namespace {

// Only U+0020 counts as a blank. Tabs and other whitespace are never trimmed by these helpers.
constexpr QChar Blank = u' ';
// The upper bound on the length Right returns, however large the n asked for.
constexpr int RightLimit = 255;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool allDigits(QStringView s)
{
    return std::all_of(s.begin(), s.end(), isDigit);
}

// Two-digit text of a number 0..99.
QString twoDigits(int value)
{
    // rightJustified pads but never cuts: 5 gives "05", while 123 stays "123".
    return QString::number(value).rightJustified(2, u'0');
}

// Applies a digit mask: each '9' takes the next digit, anything else is copied.
QString applyMask(const QString &digits, QStringView mask)
{
    // Each '9' consumes one digit, so the number of digits must match the number of '9's.
    // MascaraCnpjCpfCei picks the mask by digit count, which keeps the two equal.
    QString result;
    result.reserve(mask.size());
    qsizetype next = 0;
    for (QChar m : mask)
        result += m == u'9' ? digits.at(next++) : m;
    return result;
}

// Mod-11 check digits. For a CPF, length is 11 and base 9. The first pass adds nine digits times
// weights 10..2 (offset 1); the second adds ten digits times weights 11..2 (offset 0). A remainder
// below 2 expects the digit 0, otherwise 11 minus the remainder, so a remainder of 3 expects 8.
bool checkDigitsOk(const QString &digits, int length, const QList<int> &weights)
{
    // weights are those of the second check digit; the first uses all but the first of them.
    const int base = length - 2;
    if (digits.size() != length || !allDigits(digits))
        return false;
    // Rejects text made of one repeated digit, such as eleven 1s. Such text would pass the
    // arithmetic.
    if (digits.count(digits.front()) == digits.size())
        return false;
    for (int position = 0; position < 2; ++position) {
        const int count = base + position;
        const qsizetype offset = weights.size() - count;
        int sum = 0;
        for (int i = 0; i < count; ++i)
            sum += (digits.at(i).unicode() - u'0') * weights.at(offset + i);
        const int rest = sum % 11;
        const int expected = rest < 2 ? 0 : 11 - rest;
        if (digits.at(count).unicode() - u'0' != expected)
            return false;
    }
    return true;
}

// Digits of a CPF or CNPJ typed with or without its punctuation; "" when anything else is there.
QString documentDigits(const QString &text)
{
    // Any character other than a digit or . - / or a space empties the result, and the empty
    // result then fails the length test in checkDigitsOk.
    QString digits;
    for (QChar c : text) {
        if (isDigit(c))
            digits += c;
        else if (c != u'.' && c != u'-' && c != u'/' && c != Blank)
            return {};
    }
    return digits;
}

// The detail names the routine and lists the forms it accepts.
[[noreturn]] void invalidDate(const QString &text)
{
    throw SicomError(QStringLiteral("Data inválida: \"%1\".").arg(text),
                     QStringLiteral("UltDia: esperado DD/MM/AAAA, DD/MM/AA, MM/AAAA ou MM/AA"));
}

[[noreturn]] void invalidPeriod(const QString &text)
{
    throw SicomError(QStringLiteral("Período inválido: \"%1\".").arg(text),
                     QStringLiteral("DecPeri: esperado MMAA, AAAAMM, MM/AA ou MM/AAAA"));
}

} // namespace

// ---- Text ----------------------------------------------------------------------------------

bool Empty(const QString &s)
{
    // True for an empty string as well as for one made only of spaces.
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c == Blank; });
}

// Removes every space, inner ones included: "a b" becomes "ab".
QString AllTrim(const QString &s)
{
    QString result = s;
    result.remove(Blank);
    return result;
}

QString LTrim(const QString &s)
{
    qsizetype start = 0;
    while (start < s.size() && s.at(start) == Blank)
        ++start;
    return s.sliced(start);
}

QString RTrim(const QString &s)
{
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1) == Blank)
        --end;
    return s.first(end);
}

// Changes only ASCII a–z. Accented letters are left as they are.
QString Upper(const QString &s)
{
    QString result = s;
    for (QChar &c : result) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return result;
}

// n is capped at RightLimit before use. A zero or negative n gives empty text, and a shorter
// string is returned whole.
QString Right(const QString &s, int n)
{
    n = std::min(n, RightLimit);
    if (n <= 0)
        return {};
    return s.size() <= n ? s : s.last(n);
}

QString OnlyDigit(const QString &s)
{
    QString result;
    result.reserve(s.size());
    for (QChar c : s) {
        if (isDigit(c))
            result += c;
    }
    return result;
}

QString OnlyCarac(const QString &s)
{
    QString result;
    result.reserve(s.size());
    for (QChar c : s) {
        if (isDigit(c))
            continue;
        // Digits are dropped, while any other non-letter becomes a blank: "a1-b" gives "a b".
        result += isAsciiLetter(c) || c == Blank ? c : Blank;
    }
    return result;
}

QString OnlyDigit_Carac(const QString &s)
{
    QString result;
    result.reserve(s.size());
    for (QChar c : s) {
        if (isDigit(c) || isAsciiLetter(c) || c == Blank)
            result += c;
    }
    return result;
}

// True when any character is not a digit. An empty string gives false, because all_of holds on an
// empty range.
bool SeTemCaracter(const QString &s)
{
    return !allDigits(s);
}

QString Peganumero(const QString &s)
{
    return OnlyDigit(s);
}

QString TiraEnter(const QString &s)
{
    QString result = s;
    result.remove(u'\r');
    result.remove(u'\n');
    return result;
}

// Each character is replaced by exactly one other, so the length never changes. Symbols become
// blanks, and '&' becomes 'E'.
QString SemAcentos(const QString &s)
{
    // Pairs of (character, replacement); the list is the one the files have always used.
    static const struct
    {
        char16_t from;
        char16_t to;
    } table[] = {
        {u'à', u'a'}, {u'â', u'a'}, {u'ã', u'a'},  {u'á', u'a'}, {u'À', u'A'}, {u'Â', u'A'},
        {u'Ã', u'A'}, {u'Á', u'A'}, {u'ê', u'e'},  {u'é', u'e'}, {u'Ê', u'E'}, {u'É', u'E'},
        {u'í', u'i'}, {u'Í', u'I'}, {u'ô', u'o'},  {u'õ', u'o'}, {u'ó', u'o'}, {u'Ô', u'O'},
        {u'Õ', u'O'}, {u'Ó', u'O'}, {u'û', u'u'},  {u'ú', u'u'}, {u'ü', u'u'}, {u'Û', u'U'},
        {u'Ú', u'U'}, {u'Ü', u'U'}, {u'ç', u'c'},  {u'Ç', u'C'}, {u'º', u'o'}, {u'°', u'o'},
        {u'ª', u'a'}, {u'&', u'E'}, {u'*', u' '},  {u'?', u' '}, {u'!', u' '}, {u'#', u' '},
        {u'$', u' '}, {u'%', u' '}, {u'´', u' '},  {u'`', u' '}, {u'¨', u' '}, {u'^', u' '},
        {u'~', u' '}, {u'"', u' '}, {u'\'', u' '}, {u'@', u' '},
    };
    QString result = s;
    for (QChar &c : result) {
        // A linear scan of the table in which the first match wins, so each character is replaced
        // at most once.
        for (const auto &entry : table) {
            if (c.unicode() == entry.from) {
                c = QChar(entry.to);
                break;
            }
        }
    }
    return result;
}

QString Replic(int n, QChar c)
{
    return n <= 0 ? QString() : QString(n, c);
}

QString Funcoes_StrZero(const QString &s, int n)
{
    if (n <= 0)
        return {};
    // Non-digits are dropped first, and then only the last n digits are kept: "12-345" with 3
    // gives "345", and "7" with 3 gives "007".
    const QString digits = OnlyDigit(s);
    return digits.size() >= n ? digits.last(n) : digits.rightJustified(n, u'0');
}

QString funcoes_tce_STRZERO(const QString &s, int n)
{
    // Neither cuts nor filters: "12345" with 3 stays "12345".
    return s.rightJustified(n, u'0');
}

QString IntZero(qint64 i, int n)
{
    if (n <= 0)
        return {};
    const QString text = QString::number(i);
    // Longer numbers keep their last n characters: 12345 with 3 gives "345".
    return text.size() >= n ? text.last(n) : text.rightJustified(n, u'0');
}

QString IifStr(bool b, const QString &a, const QString &c)
{
    return b ? a : c;
}

QString MascaraCnpjCpfCei(const QString &s)
{
    const QString digits = OnlyDigit(s);
    // Fourteen digits take the CNPJ mask, twelve the CEI mask and eleven the CPF mask. Any other
    // count returns the bare digits without punctuation.
    switch (digits.size()) {
    case 14:
        return applyMask(digits, u"99.999.999/9999-99");
    case 12:
        return applyMask(digits, u"99.999.99999-99");
    case 11:
        return applyMask(digits, u"999.999.999-99");
    default:
        return digits;
    }
}

QString StrZero(const QString &s, int n)
{
    return Funcoes_StrZero(s, n);
}

QString ZerosDireita(const QString &s, QChar c, int n)
{
    // Pads on the right with c up to n characters and never shortens the text.
    return s.size() >= n ? s : s.leftJustified(n, c);
}

// A code with dots is split at the dots. A code without them is cut into levels of widths
// 1,1,1,1,1,2,2, with the rest as a last level. Trailing all-zero levels, empty ones included, are
// dropped and the rest are joined without dots. "311100000000" gives the levels
// 3,1,1,1,0,00,00,000 and the result "3111"; "3.1.1.0.00" gives "311".
QString RemoveZeroDireita(const QString &code)
{
    QStringList levels;
    const QString text = code.trimmed();
    if (text.contains(u'.')) {
        levels = text.split(u'.');
    } else {
        static constexpr int widths[] = {1, 1, 1, 1, 1, 2, 2};
        qsizetype position = 0;
        for (int width : widths) {
            if (position >= text.size())
                break;
            levels += text.mid(position, width);
            position += width;
        }
        if (position < text.size())
            levels += text.sliced(position);
    }
    const auto isZeroLevel = [](const QString &level) {
        return std::all_of(level.begin(), level.end(), [](QChar c) { return c == u'0'; });
    };
    while (!levels.isEmpty() && isZeroLevel(levels.last()))
        levels.removeLast();
    return levels.join(QString());
}

CondicaoPesquisa PESQUISA(const QString &field, const QString &text)
{
    // The field name is pasted into the SQL text, so only letters, digits and _ $ . are allowed.
    // The words themselves travel only as bound values.
    const bool fieldOk = !field.isEmpty() && std::all_of(field.begin(), field.end(), [](QChar c) {
        return isDigit(c) || isAsciiLetter(c) || c == u'_' || c == u'$' || c == u'.';
    });
    if (!fieldOk) {
        throw SicomError(QStringLiteral("Campo de pesquisa inválido: \"%1\".").arg(field),
                         QStringLiteral("PESQUISA: nome de coluna esperado"));
    }
    CondicaoPesquisa condition;
    QStringList terms;
    // Each word becomes one LIKE term, and all terms are joined by AND. "joão silva" gives two
    // terms with the values "%joão%" and "%silva%". Blank text gives "(1 = 1)" and no values.
    const QStringList words = text.split(Blank, Qt::SkipEmptyParts);
    for (const QString &word : words) {
        // The cast gives the placeholder a type (Firebird cannot infer it inside UPPER) long
        // enough for the word and its two "%".
        const int length = std::max(int(word.size()) + 2, 10);
        terms +=
            QStringLiteral("UPPER(%1) LIKE UPPER(CAST(? AS VARCHAR(%2)))").arg(field).arg(length);
        condition.valores += u'%' + word + u'%';
    }
    condition.sql = terms.isEmpty() ? QStringLiteral("(1 = 1)")
                                    : u'(' + terms.join(QStringLiteral(" AND ")) + u')';
    return condition;
}

bool ValidaCPF(const QString &cpf)
{
    // documentDigits lets the punctuated and the bare form through alike, and anything else fails
    // at the length check.
    return checkDigitsOk(documentDigits(cpf), 11, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}

bool ValidaCNPJ(const QString &cnpj)
{
    // Thirteen weights. The first check digit uses the last twelve (5,4,3,2,9,…,2), and the second
    // uses all thirteen, starting at 6.
    return checkDigitsOk(documentDigits(cnpj), 14, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

// ---- Numbers -------------------------------------------------------------------------------

QString Formatar(const QString &mask, Money x)
{
    // The comma splits the mask. Each '#' or '0' after it is one decimal place; each '0' before it
    // is a minimum integer digit; a '.' before it turns on thousands grouping. "#.##0,00" means
    // two decimals, one minimum digit, grouped.
    const qsizetype comma = mask.indexOf(u',');
    const QStringView integerMask = comma >= 0 ? QStringView(mask).first(comma) : mask;
    const QStringView decimalMask =
        comma >= 0 ? QStringView(mask).sliced(comma + 1) : QStringView();
    const int decimals = int(std::count_if(decimalMask.begin(), decimalMask.end(),
                                           [](QChar c) { return c == u'#' || c == u'0'; }));
    const int minimumDigits = int(integerMask.count(u'0'));
    const bool grouped = integerMask.contains(u'.');

    // Money keeps four decimals; a mask asking for more gets zeros.
    const int kept = std::min(decimals, int(Money::Decimals));
    const QString plain = x.abs().toString(kept, u',');
    QString integerDigits = plain.section(u',', 0, 0);
    QString fraction = kept > 0 ? plain.section(u',', 1, 1) : QString();
    fraction = fraction.leftJustified(decimals, u'0');

    // Leading digits: as many as the mask's zeros call for; a zero integer part with no zero
    // in the mask is left out (",50"), as the suite's number formatting does.
    if (integerDigits == u"0" && minimumDigits == 0)
        integerDigits.clear();
    // Pads but never shortens, so integer digits beyond the mask's count are all kept.
    integerDigits = integerDigits.rightJustified(minimumDigits, u'0');
    if (grouped) {
        QString withDots;
        for (qsizetype i = 0; i < integerDigits.size(); ++i) {
            // A dot goes before each digit that has a multiple of three digits after it. "1234"
            // gives "1.234", and "1234567" gives "1.234.567".
            if (i > 0 && (integerDigits.size() - i) % 3 == 0)
                withDots += u'.';
            withDots += integerDigits.at(i);
        }
        integerDigits = withDots;
    }
    QString result = integerDigits;
    if (decimals > 0)
        result += u',' + fraction;
    // The sign belongs to the written amount: a value that rounds to zero has none.
    const bool negative =
        x.sign() < 0 && x.roundTo(kept, Money::Rounding::HalfAwayFromZero).sign() < 0;
    if (negative)
        result.prepend(u'-');
    // Blanks on the left bring the result to the mask's width. "1.234,50" under "#.##0,00" is
    // already eight characters. A longer result is not cut.
    return result.rightJustified(mask.size(), Blank);
}

Money Arredonda_Currency(int d, Money x)
{
    // Halves round away from zero, in both directions.
    return x.roundTo(d, Money::Rounding::HalfAwayFromZero);
}

Money VarToFloat(const QVariant &v)
{
    // A null or invalid variant gives a default-constructed Money instead of an exception.
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return Money::fromUnits(v.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        // Only unsigned values above the qint64 maximum go through parse, because toLongLong could
        // not hold them.
        if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return Money::parse(v.toString()); // out of range: parse reports it
        return Money::fromUnits(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest text that reads back as the same double: 0.1 stays 0.1.
        return Money::parse(QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
    default: {
        const QString text = v.toString();
        // Text that is empty or only spaces gives the default Money. Anything else goes to
        // Money::parse.
        if (Empty(text))
            return {};
        return Money::parse(text);
    }
    }
}

// ---- Dates ---------------------------------------------------------------------------------

QString UltDia(const QString &date)
{
    QString text = date;
    // The MM/AA and MM/AAAA forms get a "01/" day prefix, so everything is then read as DD/MM/AA
    // or DD/MM/AAAA. Only the month and year positions are checked as digits.
    if (text.size() == 5 || text.size() == 7)
        text.prepend(QStringLiteral("01/"));
    if (text.size() != 8 && text.size() != 10)
        invalidDate(date);
    const QString monthText = text.mid(3, 2);
    // For a ten-character date only the last two year digits are kept, so all years go through the
    // two-digit leap test in Bissexto.
    const QString yearText = text.size() == 8 ? text.mid(6, 2) : text.mid(8, 2);
    if (!allDigits(monthText) || !allDigits(yearText))
        invalidDate(date);
    const int month = monthText.toInt();
    if (month < 1 || month > 12)
        invalidDate(date);
    return PegaDia(month, yearText.toInt());
}

// Months 4, 6, 9 and 11 give 30, February depends on Bissexto, and every other value gives 31.
// Callers in this file check the range before calling.
QString PegaDia(int mes, int ano)
{
    switch (mes) {
    case 4:
    case 6:
    case 9:
    case 11:
        return QStringLiteral("30");
    case 2:
        return Bissexto(ano) ? QStringLiteral("29") : QStringLiteral("28");
    default:
        return QStringLiteral("31");
    }
}

QString PegaDia(const QString &mes, const QString &ano)
{
    bool monthOk = false;
    bool yearOk = false;
    const int month = mes.trimmed().toInt(&monthOk);
    const int year = ano.trimmed().toInt(&yearOk);
    if (!monthOk || !yearOk || month < 1 || month > 12)
        invalidDate(mes + u'/' + ano);
    return PegaDia(month, year);
}

int retorna_ultimo_dia_mes(int mes, int ano)
{
    if (mes < 1 || mes > 12)
        return 0;
    // QDate gives the real calendar length, including the century rule for four-digit years.
    return QDate(ano, mes, 1).daysInMonth();
}

bool Bissexto(int ano)
{
    // Two-digit years stand for 19xx (20-99) or 20xx (00-19); both centuries are divisible by 4,
    // so the test on the number itself decides either way.
    return ano % 4 == 0;
}

bool Bissexto(const QString &ano)
{
    bool ok = false;
    const int year = ano.trimmed().toInt(&ok);
    if (!ok) {
        throw SicomError(QStringLiteral("Ano inválido: \"%1\".").arg(ano),
                         QStringLiteral("Bissexto"));
    }
    return Bissexto(year);
}

// Moves the period back n months; a negative n moves it forward. The result keeps the input's form
// and year width.
QString DecPeri(const QString &periodo, int n)
{
    // Positions of month and year in each form, and the year's width.
    int monthAt = 0;
    int yearAt = 0;
    int yearWidth = 0;
    QChar separator;
    switch (periodo.size()) {
    case 4: // MMYY
        monthAt = 0, yearAt = 2, yearWidth = 2;
        break;
    case 6: // YYYYMM
        monthAt = 4, yearAt = 0, yearWidth = 4;
        break;
    case 5: // MM/YY
    case 7: // MM/YYYY
        monthAt = 0, yearAt = 3, yearWidth = int(periodo.size()) - 3;
        separator = periodo.at(2);
        if (separator != u'/')
            invalidPeriod(periodo);
        break;
    default:
        // invalidPeriod never returns, so the positions above are always set before they are used.
        invalidPeriod(periodo);
    }
    const QString monthText = periodo.mid(monthAt, 2);
    const QString yearText = periodo.mid(yearAt, yearWidth);
    if (!allDigits(monthText) || !allDigits(yearText))
        invalidPeriod(periodo);
    const int month = monthText.toInt();
    if (month < 1 || month > 12)
        invalidPeriod(periodo);

    // The period is counted in months. "0124" with n = 1 gives 24·12 + 0 − 1 = 287, which is month
    // 287 % 12 + 1 = 12 of year 23, so "1223".
    qint64 total = qint64(yearText.toInt()) * 12 + (month - 1) - n;
    // Two-digit years wrap around the century; any year that would become negative as well.
    const qint64 cycle = 100 * 12;
    if (yearWidth == 2 || total < 0)
        total = ((total % cycle) + cycle) % cycle;
    const QString newMonth = twoDigits(int(total % 12) + 1);
    const QString newYear = QString::number(total / 12).rightJustified(yearWidth, u'0');
    switch (periodo.size()) {
    case 4:
        return newMonth + newYear;
    case 6:
        return newYear + newMonth;
    default:
        return newMonth + separator + newYear;
    }
}

QString MesExtenso(int mes)
{
    static const char16_t *const names[] = {u"Janeiro",  u"Fevereiro", u"Março",    u"Abril",
                                            u"Maio",     u"Junho",     u"Julho",    u"Agosto",
                                            u"Setembro", u"Outubro",   u"Novembro", u"Dezembro"};
    // Only 1 to 12 have names. Any other value gives empty text.
    if (mes < 1 || mes > 12)
        return {};
    return QString::fromUtf16(names[mes - 1]);
}

// ---- Files and program ---------------------------------------------------------------------

int ApagaArquivos(const QString &mask)
{
    const QFileInfo maskInfo(mask);
    const QString folder = maskInfo.path();
    const QString pattern = maskInfo.fileName();
    // Wildcards are accepted only in the file-name part, so a single folder is searched.
    if (folder.contains(u'*') || folder.contains(u'?') || folder.contains(u'[')) {
        throw SicomError(QStringLiteral("Máscara de arquivos inválida: \"%1\".").arg(mask),
                         QStringLiteral("ApagaArquivos: curinga só é aceito no nome do arquivo"));
    }
    // A mask ending in a separator has no name pattern and deletes nothing.
    if (pattern.isEmpty())
        return 0;
    // Name filters are matched without regard to case unless QDir::CaseSensitive is given.
    QDir dir(folder);
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    int deleted = 0;
    QStringList failed;
    // Every matching file is tried before any failure is reported. Files that could be removed are
    // already gone when the exception carries the names of those that could not, each with its
    // error text.
    const QStringList names = dir.entryList();
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        if (file.remove())
            ++deleted;
        else
            failed += name + QStringLiteral(": ") + file.errorString();
    }
    if (!failed.isEmpty()) {
        throw SicomError(QStringLiteral("Não foi possível apagar %1 arquivo(s) de \"%2\".")
                             .arg(failed.size())
                             .arg(QDir::toNativeSeparators(folder)),
                         failed.join(QStringLiteral("; ")));
    }
    return deleted;
}

QString GetBuildInfo()
{
    QStringList parts = QStringLiteral(SICOM_VERSION).split(u'.', Qt::SkipEmptyParts);
    while (parts.size() < 4)
        parts += QStringLiteral("0");
    return parts.mid(0, 4).join(u'.');
}

} // namespace Funcoes
