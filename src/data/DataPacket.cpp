/*
 * Reads and writes tables in the DATAPACKET XML format. METADATA/FIELDS describes the columns, and
 * a field of type "nested" carries its own FIELDS. ROWDATA holds ROW elements whose attributes are
 * the values and whose child elements hold nested rows tagged ROW plus the field name. parse
 * decodes the bytes, reads the fields, then reads the rows against those fields. writeRow and
 * writeFields mirror that layout, and save hands the finished bytes to SafeFile. DataPacketRow
 * matches field names case-insensitively everywhere, keeping the first spelling it was given.
 */
#include "data/DataPacket.h"

#include "common/SafeFile.h"
#include "common/SicomError.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Linear, case-insensitive scan returning the first match in the map's iteration order, so "Nome"
// and "NOME" reach the same entry.
template <typename Map>
auto findKey(const Map &map, const QString &name)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it;
    return map.constEnd();
}

// Example: rows of a nested field ITENS are the elements ROWITENS.
QString nestedRowTag(const QString &field)
{
    return QStringLiteral("ROW") + field;
}

QList<DataPacketField> readFields(QXmlStreamReader &xml)
{
    // Positioned on <FIELDS>; returns after </FIELDS>.
    QList<DataPacketField> fields;
    // Children other than FIELD are skipped. A FIELD without attrname raises a reader error, which
    // ends every loop and makes parse throw.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("FIELD")) {
            xml.skipCurrentElement();
            continue;
        }
        DataPacketField field;
        const QXmlStreamAttributes attributes = xml.attributes();
        field.name = attributes.value(QLatin1String("attrname")).toString();
        field.type = attributes.value(QLatin1String("fieldtype")).toString();
        // A missing or non-numeric WIDTH reads as 0, which writeFields then omits.
        field.width = attributes.value(QLatin1String("WIDTH")).toInt();
        if (field.name.isEmpty())
            xml.raiseError(QStringLiteral("FIELD sem attrname"));
        // Only a FIELDS child is read, becoming the nested list, and the recursion allows any
        // depth; PARAMS and anything else are skipped.
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("FIELDS"))
                field.nested = readFields(xml);
            else
                xml.skipCurrentElement();
        }
        fields << field;
    }
    return fields;
}

// Declared ahead because readRows and readRow call each other for nested rows.
DataPacketRow readRow(QXmlStreamReader &xml, const QList<DataPacketField> &fields);

void readRows(QXmlStreamReader &xml, const QString &rowTag, const QList<DataPacketField> &fields,
              QList<DataPacketRow> &rows)
{
    // Returns at the enclosing end tag; only elements named rowTag become rows.
    while (xml.readNextStartElement()) {
        if (xml.name() == rowTag)
            rows << readRow(xml, fields);
        else
            xml.skipCurrentElement();
    }
}

DataPacketRow readRow(QXmlStreamReader &xml, const QList<DataPacketField> &fields)
{
    DataPacketRow row;
    // Every attribute except RowState becomes a value, declared or not, so unknown columns survive
    // a load and save.
    for (const QXmlStreamAttribute &attribute : xml.attributes()) {
        if (attribute.name() == QLatin1String("RowState"))
            continue;
        row.set(attribute.name().toString(), attribute.value().toString());
    }
    // Each child element is treated as a nested field. It is read with the matching field's nested
    // list, or with the current list when no field matches. nestedRef creates the entry even when
    // the child holds no rows.
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const DataPacketField *nestedField = nullptr;
        for (const DataPacketField &field : fields)
            if (field.name.compare(name, Qt::CaseInsensitive) == 0)
                nestedField = &field;
        QList<DataPacketRow> &nestedRows = row.nestedRef(name);
        readRows(xml, nestedRowTag(name), nestedField ? nestedField->nested : fields, nestedRows);
    }
    return row;
}

void writeFields(QXmlStreamWriter &xml, const QList<DataPacketField> &fields)
{
    xml.writeStartElement(QStringLiteral("FIELDS"));
    for (const DataPacketField &field : fields) {
        xml.writeStartElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), field.name);
        xml.writeAttribute(QStringLiteral("fieldtype"), field.type);
        // Width 0, as for the boolean and i4 fields, writes no WIDTH attribute.
        if (field.width > 0)
            xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(field.width));
        // Only "nested" fields get a sub-FIELDS list and an empty PARAMS, matching what readFields
        // reads back.
        if (field.type == QLatin1String("nested")) {
            writeFields(xml, field.nested);
            xml.writeEmptyElement(QStringLiteral("PARAMS"));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void writeRow(QXmlStreamWriter &xml, const QString &tag, const DataPacketRow &row,
              const QList<DataPacketField> &fields)
{
    xml.writeStartElement(tag);
    // Attributes in field order, then any value the fields do not declare.
    QStringList written;
    // The upper-cased names make the later check case-insensitive, like findKey, so a declared
    // value is not written twice.
    for (const DataPacketField &field : fields) {
        // A declared field with no value in the row is left out rather than written empty.
        if (field.type == QLatin1String("nested") || !row.has(field.name))
            continue;
        xml.writeAttribute(field.name, row.value(field.name));
        written << field.name.toUpper();
    }
    // Values no field declares, such as those kept by readRow, are written after the declared
    // ones.
    for (auto it = row.values().constBegin(); it != row.values().constEnd(); ++it)
        if (!written.contains(it.key().toUpper()))
            xml.writeAttribute(it.key(), it.value());
    for (const DataPacketField &field : fields) {
        if (field.type != QLatin1String("nested"))
            continue;
        const QList<DataPacketRow> nestedRows = row.nested(field.name);
        // A nested field without rows writes no element, so reading the file back creates no entry
        // for it.
        if (nestedRows.isEmpty())
            continue;
        xml.writeStartElement(field.name);
        for (const DataPacketRow &nestedRow : nestedRows)
            writeRow(xml, nestedRowTag(field.name), nestedRow, field.nested);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

// Absence gives an empty QString, just like an empty value; has() tells the two apart.
QString DataPacketRow::value(const QString &field) const
{
    const auto it = findKey(m_values, field);
    return it == m_values.constEnd() ? QString() : it.value();
}

bool DataPacketRow::has(const QString &field) const
{
    return findKey(m_values, field) != m_values.constEnd();
}

// An existing key that matches case-insensitively keeps its spelling and gets the new text, so no
// two keys differ only in case.
void DataPacketRow::set(const QString &field, const QString &text)
{
    const auto it = findKey(m_values, field);
    m_values.insert(it == m_values.constEnd() ? field : it.key(), text);
}

void DataPacketRow::setDate(const QString &field, const QDate &date)
{
    set(field, DataPacket::dateText(date));
}

void DataPacketRow::setTime(const QString &field, const QTime &time)
{
    set(field, DataPacket::timeText(time));
}

void DataPacketRow::setInt(const QString &field, qint64 number)
{
    set(field, QString::number(number));
}

QDate DataPacketRow::date(const QString &field) const
{
    return DataPacket::parseDate(value(field));
}

QTime DataPacketRow::time(const QString &field) const
{
    return DataPacket::parseTime(value(field));
}

// Surrounding spaces are ignored; empty or non-numeric text gives 0.
qint64 DataPacketRow::integer(const QString &field) const
{
    return value(field).trimmed().toLongLong();
}

QList<DataPacketRow> DataPacketRow::nested(const QString &field) const
{
    const auto it = findKey(m_nested, field);
    return it == m_nested.constEnd() ? QList<DataPacketRow>() : it.value();
}

// A missing field is created with an empty list under the given spelling, so readRow can append to
// it.
QList<DataPacketRow> &DataPacketRow::nestedRef(const QString &field)
{
    for (auto it = m_nested.begin(); it != m_nested.end(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    return m_nested[field];
}

int DataPacket::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString DataPacket::dateText(const QDate &date)
{
    // An invalid date becomes empty text, which parseDate reads back as an invalid date.
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QDate DataPacket::parseDate(const QString &text)
{
    // Only the first eight characters after trimming are read, so trailing text is ignored; short
    // or malformed text gives an invalid QDate.
    return QDate::fromString(text.trimmed().left(8), QStringLiteral("yyyyMMdd"));
}

QString DataPacket::timeText(const QTime &time)
{
    // Milliseconds follow the seconds with no separator, as three digits.
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:sszzz")) : QString();
}

QTime DataPacket::parseTime(const QString &text)
{
    const QString t = text.trimmed();
    // Tries the eleven-character form with milliseconds first, then plain HH:mm:ss from the first
    // eight characters; if both fail, the QTime is invalid.
    QTime time = QTime::fromString(t.left(11), QStringLiteral("HH:mm:sszzz"));
    if (!time.isValid())
        time = QTime::fromString(t.left(8), QStringLiteral("HH:mm:ss"));
    return time;
}

DataPacket DataPacket::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SicomError(QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(path),
                         file.errorString());
    return parse(file.readAll(), path);
}

DataPacket DataPacket::parse(const QByteArray &bytes, const QString &nameForErrors)
{
    // Packets saved by older workstations carry ANSI text without declaring it: read those as
    // Windows-1252 instead of failing on the first accented letter.
    QXmlStreamReader xml;
    // Only the first 200 bytes are searched; with a declaration, the raw bytes go to the reader,
    // which decodes them itself.
    const bool declaresEncoding = bytes.left(200).contains("encoding=");
    QString decoded;
    if (!declaresEncoding) {
        // Any invalid UTF-8 sequence sets hasError, and the whole buffer is then decoded again as
        // Windows-1252.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        decoded = utf8.decode(bytes);
        if (utf8.hasError()) {
            QStringDecoder ansi("windows-1252");
            decoded = ansi.decode(bytes);
        }
        xml.addData(decoded);
    } else {
        xml.addData(bytes);
    }

    DataPacket packet;
    bool sawPacket = false;
    bool sawFields = false;
    // Only the first start element is examined; any other root leaves sawPacket false and ends in
    // the second error.
    if (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("DATAPACKET")) {
            sawPacket = true;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("METADATA")) {
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("FIELDS")) {
                            packet.m_fields = readFields(xml);
                            sawFields = true;
                        } else {
                            xml.skipCurrentElement();
                        }
                    }
                } else if (xml.name() == QLatin1String("ROWDATA")) {
                    // Rows use the fields read so far, so a ROWDATA placed before METADATA is read
                    // with an empty field list.
                    readRows(xml, QStringLiteral("ROW"), packet.m_fields, packet.rows);
                } else {
                    xml.skipCurrentElement();
                }
            }
        }
    }
    const QString name = QFileInfo(nameForErrors).fileName();
    // Reader errors are checked first, so malformed markup or a FIELD without attrname gives the
    // "corrompido" message, with line and column in the detail.
    if (xml.hasError())
        throw SicomError(
            QStringLiteral("O arquivo \"%1\" está corrompido ou não é uma tabela válida.")
                .arg(name),
            QStringLiteral("%1: linha %2, coluna %3: %4")
                .arg(nameForErrors)
                .arg(xml.lineNumber())
                .arg(xml.columnNumber())
                .arg(xml.errorString()));
    // A well-formed file lacking DATAPACKET/METADATA/FIELDS is rejected; fields without ROWDATA
    // give a packet with no rows.
    if (!sawPacket || !sawFields)
        throw SicomError(
            QStringLiteral("O arquivo \"%1\" não é uma tabela de dados válida.").arg(name),
            nameForErrors + QStringLiteral(": DATAPACKET/METADATA/FIELDS ausente"));
    return packet;
}

QByteArray DataPacket::toXml() const
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    writeFields(xml, m_fields);
    // parse reads neither the Version attribute nor this PARAMS element.
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    for (const DataPacketRow &row : rows)
        writeRow(xml, QStringLiteral("ROW"), row, m_fields);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

void DataPacket::save(const QString &path) const
{
    // The XML is built fully in memory first; a failed write throws from SafeFile::write and
    // leaves the earlier file as it was.
    SafeFile::write(path, toXml());
}
