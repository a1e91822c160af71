#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The court's code lists of the shared-tables folder (data-packet files whose rows carry a
// `Codigo` column), each read once and kept as a set of its codes. A file is found by name
// without regard to case ("MS_Funcao.xml" or "MS_FUNCAO.XML").
class DataPacket;

class ReferenceCodes
{
public:
    // One of the court's tables of `folder` (found without regard to case), checked to have the
    // field `requiredField`. A missing or unreadable file, or one without that field, throws
    // SicomError naming the file and the folder.
    static DataPacket loadTable(const QString &folder, const QString &fileName,
                                const QString &requiredField);

    explicit ReferenceCodes(QString folder = {});

    const QString &folder() const { return m_folder; }
    void setFolder(const QString &folder);

    // True when `code` is exactly one of the `Codigo` values of the file (a row without a
    // value counts as the empty code). The file is read on first use; a missing or unreadable
    // file, or one without a `Codigo` column, throws SicomError.
    bool contains(const QString &fileName, const QString &code);

    // Forgets what was read, so that the next lookups read the files again.
    void clear();

private:
    const QSet<QString> &codes(const QString &fileName);

    QString m_folder;
    QHash<QString, QSet<QString>> m_tables; // key: file name in upper case
};
