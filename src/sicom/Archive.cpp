/*
 * Packs the run's text files into a zip archive with libzip and deletes the packed ones only after
 * the archive is shown to be good. Zipar clears the previous result and names the target through
 * SetNewZipFile. It then writes the files to a temporary path with writeArchive and reopens that
 * path in verifyArchive, which compares each entry's name, size and CRC with the file on disk and
 * with its own unpacked bytes. Last, it flushes the archive with fsync and renames it over the
 * target. fail records the reason and clears m_packed, which removePackedFiles reads later to
 * choose between deleting the produced files and showing the failure.
 */
#include "sicom/Archive.h"

#include "common/SafeFile.h"
#include "sicom/RunMessages.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

// Range of the partial bar: one step for each percent of zip_close's progress.
constexpr int ProgressSteps = 100;
// 64 KiB buffer, used for the disk read and for the read from the archive.
constexpr qint64 ChunkSize = 1 << 16;

// CRC-32 of the ZIP format (polynomial 0xEDB88320), the value every entry carries.
class Crc32
{
public:
    void add(const char *data, qint64 size)
    {
        // Built on the first call and shared by every Crc32; each entry is the CRC of one byte
        // value after eight shift-and-xor rounds.
        static const std::array<quint32, 256> table = [] {
            std::array<quint32, 256> t{};
            for (quint32 i = 0; i < 256; ++i) {
                quint32 c = i;
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[i] = c;
            }
            return t;
        }();
        // One byte per step: the low byte of the running value xor the input byte picks a table
        // entry, and the value shifts right by eight. Data added in several calls gives the same
        // result as data added in one.
        for (qint64 i = 0; i < size; ++i)
            m_value = table[(m_value ^ quint8(data[i])) & 0xFFu] ^ (m_value >> 8);
    }
    // The register starts at all ones and is inverted on output, so with no bytes added value() is
    // 0.
    quint32 value() const { return m_value ^ 0xFFFFFFFFu; }

private:
    quint32 m_value = 0xFFFFFFFFu;
};

// libzip's text of an error, with the person's reason when the system said why (a full disk
// reads "não há espaço livre no disco", never "Unknown error").
QString zipErrorText(zip_error_t *error)
{
    QString text = QString::fromLocal8Bit(zip_error_strerror(error));
    // Only system errors with a non-zero errno get the person's reason in front; a libzip-only
    // error, such as a damaged archive, keeps libzip's text alone.
    if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0)
        text = SafeFile::reasonText(zip_error_code_system(error)) + QStringLiteral(" (") + text +
               QLatin1Char(')');
    return text;
}

// An open archive of libzip, discarded unless closed.
class ZipHandle
{
public:
    explicit ZipHandle(zip_t *archive) : m_archive(archive) {}
    // A handle that is destroyed without a successful close is discarded, so an early return never
    // leaves a half-written archive.
    ~ZipHandle()
    {
        if (m_archive)
            zip_discard(m_archive);
    }
    ZipHandle(const ZipHandle &) = delete;
    ZipHandle &operator=(const ZipHandle &) = delete;

    zip_t *get() const { return m_archive; }
    // zip_close: writes the archive (when opened for writing). The handle is gone either way.
    bool close(QString *error)
    {
        // On failure m_archive is kept, so the error can be read from it and the destructor still
        // discards it.
        if (zip_close(m_archive) == 0) {
            m_archive = nullptr;
            return true;
        }
        *error = zipErrorText(zip_get_error(m_archive));
        return false;
    }

private:
    zip_t *m_archive;
};

QString openError(int code)
{
    // Turns the int code that zip_open fills in into text; the temporary zip_error_t is set up and
    // released around the call.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = zipErrorText(&error);
    zip_error_fini(&error);
    return text;
}

QByteArray encoded(const QString &path)
{
    // File names in the local file-system encoding, for libzip and std::rename.
    return QFile::encodeName(path);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString absolute(const QString &path)
{
    // The absolute, cleaned path is the key that matches packed files with produced files, however
    // each path was written.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The files of one folder that go into the archive, then those of its subfolders, by name.
void collect(const QDir &dir, QFileInfoList &files)
{
    // Without QDir::CaseSensitive the name filters match any case, so "bal.txt" is found too.
    const QStringList patterns{QStringLiteral("*.TXT"), QStringLiteral("*.DOC")};
    files += dir.entryInfoList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Symlinked folders are skipped, so a link back to a parent cannot make the recursion loop
    // forever.
    const QFileInfoList subfolders = dir.entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &subfolder : subfolders)
        collect(QDir(subfolder.absoluteFilePath()), files);
}

// Size and CRC of a file's bytes as they are on disk now.
bool sourceCrc(const QString &path, qint64 *size, quint32 *crc, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("não foi possível ler %1: %2").arg(shown(path), file.errorString());
        return false;
    }
    Crc32 sum;
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 read = file.read(buffer.data(), buffer.size());
        // A negative read is an error and 0 is the end of the file; size and crc are written only
        // after the whole file was read.
        if (read < 0) {
            *error = QStringLiteral("erro ao ler %1: %2").arg(shown(path), file.errorString());
            return false;
        }
        if (read == 0)
            break;
        sum.add(buffer.constData(), read);
        total += read;
    }
    *size = total;
    *crc = sum.value();
    return true;
}

// libzip reports the progress of zip_close as a fraction; the partial bar shows it in steps.
struct ProgressState
{
    RunObserver *observer = nullptr;
    int step = 0;
};

void reportProgress(zip_t *, double fraction, void *data)
{
    auto *progress = static_cast<ProgressState *>(data);
    // Example: fraction 0.257 gives target 25; with step at 20 the bar advances five times. The
    // loop only moves forward, and qBound keeps the target within 0..100.
    const int target = qBound(0, int(fraction * ProgressSteps), ProgressSteps);
    while (progress->step < target) {
        progress->observer->advancePartialProgress();
        ++progress->step;
    }
    // Lets the window process its events while zip_close writes.
    progress->observer->processEvents();
}

} // namespace

Archive::Archive(RunState &state, RunObserver &observer) : m_state(state), m_observer(observer) {}

QString Archive::failureMessage()
{
    return QStringLiteral("Não foi possível zipar os arquivos!!\rOs mesmos deverão ser zipados "
                          "manualmente");
}

bool Archive::storedWithoutCompression(const QString &fileName)
{
    static const QSet<QString> compressed{
        QStringLiteral("ZIP"), QStringLiteral("RAR"), QStringLiteral("GZ"),  QStringLiteral("TGZ"),
        QStringLiteral("BZ2"), QStringLiteral("XZ"),  QStringLiteral("7Z"),  QStringLiteral("ARJ"),
        QStringLiteral("LZH"), QStringLiteral("CAB"), QStringLiteral("JPG"), QStringLiteral("JPEG"),
        QStringLiteral("PNG"), QStringLiteral("GIF"), QStringLiteral("MP3"), QStringLiteral("MP4"),
        QStringLiteral("AVI"), QStringLiteral("MPG"), QStringLiteral("MPEG")};
    // The suffix after the last dot is compared in upper case, so "foto.jpg" and "dados.tar.gz"
    // (suffix GZ) are stored without compression.
    return compressed.contains(QFileInfo(fileName).suffix().toUpper());
}

QString Archive::SetNewZipFile(const QString &fname, bool NewFile)
{
    QString name = fname;
    // "BAL" becomes "BAL.zip"; "BAL.ZIP" is kept as it is.
    if (!name.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive))
        name += QStringLiteral(".zip");
    // Zipar passes false, so a rerun never asks and the existing archive is replaced later.
    if (NewFile && QFileInfo::exists(name)) {
        Interaction::Question question;
        question.text =
            QStringLiteral("Substituir Arquivo Existente: ") + shown(name) + QLatin1Char('?');
        question.title = RunMessages::tituloAtencao();
        if (!m_observer.ask(question))
            return QString();
    }
    // Kept only when the name is accepted; removePackedFiles checks that this path exists.
    m_archivePath = name;
    return name;
}

QStringList Archive::filesToPack()
{
    QFileInfoList found;
    const QDir folder(m_state.PathTXT);
    // A missing folder gives an empty list, which Zipar reports as having no files.
    if (folder.exists())
        collect(folder, found);

    QStringList files;
    QStringList leftOut;
    QSet<QString> names;
    for (const QFileInfo &info : found) {
        // Entries drop the folder part, so "A/X.TXT" and "B/x.txt" share the key X.TXT and the
        // second in listing order is left out.
        const QString key = info.fileName().toUpper();
        if (names.contains(key)) {
            leftOut << shown(info.absoluteFilePath());
            continue;
        }
        names.insert(key);
        files << info.absoluteFilePath();
    }
    if (!leftOut.isEmpty())
        m_observer.showMessage(QStringLiteral("Os arquivos abaixo não entram no arquivo "
                                              "compactado, pois ele já tem outro arquivo com o "
                                              "mesmo nome:\r") +
                                   leftOut.join(QLatin1Char('\r')),
                               RunMessages::tituloAtencao(), Interaction::MessageKind::Warning);
    return files;
}

QStringList Archive::filesToPack(const QStringList &runFiles)
{
    QStringList files;
    QSet<QString> names;
    // Files of the run take their names first; repeats inside runFiles are dropped without a
    // message, while filesToPack() still warns about repeats it finds in the folder.
    for (const QString &file : runFiles) {
        const QString key = QFileInfo(file).fileName().toUpper();
        if (!names.contains(key)) {
            names.insert(key);
            files << absolute(file);
        }
    }
    for (const QString &file : filesToPack()) {
        const QString key = QFileInfo(file).fileName().toUpper();
        if (!names.contains(key)) {
            names.insert(key);
            files << file;
        }
    }
    return files;
}

bool Archive::Zipar(const QString &Nome)
{
    return Zipar(Nome, filesToPack());
}

bool Archive::Zipar(const QString &Nome, const QStringList &files)
{
    // Everything is reset first, so a failed call never leaves an earlier success visible to
    // removePackedFiles.
    m_packed = false;
    m_packedFiles.clear();
    m_failureDetail.clear();
    m_archivePath.clear();
    if (Nome.trimmed().isEmpty())
        return fail(QStringLiteral("nome do arquivo compactado não informado"));
    // With NewFile false no question is asked, so the target is always set; it lies in PathTXT.
    const QString target = SetNewZipFile(QDir(m_state.PathTXT).filePath(Nome), false);
    if (files.isEmpty())
        return fail(
            QStringLiteral("nenhum arquivo .TXT ou .DOC em %1").arg(shown(m_state.PathTXT)));
    QSet<QString> names;
    // Checked again because the caller may supply the list; two equal bare names would make two
    // entries of one name.
    for (const QString &file : files) {
        const QString key = QFileInfo(file).fileName().toUpper();
        if (names.contains(key))
            return fail(QStringLiteral("dois arquivos com o nome %1").arg(key));
        names.insert(key);
    }

    // Written beside the archive under a name of its own, so that the rename below replaces it
    // in one step and a killed run's leftover is known as such (SafeFile::isTemporary).
    const QString temporary = SafeFile::temporaryPath(target);
    // Either failure removes the partial temporary file; fail has already recorded the reason.
    if (!writeArchive(temporary, files) || !verifyArchive(temporary, files)) {
        QFile::remove(temporary);
        return false;
    }
    {
        // On disk before it takes the old archive's place.
        QFile written(temporary);
        // The file is reopened only to fsync it. errno is read before QFile::remove, which could
        // change it.
        if (!written.open(QIODevice::ReadOnly) || ::fsync(written.handle()) != 0) {
            const QString reason = SafeFile::reasonText(errno);
            QFile::remove(temporary);
            return fail(QStringLiteral("não foi possível gravar %1 no disco: %2")
                            .arg(shown(target), reason));
        }
    }
    // On POSIX, rename replaces an existing target in one step, so the folder holds either the old
    // archive or the new one, never a partial file.
    if (std::rename(encoded(temporary).constData(), encoded(target).constData()) != 0) {
        const QString reason = SafeFile::reasonText(errno);
        QFile::remove(temporary);
        return fail(
            QStringLiteral("não foi possível substituir %1: %2").arg(shown(target), reason));
    }
    // An archive of the same name in another case ("BALANCETE_03.ZIP") is the one replaced.
    const QFileInfo targetInfo(target);
    const QDir folder = targetInfo.absoluteDir();
    // Example: target "bal.zip" with an old "BAL.ZIP" beside it; on a case-sensitive file system
    // these are two files, and the old one is removed.
    for (const QString &name : folder.entryList(QDir::Files)) {
        if (name != targetInfo.fileName() &&
            name.compare(targetInfo.fileName(), Qt::CaseInsensitive) == 0)
            QFile::remove(folder.filePath(name));
    }
    // Reached only after the rename, so m_packed true always means the verified archive is in
    // place.
    m_packedFiles = files;
    m_packed = true;
    return true;
}

bool Archive::fail(const QString &detail)
{
    m_failureDetail = detail;
    m_packed = false;
    return false;
}

bool Archive::writeArchive(const QString &target, const QStringList &files)
{
    int code = 0;
    // ZIP_TRUNCATE empties a temporary left behind by a killed run instead of adding to it.
    ZipHandle archive(zip_open(encoded(target).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive.get())
        return fail(
            QStringLiteral("não foi possível criar %1: %2").arg(shown(target), openError(code)));
    for (const QString &file : files) {
        zip_error_t error;
        zip_error_init(&error);
        // Length -1 takes the whole file. libzip reads the data only inside zip_close, so a file
        // that changes in between is caught by verifyArchive.
        zip_source_t *source = zip_source_file_create(encoded(file).constData(), 0, -1, &error);
        if (!source) {
            const QString reason = zipErrorText(&error);
            zip_error_fini(&error);
            return fail(QStringLiteral("não foi possível ler %1: %2").arg(shown(file), reason));
        }
        zip_error_fini(&error);
        const QString name = QFileInfo(file).fileName();
        const zip_int64_t index =
            zip_file_add(archive.get(), name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        // When zip_file_add fails, the source still belongs to this code and is freed here; on
        // success the archive owns it.
        if (index < 0) {
            zip_source_free(source);
            return fail(QStringLiteral("não foi possível incluir %1: %2")
                            .arg(shown(file), zipErrorText(zip_get_error(archive.get()))));
        }
        // Flags 0 selects libzip's default compression level.
        const zip_int32_t method = storedWithoutCompression(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(archive.get(), zip_uint64_t(index), method, 0) != 0)
            return fail(QStringLiteral("compressão não disponível para %1").arg(name));
    }

    ProgressState progress{&m_observer, 0};
    m_observer.setPartialProgressRange(ProgressSteps);
    // 0.01 asks for a call at every percent; progress lives in this frame, which lasts until the
    // close below returns.
    zip_register_progress_callback_with_state(archive.get(), 0.01, &reportProgress, nullptr,
                                              &progress);
    QString reason;
    if (!archive.close(&reason))
        return fail(QStringLiteral("não foi possível gravar %1: %2").arg(shown(target), reason));
    return true;
}

bool Archive::verifyArchive(const QString &target, const QStringList &files)
{
    int code = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency on open.
    ZipHandle archive(zip_open(encoded(target).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive.get())
        return fail(QStringLiteral("o arquivo gravado %1 não pode ser aberto: %2")
                        .arg(shown(target), openError(code)));
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count != files.size())
        return fail(QStringLiteral("%1 tem %2 entradas; esperadas %3")
                        .arg(shown(target))
                        .arg(count)
                        .arg(files.size()));

    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &file = files.at(i);
        const QString name = QFileInfo(file).fileName();
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Entries keep the order of zip_file_add, so index i is checked against files[i]; name,
        // size and CRC must all be present in the stat.
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE) ||
            !(stat.valid & ZIP_STAT_CRC))
            return fail(QStringLiteral("entrada %1 ilegível em %2").arg(i).arg(shown(target)));
        if (QString::fromUtf8(stat.name) != name)
            return fail(
                QStringLiteral("entrada %1 de %2 se chama %3; esperado %4")
                    .arg(QString::number(i), shown(target), QString::fromUtf8(stat.name), name));

        qint64 size = 0;
        quint32 crc = 0;
        QString error;
        // The source is read again now, so the stored CRC is compared with the bytes on disk after
        // the write.
        if (!sourceCrc(file, &size, &crc, &error))
            return fail(error);
        if (qint64(stat.size) != size || stat.crc != crc)
            return fail(
                QStringLiteral("%1 no arquivo compactado difere do arquivo em disco").arg(name));

        // Unpacks the entry and recomputes its CRC, which catches stored data that does not match
        // the directory's size and CRC.
        zip_file_t *entry = zip_fopen_index(archive.get(), zip_uint64_t(i), 0);
        if (!entry)
            return fail(QStringLiteral("%1 não pode ser aberto no arquivo compactado: %2")
                            .arg(name, QString::fromLocal8Bit(zip_strerror(archive.get()))));
        Crc32 sum;
        qint64 total = 0;
        zip_int64_t read = 0;
        while ((read = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()))) > 0) {
            sum.add(buffer.constData(), read);
            total += read;
        }
        // The error text is taken before zip_fclose releases the entry.
        const QString readError =
            read < 0 ? QString::fromLocal8Bit(zip_file_strerror(entry)) : QString();
        zip_fclose(entry);
        if (read < 0)
            return fail(
                QStringLiteral("%1 ilegível no arquivo compactado: %2").arg(name, readError));
        if (total != size || sum.value() != crc)
            return fail(QStringLiteral("%1 não confere no arquivo compactado (CRC)").arg(name));
        m_observer.processEvents();
    }
    return true;
}

Archive::Outcome Archive::removePackedFiles()
{
    // Also fails when the archive disappeared after Zipar; with no recorded detail, the reason
    // says the archive is not in the folder.
    if (!m_packed || !QFileInfo(m_archivePath).isFile()) {
        const QString reason = m_failureDetail.isEmpty()
                                   ? QStringLiteral("o arquivo compactado não está na pasta")
                                   : m_failureDetail;
        m_observer.showMessage(failureMessage() + QStringLiteral("\r\rMotivo: ") + reason,
                               RunMessages::tituloAtencao(), Interaction::MessageKind::Warning);
        return Outcome::Failed;
    }
    QSet<QString> packed;
    // Matching uses absolute, cleaned paths; a packed file the run did not produce, and a produced
    // file that was not packed, both stay.
    for (const QString &file : m_packedFiles)
        packed.insert(absolute(file));
    for (const QString &produced : m_state.producedFiles) {
        if (packed.contains(absolute(produced)))
            QFile::remove(produced);
    }
    return Outcome::Packed;
}

Archive::Outcome Archive::packRun()
{
    if (!m_state.zipProducedFiles)
        return Outcome::NotRequested;
    // The result is not checked here because removePackedFiles reads m_packed and reports the
    // failure itself.
    Zipar(m_state.ArqZIP);
    return removePackedFiles();
}
