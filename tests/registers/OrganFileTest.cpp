/*
 * Tests OrganTypes, the fixed list of organ type codes and their entries, and OrganFile, which
 * keeps a municipality's organs as a DataPacket saved to an XML file named TIPO_ORGAO.XML in a
 * folder. The flow shown runs as follows: open finds or creates the file, prepare fills it from a
 * court reference packet for one municipality code, store and remove change rows and write the
 * file, and load rereads it or refuses a folder without it. referenceList builds the reference
 * packet and handEntry the input for a row typed by hand. The tests compare the rows in memory
 * with those reread from disk to show what each call saved.
 */
#include "registers/OrganFile.h"
#include "common/SicomError.h"
#include "registers/OrganTypes.h"
#include "registers/RegisterMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A small court list: municipality 7 appears in two runs (its rows are not consecutive).
DataPacket referenceList()
{
    // In the reference packet every column is a string. The saved organ file instead has six
    // fields, three of them typed i4 (checked later).
    DataPacket reference({{QStringLiteral("CodMunicipio"), QStringLiteral("string"), 20, {}},
                          {QStringLiteral("Municipio"), QStringLiteral("string"), 100, {}},
                          {QStringLiteral("CodOrgao"), QStringLiteral("string"), 10, {}},
                          {QStringLiteral("Orgao"), QStringLiteral("string"), 255, {}},
                          {QStringLiteral("Tipo"), QStringLiteral("string"), 255, {}},
                          {QStringLiteral("CodTipoOrgao"), QStringLiteral("string"), 10, {}}});
    // Every row gets the same short Orgao "CURTO". The organ's full name goes into Tipo, and the
    // import takes Orgao from there: the FUNDEB row is reread with Orgao "FUNDEB DE ANAURILÂNDIA".
    const auto add = [&reference](const char *mun, const char *name, const char *organ,
                                  const char *type, const char *code) {
        DataPacketRow row;
        row.set(QStringLiteral("CodMunicipio"), QString::fromUtf8(mun));
        row.set(QStringLiteral("Municipio"), QString::fromUtf8(name));
        row.set(QStringLiteral("CodOrgao"), QString::fromUtf8(organ));
        row.set(QStringLiteral("Orgao"), QStringLiteral("CURTO"));
        row.set(QStringLiteral("Tipo"), QString::fromUtf8(type));
        row.set(QStringLiteral("CodTipoOrgao"), QString::fromUtf8(code));
        reference.rows << row;
    };
    // The type codes vary on purpose: "3" is unpadded, "99" sits at the end of the list, and "15"
    // has no type text.
    add("7", "ANAURILÂNDIA", "01", "PREFEITURA MUNICIPAL DE ANAURILÂNDIA", "01");
    add("7", "ANAURILÂNDIA", "02", "CÂMARA MUNICIPAL DE ANAURILÂNDIA", "02");
    add("8", "ANGÉLICA", "01", "PREFEITURA MUNICIPAL DE ANGÉLICA", "01");
    add("7", "ANAURILÂNDIA", "03", "FUNDEB DE ANAURILÂNDIA", "3");
    add("7", "ANAURILÂNDIA", "04", "SECRETARIA DE OBRAS", "99");
    add("7", "ANAURILÂNDIA", "05", "ÓRGÃO SEM TIPO CONHECIDO", "15");
    return reference;
}

// The organ description is in lower case so the tests can see store upper-case it.
OrganInput handEntry(const QString &codOrgao, const QString &typeEntry)
{
    return {QStringLiteral("7"), QStringLiteral("ANAURILÂNDIA"), codOrgao,
            QStringLiteral("fundo de cultura"), typeEntry};
}

QString readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty string, so before and after comparisons still work.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(OrganTypesTest, ListPositionsAndDescriptions)
{
    ASSERT_EQ(OrganTypes::entries().size(), 15);
    struct Case
    {
        qint64 code;
        int position;
    };
    // Codes 1 to 14 keep their own position and 99 takes position 15. Every other code, including
    // 0, 15, 98 and 100, gives 0.
    for (const Case &c : {Case{1, 1}, Case{9, 9}, Case{14, 14}, Case{99, 15}, Case{0, 0},
                          Case{15, 0}, Case{98, 0}, Case{100, 0}})
        EXPECT_EQ(OrganTypes::listPosition(c.code), c.position) << c.code;
    // Every code's list position points at its own entry.
    for (const OrganTypes::OrganType &type : OrganTypes::all())
        EXPECT_EQ(OrganTypes::entries().at(OrganTypes::listPosition(type.code) - 1), type.entry);

    // Imported rows: the code padded to two digits picks the right-hand text.
    EXPECT_EQ(OrganTypes::importedText(QStringLiteral("3")), QStringLiteral("FUNDEF / FUNDEB"));
    EXPECT_EQ(OrganTypes::importedText(QStringLiteral("03")), QStringLiteral("FUNDEF / FUNDEB"));
    EXPECT_EQ(OrganTypes::importedText(QStringLiteral("9")),
              QStringLiteral("RPPS(REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL)"));
    EXPECT_EQ(OrganTypes::importedText(QStringLiteral("99")),
              QStringLiteral("SECRETARIA MUNICIPAL"));
    // A code outside the list, an empty string, a three-digit value, a non-number and zero all
    // give empty text.
    for (const char *none : {"15", "", "101", "1A", "0"})
        EXPECT_TRUE(OrganTypes::importedText(QString::fromLatin1(none)).isEmpty()) << none;

    // Rows typed by hand: the entry's code and the text from its sixth character on.
    const QString entry = QStringLiteral("09 - RPPS (REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL)  ");
    EXPECT_EQ(OrganTypes::codeOfEntry(entry), QStringLiteral("09"));
    // Besides dropping the "09 - " prefix, textOfEntry trims the trailing blanks of the entry.
    EXPECT_EQ(OrganTypes::textOfEntry(entry),
              QStringLiteral("RPPS (REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL)"));
}

// One list entry per run of rows; the organs of the municipality are imported with the organ's
// full name and the imported type text, and the file is saved with its six typed fields.
TEST(OrganFileTest, PreparesAndImportsTheMunicipality)
{
    const DataPacket reference = referenceList();
    // Municipality 7 yields two entries because its rows form two runs separated by municipality
    // 8. Each entry reads "code - name", and splitMunicipalityEntry takes such an entry apart
    // again.
    const QList<OrganFile::Municipality> municipalities = OrganFile::municipalities(reference);
    ASSERT_EQ(municipalities.size(), 3);
    EXPECT_EQ(municipalities.at(0).entry(), QStringLiteral("7 - ANAURILÂNDIA"));
    EXPECT_EQ(municipalities.at(1).entry(), QStringLiteral("8 - ANGÉLICA"));
    EXPECT_EQ(municipalities.at(2).entry(), QStringLiteral("7 - ANAURILÂNDIA"));
    EXPECT_EQ(OrganFile::splitMunicipalityEntry(QStringLiteral("20 - CAMPO GRANDE")),
              std::make_pair(QStringLiteral("20"), QStringLiteral("CAMPO GRANDE")));

    QTemporaryDir dir;
    // ARQ2015 does not exist yet; open creates the folder and the file under its upper-case name.
    const QString folder = dir.filePath(QStringLiteral("ARQ2015"));
    OrganFile file = OrganFile::open(folder);
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/TIPO_ORGAO.XML")));
    EXPECT_TRUE(file.rows().isEmpty());
    // prepare returns true when it changed the file.
    EXPECT_TRUE(file.prepare(7, reference));

    const OrganFile reread = OrganFile::load(folder);
    // All five rows of municipality 7 are imported, including the second run. The FUNDEB row is
    // third because municipality 8's row is skipped.
    ASSERT_EQ(reread.rows().size(), 5);
    const DataPacketRow &fundeb = reread.rows().at(2);
    EXPECT_EQ(fundeb.value(QStringLiteral("CodMunicipio")), QStringLiteral("7"));
    EXPECT_EQ(fundeb.value(QStringLiteral("Municipio")), QStringLiteral("ANAURILÂNDIA"));
    // The reference had "03"; the value is reread as "3" because CodOrgao is saved as an i4 field.
    EXPECT_EQ(fundeb.value(QStringLiteral("CodOrgao")), QStringLiteral("3"));
    EXPECT_EQ(fundeb.value(QStringLiteral("Orgao")), QStringLiteral("FUNDEB DE ANAURILÂNDIA"));
    EXPECT_EQ(fundeb.value(QStringLiteral("CodTipoOrgao")), QStringLiteral("3"));
    EXPECT_EQ(fundeb.value(QStringLiteral("TipoOrgao")), QStringLiteral("FUNDEF / FUNDEB"));
    EXPECT_EQ(reread.rows().at(3).value(QStringLiteral("TipoOrgao")),
              QStringLiteral("SECRETARIA MUNICIPAL"));
    // Code 15 has no type text, yet its row is still imported, with an empty TipoOrgao.
    EXPECT_TRUE(reread.rows().at(4).value(QStringLiteral("TipoOrgao")).isEmpty());
    const QStringList types{QStringLiteral("i4"), QStringLiteral("string"),
                            QStringLiteral("i4"), QStringLiteral("string"),
                            QStringLiteral("i4"), QStringLiteral("string")};
    ASSERT_EQ(reread.packet().fields().size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(reread.packet().fields().at(i).type, types.at(i));

    // The same municipality again: a row typed by hand stays, nothing is imported twice.
    OrganFile again = OrganFile::open(folder);
    again.store(
        handEntry(QStringLiteral("30"), QStringLiteral("04 - ADM. DIRETA - FUNDO ESPECIAL")));
    // prepare for the municipality already in the file returns false and keeps the hand row, so
    // the file holds 5 imported rows plus 1 typed row.
    EXPECT_FALSE(again.prepare(7, reference));
    EXPECT_EQ(OrganFile::load(folder).rows().size(), 6);

    // The installation moved to another municipality: the file is emptied and refilled.
    OrganFile moved = OrganFile::open(folder);
    EXPECT_TRUE(moved.prepare(8, reference));
    const OrganFile other = OrganFile::load(folder);
    ASSERT_EQ(other.rows().size(), 1);
    // rowsOf gives row indexes; the only row now belongs to municipality 8 and the hand row of 7
    // is gone.
    EXPECT_EQ(other.rowsOf(8), QList<int>{0});
    EXPECT_TRUE(other.rowsOf(7).isEmpty());
}

// The file is found without regard to case and saved under the name it has.
TEST(OrganFileTest, FindsTheFileInAnyCase)
{
    QTemporaryDir dir;
    // The file is written beforehand in mixed case, and open must find it.
    DataPacket(OrganFile::fields()).save(dir.filePath(QStringLiteral("Tipo_Orgao.xml")));
    OrganFile file = OrganFile::open(dir.path());
    EXPECT_TRUE(file.path().endsWith(QStringLiteral("/Tipo_Orgao.xml")));
    file.prepare(7, referenceList());
    // After prepare saves, the folder still holds only the mixed-case file, with no upper-case
    // copy beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Tipo_Orgao.xml")});
    EXPECT_EQ(OrganFile::load(dir.path()).rows().size(), 5);

    QTemporaryDir empty;
    // try/catch rather than EXPECT_THROW, so the error message can be compared too.
    try {
        OrganFile::load(empty.path());
        FAIL() << "a folder without the organ file must be refused";
    } catch (const SicomError &e) {
        EXPECT_EQ(e.message(), RegisterMessages::kTipoOrgaoNaoDefinido);
    }
}

// A row typed by hand: the checks in order, the type text from the list entry, the organ in
// upper case, and a unique organ code (a changed row may keep its own).
TEST(OrganFileTest, HandEntryChecksAndUniqueOrganCode)
{
    QTemporaryDir dir;
    OrganFile file = OrganFile::open(dir.path());
    // The file now holds municipality 7's organs 1 to 5, against which codes are tested for
    // uniqueness.
    file.prepare(7, referenceList());

    struct Case
    {
        OrganInput input;
        QString message;
    };
    const QString fund = QStringLiteral("04 - ADM. DIRETA - FUNDO ESPECIAL");
    // An all-empty input reports the municipality code first. "  " counts as a missing
    // municipality. "02" clashes with the existing organ 2, so codes are compared as numbers. "3A"
    // is not a number. An empty message means the input is accepted.
    const QList<Case> cases{
        {{QString(), QString(), QString(), QString(), QString()},
         RegisterMessages::kCodMunicipioObrigatorio},
        {{QStringLiteral("7"), QStringLiteral("  "), QStringLiteral("30"), QStringLiteral("X"),
          fund},
         RegisterMessages::kMunicipioObrigatorio},
        {{QStringLiteral("7"), QStringLiteral("A"), QString(), QString(), QString()},
         RegisterMessages::kCodOrgaoObrigatorio},
        {{QStringLiteral("7"), QStringLiteral("A"), QStringLiteral("30"), QString(), QString()},
         RegisterMessages::kDescricaoOrgaoObrigatorio},
        {{QStringLiteral("7"), QStringLiteral("A"), QStringLiteral("30"), QStringLiteral("X"),
          QString()},
         RegisterMessages::kTipoOrgaoObrigatorio},
        {handEntry(QStringLiteral("02"), fund), RegisterMessages::kCodOrgaoJaExiste},
        {handEntry(QStringLiteral("3A"), fund), RegisterMessages::kCodOrgaoInvalido},
        {handEntry(QStringLiteral("30"), fund), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(file.check(c.input), c.message) << c.input.codOrgao.toStdString();

    const QString before = readAll(file.path());
    // A code that check refuses makes store throw before anything is written.
    EXPECT_THROW(file.store(handEntry(QStringLiteral("2"), fund)), SicomError);
    EXPECT_EQ(readAll(file.path()), before) << "a refused row leaves the file as it was";

    // store returns the index of the new row in the saved file.
    const int added = file.store(handEntry(QStringLiteral("30"), fund));
    const DataPacketRow row = OrganFile::load(dir.path()).rows().at(added);
    EXPECT_EQ(row.value(QStringLiteral("Orgao")), QStringLiteral("FUNDO DE CULTURA"));
    // The type code comes from the entry's "04" and is saved as the number 4.
    EXPECT_EQ(row.value(QStringLiteral("CodTipoOrgao")), QStringLiteral("4"));
    EXPECT_EQ(row.value(QStringLiteral("TipoOrgao")),
              QStringLiteral("ADM. DIRETA - FUNDO ESPECIAL"))
        << "a hand entry takes the list's text, not the imported one";

    // Changing a row: it may keep its code, but not take another row's.
    EXPECT_EQ(file.check(handEntry(QStringLiteral("30"), fund), added), QString());
    EXPECT_EQ(file.check(handEntry(QStringLiteral("1"), fund), added),
              RegisterMessages::kCodOrgaoJaExiste);
    // store with an index replaces that row instead of adding one; the count stays at 6.
    file.store(handEntry(QStringLiteral("30"), QStringLiteral("99 - SECRETARIA MUNICIPAL")), added);
    const OrganFile reread = OrganFile::load(dir.path());
    EXPECT_EQ(reread.rows().size(), 6);
    EXPECT_EQ(reread.rows().at(added).value(QStringLiteral("CodTipoOrgao")), QStringLiteral("99"));
    // The saved code 99 maps to the last list position, 15.
    EXPECT_EQ(
        OrganTypes::listPosition(reread.rows().at(added).integer(QStringLiteral("CodTipoOrgao"))),
        15);

    // remove also writes the file at once, as the reload shows.
    file.remove(0);
    EXPECT_EQ(OrganFile::load(dir.path()).rows().size(), 5);
}

// A file that cannot be written leaves the rows as they were.
TEST(OrganFileTest, FailedSaveKeepsTheRows)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ARQ2015"));
    OrganFile file = OrganFile::open(folder);
    file.prepare(7, referenceList());
    // The folder vanishes after prepare, so every later save fails.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_THROW(
        file.store(handEntry(QStringLiteral("30"), QStringLiteral("99 - SECRETARIA MUNICIPAL"))),
        SicomError);
    EXPECT_THROW(file.remove(0), SicomError);
    // Neither failed call changed the rows in memory.
    EXPECT_EQ(file.rows().size(), 5);
}

// The demo's organ file: made from the court's list in the reference folder.
TEST(OrganFileTest, CreatesTheFileOfAMunicipalityFromTheCourtList)
{
    QTemporaryDir dir;
    // SICOM_REFERENCE_DIR is a build definition pointing at the reference folder, whose court list
    // gives municipality 34 thirteen organs, one of them organ 1.
    const OrganFile file =
        OrganFile::createForMunicipality(QStringLiteral(SICOM_REFERENCE_DIR), dir.path(), 34);
    EXPECT_EQ(file.rowsOf(34).size(), 13);
    EXPECT_EQ(OrganFile::load(dir.path()).rows().size(), 13);
    EXPECT_GE(file.findOrgan(34, 1), 0);
    // A municipality that is not in the court list is refused.
    EXPECT_THROW(
        OrganFile::createForMunicipality(QStringLiteral(SICOM_REFERENCE_DIR), dir.path(), 999),
        SicomError);
    EXPECT_THROW(OrganFile::createForMunicipality(dir.path(), dir.path(), 34), SicomError)
        << "no court list in the folder";
}
