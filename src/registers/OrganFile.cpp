/*
 * Keeps a municipality's organ table as a data packet file in a folder and edits it row by row.
 * open, load and createForMunicipality find or make the file and read it into m_packet. prepare
 * rebuilds the file from the court's reference packet when the file is empty or holds another
 * municipality. check, store and remove work on a copy of the packet, and every change goes
 * through replaceWith, which saves the copy before it becomes m_packet, so a save that throws
 * leaves the rows in memory as they were. Codes are compared as text through
 * OrganTypeList::sameCode.
 */
#include "registers/OrganFile.h"

#include "common/FileNames.h"
#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "registers/OrganTypes.h"
#include "registers/RegisterMessages.h"
#include "sicom/OrganTypeList.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace {

// Column names shared by the year's organ file and the court's reference list; kTipo is read only
// from reference rows.
const QString kCodMunicipio = QStringLiteral("CodMunicipio");
const QString kMunicipio = QStringLiteral("Municipio");
const QString kCodOrgao = QStringLiteral("CodOrgao");
const QString kOrgao = QStringLiteral("Orgao");
const QString kCodTipoOrgao = QStringLiteral("CodTipoOrgao");
const QString kTipoOrgao = QStringLiteral("TipoOrgao");
const QString kTipo = QStringLiteral("Tipo");

// Matches a row of either packet to a municipality by comparing its CodMunicipio text with the
// number as text through sameCode.
bool isMunicipality(const DataPacketRow &row, qint64 codMunic)
{
    return OrganTypeList::sameCode(row.value(kCodMunicipio), QString::number(codMunic));
}

// A whole number typed or read as text; no value for anything else.
std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    // Surrounding blanks are dropped first, so " 12 " gives 12; "", "1a" or "1.5" give no value,
    // and so does a number outside the range of qint64, which toLongLong reports as not ok.
    const qint64 number = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

} // namespace

// The layout given to a new, empty packet; the string sizes match the left(100) and left(250) cuts
// applied when rows are imported or stored.
QList<DataPacketField> OrganFile::fields()
{
    return {{kCodMunicipio, QStringLiteral("i4"), 0, {}},
            {kMunicipio, QStringLiteral("string"), 100, {}},
            {kCodOrgao, QStringLiteral("i4"), 0, {}},
            {kOrgao, QStringLiteral("string"), 250, {}},
            {kCodTipoOrgao, QStringLiteral("i4"), 0, {}},
            {kTipoOrgao, QStringLiteral("string"), 250, {}}};
}

QString OrganFile::findIn(const QString &folder)
{
    return FileNames::find(folder, fileName());
}

OrganFile OrganFile::open(const QString &folder)
{
    OrganFile file;
    file.m_path = findIn(folder);
    // A missing file makes the folder (parents included) and saves an empty packet at once, so the
    // returned file exists on disk and later saves go to the same path.
    if (file.m_path.isEmpty()) {
        if (!QDir().mkpath(folder))
            throw SicomError(QStringLiteral("Não foi possível criar a pasta \"%1\".")
                                 .arg(QDir::toNativeSeparators(folder)));
        file.m_path = QDir(folder).filePath(fileName());
        file.m_packet = DataPacket(fields());
        file.m_packet.save(file.m_path);
        return file;
    }
    // An existing file is read as it is, even when it holds another municipality's rows; prepare
    // deals with that.
    file.m_packet = DataPacket::load(file.m_path);
    return file;
}

OrganFile OrganFile::load(const QString &folder)
{
    OrganFile file;
    file.m_path = findIn(folder);
    // Unlike open, this never creates the file; the message sends the person to the
    // municipality/organ type settings, where it is made.
    if (file.m_path.isEmpty())
        throw SicomError(RegisterMessages::kTipoOrgaoNaoDefinido,
                         QStringLiteral("%1 ausente em %2").arg(fileName(), folder));
    file.m_packet = DataPacket::load(file.m_path);
    return file;
}

DataPacket OrganFile::loadReference(const QString &sharedTablesFolder)
{
    const QString path = FileNames::find(sharedTablesFolder, referenceFileName());
    // The message names the path where the list was expected; the second text names the missing
    // table.
    if (path.isEmpty())
        throw SicomError(QStringLiteral("Não foi possível abrir o arquivo \"%1\".")
                             .arg(QDir(sharedTablesFolder).filePath(referenceFileName())),
                         QStringLiteral("Table does not exist: %1").arg(referenceFileName()));
    return DataPacket::load(path);
}

QList<OrganFile::Municipality> OrganFile::municipalities(const DataPacket &reference)
{
    // A new entry starts only when the code differs from the previous row's, so the list relies on
    // the reference being grouped by municipality: codes 1, 1, 2, 1 give three entries, with 1
    // twice. The name comes from the first row of each run, and `first` makes the first row an
    // entry even when its code is empty.
    QList<Municipality> list;
    QString previous;
    bool first = true;
    for (const DataPacketRow &row : reference.rows) {
        const QString code = row.value(kCodMunicipio);
        if (first || code != previous)
            list.append({code, row.value(kMunicipio)});
        previous = code;
        first = false;
    }
    return list;
}

std::pair<QString, QString> OrganFile::splitMunicipalityEntry(const QString &entry)
{
    // For "12 - ABC" the split gives "12" and "ABC", +3 skipping the separator; only the code is
    // trimmed. Without a separator the whole trimmed entry is the code and the name is empty.
    const qsizetype at = entry.indexOf(QStringLiteral(" - "));
    if (at < 0)
        return {entry.trimmed(), QString()};
    return {entry.left(at).trimmed(), entry.mid(at + 3)};
}

bool OrganFile::prepare(qint64 codMunic, const DataPacket &reference)
{
    // Works on a copy, so an import that throws below leaves m_packet and the file untouched.
    DataPacket changed = m_packet;
    bool dirty = false;
    for (const DataPacketRow &row : std::as_const(changed.rows)) {
        // A single row of another municipality empties the whole file, this municipality's rows
        // included; they are then rebuilt from the reference.
        if (!isMunicipality(row, codMunic)) {
            // The file held another municipality's organs.
            changed.rows.clear();
            dirty = true;
            break;
        }
    }
    bool imported = false;
    // Importing happens only on an empty file; a file that already holds only this municipality's
    // rows keeps its hand-made edits.
    if (changed.rows.isEmpty()) {
        for (const DataPacketRow &source : reference.rows) {
            if (!isMunicipality(source, codMunic))
                continue;
            // One reference row with an organ code that is not a whole number stops the whole
            // import before anything is saved.
            const std::optional<qint64> organ = wholeNumber(source.value(kCodOrgao));
            if (!organ)
                throw SicomError(RegisterMessages::kCodOrgaoInvalido,
                                 QStringLiteral("%1: CodOrgao \"%2\" do municipio %3")
                                     .arg(referenceFileName(), source.value(kCodOrgao))
                                     .arg(codMunic));
            const QString type = source.value(kCodTipoOrgao);
            DataPacketRow row;
            row.setInt(kCodMunicipio, codMunic);
            row.set(kMunicipio, source.value(kMunicipio).left(100));
            row.setInt(kCodOrgao, *organ);
            // The organ description comes from the reference's Tipo column, and TipoOrgao gets the
            // table text of the type code, empty for a code that is not one of the fifteen.
            row.set(kOrgao, source.value(kTipo).left(250));
            // A type code that is not a whole number leaves CodTipoOrgao unset in the new row.
            if (const std::optional<qint64> typeCode = wholeNumber(type))
                row.setInt(kCodTipoOrgao, *typeCode);
            row.set(kTipoOrgao, OrganTypes::importedText(type));
            changed.rows.append(row);
            imported = true;
        }
        // A file emptied above is saved even when the reference has no row of the municipality; it
        // then stays empty and the result is false.
        dirty = dirty || imported;
    }
    if (dirty)
        replaceWith(changed);
    return imported;
}

OrganFile OrganFile::createForMunicipality(const QString &sharedTablesFolder,
                                           const QString &yearFolder, qint64 codMunic)
{
    // The reference is read and checked before open, so a missing list or an unknown municipality
    // throws without creating or touching the year's file.
    const DataPacket reference = loadReference(sharedTablesFolder);
    // A municipality the court's list does not know leaves an existing file alone.
    const bool known =
        std::any_of(reference.rows.cbegin(), reference.rows.cend(),
                    [codMunic](const DataPacketRow &row) { return isMunicipality(row, codMunic); });
    if (!known)
        throw SicomError(
            RegisterMessages::kMunicipioSemOrgaos.arg(codMunic).arg(referenceFileName()));
    OrganFile file = open(yearFolder);
    file.prepare(codMunic, reference);
    return file;
}

QList<int> OrganFile::rowsOf(qint64 codMunic) const
{
    // Indexes into rows(); a later store that appends or a remove shifts them.
    QList<int> indexes;
    for (int i = 0; i < m_packet.rows.size(); ++i)
        if (isMunicipality(m_packet.rows.at(i), codMunic))
            indexes << i;
    return indexes;
}

int OrganFile::findOrgan(qint64 codMunic, qint64 codOrgao) const
{
    // The first matching row in file order wins.
    for (int i = 0; i < m_packet.rows.size(); ++i) {
        const DataPacketRow &row = m_packet.rows.at(i);
        if (isMunicipality(row, codMunic) &&
            OrganTypeList::sameCode(row.value(kCodOrgao), QString::number(codOrgao)))
            return i;
    }
    return -1;
}

QString OrganFile::check(const OrganInput &input, int editing) const
{
    // Required fields are checked before the number checks, so an empty code reports the
    // required-field message rather than the invalid-number one.
    if (Funcoes::Empty(input.codMunicipio))
        return RegisterMessages::kCodMunicipioObrigatorio;
    if (Funcoes::Empty(input.municipio))
        return RegisterMessages::kMunicipioObrigatorio;
    if (Funcoes::Empty(input.codOrgao))
        return RegisterMessages::kCodOrgaoObrigatorio;
    if (Funcoes::Empty(input.orgao))
        return RegisterMessages::kDescricaoOrgaoObrigatorio;
    if (input.typeEntry.trimmed().isEmpty())
        return RegisterMessages::kTipoOrgaoObrigatorio;
    if (!wholeNumber(input.codMunicipio))
        return RegisterMessages::kCodMunicipioInvalido;
    if (!wholeNumber(input.codOrgao))
        return RegisterMessages::kCodOrgaoInvalido;
    // Uniqueness is checked against every row of the file, whatever its municipality; the row at
    // `editing` is skipped so an edited row may keep its own code, and any negative `editing`
    // counts every row.
    for (int i = 0; i < m_packet.rows.size(); ++i)
        if (i != editing &&
            OrganTypeList::sameCode(m_packet.rows.at(i).value(kCodOrgao), input.codOrgao))
            return RegisterMessages::kCodOrgaoJaExiste;
    return QString();
}

int OrganFile::store(const OrganInput &input, int editing)
{
    // An index past the last row turns the edit into an append instead of failing.
    if (editing >= m_packet.rows.size())
        editing = -1;
    const QString problem = check(input, editing);
    if (!problem.isEmpty())
        throw SicomError(problem);
    DataPacket changed = m_packet;
    // An edited row starts from its stored values, so any column not set below keeps what it had.
    DataPacketRow row = editing >= 0 ? changed.rows.at(editing) : DataPacketRow();
    // check has already proved both codes whole numbers, so these optionals hold values.
    row.setInt(kCodMunicipio, *wholeNumber(input.codMunicipio));
    row.set(kMunicipio, input.municipio.left(100));
    row.setInt(kCodOrgao, *wholeNumber(input.codOrgao));
    row.set(kOrgao, input.orgao.toUpper().left(250));
    // The type code is the entry's first two characters: "10 - FMS - ..." gives "10". An entry
    // that does not start with a number stores an empty CodTipoOrgao instead of keeping the old
    // one.
    const std::optional<qint64> type = wholeNumber(OrganTypes::codeOfEntry(input.typeEntry));
    if (type)
        row.setInt(kCodTipoOrgao, *type);
    else
        row.set(kCodTipoOrgao, QString());
    row.set(kTipoOrgao, OrganTypes::textOfEntry(input.typeEntry).left(250));
    int index = editing;
    if (editing >= 0) {
        changed.rows[editing] = row;
    } else {
        changed.rows.append(row);
        index = int(changed.rows.size()) - 1;
    }
    // The index is only returned after the save succeeds; on a throw the caller gets no index and
    // the rows are unchanged.
    replaceWith(changed);
    return index;
}

void OrganFile::remove(int index)
{
    // Also covers an empty file, where no index is in range.
    if (index < 0 || index >= m_packet.rows.size())
        throw SicomError(RegisterMessages::kNaoHaParaExcluir);
    DataPacket changed = m_packet;
    changed.rows.removeAt(index);
    replaceWith(changed);
}

void OrganFile::replaceWith(const DataPacket &changed)
{
    // Saving comes before the assignment: if save throws, m_packet still holds the rows that are
    // on disk.
    changed.save(m_path);
    m_packet = changed;
}
