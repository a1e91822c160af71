#include "data/Sql.h"

#include "common/SicomError.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.prepare(sql))
        throw SicomError(QStringLiteral("Erro ao preparar a consulta à base de dados."),
                         query.lastError().text());
    for (const QVariant &param : params)
        query.addBindValue(param);
    if (!query.exec())
        throw SicomError(QStringLiteral("Erro ao executar a consulta à base de dados."),
                         query.lastError().text());
    return query;
}

// The Firebird driver hands scaled NUMERIC values over as the text of a double ("-1e-04"). Amounts
// have at most 15 significant digits (NUMERIC(18,2) up to 10^13, NUMERIC(18,4) up to 10^11), which
// a double carries exactly enough to give back the stored decimal text at the column's scale.
QVariant normalized(const QVariant &value, const QSqlField &field)
{
    // The driver talks UTF8 with the server and hands a CHAR(n) value over padded to the 4n
    // bytes of its UTF8 buffer: keep the n characters the column holds (with their own padding).
    if (value.typeId() == QMetaType::QString && field.length() > 0 && field.length() % 4 == 0) {
        QString text = value.toString();
        const qsizetype chars = field.length() / 4;
        if (text.size() > chars) {
            bool onlyPadding = true;
            for (qsizetype i = chars; i < text.size() && onlyPadding; ++i)
                onlyPadding = text.at(i) == QLatin1Char(' ');
            if (onlyPadding) {
                text.truncate(chars);
                return text;
            }
        }
        return value;
    }
    const int scale = field.precision();
    if (value.isNull() || field.metaType().id() != QMetaType::Double || scale <= 0 || scale > 18)
        return value; // not a scaled NUMERIC (DOUBLE PRECISION columns stay as they come)
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    if (!ok)
        return value;
    return QString::number(number, 'f', scale);
}

} // namespace

namespace Sql {

ResultSet select(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    QSqlQuery query = run(db, sql, params);
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row << normalized(query.value(i), record.field(i));
        rows << row;
    }
    if (query.lastError().isValid())
        throw SicomError(QStringLiteral("Erro ao ler o resultado da consulta."),
                         query.lastError().text());
    return ResultSet(columns, rows);
}

int execute(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    QSqlQuery query = run(db, sql, params);
    return query.numRowsAffected();
}

QVariant scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    QSqlQuery query = run(db, sql, params);
    return query.next() ? query.value(0) : QVariant();
}

} // namespace Sql
