#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The formatter's field types (FieldFormatter.h says what each writes).
enum class FieldType {
    S,            // text, left-aligned, padded / cut
    N,            // digits, zero-padded on the left
    V,            // money, two decimals
    D,            // date DD/MM/YYYY (10 wide)
    DSBarra,      // date DDMMYYYY (8 wide)
    CPFSemPontos, // document number without punctuation, zero-padded
    Texto,        // any other code: the text cut to the width, no padding
};

// The formatter's type code of a field type ("S", "N", "V", "D", "DSBarra", "CPFSemPontos",
// "texto").
QString typeCode(FieldType type);

// One field of a SICOM record: its name in the layout, its type and its width. A filler is a
// field of blanks that takes no value.
struct LayoutField
{
    QString name;
    FieldType type = FieldType::S;
    int width = 0;
    bool filler = false;
};

namespace Layouts {
// A field of the layout tables of the file routines:
//     Layouts::field("CODORGAO", "N", 2)
// The type code must be one of the formatter's, and a date field must have its date's width
// ("D" 10, "DSBarra" 8): a wrong table throws SicomError when the layout is built.
LayoutField field(const char *name, const char *type, int width);
// Blanks that complete a record to the file's width.
LayoutField blanks(int width);
} // namespace Layouts

// The layout of one record type of a SICOM file, kept as data:
//   record type (2 characters) + fields, each formatted by Ret to its width + sequence (6).
// A file ends with the closing record "99" + blanks + sequence, as long as its data lines,
// when its description says so (FileRoutine); closingBlankWidth() is then line length - 8.
//
// File routines declare their layouts once and build every line by field name through
// SicomFile::write, so that no line is ever assembled by hand and no two values can be
// swapped by position.
class RecordLayout
{
public:
    RecordLayout() = default;
    // Every field name but the fillers' must be unique: a repeated one throws SicomError.
    RecordLayout(QString recordType, QList<LayoutField> fields, int closingBlankWidth = 0);

    const QString &recordType() const { return m_recordType; }
    const QList<LayoutField> &fields() const { return m_fields; }
    int closingBlankWidth() const { return m_closingBlankWidth; }
    void setClosingBlankWidth(int width) { m_closingBlankWidth = width; }

    // Length of a data line: 2 + the field widths + 6.
    int lineLength() const;
    // Length of the closing line: closingBlankWidth + 8, or 0 when the file has none.
    int closingLineLength() const;

    // The line for the given values, in field order (fillers included), with the sequence
    // number `seq`. A number of values other than the number of fields throws SicomError.
    QString line(const QStringList &values, qint64 seq) const;
    // The same with the values by field name: every field but the fillers must be given, and
    // every name must be a field of the layout (a misspelt name throws SicomError instead of
    // leaving a blank).
    QString line(const QHash<QString, QString> &values, qint64 seq) const;

private:
    QString m_recordType;
    QList<LayoutField> m_fields;
    int m_closingBlankWidth = 0;
};
