#include "data/Connection.h"

#include "common/SicomError.h"
#include "data/Settings.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_abandoned{false};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool isRemote(const QString &databasePath)
{
    return databasePath.contains(QLatin1Char(':')) && !QFileInfo(databasePath).isAbsolute();
}

// ---- Lock files of the embedded engine --------------------------------------------------------

// Sets a whole-file lock of the given type on the descriptor (open-file-description lock where
// the system has it); `wait` blocks until it is granted.
bool setLock(int fd, short type, bool wait)
{
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0)
        return true;
    if (errno != EINVAL)
        return false;
#endif
    return ::fcntl(fd, wait ? F_SETLKW : F_SETLK, &lock) == 0;
}

// The folder for the engine's lock files: beside the database, so that every program of the
// installation (window, command line) shares it and nothing else on the machine does; in the
// temporary folder, named after the database folder, when that one cannot be written.
QString lockFolderFor(const QString &databasePath)
{
    const QString databaseFolder = QFileInfo(databasePath).absolutePath();
    const QString beside = QDir(databaseFolder).filePath(QStringLiteral(".firebird-lock"));
    if (QDir().mkpath(beside) && QFileInfo(beside).isWritable())
        return beside;
    const QByteArray key = QCryptographicHash::hash(
                               QFile::encodeName(QDir::cleanPath(databaseFolder)),
                               QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    const QString temporary = QDir(QDir::tempPath())
                                  .filePath(QStringLiteral("sicom-ms-firebird-") +
                                            QString::fromLatin1(key));
    QDir().mkpath(temporary);
    return temporary;
}

// Once per process, before the embedded engine starts: points FIREBIRD_LOCK at the
// installation's folder (unless the administrator set it) and takes a shared hold on
// "sicom-users.lock" there for the life of the process. A process that finds no other holder
// (the exclusive lock is granted) knows that no live program of the installation runs the
// engine, and deletes the engine's files left there by a killed one: a lock table held by a dead
// process would otherwise make every later connection wait forever.
void prepareEmbeddedEngine(const QString &databasePath)
{
    static std::once_flag once;
    std::call_once(once, [&databasePath] {
        if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            return;
        const QString folder = lockFolderFor(databasePath);
        qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
        const QByteArray users =
            QFile::encodeName(QDir(folder).filePath(QStringLiteral("sicom-users.lock")));
        const int fd = ::open(users.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return; // the engine still works; only the clean-up of dead holders is lost
        if (setLock(fd, F_WRLCK, false)) {
            const QDir dir(folder);
            for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
                if (name != QLatin1String("sicom-users.lock"))
                    QFile::remove(dir.filePath(name));
        }
        // Shared from now on (a conversion in place: the exclusive hold becomes shared), kept
        // open until the process ends.
        setLock(fd, F_RDLCK, true);
    });
}

// ---- Connecting with a time limit -------------------------------------------------------------

int timeoutSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("SICOM_CONNECT_TIMEOUT", &ok);
    return ok && seconds > 0 ? seconds : 30;
}

// Attaches and detaches on a connection of a thread of its own, waiting at most the time limit:
// a database that does not answer (a lock held elsewhere, a server that does not reply) ends
// in a message instead of a program that hangs. True when the attempt finished in time (its
// result does not matter: the real connection reports its own error).
bool answersInTime(const QString &databasePath, const QString &user, const QString &password,
                   int seconds)
{
    struct Probe
    {
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
    };
    auto probe = std::make_shared<Probe>();
    static QAtomicInt counter;
    const QString name = QStringLiteral("sicom-sonda-%1").arg(counter.fetchAndAddRelaxed(1));
    std::thread([probe, name, databasePath, user, password] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
            db.setDatabaseName(databasePath);
            db.setUserName(user);
            db.setPassword(password);
            db.open();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        std::lock_guard<std::mutex> lock(probe->mutex);
        probe->done = true;
        probe->finished.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(probe->mutex);
    return probe->finished.wait_for(lock, std::chrono::seconds(seconds),
                                    [&probe] { return probe->done; });
}

// The person's text of a failed attach.
QString failureText(const QString &databasePath, const QString &detail)
{
    if (detail.contains(QStringLiteral("already opened"), Qt::CaseInsensitive) ||
        detail.contains(QStringLiteral("engine instance"), Qt::CaseInsensitive))
        return QStringLiteral("A base de dados \"%1\" já está aberta por outro programa neste "
                              "computador (outra geração ou o sistema). Sem servidor Firebird, "
                              "só um programa por vez usa a base: aguarde o término do outro "
                              "ou feche-o e tente de novo.")
            .arg(shown(databasePath));
    return QStringLiteral("Não foi possível efetuar a conexão com a base de dados");
}

} // namespace

namespace Connection {

bool abandonedAttempt()
{
    return g_abandoned.load();
}

QSqlDatabase open(const QString &databasePath, const QString &user, const QString &password,
                  const QString &name)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
        throw SicomError(
            QStringLiteral("Um arquivo necessário para o correto funcionamento do sistema não "
                           "foi encontrado (driver Firebird do Qt) !!! \r\rSOLUÇÃO:\rInstale os "
                           "pacotes libqt6sql6-ibase e libfbclient2."),
            QStringLiteral("driver QIBASE indisponível"));
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    const bool remote = isRemote(databasePath);
    if (!remote && !QFileInfo::exists(databasePath))
        throw SicomError(QStringLiteral("Não foi possível efetuar a conexão com a base de dados"),
                         QStringLiteral("arquivo da base de dados não encontrado: %1")
                             .arg(databasePath));
    if (!remote)
        prepareEmbeddedEngine(databasePath);

    const int seconds = timeoutSeconds();
    if (!answersInTime(databasePath, user, password, seconds)) {
        g_abandoned = true;
        throw SicomError(
            QStringLiteral("A base de dados \"%1\" não respondeu em %2 segundos. Outro programa "
                           "pode estar prendendo a base (uma geração em andamento ou parada) "
                           "ou o servidor não responde. Verifique e tente de novo; o tempo de "
                           "espera é definido pela variável SICOM_CONNECT_TIMEOUT.")
                .arg(shown(databasePath))
                .arg(seconds),
            QStringLiteral("%1: conexão sem resposta em %2 s").arg(databasePath).arg(seconds));
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
    db.setDatabaseName(databasePath);
    db.setUserName(user);
    db.setPassword(password);
    // Text is kept in WIN1252 by the database; Qt's driver always attaches with the UTF8
    // character set and Firebird converts between the two, so every Portuguese letter arrives
    // as it is stored (Sql::select undoes the driver's CHAR padding).
    if (!db.open()) {
        const QString detail = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw SicomError(failureText(databasePath, detail),
                         QStringLiteral("%1: %2").arg(databasePath, detail));
    }
    return db;
}

QSqlDatabase open(const Settings &settings, const QString &name)
{
    // Without its settings file the program does not know where the database is: that is the
    // problem to name, not a database path built from empty values.
    if (!QFileInfo(settings.iniPath()).isFile())
        throw SicomError(QStringLiteral("O arquivo de configuração \"%1\" não foi encontrado. "
                                        "Informe o arquivo KOVI.INI da instalação (opção --ini "
                                        "ou variável SICOM_INI).")
                             .arg(shown(settings.iniPath())),
                         QStringLiteral("arquivo de configuração inexistente: %1")
                             .arg(settings.iniPath()));
    if (settings.ano().trimmed().isEmpty())
        throw SicomError(QStringLiteral("O arquivo de configuração \"%1\" não informa o "
                                        "exercício (chave Ano da seção KOVI).")
                             .arg(shown(settings.iniPath())),
                         settings.iniPath());
    return open(settings.databasePath(), settings.databaseUser(), settings.databasePassword(),
                name);
}

void close(const QString &name)
{
    if (!QSqlDatabase::contains(name))
        return;
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

} // namespace Connection
