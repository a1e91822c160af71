/*
 * Writes a file atomically on POSIX: the bytes first go to a hidden temporary file with a unique
 * name in the same folder, which is synced and size-checked, then renamed over the target. A
 * failure leaves the previous file in place. Temporary owns the descriptor and the name during the
 * write and unlinks the file if anything throws, until release is called after the rename.
 * Temporary names carry the writer's process id; isTemporary reads it back, so
 * removeStaleTemporaries can skip files of running processes. Every failure throws SicomError with
 * a Portuguese reason from reasonText, plus the step, the path and the strerror text.
 */
#include "common/SafeFile.h"

#include "common/SicomError.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The error of a failed step, with the person's reason and the technical detail.
[[noreturn]] void raise(const QString &path, int error, const char *step)
{
    // The first text is for the person and shows the path with native separators; the second keeps
    // the failing step and the raw system message.
    throw SicomError(
        QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2. O arquivo "
                       "anterior foi mantido.")
            .arg(shown(path), SafeFile::reasonText(error)),
        QStringLiteral("%1: %2: %3")
            .arg(QString::fromLatin1(step), path, QString::fromLocal8Bit(std::strerror(error))));
}

// Closes and removes the temporary file unless released.
class Temporary
{
public:
    Temporary(int fd, QByteArray name) : m_fd(fd), m_name(std::move(name)) {}
    // While the name is still held, any exception between open and release closes and deletes the
    // partial temporary.
    ~Temporary()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    int fd() const { return m_fd; }
    // Closes the descriptor; errno is kept on failure.
    bool close()
    {
        // m_fd is set to -1 before closing, so the destructor never closes the descriptor a second
        // time, even when this close fails.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }
    // Called once the rename has moved the file, so the destructor no longer unlinks that name.
    void release() { m_name.clear(); }

private:
    int m_fd;
    QByteArray m_name;
};

} // namespace

namespace SafeFile {

QString temporarySuffix()
{
    return QStringLiteral(".sicom-tmp");
}

QString temporaryPath(const QString &path)
{
    // The counter is atomic, so threads of one process get distinct names. Example: "saida.txt"
    // written by process 4321 on its first call becomes ".saida.txt.4321-0.sicom-tmp" in the same
    // folder; keeping it in the same folder keeps the rename within one file system.
    static QAtomicInt counter;
    const QFileInfo info(path);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2-%3%4")
                                           .arg(info.fileName())
                                           .arg(qint64(::getpid()))
                                           .arg(counter.fetchAndAddRelaxed(1))
                                           .arg(temporarySuffix()));
}

bool isTemporary(const QString &fileName, qint64 *pid)
{
    // The pattern matches the form built by temporaryPath, and capture 1 is the process id.
    static const QRegularExpression pattern(
        QStringLiteral("^\\..+\\.([0-9]+)-[0-9]+\\.sicom-tmp$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    if (pid)
        *pid = match.captured(1).toLongLong();
    return true;
}

QStringList removeStaleTemporaries(const QString &folder, int minimumAgeSeconds)
{
    QStringList removed;
    const QDir dir(folder);
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        qint64 pid = 0;
        if (!isTemporary(name, &pid))
            continue;
        // Signal 0 only probes. EPERM means the process exists under another user, so it still
        // counts as running. A pid of 0 counts as not running.
        const bool running = pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
        const QFileInfo info(dir.filePath(name));
        // Files younger than minimumAgeSeconds are also left alone.
        if (running || info.lastModified().secsTo(now) < minimumAgeSeconds)
            continue;
        // A file that cannot be removed is skipped silently; only the removed names are returned.
        if (QFile::remove(info.filePath()))
            removed << name;
    }
    return removed;
}

QString reasonText(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("não há espaço livre no disco");
    case EDQUOT:
        return QStringLiteral("a cota de disco do usuário acabou");
    case EFBIG:
        return QStringLiteral("o arquivo passou do tamanho máximo permitido");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão de gravação na pasta ou no arquivo");
    case EROFS:
        return QStringLiteral("o disco só permite leitura");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("a pasta não existe");
    case EIO:
        return QStringLiteral("erro de entrada e saída no disco");
    case EISDIR:
        return QStringLiteral("o nome é de uma pasta");
    default:
        return QStringLiteral("erro do sistema (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

bool syncAndCheck(int fd, qint64 expectedSize)
{
    // The size is read after fsync. A size that differs from what was written sets errno to EIO,
    // so the caller's raise reports a disk error.
    if (::fsync(fd) != 0)
        return false;
    struct stat written;
    if (::fstat(fd, &written) != 0)
        return false;
    if (qint64(written.st_size) != expectedSize) {
        errno = EIO;
        return false;
    }
    return true;
}

void write(const QString &given, const QByteArray &bytes)
{
    // A link is followed, so that the link itself stays.
    QString path = given;
    const QFileInfo info(given);
    // Writing through a symbolic link replaces the file it points to, and the link itself is kept.
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            path = target;
    }
    const QByteArray name = QFile::encodeName(path);
    const QByteArray temporaryName = QFile::encodeName(temporaryPath(path));

    // A new file asks for 0666, narrowed by the umask. An existing file's permission bits,
    // including setuid, setgid and sticky, are carried over.
    mode_t mode = 0666;
    struct stat previous;
    const bool hadPrevious = ::stat(name.constData(), &previous) == 0;
    if (hadPrevious)
        mode = previous.st_mode & 07777;

    // O_EXCL makes open fail if the temporary name already exists, instead of writing into that
    // file.
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        raise(path, errno, "open");
    Temporary temporary(fd, temporaryName);
    if (hadPrevious)
        ::fchmod(fd, mode); // the umask must not narrow the previous file's permissions

    const char *data = bytes.constData();
    qint64 left = bytes.size();
    // Partial writes are continued and EINTR is retried. A write that returns 0 is reported as EIO
    // so the loop cannot spin forever.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            raise(path, errno, "write");
        }
        if (written == 0)
            raise(path, EIO, "write");
        data += written;
        left -= written;
    }
    if (!syncAndCheck(fd, bytes.size()))
        raise(path, errno, "fsync");
    if (!temporary.close())
        raise(path, errno, "close");
    // The rename replaces the target in one step, so readers see either the old file or the new
    // one whole.
    if (std::rename(temporaryName.constData(), name.constData()) != 0)
        raise(path, errno, "rename");
    temporary.release();

    // The new name on disk too.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // Syncing the folder records the new name on disk too. Failures here are ignored because the
    // file is already in place.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace SafeFile
