/*
 * Turns field values into the texts reports print, one rule per FieldFormat, reading through the
 * data source's typed readers.
 */
#include "reports/ReportFormat.h"

#include "common/Money.h"
#include "reports/ReportDataSource.h"

namespace ReportFormat {

QString money(const Money &value)
{
    return value.toString(2, u',', u'.');
}

QString field(const ReportDataSource &data, int row, const QString &name, FieldFormat format)
{
    switch (format) {
    case FieldFormat::Money:
        return money(data.money(row, name));
    case FieldFormat::Integer:
        // The raw value is checked for null first, so a null integer prints blank instead of 0.
        return data.value(row, name).isNull() ? QString()
                                              : QString::number(data.integer(row, name));
    case FieldFormat::Date: {
        const QDate d = data.date(row, name);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }
    case FieldFormat::Time: {
        const QTime t = data.time(row, name);
        return t.isValid() ? t.toString(QStringLiteral("hh:mm:ss")) : QString();
    }
    case FieldFormat::DateTime: {
        const QVariant v = data.value(row, name);
        if (v.isNull())
            return QString();
        const QDate d = data.date(row, name);
        // The time part is used only when the raw value is a QDateTime, so a date-only value
        // prints as just "dd/MM/yyyy".
        const QTime t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : QTime();
        return d.toString(QStringLiteral("dd/MM/yyyy")) +
               (t.isValid() ? QLatin1Char(' ') + t.toString(QStringLiteral("hh:mm:ss"))
                            : QString());
    }
    case FieldFormat::Text:
        break;
    }
    // The Text case and any format without its own case end here. Trailing whitespace is stripped,
    // so "ab  " prints "ab"; leading blanks stay.
    QString text = data.text(row, name);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace ReportFormat
