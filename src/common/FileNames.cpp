/*
 * Finds a file in a folder by name, trying the exact name first and then any directory entry whose
 * name matches regardless of case; findOrNew falls back to the exact-name path so the file can be
 * created.
 */
#include "common/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace FileNames {

QString find(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

QString findOrNew(const QString &folder, const QString &name)
{
    const QString found = find(folder, name);
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

} // namespace FileNames
