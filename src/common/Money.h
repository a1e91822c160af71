#pragma once

#include <QChar>
#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// An exact amount of money: a whole number of ten-thousandths (four decimals), the same fixed
// point as the suite's currency columns. Amounts are read from text (database NUMERIC text or
// Brazilian typed text) and never go through a floating-point number.
//
// Storage keeps four decimals; anything finer is rounded on entry with ties to even, as the
// suite's currency conversion does. Writing an amount with fewer decimals rounds a half away
// from zero, as the suite's number formatting does. The usual SICOM amount is therefore just
//     Money::parse(text).toString(2, u',')
// which gives "1234,50", "-0,01", "0,00".
class Money
{
public:
    static constexpr int Decimals = 4;
    static constexpr qint64 Scale = 10000;

    enum class Rounding {
        HalfAwayFromZero, // 0,125 -> 0,13 and -0,125 -> -0,13
        HalfEven          // 0,125 -> 0,12 and 0,135 -> 0,14
    };

    constexpr Money() = default;

    static constexpr Money fromRaw(qint64 tenThousandths) { return Money(tenThousandths); }
    // Whole units (reais); throws SicomError when out of range.
    static Money fromUnits(qint64 units);
    // Hundredths (centavos); throws SicomError when out of range.
    static Money fromCents(qint64 cents);

    // Reads a decimal text in one of the forms the module meets:
    //  - database form: optional sign, digits, optionally "." and decimals, optionally an
    //    exponent ("-1234.5600", "0.1", "1.5e-05"), as NUMERIC and floating columns come as text;
    //  - Brazilian form: optional sign, digits with optional "." thousands separators in groups
    //    of three, "," and decimals ("1.234,56", "-0,01", "1234,5").
    // A text with a comma is always the Brazilian form; without a comma a single dot is the
    // decimal point ("1.234" is one and 234 thousandths). Blanks around the text are ignored.
    // Decimals beyond the fourth are rounded with ties to even.
    // Anything else (empty, letters, two signs, misplaced separators, out of range) throws
    // SicomError with a Portuguese message that names the text.
    static Money parse(QStringView text);
    // Same as parse, but an empty optional instead of the exception.
    static std::optional<Money> tryParse(QStringView text);

    constexpr qint64 raw() const { return m_raw; }
    constexpr bool isZero() const { return m_raw == 0; }
    // -1, 0 or 1.
    constexpr int sign() const { return (m_raw > 0) - (m_raw < 0); }
    Money abs() const;

    // The amount rounded to 0..4 decimals (more than 4 changes nothing, fewer than 0 counts as 0).
    Money roundTo(int decimals, Rounding mode) const;

    // The amount written with `decimals` decimals (0..4), rounded a half away from zero, with
    // the given decimal separator and, when thousandsSeparator is not null, digits grouped by
    // three: toString(2, u',') == "1234,50", toString(2, u',', u'.') == "1.234.567,50".
    // A negative amount that rounds to zero is written without sign.
    QString toString(int decimals = 2, QChar decimalSeparator = u',',
                     QChar thousandsSeparator = QChar()) const;
    // The four-decimal database form ("-1234.5600"), suitable for binding a NUMERIC parameter.
    QString toDatabaseText() const { return toString(Decimals, u'.'); }

    // Only for ratios and charts (percentages of a total); amounts never go back from it.
    double toDouble() const { return double(m_raw) / double(Scale); }

    // Arithmetic throws SicomError on overflow instead of wrapping.
    Money operator-() const;
    Money &operator+=(Money other);
    Money &operator-=(Money other);
    Money &operator*=(qint64 factor);
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
    friend Money operator*(Money a, qint64 factor) { return a *= factor; }
    friend Money operator*(qint64 factor, Money a) { return a *= factor; }

    friend constexpr bool operator==(Money a, Money b) = default;
    friend constexpr std::strong_ordering operator<=>(Money a, Money b) = default;

    // Sum of any range of amounts (QList<Money>, std::vector<Money>, an initializer list).
    template <typename Range> static Money sum(const Range &values)
    {
        Money total;
        for (const Money &value : values)
            total += value;
        return total;
    }
    static Money sum(std::initializer_list<Money> values) { return sum<>(values); }

private:
    explicit constexpr Money(qint64 raw) : m_raw(raw) {}

    qint64 m_raw = 0;
};

inline size_t qHash(Money value, size_t seed = 0) noexcept
{
    return qHash(value.raw(), seed);
}
