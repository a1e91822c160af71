/*
 * Reads and rewrites INI settings as lists of text lines. `readLines` and `decodeLines` turn the
 * bytes into lines, trying UTF-8 first and Windows-1252 when the bytes are not valid UTF-8.
 * `valueIn` walks the lines, tracking the current section, and returns the first matching key.
 * `write` edits the list in place with `setKey` for each key, then encodes it as Windows-1252 with
 * CRLF line ends and hands it to `SafeFile`. A file that exists but cannot be read makes `write`
 * throw before anything is written, so its contents are not replaced by only the new keys.
 */
#include "data/IniFile.h"

#include "common/SafeFile.h"
#include "common/SicomError.h"

#include <QDir>

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

namespace {

// Declared ahead because `readLines`, defined above it, decodes with it.
QStringList decodeLines(const QByteArray &bytes);

// The lines of a settings file; none when it is missing. A file that exists but cannot be
// read sets `error` (a caller that rewrites the file must not take it for an empty one).
QStringList readLines(const QString &path, QString *error = nullptr)
{
    // A missing file gives no lines and no error, so `write` then creates the file from just the
    // new section and keys.
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    // A read that fails partway is reported as an error instead of returning a truncated list that
    // `write` would save back over the file.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return {};
    }
    return decodeLines(bytes);
}

QStringList decodeLines(const QByteArray &bytes)
{
    // The whole buffer is decoded at once, so any invalid UTF-8 sequence sets the error flag. The
    // same bytes are then decoded again as Windows-1252, the form an ANSI editor saves accented
    // letters in.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder ansi("windows-1252");
        text = ansi.decode(bytes);
    }
    // A UTF-8 byte order mark would otherwise stay part of the first line's text.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break leaves one empty last element. Dropping it keeps `write`, which ends
    // every line with CRLF, from adding a blank line at each rewrite.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Section name of a "[name]" line, or a null text for other lines.
QString sectionOf(const QString &line)
{
    const QString t = line.trimmed();
    // Text after the closing bracket is ignored: "[Geral] x" gives "Geral".
    if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']')))
        return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
    return QString();
}

// True when the line assigns to `key` (names trimmed and compared without case, comment lines
// never match). Only then, and only when `value` is given, the trimmed text after the first "=" is
// stored: "Path = C:\dados" with key "path" gives "C:\dados".
bool keyMatches(const QString &line, const QString &key, QString *value)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char(';')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    // Only the first "=" splits the line, so a value may contain more of them.
    if (eq < 0 || t.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    if (value) {
        QString v = t.mid(eq + 1).trimmed();
        // A value written between double quotes loses them, as the Windows reader does.
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
            v = v.mid(1, v.size() - 2);
        *value = v;
    }
    return true;
}

// Sets one key in the lines of a file, as write() describes.
void setKey(QStringList &lines, const QString &section, const QString &key, const QString &value)
{
    const QString entry = key + QLatin1Char('=') + value;
    // `sectionLine` and `lastInSection` track the header of the matching section and its last
    // non-blank line. When the section is named twice and the key is not found, both end up at the
    // later occurrence.
    int sectionLine = -1;
    int lastInSection = -1;
    bool done = false;
    bool inSection = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        const QString name = sectionOf(lines.at(i));
        if (!name.isNull()) {
            inSection = name.compare(section.trimmed(), Qt::CaseInsensitive) == 0;
            if (inSection) {
                sectionLine = i;
                lastInSection = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        // The first matching line is replaced and the loop stops, so a duplicate of the key
        // further down the section stays as it was; `valueIn` also reads only the first one.
        if (keyMatches(lines.at(i), key, nullptr)) {
            lines[i] = entry;
            done = true;
        } else if (!lines.at(i).trimmed().isEmpty()) {
            lastInSection = i;
        }
    }
    if (!done) {
        if (sectionLine < 0) {
            // A new section gets a blank line before it, unless the list is empty or already ends
            // with a blank line.
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << QString();
            lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        } else {
            lines.insert(lastInSection + 1, entry);
        }
    }
}

} // namespace

namespace IniFile {

namespace {

QString valueIn(const QStringList &lines, const QString &section, const QString &key,
                const QString &defaultValue)
{
    bool inSection = false;
    for (const QString &line : lines) {
        const QString name = sectionOf(line);
        if (!name.isNull()) {
            inSection = name.compare(section.trimmed(), Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        if (inSection && keyMatches(line, key, &value))
            return value;
    }
    return defaultValue;
}

} // namespace

QString read(const QString &path, const QString &section, const QString &key,
             const QString &defaultValue)
{
    return valueIn(readLines(path), section, key, defaultValue);
}

QString readFrom(const QByteArray &bytes, const QString &section, const QString &key,
                 const QString &defaultValue)
{
    return valueIn(decodeLines(bytes), section, key, defaultValue);
}

void write(const QString &path, const QString &section, const QString &key, const QString &value)
{
    write(path, section, {{key, value}});
}

void write(const QString &path, const QString &section,
           const QList<std::pair<QString, QString>> &values)
{
    QString error;
    QStringList lines = readLines(path, &error);
    if (!error.isEmpty())
        throw SicomError(QStringLiteral("Não foi possível ler o arquivo \"%1\" para gravar nele; "
                                        "ele foi mantido como estava.")
                             .arg(QDir::toNativeSeparators(path)),
                         error);
    // Keys are applied one after another to the same lines, so a section created for the first key
    // receives the following ones too, and a key listed twice ends with its later value.
    for (const auto &[key, value] : values)
        setKey(lines, section, key, value);
    QStringEncoder ansi("windows-1252");
    // Every line, the last one included, ends with CRLF.
    SafeFile::write(path, ansi.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

} // namespace IniFile
