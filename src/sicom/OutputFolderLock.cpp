/*
 * Holds a generation run's exclusive claim on an output folder through a kernel lock on a lock
 * file inside it. The constructor opens or creates the file and takes a non-waiting exclusive
 * lock. On success it overwrites the file with a line naming the holder, which a run that finds
 * the lock taken reads back through holderText for its message. The destructor empties the file
 * and closes the descriptor, which drops the lock. removeStaleTemporaries deletes temporary files
 * in the folder, and the header restricts it to times when the folder is held.
 */
#include "sicom/OutputFolderLock.h"

#include "common/SafeFile.h"
#include "common/SicomError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Folder paths shown to the person use the platform's native separators.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// An exclusive lock of the whole file, not waiting. Open-file-description locks belong to the
// descriptor, so another descriptor of this process closing the file does not drop it.
bool lockExclusive(int fd)
{
    struct flock lock;
    // Zeroing leaves l_start and l_len at 0, which covers the whole file however long it grows,
    // and l_pid at 0, which open-file-description locks require.
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return true;
    // Only EINVAL is taken as the kernel lacking open-file-description locks and leads to the
    // classic lock. Any other failure, such as the lock being held, returns false with errno kept
    // for the caller.
    if (errno != EINVAL)
        return false;
#endif
    return ::fcntl(fd, F_SETLK, &lock) == 0;
}

QString userName()
{
    // USER is tried first and LOGNAME only when USER is unset or empty; both missing gives an
    // empty user in the holder text.
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user;
}

} // namespace

OutputFolderLock::OutputFolderLock(const QString &folder) : m_folder(folder)
{
    const QString path = QDir(folder).filePath(lockFileName());
    const QByteArray name = QFile::encodeName(path);
    // O_RDWR is needed both for a write lock and for writing the holder line. O_CLOEXEC keeps a
    // started child process from inheriting the descriptor, which would otherwise carry the
    // open-file-description lock along with it.
    m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        // errno is copied at once because the Qt calls that build the message may change it.
        const int error = errno;
        throw SicomError(
            QStringLiteral("Não foi possível usar a pasta \"%1\" para a geração: %2.")
                .arg(shown(folder), SafeFile::reasonText(error)),
            QStringLiteral("open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
    }
    if (!lockExclusive(m_fd)) {
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        // EAGAIN and EACCES are the errors a non-waiting lock gives when another descriptor holds
        // a conflicting lock. Every other error gets the generic message instead.
        if (error == EAGAIN || error == EACCES) {
            // The holder line is read after this descriptor is closed. It can be empty, for
            // example if the holder has not written it yet, and the message then leaves out the
            // parenthesis.
            const QString holder = holderText(folder);
            throw SicomError(
                QStringLiteral("A pasta \"%1\" está sendo usada por outra geração%2. Aguarde o "
                               "término dela ou escolha outra pasta; nenhum arquivo foi "
                               "alterado.")
                    .arg(shown(folder),
                         holder.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(holder)),
                QStringLiteral("lock %1 ocupado").arg(path));
        }
        throw SicomError(
            QStringLiteral("Não foi possível reservar a pasta \"%1\" para a "
                           "geração: %2.")
                .arg(shown(folder), SafeFile::reasonText(error)),
            QStringLiteral("fcntl %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
    }
    // Who holds the folder, for the message of a run that finds it taken. Best effort: the
    // lock itself is what counts.
    const QByteArray holder =
        QStringLiteral("Computador %1, usuário %2, processo %3, desde %4")
            .arg(QSysInfo::machineHostName(), userName())
            .arg(qint64(::getpid()))
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))
            .toUtf8();
    // Truncating before writing at offset 0 leaves nothing of a longer earlier holder line. A
    // failure is ignored because the lock is already held.
    const bool described =
        ::ftruncate(m_fd, 0) == 0 &&
        ::pwrite(m_fd, holder.constData(), size_t(holder.size()), 0) == ssize_t(holder.size());
    Q_UNUSED(described)
}

OutputFolderLock::~OutputFolderLock()
{
    if (m_fd >= 0) {
        // Emptying the file on release means a later reader finds no stale holder. The result is
        // ignored, and closing the descriptor releases the lock either way.
        [[maybe_unused]] const int truncated = ::ftruncate(m_fd, 0);
        ::close(m_fd);
    }
}

QString OutputFolderLock::holderText(const QString &folder)
{
    QFile file(QDir(folder).filePath(lockFileName()));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // At most 512 bytes are read. A missing or unreadable file gives an empty text.
    return QString::fromUtf8(file.read(512)).trimmed();
}

QStringList OutputFolderLock::removeStaleTemporaries() const
{
    QStringList removed;
    const QDir dir(m_folder);
    // Hidden and System are included so dot-named files are listed too. A file that cannot be
    // removed stays in the folder and is left out of the returned list.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (SafeFile::isTemporary(name) && QFile::remove(dir.filePath(name)))
            removed << name;
    }
    return removed;
}
