#pragma once

#include <QList>
#include <QString>

#include <utility>

// Settings files in the Windows INI form, read and written the way the suite's other programs do:
// section and key names without regard to case, values taken raw (a backslash is a path
// character, not an escape), surrounding blanks of names and values ignored, lines starting with
// ";" are comments. Files are ANSI (Windows-1252) text; UTF-8 files are read too.
namespace IniFile {

// Value of a key, or `defaultValue` when the file, the section or the key is missing.
QString read(const QString &path, const QString &section, const QString &key,
             const QString &defaultValue = {});

// The same for a file's bytes already read.
QString readFrom(const QByteArray &bytes, const QString &section, const QString &key,
                 const QString &defaultValue = {});

// Sets a key, keeping every other line of the file as it is; creates the section or the file
// when missing. The file is replaced atomically (SafeFile): a file that exists but cannot be
// read, or a failed write, throws SicomError and leaves the file as it was.
void write(const QString &path, const QString &section, const QString &key, const QString &value);
// The same for several keys of one section, in one replacement of the file.
void write(const QString &path, const QString &section,
           const QList<std::pair<QString, QString>> &values);

} // namespace IniFile
