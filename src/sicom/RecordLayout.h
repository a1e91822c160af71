#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One field of a SICOM record: its name in the layout, the formatter's type code ("S", "N",
// "V", "D", "DSBarra", "CPFSemPontos") and its width.
struct LayoutField
{
    QString name;
    QString type;
    int width = 0;
};

namespace Layouts {
// A field written with literal texts, for the layout tables of the file routines:
//     Layouts::field("CODORGAO", "N", 2)
inline LayoutField field(const char *name, const char *type, int width)
{
    return {QString::fromLatin1(name), QString::fromLatin1(type), width};
}
} // namespace Layouts

// The layout of one record type of a SICOM file, kept as data:
//   record type (2 characters) + fields, each formatted by Ret to its width + sequence (6).
// A file ends with the closing record "99" + closingBlankWidth blanks + sequence when that width
// is not 0; each layout chooses it so that the closing line is as long as its data lines.
// Every record type of a file carries the file's closing width.
//
// File routines declare their layouts once and build every line through line(), so that no
// line is ever assembled by hand:
//     static const RecordLayout orgao(u"10"_s, {{u"CODORGAO"_s, u"N"_s, 2}, ...}, 15);
//     writer.GravaRegistro(orgao, {codOrgao, cpf, tipo});
class RecordLayout
{
public:
    RecordLayout() = default;
    RecordLayout(QString recordType, QList<LayoutField> fields, int closingBlankWidth);

    const QString &recordType() const { return m_recordType; }
    const QList<LayoutField> &fields() const { return m_fields; }
    int closingBlankWidth() const { return m_closingBlankWidth; }

    // Length of a data line: 2 + the field widths + 6.
    int lineLength() const;
    // Length of the closing line: closingBlankWidth + 8, or 0 when the file has none.
    int closingLineLength() const;

    // The line for the given values, in field order, with the sequence number `seq`.
    // A number of values other than the number of fields throws SicomError.
    QString line(const QStringList &values, qint64 seq) const;
    // The same with the values by field name: every field must be given, and every name must
    // be a field of the layout (a misspelt name throws SicomError instead of leaving a blank).
    QString line(const QHash<QString, QString> &values, qint64 seq) const;

private:
    QString m_recordType;
    QList<LayoutField> m_fields;
    int m_closingBlankWidth = 0;
};
