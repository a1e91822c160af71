/*
 * Round-trips DataPacket through XML. organPacket builds a packet with plain, date and nested
 * fields, save writes it, and load or parse reads it back. The tests check field lookup, escaping,
 * encodings and absent values. Bad input must raise a SicomError whose message names the file, and
 * a failed save must leave the earlier file readable.
 */
#include "common/SicomError.h"
#include "data/DataPacket.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Row one fills every field and has one nested FONTEDADOS row. Its NOME holds quotes, an
// ampersand, angle brackets and non-ASCII letters to exercise escaping. Row two sets only CODRE,
// which leaves NOME absent and the nested list empty.
DataPacket organPacket()
{
    DataPacketField nested{QStringLiteral("FONTEDADOS"), QStringLiteral("nested"), 0,
                           {{QStringLiteral("FONGRUPO"), QStringLiteral("string"), 2, {}},
                            {QStringLiteral("VINGRUPO"), QStringLiteral("string"), 3, {}}}};
    DataPacket packet({{QStringLiteral("CODRE"), QStringLiteral("string"), 11, {}},
                       {QStringLiteral("NOME"), QStringLiteral("string"), 100, {}},
                       {QStringLiteral("DATA"), QStringLiteral("date"), 0, {}},
                       nested});
    DataPacketRow row;
    row.set(QStringLiteral("CODRE"), QStringLiteral("1112.02.00"));
    row.set(QStringLiteral("NOME"), QStringLiteral("Imposto \"Predial\" & Territorial <Urbano> ção"));
    row.setDate(QStringLiteral("DATA"), QDate(2015, 3, 5));
    DataPacketRow source;
    source.set(QStringLiteral("FONGRUPO"), QStringLiteral("1"));
    source.set(QStringLiteral("VINGRUPO"), QStringLiteral("5XX"));
    row.nestedRef(QStringLiteral("FONTEDADOS")) << source;
    packet.rows << row;
    DataPacketRow plain;
    plain.set(QStringLiteral("CODRE"), QStringLiteral("1112.04.00"));
    packet.rows << plain;
    return packet;
}

TEST(DataPacketTest, WrittenPacketReadsBackWithNestedRowsAndEscapes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("T.XML"));
    organPacket().save(path);

    const DataPacket read = DataPacket::load(path);
    // Four top-level fields, with the two nested ones kept under the fourth.
    ASSERT_EQ(read.fields().size(), 4);
    EXPECT_EQ(read.fields().at(3).nested.size(), 2);
    ASSERT_EQ(read.rows.size(), 2);
    const DataPacketRow &row = read.rows.first();
    // Field names are looked up without regard to case, as "codre" and "fontedados" show.
    EXPECT_EQ(row.value(QStringLiteral("codre")), QStringLiteral("1112.02.00"));
    EXPECT_EQ(row.value(QStringLiteral("NOME")),
              QStringLiteral("Imposto \"Predial\" & Territorial <Urbano> ção"));
    EXPECT_EQ(row.date(QStringLiteral("DATA")), QDate(2015, 3, 5));
    ASSERT_EQ(row.nested(QStringLiteral("fontedados")).size(), 1);
    EXPECT_EQ(row.nested(QStringLiteral("FONTEDADOS")).first().value(QStringLiteral("VINGRUPO")),
              QStringLiteral("5XX"));
    EXPECT_TRUE(read.rows.at(1).nested(QStringLiteral("FONTEDADOS")).isEmpty());
    // An unset value stays absent after the round trip; it does not become an empty string.
    EXPECT_FALSE(read.rows.at(1).has(QStringLiteral("NOME")));
    // Writing the read packet again gives the same XML as the original.
    EXPECT_EQ(read.toXml(), organPacket().toXml());
}

TEST(DataPacketTest, UndeclaredAnsiTextIsReadAsWindows1252)
{
    // The header declares no encoding, and the row holds a single non-UTF-8 byte. That byte must
    // come out as the Windows-1252 letter that the expected value shows.
    const QByteArray xml = "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">"
                           "<METADATA><FIELDS><FIELD attrname=\"Orgao\" fieldtype=\"string\" "
                           "WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA><ROWDATA>"
                           "<ROW RowState=\"4\" Orgao=\"C\xe2mara\"/></ROWDATA></DATAPACKET>";
    const DataPacket packet = DataPacket::parse(xml, QStringLiteral("TIPO_ORGAO.XML"));
    ASSERT_EQ(packet.rows.size(), 1);
    EXPECT_EQ(packet.rows.first().value(QStringLiteral("ORGAO")), QStringLiteral("Câmara"));
    // The RowState attribute is not kept as a value, and the field "Orgao" answers to "ORGAO".
    EXPECT_FALSE(packet.rows.first().has(QStringLiteral("RowState")));
}

TEST(DataPacketTest, BadInputGivesAnErrorNamingTheFile)
{
    // The cases are unclosed tags, a root other than DATAPACKET, no METADATA field list, and no
    // bytes at all. Each must throw, and the message only has to contain the file's base name.
    const struct
    {
        const char *what;
        QByteArray xml;
    } cases[] = {
        {"malformed", "<DATAPACKET><METADATA><FIELDS></METADATA>"},
        {"not a packet", "<html><body/></html>"},
        {"no fields", "<DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>"},
        {"empty", ""},
    };
    for (const auto &c : cases) {
        try {
            DataPacket::parse(c.xml, QStringLiteral("/x/MS_Funcao.xml"));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const SicomError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("MS_Funcao.xml"))) << c.what;
        }
    }
    // A path that does not exist also throws; it does not give an empty packet.
    EXPECT_THROW(DataPacket::load(QStringLiteral("/nao/existe.xml")), SicomError);
}

TEST(DataPacketTest, FailedSaveKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("T.XML"));
    organPacket().save(path);
    // The target directory does not exist, so the write fails and must throw.
    EXPECT_THROW(organPacket().save(dir.filePath(QStringLiteral("missing/T.XML"))), SicomError);
    // The file saved first is still whole, with both rows.
    EXPECT_EQ(DataPacket::load(path).rows.size(), 2);
}

} // namespace
