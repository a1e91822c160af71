#pragma once

// The record-group queries a run issues through the record writer, kept from the run's SQL
// trace with their bound values, so that a benchmark can run the same SELECTs alone.

#include "sicom/RunObserver.h"

#include <QDate>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace QueryTrace {

struct Query
{
    QString file; // the file being written, as the trace names it ("CTB0315")
    QString sql;
    QVariantList params;
};

// A bound value as the SQL trace shows it, back to the value: NULL, 'dd.MM.yyyy' dates, quoted
// texts and numbers.
inline QVariant traceValue(const QString &text)
{
    if (text == QLatin1String("NULL"))
        return QVariant();
    if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\'')) {
        const QString inner = text.mid(1, text.size() - 2);
        const QDate date = QDate::fromString(inner, QStringLiteral("dd.MM.yyyy"));
        if (date.isValid())
            return date;
        return QString(inner).replace(QStringLiteral("''"), QStringLiteral("'"));
    }
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return whole;
    return text.toDouble();
}

// Keeps the queries of the run's SQL trace; everything else a run reports is dropped.
class Recorder : public RunObserver
{
public:
    void appendSqlTrace(const QString &text) override
    {
        if (!record)
            return;
        // " \n-- ############ FILE - (group) ############\n \n" + sql [+ "\n-- Parâmetros: ..."]
        static const QString header = QStringLiteral("############\n \n");
        static const QString parameters = QStringLiteral("\n-- Parâmetros: ");
        const qsizetype start = text.lastIndexOf(header);
        if (start < 0)
            return;
        QString sql = text.mid(start + header.size());
        Query query;
        static const QString opening = QStringLiteral("-- ############ ");
        const qsizetype name = text.indexOf(opening);
        if (name >= 0) {
            const qsizetype from = name + opening.size();
            query.file = text.mid(from, text.indexOf(QStringLiteral(" - ("), from) - from);
        }
        const qsizetype p = sql.indexOf(parameters);
        if (p >= 0) {
            static const QRegularExpression item(QStringLiteral("^\\d+ = "));
            const QStringList values = sql.mid(p + parameters.size()).split(QStringLiteral("; "));
            for (QString value : values)
                query.params << traceValue(value.remove(item));
            sql.truncate(p);
        }
        query.sql = sql;
        queries.append(query);
    }

    QList<Query> queries;
    // Off for the timed runs, so that keeping the trace costs them nothing.
    bool record = true;
};

} // namespace QueryTrace
