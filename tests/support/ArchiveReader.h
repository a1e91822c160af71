#pragma once

// Reads back a ZIP archive a run wrote: every entry's bytes and compression method, by name.

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

#include <zip.h>

struct ArchiveEntry
{
    QByteArray bytes;
    int method = -1;
};

// Every entry of an archive, by name; an empty map when it cannot be opened or any entry read.
inline QMap<QString, ArchiveEntry> readArchive(const QString &path)
{
    QMap<QString, ArchiveEntry> entries;
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_file_t *file = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0
                               ? zip_fopen_index(archive, zip_uint64_t(i), 0)
                               : nullptr;
        if (!file) {
            entries.clear();
            break;
        }
        ArchiveEntry entry;
        entry.method = stat.comp_method;
        char buffer[4096];
        zip_int64_t read = 0;
        while ((read = zip_fread(file, buffer, sizeof buffer)) > 0)
            entry.bytes.append(buffer, qsizetype(read));
        zip_fclose(file);
        if (read < 0) {
            entries.clear();
            break;
        }
        entries.insert(QString::fromUtf8(stat.name), entry);
    }
    zip_discard(archive);
    return entries;
}
