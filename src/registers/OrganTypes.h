#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The court's organ types as the organ register offers them: a two-digit code, the entry of the
// type list ("01 - PODER EXECUTIVO") and the description given to rows imported from the court's
// organ list.
namespace OrganTypes {

struct OrganType
{
    int code = 0;
    QString entry;
    QString importedText;
};

// The fifteen types in list order (01 to 14, then 99).
const QList<OrganType> &all();
// The entries of the type list, in list order.
QStringList entries();
// Position of a code in the type list: 1-14 for codes 1-14, 15 for 99, 0 for any other code.
int listPosition(qint64 code);
// Description of an imported row: the code padded with zeros to two digits, looked up in the
// table; empty for a code that is not one of the fifteen.
QString importedText(const QString &code);
// Code of a list entry: its first two characters.
QString codeOfEntry(const QString &entry);
// Description of a list entry: the text from its sixth character on, without trailing blanks.
QString textOfEntry(const QString &entry);

} // namespace OrganTypes
