// Layouts as data: the line builder, the length helpers and the checks of layouts and files.

#include "LayoutAssertions.h"

#include "common/SicomError.h"
#include "sicom/LayoutCheck.h"
#include "sicom/RecordLayout.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The ORGAO record of the planning files: 23 characters, closing width 15.
const RecordLayout Orgao(QStringLiteral("10"),
                         {Layouts::field("CODORGAO", "N", 2),
                          Layouts::field("CPFGESTOR", "CPFSemPontos", 11),
                          Layouts::field("TIPOORGAO", "N", 2)},
                         15);

// Type "10" takes 2 characters, the fields 2+11+2 = 15 and the sequence 6, so a line is 23
// characters; the closing line ("99", 15 blanks, the sequence) is 2+15+6 = 23 as well.
TEST(RecordLayout, BuildsTheLineFromTypeFieldsAndSequence)
{
    EXPECT_EQ(Orgao.lineLength(), 23);
    EXPECT_EQ(Orgao.closingLineLength(), 23);
    // Traced: "10", then "1" padded to "01", the CPF without dots and dash "12345678909", "2"
    // padded to "02", and sequence 7 as "000007".
    const QString expected = QStringLiteral("10011234567890902000007");
    EXPECT_EQ(Orgao.line(QStringList{QStringLiteral("1"), QStringLiteral("123.456.789-09"),
                                     QStringLiteral("2")},
                         7),
              expected);
    // Values given by field name must build the same line whatever order the hash holds them in.
    EXPECT_EQ(Orgao.line(QHash<QString, QString>{{QStringLiteral("TIPOORGAO"), QStringLiteral("2")},
                                                 {QStringLiteral("CODORGAO"), QStringLiteral("1")},
                                                 {QStringLiteral("CPFGESTOR"),
                                                  QStringLiteral("123.456.789-09")}},
                         7),
              expected);
    // A closing width of 0 gives a closing line length of 0, not 2+0+6.
    EXPECT_EQ(RecordLayout(QStringLiteral("40"), {}, 0).closingLineLength(), 0);
}

TEST(RecordLayout, RefusesValuesThatDoNotMatchTheFields)
{
    // One value for three fields is refused rather than padded out.
    EXPECT_THROW(Orgao.line(QStringList{QStringLiteral("1")}, 1), SicomError);
    // a misspelt name must not become a silent blank field
    EXPECT_THROW(Orgao.line(QHash<QString, QString>{{QStringLiteral("CODORGAO"), {}},
                                                    {QStringLiteral("CPF"), {}},
                                                    {QStringLiteral("TIPOORGAO"), {}}},
                            1),
                 SicomError);
    // A key that no field has is refused as well, even with every field present.
    EXPECT_THROW(Orgao.line(QHash<QString, QString>{{QStringLiteral("CODORGAO"), {}},
                                                    {QStringLiteral("CPFGESTOR"), {}},
                                                    {QStringLiteral("TIPOORGAO"), {}},
                                                    {QStringLiteral("EXTRA"), {}}},
                            1),
                 SicomError);
}

TEST(LayoutCheck, FindsInconsistentLayouts)
{
    EXPECT_TRUE(LayoutCheck::checkLayouts({Orgao}).isEmpty());
    // "shorter" makes 2+14+6 = 22 characters against Orgao's 23 while its closing line stays
    // 2+15+6 = 23; "wrongClosing" keeps 23 but its closing line is 2+14+6 = 22.
    const RecordLayout shorter(QStringLiteral("11"), {Layouts::field("A", "S", 14)}, 15);
    const RecordLayout wrongClosing(QStringLiteral("12"), {Layouts::field("A", "S", 15)}, 14);
    // Here 1+16+6 = 23 and the closing width 15 both match Orgao, so only the one-character type
    // is left to be found.
    const RecordLayout badType(QStringLiteral("1"), {Layouts::field("A", "S", 16)}, 15);
    EXPECT_EQ(LayoutCheck::checkLayouts({Orgao, shorter}).size(), 2);      // length, closing
    EXPECT_EQ(LayoutCheck::checkLayouts({Orgao, wrongClosing}).size(), 2); // width, closing
    EXPECT_FALSE(LayoutCheck::checkLayouts({Orgao, badType}).isEmpty());
    // The same layout twice repeats type "10".
    EXPECT_FALSE(LayoutCheck::checkLayouts({Orgao, Orgao}).isEmpty());
}

TEST(LayoutCheck, FindsFaultyLinesInAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ORGAO.TXT"));
    // Each write truncates, so every case below starts from an empty file.
    const auto write = [&](const QByteArray &bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const QByteArray line1 = "10011234567890902000001\r\n";
    const QByteArray closing = "99               000002\r\n";

    write(line1 + closing);
    EXPECT_TRUE(fileMatchesLayouts(path, {Orgao}));

    const struct
    {
        const char *what;
        QByteArray bytes;
    } faults[] = {
        {"missing closing record", line1},
        {"line too long", "100112345678909020000001\r\n" + closing},
        {"LF only", "10011234567890902000001\n" + closing},
        {"no final line end", line1 + closing.left(23)},
        {"sequence out of order", line1 + "99               000003\r\n"},
        {"unknown record type", "20011234567890902000001\r\n" + closing},
        {"line after the closing record", closing + line1},
    };
    for (const auto &fault : faults) {
        SCOPED_TRACE(fault.what);
        write(fault.bytes);
        EXPECT_FALSE(LayoutCheck::checkFile(path, {Orgao}).isEmpty());
    }
}

} // namespace
