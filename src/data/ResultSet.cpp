/*
 * Typed readers of `ResultSet`. Each reader goes through `value`, which finds the column by a
 * case-insensitive scan and checks the row index, throwing `SicomError` on either failure. It then
 * converts the stored QVariant: NULL gives an empty, zero or invalid result, native date, time and
 * number types are converted directly, and text is parsed in the formats each reader lists.
 */
#include "data/ResultSet.h"

#include "common/Money.h"
#include "common/SicomError.h"

#include <QDateTime>
#include <QLocale>

int ResultSet::columnIndex(const QString &column) const
{
    // A linear scan; when two columns share a name without regard to case, the first one wins.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ResultSet::value(int row, const QString &column) const
{
    const int index = columnIndex(column);
    if (index < 0)
        throw SicomError(QStringLiteral("Campo \"%1\" não encontrado no resultado da consulta.")
                             .arg(column));
    // The cursor readers pass `m_position` without checking it, so reading after `next()` has
    // reached `eof()` throws here instead of indexing past the list.
    if (row < 0 || row >= m_rows.size())
        throw SicomError(QStringLiteral("Leitura além do fim do resultado da consulta."),
                         QStringLiteral("linha %1 de %2").arg(row).arg(m_rows.size()));
    return m_rows.at(row).at(index);
}

QString ResultSet::text(int row, const QString &column) const
{
    const QVariant v = value(row, column);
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
        // Any other type uses QVariant's own text conversion, so text columns keep their CHAR
        // padding.
        return v.toString();
    }
}

qint64 ResultSet::integer(int row, const QString &column) const
{
    const QVariant v = value(row, column);
    if (v.isNull())
        return 0;
    // Every type is read through its text, so native integers and NUMERIC text take one path;
    // surrounding blanks are ignored.
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    qint64 result = t.toLongLong(&ok);
    // Fallback for scaled text. "12.0000" has a fraction of only zeros, so "12" is parsed. "12.5",
    // "12." (empty fraction) and ".0" (`dot` is 0) stay not ok and throw. "-3.00" gives -3.
    if (!ok) {
        // NUMERIC with scale read exactly: accept "12.0000" but not "12.5".
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        if (dot > 0) {
            const QString fraction = t.mid(dot + 1);
            if (!fraction.isEmpty()
                && fraction.count(QLatin1Char('0')) == fraction.size())
                result = t.left(dot).toLongLong(&ok);
        }
    }
    if (!ok)
        throw SicomError(QStringLiteral("O valor \"%1\" do campo %2 não é um número inteiro.")
                             .arg(t, column));
    return result;
}

QDate ResultSet::date(int row, const QString &column) const
{
    const QVariant v = value(row, column);
    if (v.isNull())
        return QDate();
    // A timestamp gives its date part; the time of day is dropped.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    const QString t = v.toString().trimmed();
    // Text is tried as dd/MM/yyyy, then dd.MM.yyyy, then ISO. Blank text returns the invalid date
    // instead of throwing.
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid() && !t.isEmpty())
        throw SicomError(
            QStringLiteral("O valor \"%1\" do campo %2 não é uma data.").arg(t, column));
    return d;
}


QTime ResultSet::time(int row, const QString &column) const
{
    const QVariant v = value(row, column);
    if (v.isNull())
        return QTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    const QString t = v.toString().trimmed();
    // Text is tried as hh:mm:ss, then ISO; blank text returns the invalid time instead of
    // throwing.
    QTime result = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
    if (!result.isValid())
        result = QTime::fromString(t, Qt::ISODate);
    if (!result.isValid() && !t.isEmpty())
        throw SicomError(
            QStringLiteral("O valor \"%1\" do campo %2 não é uma hora.").arg(t, column));
    return result;
}

Money ResultSet::money(const QString &column) const
{
    return money(m_position, column);
}

Money ResultSet::money(int row, const QString &column) const
{
    const QVariant v = value(row, column);
    if (v.isNull())
        return Money();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Integers pass through their decimal text, so `Money::parse` receives the exact digits.
        return Money::parse(QString::number(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        // DOUBLE PRECISION columns: the shortest text that reads back as the same double.
        return Money::parse(QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
    default:
        // NUMERIC values held as text, and any other type, are parsed from their trimmed text, so
        // their decimal digits reach `Money` unchanged.
        return Money::parse(v.toString().trimmed());
    }
}
