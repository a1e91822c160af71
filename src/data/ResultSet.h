#pragma once

#include <QDate>
#include <QList>
#include <QStringList>
#include <QTime>
#include <QVariant>

class Money;

// The whole result of a query held in memory, walked with a cursor (first / next / eof) the way
// the file routines walk their datasets, or by row index.
// Column names are matched without regard to case. NUMERIC values are kept as their exact text.
class ResultSet
{
public:
    ResultSet() = default;
    ResultSet(QStringList columns, QList<QVariantList> rows)
        : m_columns(std::move(columns)), m_rows(std::move(rows))
    {
    }

    const QStringList &columns() const { return m_columns; }
    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    // Cursor.
    void first() { m_position = 0; }
    void next() { ++m_position; }
    bool eof() const { return m_position >= m_rows.size(); }
    int position() const { return m_position; }
    void setPosition(int row) { m_position = row; }

    // Index of a column, -1 when the result has no such column.
    int columnIndex(const QString &column) const;
    bool hasColumn(const QString &column) const { return columnIndex(column) >= 0; }

    // Values of the current row. A column the result does not have throws SicomError.
    QVariant value(const QString &column) const { return value(m_position, column); }
    bool isNull(const QString &column) const { return value(column).isNull(); }
    // Text of the value; NULL gives an empty text; dates DD/MM/YYYY; CHAR padding is kept.
    QString text(const QString &column) const { return text(m_position, column); }
    // Whole number; NULL or blank gives 0; a value that is not a whole number throws.
    qint64 integer(const QString &column) const { return integer(m_position, column); }
    // Date; NULL gives an invalid date.
    QDate date(const QString &column) const { return date(m_position, column); }
    // Time of day; NULL gives an invalid time.
    QTime time(const QString &column) const { return time(m_position, column); }
    // Exact amount; NULL gives zero; never passes through double for NUMERIC columns.
    Money money(const QString &column) const;

    // Values of any row.
    QVariant value(int row, const QString &column) const;
    QString text(int row, const QString &column) const;
    qint64 integer(int row, const QString &column) const;
    QDate date(int row, const QString &column) const;
    QTime time(int row, const QString &column) const;
    Money money(int row, const QString &column) const;

    const QList<QVariantList> &rows() const { return m_rows; }

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
    int m_position = 0;
};
