/*
 * Keeps the plan's action rows in order, with a hash from each seven-code key to the first row
 * that holds it. It converts the list to and from a data packet of eleven fields: the seven codes
 * as strings and RECURSO1..RECURSO4 as r8. save writes that packet into a folder, reusing a file
 * already there under another case. load finds the file, parses the packet and rebuilds the list
 * through append, so a repeated key still looks up its first row.
 */
#include "sicom/annex1/AmpKeyList.h"

#include "common/FileNames.h"
#include "common/SicomError.h"
#include "data/DataPacket.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Width of the code fields of the packet: the codes are short, the width only has to hold them.
constexpr int CodeWidth = 20;

const QStringList &codeFields()
{
    static const QStringList names{QStringLiteral("CODPROGRAMA"),  QStringLiteral("CODORGAO"),
                                   QStringLiteral("CODUNIDADE"),   QStringLiteral("CODFUNCAO"),
                                   QStringLiteral("CODSUBFUNCAO"), QStringLiteral("NATUREZAACAO"),
                                   QStringLiteral("NROPROJATIV")};
    return names;
}

QString amountField(int year)
{
    // Plan years 0..3 map to the field names RECURSO1..RECURSO4.
    return QStringLiteral("RECURSO%1").arg(year + 1);
}

QList<QString> codes(const AmpKeyList::Key &key)
{
    // Same order as codeFields(). toDataPacket pairs the two lists by position, so both must
    // change together.
    return {key.CODPROGRAMA,  key.CODORGAO,     key.CODUNIDADE, key.CODFUNCAO,
            key.CODSUBFUNCAO, key.NATUREZAACAO, key.NROPROJATIV};
}

} // namespace

QString AmpKeyList::indexKey(const Key &key)
{
    // The unit-separator character keeps the codes apart. Without it, programme "1" with organ
    // "23" and programme "12" with organ "3" would both give "123".
    return codes(key).join(QChar(0x1f));
}

void AmpKeyList::append(const Row &row)
{
    // A key seen before keeps pointing at its first row.
    const QString key = indexKey(row.key);
    if (!m_index.contains(key))
        m_index.insert(key, int(m_rows.size()));
    m_rows.append(row);
}

const AmpKeyList::Row *AmpKeyList::find(const Key &key) const
{
    const auto it = m_index.constFind(indexKey(key));
    // The pointer refers into m_rows, so it is valid only until the list changes.
    return it == m_index.constEnd() ? nullptr : &m_rows.at(it.value());
}

DataPacket AmpKeyList::toDataPacket() const
{
    QList<DataPacketField> fields;
    for (const QString &name : codeFields())
        fields.append({name, QStringLiteral("string"), CodeWidth, {}});
    for (int year = 0; year < 4; ++year)
        fields.append({amountField(year), QStringLiteral("r8"), 0, {}});
    DataPacket packet(fields);
    packet.rows.reserve(m_rows.size());
    for (const Row &row : m_rows) {
        DataPacketRow out;
        const QList<QString> values = codes(row.key);
        for (int i = 0; i < values.size(); ++i)
            out.set(codeFields().at(i), values.at(i));
        for (int year = 0; year < 4; ++year)
            out.set(amountField(year), row.RECURSO.at(year).toDatabaseText());
        packet.rows.append(out);
    }
    return packet;
}

AmpKeyList AmpKeyList::fromDataPacket(const DataPacket &packet, const QString &nameForErrors)
{
    QStringList required = codeFields();
    for (int year = 0; year < 4; ++year)
        required << amountField(year);
    // All eleven fields are checked before any row is read. A packet from another file therefore
    // fails with the name of its first missing field, and no partial list is built.
    for (const QString &name : std::as_const(required))
        if (!packet.hasField(name))
            throw SicomError(
                QStringLiteral("O arquivo \"%1\" não é a lista de ações do PPA gerada pelo "
                               "arquivo AMP: falta o campo %2. Gere novamente o arquivo AMP.")
                    .arg(QFileInfo(nameForErrors).fileName(), name),
                nameForErrors);

    AmpKeyList list;
    for (const DataPacketRow &in : packet.rows) {
        Row row;
        row.key = {
            in.value(QStringLiteral("CODPROGRAMA")),  in.value(QStringLiteral("CODORGAO")),
            in.value(QStringLiteral("CODUNIDADE")),   in.value(QStringLiteral("CODFUNCAO")),
            in.value(QStringLiteral("CODSUBFUNCAO")), in.value(QStringLiteral("NATUREZAACAO")),
            in.value(QStringLiteral("NROPROJATIV"))};
        for (int year = 0; year < 4; ++year) {
            const QString text = in.value(amountField(year));
            if (text.trimmed().isEmpty())
                continue; // an empty float field is zero
            const std::optional<Money> amount = Money::tryParse(text);
            if (!amount)
                throw SicomError(
                    QStringLiteral("O arquivo \"%1\" tem o valor \"%2\" no campo %3, "
                                   "que não é um número. Gere novamente o arquivo "
                                   "AMP.")
                        .arg(QFileInfo(nameForErrors).fileName(), text, amountField(year)),
                    nameForErrors);
            row.RECURSO[year] = *amount;
        }
        // Goes through append, so a repeated key keeps finding its first row.
        list.append(row);
    }
    return list;
}

void AmpKeyList::save(const QString &folder) const
{
    if (folder.trimmed().isEmpty())
        throw SicomError(QStringLiteral("A pasta dos arquivos do exercício não foi informada: não "
                                        "é possível gravar \"%1\".")
                             .arg(fileName()),
                         QStringLiteral("AmpKeyList::save: pasta vazia"));
    if (!QDir().mkpath(folder))
        throw SicomError(QStringLiteral("Não foi possível criar a pasta \"%1\".")
                             .arg(QDir::toNativeSeparators(folder)),
                         QStringLiteral("AmpKeyList::save"));
    // An older copy saved under another case is replaced, not left beside the new one.
    QString path = FileNames::find(folder, fileName());
    if (path.isEmpty())
        path = QDir(folder).filePath(fileName());
    // The folder exists at this point, and the path is either the file already found there or the
    // default name.
    toDataPacket().save(path);
}

AmpKeyList AmpKeyList::load(const QString &folder)
{
    const QString path = FileNames::find(folder, fileName());
    if (path.isEmpty())
        throw SicomError(QStringLiteral("O arquivo \"%1\" com as ações do PPA não foi encontrado "
                                        "na pasta \"%2\". Gere o arquivo AMP antes do DSP.")
                             .arg(fileName(), QDir::toNativeSeparators(folder)),
                         QStringLiteral("AmpKeyList::load: %1").arg(folder));
    // The found path is also the name used in errors; fromDataPacket shows only its file part.
    return fromDataPacket(DataPacket::load(path), path);
}
