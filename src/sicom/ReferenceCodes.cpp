/*
 * Loads the court's reference tables from a folder and answers whether a code appears in one.
 * codes reads a table on its first request through loadTable and keeps its Codigo values as a set
 * keyed by the file name in upper case. Later requests for any spelling of that name are served
 * from this cache. clear, and setFolder with a different folder, drop the cache.
 */
#include "sicom/ReferenceCodes.h"

#include "common/FileNames.h"
#include "common/SicomError.h"
#include "data/DataPacket.h"

#include <QDir>
#include <QFileInfo>

DataPacket ReferenceCodes::loadTable(const QString &folder, const QString &fileName,
                                     const QString &requiredField)
{
    // An empty result from FileNames::find means no file of that name was found in the folder.
    const QString path = FileNames::find(folder, fileName);
    if (path.isEmpty())
        throw SicomError(QStringLiteral("Arquivo \"%1\" não encontrado na pasta \"%2\".")
                             .arg(fileName, QDir::toNativeSeparators(folder)),
                         QStringLiteral("Tabela de referência do TCE ausente"));
    DataPacket packet = DataPacket::load(path);
    if (!packet.hasField(requiredField))
        throw SicomError(QStringLiteral("O arquivo \"%1\" não tem o campo \"%2\".")
                             .arg(QFileInfo(path).fileName(), requiredField),
                         path);
    return packet;
}

ReferenceCodes::ReferenceCodes(QString folder) : m_folder(std::move(folder)) {}

void ReferenceCodes::setFolder(const QString &folder)
{
    // Setting the same folder keeps the tables already read.
    if (folder != m_folder)
        clear();
    m_folder = folder;
}

void ReferenceCodes::clear()
{
    m_tables.clear();
}

bool ReferenceCodes::contains(const QString &fileName, const QString &code)
{
    return codes(fileName).contains(code);
}

const QSet<QString> &ReferenceCodes::codes(const QString &fileName)
{
    // Upper-case keys make "ms_funcao.xml" and "MS_FUNCAO.XML" share one load.
    const QString key = fileName.toUpper();
    const auto it = m_tables.constFind(key);
    if (it != m_tables.constEnd())
        return it.value();

    // A failed load throws before anything is cached, so the next lookup tries the file again.
    const DataPacket packet = loadTable(m_folder, fileName, QStringLiteral("Codigo"));
    QSet<QString> set;
    set.reserve(packet.rows.size());
    for (const DataPacketRow &row : packet.rows)
        set.insert(row.value(QStringLiteral("Codigo")));
    // Repeated codes collapse into one entry of the set.
    return m_tables.insert(key, set).value();
}
