#pragma once

#include <QString>

// Settings files in the Windows INI form, read and written the way the suite's other programs do:
// section and key names without regard to case, values taken raw (a backslash is a path
// character, not an escape), surrounding blanks of names and values ignored, lines starting with
// ";" are comments. Files are ANSI (Windows-1252) text; UTF-8 files are read too.
namespace IniFile {

// Value of a key, or `defaultValue` when the file, the section or the key is missing.
QString read(const QString &path, const QString &section, const QString &key,
             const QString &defaultValue = {});

// Sets a key, keeping every other line of the file as it is; creates the section or the file
// when missing. The file is replaced atomically. Throws SicomError when it cannot be written.
void write(const QString &path, const QString &section, const QString &key, const QString &value);

} // namespace IniFile
