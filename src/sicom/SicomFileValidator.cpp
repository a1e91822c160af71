/*
 * Checks SICOM text files that were already produced against the layouts of the generation's file
 * routines and against Windows-1252 encoding, and returns each problem as a message. The input may
 * be a single file, a folder tree or a ZIP archive. checkPath sorts the path into a folder, a text
 * file or an archive; checkFolder walks folders recursively and sends each text file or archive
 * on. candidatesFor matches each text file or archive entry to routines by its name, and a folder
 * or archive name can narrow this to one submission. Its bytes are fed in chunks to a Stream,
 * which runs one layout checker per candidate and keeps the candidate with the fewest problems.
 * m_filesChecked counts every file looked at, so that checkPath can report when none was found.
 */
#include "sicom/SicomFileValidator.h"

#include "common/SicomError.h"
#include "sicom/FileRegistry.h"
#include "sicom/LayoutCheck.h"
#include "sicom/annex1/SubAnnexI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <zip.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <vector>

#include <sys/stat.h>

namespace {

// The monthly files this version writes; the others are reported as not recognised.
const QList<FileRoutine> &monthlyRoutines()
{
    // Built once, on the first call.
    static const QList<FileRoutine> written = FileRegistry::written(RunType::SubAnnexII);
    return written;
}

// A file name: the layout code in letters, then the year (AAAA) or the month and year (MMAA),
// except for the files named by their bare code (IDE.TXT, ORGAO.TXT).
struct FileName
{
    // Letters of the name, upper-cased, e.g. "UOC".
    QString code;
    // Four digits, or empty for names like IDE.TXT.
    QString suffix;
};

bool parseName(const QString &fileName, FileName *name)
{
    // "uoc0315.txt" gives code "UOC" and suffix "0315"; "IDE.TXT" gives an empty suffix;
    // "UOC_0315.TXT" and "UOC315.TXT" do not match at all.
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]+)([0-9]{4})?\\.TXT$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    name->code = match.captured(1).toUpper();
    name->suffix = match.captured(2);
    return true;
}

// MMAA with a month 01..12; any other four digits are a year (2015 cannot be a month).
bool isMonthYear(const QString &suffix)
{
    // "0315" gives month 3, so it is MMAA; "2015" gives 20 and "0015" gives 0, so both are read as
    // years.
    const int month = suffix.left(2).toInt();
    return month >= 1 && month <= 12;
}

bool suffixFits(const SicomFileValidator::Submission &submission, const QString &suffix)
{
    // An empty suffix fits either submission; otherwise MMAA fits only a monthly submission and a
    // year only a non-monthly one.
    return suffix.isEmpty() || isMonthYear(suffix) == submission.monthly;
}

const FileRoutine *routineOf(const SicomFileValidator::Submission &submission, const QString &code)
{
    // The first routine whose name equals the code, ignoring case; null when there is none.
    for (const FileRoutine &routine : submission.routines())
        if (routine.name.compare(code, Qt::CaseInsensitive) == 0)
            return &routine;
    return nullptr;
}

// The submission a folder or archive name belongs to ("PPA_LDO_LOA", "BALANCETE_03.zip").
const SicomFileValidator::Submission *submissionOfContext(const QString &context)
{
    // Prefix match on the upper-cased name: "BALANCETE_03.zip" becomes "BALANCETE_03.ZIP", which
    // starts with "BALANCETE". Submissions are tried in list order, and an empty name matches
    // none.
    const QString name = context.toUpper();
    for (const SicomFileValidator::Submission &submission : SicomFileValidator::submissions())
        if (!name.isEmpty() && name.startsWith(submission.folderName))
            return &submission;
    return nullptr;
}

// Orders one file's problems by line, the problems of the whole file last.
QStringList byLine(const QString &shownName, QStringList problems)
{
    // A message "UOC0315.TXT: linha 12: ..." sorts under 12. Messages without this prefix, or
    // whose number does not parse, get INT_MAX and go last.
    const QString prefix = shownName + QStringLiteral(": linha ");
    auto lineOf = [&prefix](const QString &problem) {
        if (!problem.startsWith(prefix))
            return INT_MAX;
        const int end = int(problem.indexOf(QLatin1Char(':'), prefix.size()));
        bool ok = false;
        const int line = problem.mid(prefix.size(), end - prefix.size()).toInt(&ok);
        return ok ? line : INT_MAX;
    };
    // The sort is stable, so problems of the same line, and the file-wide problems, keep the order
    // they were found in.
    std::stable_sort(
        problems.begin(), problems.end(),
        [&lineOf](const QString &a, const QString &b) { return lineOf(a) < lineOf(b); });
    return problems;
}

// Length of the valid UTF-8 multi-byte sequence that starts at `at`, or 0.
int utf8SequenceAt(QByteArrayView line, qsizetype at)
{
    const auto byte = [&line](qsizetype i) { return quint8(line.at(i)); };
    const quint8 lead = byte(at);
    int length = 0;
    quint8 low = 0x80;
    quint8 high = 0xBF;
    // The bounds follow the well-formed UTF-8 table. C0, C1 and F5..FF never lead a sequence.
    // After E0 the second byte must be A0..BF (no overlong forms), after ED 80..9F (no
    // surrogates), after F0 90..BF, and after F4 80..8F (nothing past U+10FFFF).
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the line is not UTF-8; its lead byte is then judged as a
    // Windows-1252 byte.
    if (at + length > line.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    // The third and fourth bytes are plain continuation bytes, 80..BF.
    for (int i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

// Whether a character is one that Windows-1252 holds above ASCII (or the byte-order mark): a
// UTF-8 sequence decoding to one is text written in UTF-8 by mistake. Other valid sequences
// ("Ü€", bytes DC 80, reads as U+0700) are ordinary Windows-1252 text.
bool windows1252Character(char32_t c)
{
    // The byte-order mark, bytes EF BB BF.
    if (c == 0xFEFF)
        return true;
    // Windows-1252 and Latin-1 agree from A0 to FF, so "é" written in UTF-8 as C3 A9 decodes to
    // U+00E9 and is flagged.
    if (c >= 0xA0 && c <= 0xFF)
        return true;
    // The characters outside Latin-1 that Windows-1252 places in its 80..9F bytes.
    static const char32_t upper[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                     0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                     0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    return std::find(std::begin(upper), std::end(upper), c) != std::end(upper);
}

bool undefinedInWindows1252(quint8 byte)
{
    // The five byte values to which Windows-1252 assigns no character.
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// The encoding problems of one line (without its CR LF): the first UTF-8 sequence or byte with
// no Windows-1252 character, and the first control character.
QStringList lineEncodingProblems(const QString &shownName, qint64 number, QByteArrayView line)
{
    QStringList problems;
    // Drops the CR of a CR LF ending; the Stream never passes the LF itself.
    if (line.endsWith('\r'))
        line.chop(1);
    bool encodingSeen = false;
    bool controlSeen = false;
    // Stops early once both kinds of problem are reported: each line yields at most one encoding
    // problem and one control-character problem.
    for (qsizetype i = 0; i < line.size() && !(encodingSeen && controlSeen); ++i) {
        const quint8 byte = quint8(line.at(i));
        // Bytes below 20 hex, tab included, and DEL count as control characters.
        if (byte < 0x20 || byte == 0x7F) {
            // A CR inside the line is the layout check's problem.
            if (byte != '\r' && !controlSeen) {
                controlSeen = true;
                problems
                    << QStringLiteral("%1: linha %2: caractere de controle (byte %3) na "
                                      "coluna %4.")
                           .arg(shownName)
                           .arg(number)
                           .arg(QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper())
                           .arg(i + 1);
            }
            continue;
        }
        // ASCII bytes are fine. After an encoding problem, high bytes are no longer examined, but
        // the search for a control character goes on.
        if (byte < 0x80 || encodingSeen)
            continue;
        if (const int length = utf8SequenceAt(line, i)) {
            const QByteArray sequence = line.sliced(i, length).toByteArray();
            // Decoded by hand: the library's decoder drops a byte-order mark.
            char32_t code = quint8(sequence.at(0)) & (0xFF >> (length + 1));
            for (int k = 1; k < length; ++k)
                code = (code << 6) | (quint8(sequence.at(k)) & 0x3F);
            // fromUcs4 gives a surrogate pair for code points above FFFF.
            const QString character = QStringView(QChar::fromUcs4(code)).toString();
            if (windows1252Character(code)) {
                encodingSeen = true;
                problems << QStringLiteral("%1: linha %2: texto em UTF-8 (\"%3\", bytes %4, na "
                                           "coluna %5); o arquivo deve estar em Windows-1252.")
                                .arg(shownName)
                                .arg(number)
                                .arg(character, QString::fromLatin1(sequence.toHex(' ').toUpper()))
                                .arg(i + 1);
                // The rest of the sequence is not skipped here; encodingSeen makes the loop pass
                // over its bytes.
                continue;
            }
            // Skips the continuation bytes of a sequence taken as ordinary Windows-1252 text, so
            // they are not checked one by one.
            i += length - 1;
            continue;
        }
        // A high byte that starts no valid sequence is Windows-1252 text, unless it is one of the
        // undefined values.
        if (undefinedInWindows1252(byte)) {
            encodingSeen = true;
            problems << QStringLiteral("%1: linha %2: o byte %3 da coluna %4 não existe no "
                                       "Windows-1252.")
                            .arg(shownName)
                            .arg(number)
                            .arg(QString::number(byte, 16).toUpper())
                            .arg(i + 1);
        }
    }
    return problems;
}

// Reading bounds: a SICOM line has a few hundred characters and a file some megabytes. A line
// or a file past them is a problem of its own, and the reader keeps no more than a line in
// memory, whatever the file or archive holds.
constexpr qsizetype MaxLineLength = 64 * 1024;
// Stream::add cuts the input at exactly this many bytes and then reports the file as too large.
constexpr qint64 MaxFileSize = qint64(512) * 1024 * 1024;
// Each file's list of problems is cut to this many, plus one line that counts the rest.
constexpr qsizetype MaxProblemsPerFile = 1000;
// Size of each read from a file or an archive entry.
constexpr qint64 ChunkSize = 64 * 1024;

// Whether `path` is a regular file (a link is followed): devices, pipes and sockets are never
// read.
bool isRegularFile(const QString &path)
{
    struct stat info;
    // stat follows links, so a link to a regular file is read. A broken link, or any stat failure,
    // counts as not regular.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// The checks of one file fed in pieces: lines go to a layout checker of each candidate layout
// set and to the encoding check; the bounds above are enforced here.
class SicomFileValidator::Stream
{
public:
    // Keeps one checker and one list of encoding problems per candidate routine, in the same
    // order, so that finish can compare each candidate's total.
    Stream(const QString &shownName, const QList<const FileRoutine *> &candidates)
        : m_shownName(shownName)
    {
        for (const FileRoutine *routine : candidates)
            m_checkers.emplace_back(shownName, routine->layouts);
        m_encoding.resize(qsizetype(m_checkers.size()));
    }

    // False once the file passed MaxFileSize: the caller stops reading.
    bool add(const char *data, qint64 size)
    {
        // When a chunk crosses the bound, only the bytes up to exactly MaxFileSize are used, and
        // add returns false.
        if (m_total + size > MaxFileSize) {
            size = MaxFileSize - m_total;
            m_tooLarge = true;
        }
        m_total += size;
        qint64 start = 0;
        while (start < size) {
            // Splits the chunk at each LF. Bytes after the last LF stay in m_line, so a line that
            // spans two chunks is joined before it is checked.
            const char *newline =
                static_cast<const char *>(std::memchr(data + start, '\n', size_t(size - start)));
            const qint64 end = newline ? newline - data : size;
            append(data + start, end - start);
            if (!newline)
                break;
            // true marks a line that ended with a line feed; finish passes false for a final line
            // without one.
            line(true);
            start = end + 1;
        }
        return !m_tooLarge;
    }

    QStringList finish()
    {
        // A last line without a line feed. A file ending in LF adds no extra empty line, and an
        // empty file has no lines.
        if (!m_line.isEmpty() || m_lineLength > 0)
            line(false);
        QStringList best;
        for (size_t i = 0; i < m_checkers.size(); ++i) {
            // The candidate with the fewest layout and encoding problems wins; on a tie the
            // earlier candidate stays.
            QStringList problems = m_checkers[i].finish() + m_encoding.at(qsizetype(i));
            if (i == 0 || problems.size() < best.size())
                best = problems;
        }
        // Sorting happens before the size and overflow notes are added, so those notes always come
        // last.
        best = byLine(m_shownName, best);
        if (m_tooLarge)
            best << QStringLiteral("%1: o arquivo passa de %2 MB; a conferência parou nesse "
                                   "ponto.")
                        .arg(m_shownName)
                        .arg(MaxFileSize / (1024 * 1024));
        // For example, 1500 problems become the first 1000 plus "mais 500 problemas não listados."
        if (best.size() > MaxProblemsPerFile) {
            const qsizetype more = best.size() - MaxProblemsPerFile;
            best = best.mid(0, MaxProblemsPerFile);
            best
                << QStringLiteral("%1: mais %2 problemas não listados.").arg(m_shownName).arg(more);
        }
        return best;
    }

private:
    void append(const char *data, qint64 size)
    {
        // Only the first MaxLineLength bytes of a line are kept, while m_lineLength counts them
        // all, so an over-long line is reported with its real length. room is 0 once the buffer is
        // full.
        const qint64 room = MaxLineLength - m_line.size();
        if (room > 0)
            m_line.append(data, qsizetype(qMin(room, size)));
        m_lineLength += size;
    }

    void line(bool endsWithLineFeed)
    {
        ++m_number;
        for (size_t i = 0; i < m_checkers.size(); ++i) {
            LayoutCheck::ContentChecker &checker = m_checkers[i];
            // Past the bound, the checkers stop collecting: the file is already known bad.
            if (checker.problemCount() > MaxProblemsPerFile)
                continue;
            // Gives the checker the real length of a line whose kept text was cut.
            if (m_lineLength > MaxLineLength)
                checker.setNextLineLength(m_lineLength);
            checker.addLine(m_line, endsWithLineFeed);
            QStringList &encoding = m_encoding[qsizetype(i)];
            // Encoding problems stop being collected in the same way once the list passes the
            // bound.
            if (encoding.size() <= MaxProblemsPerFile)
                encoding += lineEncodingProblems(m_shownName, m_number, m_line);
        }
        // Only the first over-long line of a file is reported, and the note goes into every
        // candidate's list.
        if (m_lineLength > MaxLineLength && m_longReported < 1) {
            ++m_longReported;
            for (QStringList &encoding : m_encoding)
                encoding << QStringLiteral("%1: linha %2: linha com %3 bytes (mais de %4); só o "
                                           "começo dela foi conferido.")
                                .arg(m_shownName)
                                .arg(m_number)
                                .arg(m_lineLength)
                                .arg(MaxLineLength);
        }
        // Resets for the next line; m_number keeps counting across lines.
        m_line.clear();
        m_lineLength = 0;
    }

    QString m_shownName;
    std::vector<LayoutCheck::ContentChecker> m_checkers;
    QList<QStringList> m_encoding;
    QByteArray m_line;
    qint64 m_lineLength = 0;
    qint64 m_number = 0;
    qint64 m_total = 0;
    bool m_tooLarge = false;
    int m_longReported = 0;
};

namespace {

QString zipError(int code)
{
    // Builds a libzip error from the bare code, only to get its text; fini releases it.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

bool isTextFile(const QString &name)
{
    // Matches the extension in any case: "uoc0315.txt" counts.
    return name.endsWith(QStringLiteral(".TXT"), Qt::CaseInsensitive);
}

} // namespace

const QList<SicomFileValidator::Submission> &SicomFileValidator::submissions()
{
    // Each entry gives the run type text used in messages, the folder-name prefix that identifies
    // the submission, whether its files are monthly, and the function that lists its routines. The
    // list order is also the order in which prefixes are tried.
    static const QList<Submission> list{
        {SubAnnexI::runTypeText(), QStringLiteral("PPA_LDO_LOA"), false, &SubAnnexI::routines},
        {QStringLiteral("SUBANEXO II - BALANCETES"), QStringLiteral("BALANCETE"), true,
         &monthlyRoutines},
    };
    return list;
}

QStringList SicomFileValidator::checkPath(const QString &path)
{
    // A missing, unreadable or special path throws; problems found inside the files are returned
    // instead.
    const QFileInfo info(path);
    if (!info.exists())
        throw SicomError(
            QStringLiteral("O caminho \"%1\" não existe.").arg(QDir::toNativeSeparators(path)),
            info.absoluteFilePath());
    if (!info.isReadable())
        throw SicomError(
            QStringLiteral("Sem permissão para ler \"%1\".").arg(QDir::toNativeSeparators(path)),
            info.absoluteFilePath());
    if (!info.isDir() && !isRegularFile(info.absoluteFilePath()))
        throw SicomError(QStringLiteral("\"%1\" não é um arquivo comum nem uma pasta "
                                        "(dispositivo, fila ou ligação para um deles); nada foi "
                                        "lido.")
                             .arg(QDir::toNativeSeparators(path)),
                         info.absoluteFilePath());

    // Compared after the check: if the count did not change, nothing that looks like a SICOM file
    // was found.
    const int before = m_filesChecked;
    QStringList problems;
    if (info.isDir()) {
        if (!QDir(info.absoluteFilePath()).isReadable())
            throw SicomError(QStringLiteral("Não foi possível ler a pasta \"%1\".")
                                 .arg(QDir::toNativeSeparators(path)),
                             info.absoluteFilePath());
        const QString folder = QDir::cleanPath(info.absoluteFilePath());
        // The folder's own name is the context, so a folder named "BALANCETE_03" limits its files
        // to the monthly submission. The empty prefix shows names relative to this folder.
        checkFolder(folder, QString(), QFileInfo(folder).fileName(), problems);
    } else if (isTextFile(info.fileName())) {
        QString error;
        const QStringList found =
            checkTextFile(info.absoluteFilePath(), info.fileName(), info.fileName(),
                          info.absoluteDir().dirName(), &error);
        if (!error.isEmpty())
            throw SicomError(QStringLiteral("Não foi possível ler o arquivo \"%1\".")
                                 .arg(QDir::toNativeSeparators(path)),
                             error);
        problems += found;
    } else {
        // Any other file is opened as a ZIP archive, whatever its extension; if it cannot be
        // opened, this throws.
        checkArchive(info.absoluteFilePath(), QString(), problems);
    }
    if (m_filesChecked == before)
        problems << QStringLiteral("%1: nenhum arquivo SICOM (.TXT) encontrado.")
                        .arg(QDir::toNativeSeparators(path));
    return problems;
}

void SicomFileValidator::checkFolder(const QString &folder, const QString &shownPrefix,
                                     const QString &context, QStringList &problems)
{
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        const QString shownName = shownPrefix + file.fileName();
        const bool text = isTextFile(file.fileName());
        const bool zip = file.suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) == 0;
        // Files that are neither .TXT nor .zip are ignored and not counted.
        if (!text && !zip)
            continue;
        if (!isRegularFile(file.absoluteFilePath())) {
            // A link to a device (/dev/zero) would never end: it is named and not read.
            ++m_filesChecked;
            problems << QStringLiteral("%1: não é um arquivo comum (dispositivo ou ligação para "
                                       "um); não foi lido.")
                            .arg(shownName);
            continue;
        }
        if (text) {
            QString error;
            const QStringList found =
                checkTextFile(file.absoluteFilePath(), shownName, file.fileName(), context, &error);
            if (!error.isEmpty()) {
                // Inside a folder, a read failure becomes a problem of that file and the walk goes
                // on, where checkPath would throw.
                problems << QStringLiteral("%1: não foi possível ler o arquivo (%2).")
                                .arg(shownName, error);
                continue;
            }
            problems += found;
        } else {
            try {
                // Entries of an archive are shown as "pasta/ARQ.zip/UOC0315.TXT". An archive that
                // cannot be opened becomes one problem line.
                checkArchive(file.absoluteFilePath(), shownName + QLatin1Char('/'), problems);
            } catch (const SicomError &e) {
                problems << QStringLiteral("%1: %2").arg(shownName, e.message());
            }
        }
    }
    const QFileInfoList subfolders = dir.entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &subfolder : subfolders) {
        // A subfolder named after a submission says which one its files belong to.
        const QString inner =
            submissionOfContext(subfolder.fileName()) ? subfolder.fileName() : context;
        checkFolder(subfolder.absoluteFilePath(), shownPrefix + subfolder.fileName() + u'/', inner,
                    problems);
    }
}

QStringList SicomFileValidator::checkTextFile(const QString &path, const QString &shownName,
                                              const QString &fileName, const QString &context,
                                              QString *error)
{
    // Counted even when the name turns out to be unknown.
    ++m_filesChecked;
    QList<const FileRoutine *> candidates;
    // A bad name is the file's only problem; its content is not read.
    const QString nameProblem = candidatesFor(shownName, fileName, context, &candidates);
    if (!nameProblem.isEmpty())
        return {nameProblem};
    QFile file(path);
    // Unbuffered: each read goes straight into the 64 KB buffer below.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return {};
    }
    Stream stream(shownName, candidates);
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), buffer.size());
        if (read < 0) {
            *error = file.errorString();
            return {};
        }
        // A read of 0 is the end of the file; a false from add means the size bound was reached.
        if (read == 0 || !stream.add(buffer.constData(), read))
            break;
    }
    return stream.finish();
}

void SicomFileValidator::checkArchive(const QString &path, const QString &shownPrefix,
                                      QStringList &problems)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        throw SicomError(QStringLiteral("Não foi possível ler o arquivo ZIP \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(path), zipError(code)),
                         QStringLiteral("zip_open: código %1").arg(code));
    // The archive's own name is the context of every entry, e.g. "BALANCETE_03.zip", whatever
    // folders the entries sit in. It also replaces the context of the folder that holds the
    // archive.
    const QString context = QFileInfo(path).fileName();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Entries whose details or name cannot be read are skipped and not counted.
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME))
            continue;
        const QString entryName = QString::fromUtf8(stat.name);
        if (!isTextFile(entryName))
            continue;
        const QString shownName = shownPrefix + entryName;
        // The court reads the entry by its bare name.
        const QString fileName = entryName.section(QLatin1Char('/'), -1);

        ++m_filesChecked;
        QList<const FileRoutine *> candidates;
        const QString nameProblem = candidatesFor(shownName, fileName, context, &candidates);
        if (!nameProblem.isEmpty()) {
            problems << nameProblem;
            continue;
        }
        // Read in pieces, never whole: the size the entry declares is not trusted.
        QString error;
        Stream stream(shownName, candidates);
        zip_file_t *entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!entry) {
            error = QString::fromLocal8Bit(zip_strerror(archive));
        } else {
            zip_int64_t read = 0;
            // Ends at the end of the entry (0), on an error (negative) or when add reaches the
            // size bound.
            while ((read = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()))) > 0)
                if (!stream.add(buffer.constData(), read))
                    break;
            // A read error replaces the whole result of the entry, so problems found before it are
            // not reported.
            if (read < 0)
                error = QString::fromLocal8Bit(zip_file_strerror(entry));
            zip_fclose(entry);
        }
        if (!error.isEmpty()) {
            problems << QStringLiteral("%1: não foi possível ler a entrada do arquivo ZIP (%2).")
                            .arg(shownName, error);
            continue;
        }
        problems += stream.finish();
    }
    // Closes the archive opened read-only, without writing anything to it.
    zip_discard(archive);
}

QString SicomFileValidator::candidatesFor(const QString &shownName, const QString &fileName,
                                          const QString &context,
                                          QList<const FileRoutine *> *candidates) const
{
    FileName name;
    if (!parseName(fileName, &name))
        return QStringLiteral("%1: nome de arquivo desconhecido (esperado o código do layout, "
                              "seguido do ano AAAA ou do mês e ano MMAA, e \".TXT\").")
            .arg(shownName);

    // With a context, only the submission it names is tried. Without one, every submission is
    // tried, so IDE.TXT outside a named folder can match a routine of each.
    const Submission *fromContext = submissionOfContext(context);
    const Submission *known = nullptr;
    for (const Submission &submission : submissions()) {
        if (fromContext && fromContext != &submission)
            continue;
        const FileRoutine *routine = routineOf(submission, name.code);
        if (!routine)
            continue;
        // Remembers the last submission that knows the code, for the message below.
        known = &submission;
        if (suffixFits(submission, name.suffix))
            *candidates << routine;
    }
    // The code is known but the suffix is the wrong kind, e.g. a year AAAA inside a monthly
    // "BALANCETE" folder.
    if (candidates->isEmpty() && known)
        return QStringLiteral("%1: nome de arquivo fora do padrão do %2 (esperado %3 seguido %4).")
            .arg(shownName, known->runType, name.code,
                 known->monthly ? QStringLiteral("do mês e ano, MMAA")
                                : QStringLiteral("do ano, AAAA"));
    // No submission that was tried has a routine with this code.
    if (candidates->isEmpty())
        return QStringLiteral("%1: arquivo não reconhecido: nenhum layout \"%2\"%3 nesta versão "
                              "do programa.")
            .arg(shownName, name.code,
                 fromContext ? QStringLiteral(" no ") + fromContext->runType : QString());
    return QString();
}

QStringList SicomFileValidator::checkFile(const QString &shownName, const QString &fileName,
                                          const QString &context, const QByteArray &bytes)
{
    // Works on bytes already in memory and checks the name like the file and archive paths do. The
    // whole buffer goes to the Stream in one call, still cut at MaxFileSize.
    ++m_filesChecked;
    QList<const FileRoutine *> candidates;
    const QString nameProblem = candidatesFor(shownName, fileName, context, &candidates);
    if (!nameProblem.isEmpty())
        return {nameProblem};
    // IDE.TXT and ORGAO.TXT outside a named folder or archive: the layout they fit best.
    Stream stream(shownName, candidates);
    stream.add(bytes.constData(), bytes.size());
    return stream.finish();
}

QStringList SicomFileValidator::checkEncoding(const QString &shownName, const QByteArray &bytes)
{
    // Checks only the encoding, with no layout and no bounds. Lines are numbered from 1, a final
    // LF adds no empty line, and empty input gives no problems.
    QStringList problems;
    qint64 number = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        problems += lineEncodingProblems(shownName, ++number,
                                         QByteArrayView(bytes).sliced(start, end - start));
        start = end + 1;
    }
    return problems;
}
