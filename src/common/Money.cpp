/*
 * Implements the fixed-point Money type: every amount is a signed count of ten-thousandths held in
 * a qint64, and each arithmetic step checks for 64-bit overflow. parse trims the text, takes one
 * optional sign, and splits the rest into a string of integer digits and a string of fraction
 * digits. The comma form goes through brazilianIntegerDigits; the database form moves the point by
 * its exponent. Both strings then go to accumulate, which builds the raw value. A malformed text
 * throws through rejectText, an out-of-range one through rejectRange, and a failed arithmetic step
 * through overflow; tryParse turns those exceptions into an empty optional.
 */
#include "common/Money.h"

#include "common/SicomError.h"

#include <QList>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 Max = std::numeric_limits<qint64>::max();
// Indexed by a count of decimals 0..Decimals. The rounding step for d decimals is
// powersOfTen[Decimals - d], so two decimals give a step of 100 ten-thousandths.
constexpr qint64 powersOfTen[] = {1, 10, 100, 1000, 10000};

// Longest part of a rejected text repeated in the message.
constexpr qsizetype ShownLength = 60;

// Texts longer than 60 characters are cut to their first 60 plus "...", so a huge rejected value
// does not flood the message.
QString shown(QStringView text)
{
    if (text.size() <= ShownLength)
        return text.toString();
    return text.first(ShownLength).toString() + QStringLiteral("...");
}

[[noreturn]] void rejectText(QStringView text)
{
    throw SicomError(QStringLiteral("O valor \"%1\" não é um número válido.").arg(shown(text)),
                     QStringLiteral("Money::parse"));
}

[[noreturn]] void rejectRange(QStringView text)
{
    throw SicomError(
        QStringLiteral("O valor \"%1\" está fora do limite permitido para valores monetários.")
            .arg(shown(text)),
        QStringLiteral("Money::parse: além de 64 bits em décimos de milésimo"));
}

[[noreturn]] void overflow(const char *operation)
{
    throw SicomError(QStringLiteral("Valor monetário fora do limite permitido no cálculo."),
                     QStringLiteral("Money: estouro em %1").arg(QLatin1StringView(operation)));
}

// Only the ASCII digits count, so digits from other scripts make a text invalid.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// True for an empty view, so callers must check emptiness on their own, as parse does for the
// fraction.
bool allDigits(QStringView s)
{
    for (QChar c : s) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

// Integer part of the Brazilian form: plain digits, or groups of three after a first group of
// one to three digits ("1.234.567"). Returns the digits without separators, or nullopt.
std::optional<QString> brazilianIntegerDigits(QStringView part)
{
    if (!part.contains(u'.'))
        return allDigits(part) ? std::optional<QString>(part.toString()) : std::nullopt;
    // "1.234.567" splits into "1", "234", "567". The first group needs one to three digits and
    // every later group exactly three, so "1234.567", "12.34" and ".123" all fail.
    const QList<QStringView> groups = part.split(u'.');
    QString digits;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView group = groups.at(i);
        const bool sizeOk = i == 0 ? group.size() >= 1 && group.size() <= 3 : group.size() == 3;
        if (!sizeOk || !allDigits(group))
            return std::nullopt;
        digits += group;
    }
    return digits;
}

// Builds the amount from the integer digits and the decimal digits, rounding the decimals past
// the fourth with ties to even. Returns false on overflow.
bool accumulate(QStringView integerDigits, QStringView fractionDigits, bool negative, qint64 &raw)
{
    // Integer digits are shifted in one at a time, and each multiply and add is checked.
    qint64 value = 0;
    for (QChar c : integerDigits) {
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, c.unicode() - u'0', &value)) {
            return false;
        }
    }
    // Exactly four fraction digits are always taken, missing ones read as zero: integer "12" with
    // fraction "5" gives 125000.
    for (int i = 0; i < Money::Decimals; ++i) {
        const int digit = i < fractionDigits.size() ? fractionDigits.at(i).unicode() - u'0' : 0;
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, digit, &value)) {
            return false;
        }
    }
    // Ties go to the even value. Fraction "12345" gives 1234 with next digit 5 and nothing after
    // it; 1234 is even, so it stays. Fraction "12355" gives 1235, which is odd, so it becomes
    // 1236.
    if (fractionDigits.size() > Money::Decimals) {
        const int next = fractionDigits.at(Money::Decimals).unicode() - u'0';
        bool restNonZero = false;
        for (QChar c : fractionDigits.sliced(Money::Decimals + 1))
            restNonZero = restNonZero || c != u'0';
        const bool up = next > 5 || (next == 5 && (restNonZero || value % 2 != 0));
        if (up && __builtin_add_overflow(value, 1, &value))
            return false;
    }
    // The magnitude is built as a positive value and negated only at the end. Negating any
    // positive qint64 cannot overflow.
    raw = negative ? -value : value;
    return true;
}

} // namespace

Money Money::fromUnits(qint64 units)
{
    qint64 raw = 0;
    // Units are multiplied by Scale, and fromCents multiplies by Scale / 100; a product past 64
    // bits throws instead of wrapping.
    if (__builtin_mul_overflow(units, Scale, &raw))
        overflow("fromUnits");
    return Money(raw);
}

Money Money::fromCents(qint64 cents)
{
    qint64 raw = 0;
    if (__builtin_mul_overflow(cents, Scale / 100, &raw))
        overflow("fromCents");
    return Money(raw);
}

Money Money::parse(QStringView text)
{
    // At most one sign is taken off. In "+-1" the remaining "-1" later fails the digit checks.
    QStringView s = text.trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
        negative = s.front() == u'-';
        s = s.sliced(1);
    }
    // A blank text or a lone sign is rejected. The message quotes the text as it was given.
    if (s.isEmpty())
        rejectText(text);

    QString integerDigits;
    QString fractionDigits;
    // Only the first comma splits the text; a second comma falls in the fraction and fails
    // allDigits.
    const qsizetype comma = s.indexOf(u',');
    if (comma >= 0) {
        // Brazilian form: one comma, decimals after it, dot thousands separators before it.
        const QStringView fraction = s.sliced(comma + 1);
        const QStringView integer = s.first(comma);
        // ",5" has no integer digits at all.
        const std::optional<QString> digits =
            integer.isEmpty() ? QString() : brazilianIntegerDigits(integer);
        // An empty integer part is allowed (",5" is 0,5), but the fraction must not be empty, so
        // "1," is rejected.
        if (!digits || fraction.isEmpty() || !allDigits(fraction))
            rejectText(text);
        integerDigits = *digits;
        fractionDigits = fraction.toString();
    } else {
        // Database form: digits, optional point and decimals, optional exponent.
        QStringView mantissa = s;
        int exponent = 0;
        const qsizetype e = s.indexOf(u'e', 0, Qt::CaseInsensitive);
        if (e >= 0) {
            mantissa = s.first(e);
            QStringView exponentText = s.sliced(e + 1);
            bool exponentNegative = false;
            if (!exponentText.isEmpty() &&
                (exponentText.front() == u'-' || exponentText.front() == u'+')) {
                exponentNegative = exponentText.front() == u'-';
                exponentText = exponentText.sliced(1);
            }
            if (exponentText.isEmpty() || !allDigits(exponentText))
                rejectText(text);
            // Past 40 either way the amount is out of range or rounds to zero; cap it so that
            // the digit shifting below stays small.
            const int magnitude = exponentText.size() > 4 ? 9999 : exponentText.toInt();
            exponent = std::min(magnitude, 40) * (exponentNegative ? -1 : 1);
        }
        const qsizetype point = mantissa.indexOf(u'.');
        const QStringView integer = point >= 0 ? mantissa.first(point) : mantissa;
        const QStringView fraction = point >= 0 ? mantissa.sliced(point + 1) : QStringView();
        // Rejects ".", "1." and a text with no digits. Accepts ".5" and "12".
        if (!allDigits(integer) || !allDigits(fraction) ||
            (integer.isEmpty() && fraction.isEmpty()) || (point >= 0 && fraction.isEmpty())) {
            rejectText(text);
        }
        QString digits = integer.toString() + fraction.toString();
        // Moving the point: in "2.5e3" the digits are "25" and the point position is 1+3 = 4, so
        // "00" is appended and the integer becomes "2500". In "1.5e-05" the position is -4, so
        // "0000" is prepended, giving fraction "000015", which rounds to 0.
        qsizetype pointPosition = integer.size() + exponent;
        if (pointPosition < 0) {
            digits.prepend(QString(-pointPosition, u'0'));
            pointPosition = 0;
        } else if (pointPosition > digits.size()) {
            digits.append(QString(pointPosition - digits.size(), u'0'));
        }
        integerDigits = digits.first(pointPosition);
        fractionDigits = digits.sliced(pointPosition);
    }

    qint64 raw = 0;
    // Overflow while building the value is reported as out of range, not as a malformed number.
    if (!accumulate(integerDigits, fractionDigits, negative, raw))
        rejectRange(text);
    return Money(raw);
}

std::optional<Money> Money::tryParse(QStringView text)
{
    // Only SicomError is caught, so any other exception still propagates.
    try {
        return parse(text);
    } catch (const SicomError &) {
        return std::nullopt;
    }
}

Money Money::abs() const
{
    // The most negative raw value has no positive counterpart, so unary minus throws for it.
    return m_raw < 0 ? -*this : *this;
}

Money Money::roundTo(int decimals, Rounding mode) const
{
    if (decimals >= Decimals)
        return *this;
    // A negative count of decimals is treated as 0, which gives a step of 10000.
    const qint64 step = powersOfTen[Decimals - std::max(decimals, 0)];
    qint64 quotient = m_raw / step;
    // Division truncates toward zero: -12345 / 100 gives -123 with remainder -45.
    const qint64 remainder = m_raw % step; // same sign as m_raw
    // Twice the remainder is compared with the step, which avoids fractions. For 0,125 (raw 1250)
    // at two decimals the step is 100, the quotient 12 and twice the remainder 100, an exact tie:
    // HalfAwayFromZero gives 13; HalfEven keeps 12 because 12 is even.
    const qint64 twice = (remainder < 0 ? -remainder : remainder) * 2;
    bool away = twice > step;
    if (twice == step)
        away = mode == Rounding::HalfAwayFromZero || quotient % 2 != 0;
    if (away)
        quotient += m_raw < 0 ? -1 : 1;
    qint64 raw = 0;
    // The product can overflow only when rounding away pushed the quotient past the representable
    // range near the limits.
    if (__builtin_mul_overflow(quotient, step, &raw))
        overflow("roundTo");
    return Money(raw);
}

QString Money::toString(int decimals, QChar decimalSeparator, QChar thousandsSeparator) const
{
    decimals = std::clamp(decimals, 0, int(Decimals));
    const qint64 step = powersOfTen[Decimals - decimals];
    // Work on the magnitude in unsigned arithmetic so that the most negative value is fine.
    const quint64 magnitude = m_raw < 0 ? 0 - quint64(m_raw) : quint64(m_raw);
    quint64 scaled = magnitude / quint64(step);
    const quint64 remainder = magnitude % quint64(step);
    // Printing always rounds a half away from zero. Raw 12345 at two decimals: scaled 123,
    // remainder 45, and 90 < 100, so the result is "1,23". Raw 12350 gives 124.
    if (remainder * 2 >= quint64(step) && remainder != 0)
        ++scaled;
    // The divisor splits the scaled value into integer and decimal parts: scaled 123456 at two
    // decimals gives "1234" and 56.
    const quint64 divisor = quint64(powersOfTen[decimals]);
    const QString integerText = QString::number(scaled / divisor);

    QString result;
    result.reserve(integerText.size() * 4 / 3 + decimals + 2);
    // The sign is written only when the rounded value is non-zero, so -0,001 at two decimals
    // prints "0,00".
    if (m_raw < 0 && scaled != 0)
        result += u'-';
    if (thousandsSeparator.isNull()) {
        result += integerText;
    } else {
        for (qsizetype i = 0; i < integerText.size(); ++i) {
            // A separator goes before position i when the digits still left are a multiple of
            // three: "1234567" gets one before index 1 and index 4, giving "1.234.567".
            if (i > 0 && (integerText.size() - i) % 3 == 0)
                result += thousandsSeparator;
            result += integerText.at(i);
        }
    }
    if (decimals > 0) {
        result += decimalSeparator;
        // The decimals are left-padded with zeros: 5 at two decimals prints "05".
        result += QString::number(scaled % divisor).rightJustified(decimals, u'0');
    }
    return result;
}

Money Money::operator-() const
{
    qint64 raw = 0;
    // 0 minus the minimum value overflows and throws.
    if (__builtin_sub_overflow(qint64(0), m_raw, &raw))
        overflow("negação");
    return Money(raw);
}

Money &Money::operator+=(Money other)
{
    qint64 raw = 0;
    // The checked builtin writes into a local, and m_raw is assigned only after the check passes,
    // so a throwing operation leaves the amount unchanged.
    if (__builtin_add_overflow(m_raw, other.m_raw, &raw))
        overflow("soma");
    m_raw = raw;
    return *this;
}

Money &Money::operator-=(Money other)
{
    qint64 raw = 0;
    if (__builtin_sub_overflow(m_raw, other.m_raw, &raw))
        overflow("subtração");
    m_raw = raw;
    return *this;
}

Money &Money::operator*=(qint64 factor)
{
    qint64 raw = 0;
    // Multiplying by a negative factor is checked the same way, including the minimum value times
    // -1.
    if (__builtin_mul_overflow(m_raw, factor, &raw))
        overflow("multiplicação");
    m_raw = raw;
    return *this;
}
