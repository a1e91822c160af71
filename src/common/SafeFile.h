#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole-file saves that never leave a half-written file under the real name: the bytes go to a
// hidden temporary file in the same folder, every write is checked, the file is flushed to the
// disk (fsync) and its size compared with what was written, and only then is it renamed over
// the previous file. Any failure removes the temporary file, keeps the previous file as it was
// and throws SicomError with a Portuguese message naming the file and the reason (disk full,
// no permission, ...).
namespace SafeFile {

// Replaces `path` with `bytes`. A symbolic link is followed: its target is replaced. The
// previous file's permissions are kept.
void write(const QString &path, const QByteArray &bytes);

// Suffix of the temporary files of this module ("<name>.<pid>.sicom-tmp"): a folder cleaner
// recognises them by it.
QString temporarySuffix();
// A temporary name for `path`, unique to this process and call, in the same folder.
QString temporaryPath(const QString &path);
// Whether `fileName` is a temporary file of this module, and the process that made it.
bool isTemporary(const QString &fileName, qint64 *pid = nullptr);

// Deletes the temporary files of this module in `folder` whose process is no longer running
// on this computer and that are at least `minimumAgeSeconds` old (a folder shared by several
// computers sees the processes of this one only); returns their names.
QStringList removeStaleTemporaries(const QString &folder, int minimumAgeSeconds);

// The person's text of an errno of a file operation ("Não há espaço livre no disco").
QString reasonText(int error);

// Flushes a written file descriptor to the disk and checks that it holds `expectedSize` bytes;
// false with errno set otherwise.
bool syncAndCheck(int fd, qint64 expectedSize);

} // namespace SafeFile
