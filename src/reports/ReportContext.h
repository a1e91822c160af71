#pragma once

#include "reports/ReportFormat.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

class Money;
class ReportDataSource;

// What a band sees while it is laid out: the current row of the data, the rows the band covers
// (a group's rows for its header and footer, every row for the summary, the rows printed on the
// page for the page footer), the page number and the moment of printing. Fields read on a report
// without rows are empty (amounts zero), so a blank report prints its headers with no values.
class ReportContext
{
public:
    ReportContext(const ReportDataSource &data, int row, int firstRow, int lastRow, int page,
                  const QDateTime &printedAt);

    const ReportDataSource &data() const { return *m_data; }
    bool hasRow() const;
    int row() const { return m_row; }
    int firstRow() const { return m_firstRow; }
    int lastRow() const { return m_lastRow; }
    // Rows the band covers (0 when none).
    int rowCount() const { return m_lastRow >= m_firstRow ? m_lastRow - m_firstRow + 1 : 0; }
    int page() const { return m_page; }
    const QDateTime &printedAt() const { return m_printedAt; }

    // Fields of the current row.
    QVariant value(const QString &field) const;
    QString text(const QString &field) const { return format(field, FieldFormat::Text); }
    QString format(const QString &field, FieldFormat format) const;
    qint64 integer(const QString &field) const;
    QDate date(const QString &field) const;
    QTime time(const QString &field) const;
    Money money(const QString &field) const;

    // Exact sum of an amount field over the rows the band covers.
    Money sum(const QString &field) const;

private:
    const ReportDataSource *m_data;
    int m_row;
    int m_firstRow;
    int m_lastRow;
    int m_page;
    QDateTime m_printedAt;
};
