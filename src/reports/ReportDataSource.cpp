#include "reports/ReportDataSource.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "common/SicomError.h"

#include <QDateTime>

QString ReportDataSource::text(int row, const QString &field) const
{
    const QVariant v = value(row, field);
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    default:
        return v.toString();
    }
}

qint64 ReportDataSource::integer(int row, const QString &field) const
{
    const QVariant v = value(row, field);
    const QString t = v.toString().trimmed();
    if (v.isNull() || t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 result = t.toLongLong(&ok);
    if (!ok)
        throw SicomError(
            QStringLiteral("O valor \"%1\" do campo %2 não é um número inteiro.").arg(t, field));
    return result;
}

QDate ReportDataSource::date(int row, const QString &field) const
{
    const QVariant v = value(row, field);
    if (v.isNull())
        return QDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    const QString t = v.toString().trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid() && !t.isEmpty())
        throw SicomError(
            QStringLiteral("O valor \"%1\" do campo %2 não é uma data.").arg(t, field));
    return d;
}

QTime ReportDataSource::time(int row, const QString &field) const
{
    const QVariant v = value(row, field);
    if (v.isNull())
        return QTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    const QString t = v.toString().trimmed();
    QTime result = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
    if (!result.isValid())
        result = QTime::fromString(t, Qt::ISODate);
    if (!result.isValid() && !t.isEmpty())
        throw SicomError(
            QStringLiteral("O valor \"%1\" do campo %2 não é uma hora.").arg(t, field));
    return result;
}

Money ReportDataSource::money(int row, const QString &field) const
{
    return Funcoes::VarToFloat(value(row, field));
}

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

Money ResultSetSource::money(int row, const QString &field) const
{
    return m_rows.money(row, field);
}
