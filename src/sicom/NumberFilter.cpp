/*
 * Turns the hidden filter's text into whole numbers, and those numbers into a parameterised IN
 * list for a query. parse checks each comma-separated item before converting it and refuses the
 * whole text with SicomError at the first bad item. clause then adds one "?" per number and
 * appends the numbers to params in the same order, so placeholders and values stay aligned.
 */
#include "sicom/NumberFilter.h"

#include "common/SicomError.h"

#include <QStringList>

namespace NumberFilter {

QList<qint64> parse(const QString &text)
{
    QList<qint64> numbers;
    if (text.trimmed().isEmpty())
        return numbers;
    const QStringList items = text.split(QLatin1Char(','));
    for (const QString &raw : items) {
        const QString item = raw.trimmed();
        // Allowing at most 18 digits keeps every accepted item within qint64, whose largest value
        // has 19 digits; "007" passes and reads as 7.
        bool digitsOnly = !item.isEmpty() && item.size() <= 18;
        for (const QChar c : item)
            digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digitsOnly)
            throw SicomError(
                QStringLiteral("O filtro \"%1\" não é válido: informe somente números inteiros "
                               "separados por vírgula (por exemplo: 12, 15, 20).")
                    .arg(text.trimmed()),
                QStringLiteral("item \"%1\" do filtro").arg(item));
        numbers.append(item.toLongLong());
    }
    return numbers;
}

QString clause(const QString &prefix, const QList<qint64> &numbers, QVariantList &params)
{
    if (numbers.isEmpty())
        return QString();
    QStringList marks;
    for (const qint64 number : numbers) {
        marks.append(QStringLiteral("?"));
        params.append(number);
    }
    return prefix + QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QStringLiteral(") ");
}

} // namespace NumberFilter
