#pragma once

#include <QDate>
#include <QString>

// What the law records of the planning files (LPP, LDO, LOC) share.
namespace LawRecords {

// Code of the publication means of the law records: always 4 in the court's table.
inline QString meioPublicacao()
{
    return QStringLiteral("4");
}

// A law's date as the records carry it in their numeric fields of 8: DDMMYYYY, or an empty
// value (written "00000000") when there is none.
inline QString data(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("ddMMyyyy")) : QString();
}

} // namespace LawRecords
