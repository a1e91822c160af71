/*
 * Answers a band's questions about the data. Each field reader first checks hasRow, and when the
 * current row lies outside the data it returns an empty or zero value instead of reading the
 * source. sum reads the rows the band covers instead of the current row.
 */
#include "reports/ReportContext.h"

#include "common/Money.h"
#include "reports/ReportDataSource.h"

ReportContext::ReportContext(const ReportDataSource &data, int row, int firstRow, int lastRow,
                             int page, const QDateTime &printedAt)
    : m_data(&data), m_row(row), m_firstRow(firstRow), m_lastRow(lastRow), m_page(page),
      m_printedAt(printedAt)
{}

// True only for an index inside the data. The summary of a report without rows is laid out with
// row -1.
bool ReportContext::hasRow() const
{
    return m_row >= 0 && m_row < m_data->size();
}

QVariant ReportContext::value(const QString &field) const
{
    return hasRow() ? m_data->value(m_row, field) : QVariant();
}

QString ReportContext::format(const QString &field, FieldFormat format) const
{
    // Without a row an amount still prints as zero money text rather than blank, like the amount
    // columns.
    if (!hasRow())
        return format == FieldFormat::Money ? ReportFormat::money(Money()) : QString();
    return ReportFormat::field(*m_data, m_row, field, format);
}

qint64 ReportContext::integer(const QString &field) const
{
    return hasRow() ? m_data->integer(m_row, field) : 0;
}

QDate ReportContext::date(const QString &field) const
{
    return hasRow() ? m_data->date(m_row, field) : QDate();
}

QTime ReportContext::time(const QString &field) const
{
    return hasRow() ? m_data->time(m_row, field) : QTime();
}

Money ReportContext::money(const QString &field) const
{
    return hasRow() ? m_data->money(m_row, field) : Money();
}

Money ReportContext::sum(const QString &field) const
{
    Money total;
    // Clamps the range to the data. On a report without rows the summary covers rows 0 to -1, so
    // the loop never runs and the total stays zero.
    for (int row = std::max(m_firstRow, 0); row <= m_lastRow && row < m_data->size(); ++row)
        total += m_data->money(row, field);
    return total;
}
