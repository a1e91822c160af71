#pragma once

#include "data/ResultSet.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

class Money;

// The rows a report prints, held in memory and read by row index. The layout pass walks them in
// order; group keys, fields and sums are read through this interface, so any table the program
// holds (a query result, rows computed in memory) can feed a report.
class ReportDataSource
{
public:
    virtual ~ReportDataSource() = default;

    virtual int size() const = 0;
    // Value of a field of a row; a field the source does not have throws SicomError.
    virtual QVariant value(int row, const QString &field) const = 0;

    // Typed readers, with the conversions of ResultSet.
    virtual QString text(int row, const QString &field) const = 0;
    virtual qint64 integer(int row, const QString &field) const = 0;
    virtual QDate date(int row, const QString &field) const = 0;
    virtual QTime time(int row, const QString &field) const = 0;
    virtual Money money(int row, const QString &field) const = 0;
};

// Rows of a query result (or of a list of records built as a ResultSet from columns and rows).
class ResultSetSource : public ReportDataSource
{
public:
    explicit ResultSetSource(ResultSet rows) : m_rows(std::move(rows)) {}

    const ResultSet &rows() const { return m_rows; }

    int size() const override { return m_rows.size(); }
    QVariant value(int row, const QString &field) const override;
    QString text(int row, const QString &field) const override;
    qint64 integer(int row, const QString &field) const override;
    QDate date(int row, const QString &field) const override;
    QTime time(int row, const QString &field) const override;
    Money money(int row, const QString &field) const override;

private:
    ResultSet m_rows;
};
