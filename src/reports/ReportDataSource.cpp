/*
 * Passes each typed read of the report interface, row and field unchanged, to the held ResultSet,
 * so conversions and unknown-field errors are those of ResultSet.
 */
#include "reports/ReportDataSource.h"

#include "common/Money.h"


QVariant ResultSetSource::value(int row, const QString &field) const
{
    return m_rows.value(row, field);
}

QString ResultSetSource::text(int row, const QString &field) const
{
    return m_rows.text(row, field);
}

qint64 ResultSetSource::integer(int row, const QString &field) const
{
    return m_rows.integer(row, field);
}

QDate ResultSetSource::date(int row, const QString &field) const
{
    return m_rows.date(row, field);
}

QTime ResultSetSource::time(int row, const QString &field) const
{
    return m_rows.time(row, field);
}

Money ResultSetSource::money(int row, const QString &field) const
{
    return m_rows.money(row, field);
}
