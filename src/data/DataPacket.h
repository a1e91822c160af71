#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QTime>

// A table kept in the client-dataset XML data-packet form:
//   <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname=".." fieldtype=".." WIDTH=".."/>
//   ...</FIELDS><PARAMS/></METADATA><ROWDATA><ROW a=".." b=".."/>...</ROWDATA></DATAPACKET>
// Nested tables are FIELDs of type "nested" with their own FIELDS; each row holds them as a child
// element named after the field, whose children are ROW<field> elements.
// Values are kept as the file's text (dates YYYYMMDD, times HH:MM:SSmmm); the typed accessors
// convert. Field names are matched without regard to case, as the suite's files spell them
// differently from one reader to another.

struct DataPacketField
{
    QString name;
    QString type = QStringLiteral("string"); // string, i4, date, time, r8, fixedFMTBCD, nested...
    int width = 0;                            // WIDTH of string fields
    QList<DataPacketField> nested;            // fields of a nested table
};

class DataPacketRow
{
public:
    // Raw text of a field ("" when absent).
    QString value(const QString &field) const;
    bool has(const QString &field) const;
    void set(const QString &field, const QString &text);
    void setDate(const QString &field, const QDate &date);
    void setTime(const QString &field, const QTime &time);
    void setInt(const QString &field, qint64 number);
    QDate date(const QString &field) const;
    QTime time(const QString &field) const;
    qint64 integer(const QString &field) const;

    // Rows of a nested table (empty when the row has none).
    QList<DataPacketRow> nested(const QString &field) const;
    QList<DataPacketRow> &nestedRef(const QString &field);

    const QMap<QString, QString> &values() const { return m_values; }

private:
    friend class DataPacket;
    QMap<QString, QString> m_values;                  // key: field name as written
    QMap<QString, QList<DataPacketRow>> m_nested;     // key: nested field name as written
};

class DataPacket
{
public:
    DataPacket() = default;
    explicit DataPacket(QList<DataPacketField> fields) : m_fields(std::move(fields)) {}

    // Reads a data-packet file. Throws SicomError naming the file when it is missing,
    // unreadable or not a data packet.
    static DataPacket load(const QString &path);
    static DataPacket parse(const QByteArray &xml, const QString &nameForErrors);

    // Writes the packet (UTF-8, no change log) to a temporary name and renames it over `path`
    // once every byte is on the disk (SafeFile): a failure throws SicomError and keeps the
    // previous file.
    void save(const QString &path) const;
    QByteArray toXml() const;

    const QList<DataPacketField> &fields() const { return m_fields; }
    // Index of a field (case-insensitive), -1 when absent.
    int fieldIndex(const QString &name) const;
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    QList<DataPacketRow> rows;

    // Date and time text forms of the packets.
    static QString dateText(const QDate &date);
    static QDate parseDate(const QString &text);
    static QString timeText(const QTime &time);
    static QTime parseTime(const QString &text);

private:
    QList<DataPacketField> m_fields;
};
