/*
 * Gives each test a private copy of a template Firebird database inside its own temporary folder.
 * The template is built at most once per schema hash and cached under the system temp folder, and
 * templatePath keeps its answer in a static for the rest of the process. connection registers a
 * uniquely named QtSql connection on first use, and run closes that connection before running a
 * script, so the next connection call reopens it.
 */
#include "TestDatabase.h"

#include "common/SicomError.h"
#include "data/DatabaseCreator.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSqlError>

#include <stdexcept>

namespace {

// Process-wide counter that gives each TestDatabase a distinct connection name: test-0, test-1,
// and so on.
QAtomicInt g_counter;

QString fail(const SicomError &e)
{
    return e.message() + QStringLiteral(": ") + e.detail();
}

} // namespace

// The template is built once for a given schema and shared by every test program: its name
// carries a hash of the schema scripts, and it is built under a temporary name and renamed, so
// that programs running side by side never see a half-built file.
QString TestDatabase::templatePath()
{
    // After the first call, no hashing or file checks are repeated in this process.
    static QString path;
    if (!path.isEmpty())
        return path;
    const QString schemaDir = DatabaseCreator::defaultSchemaDir();
    // Each schema file's path and content both feed the hash, so renaming or editing a script
    // yields a new template name; unreadable files are left out.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &file : DatabaseCreator::schemaFiles(schemaDir)) {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly)) {
            hash.addData(file.toUtf8());
            hash.addData(in.readAll());
        }
    }
    const QString cacheDir = QDir::tempPath() + QStringLiteral("/sicom-test-templates");
    QDir().mkpath(cacheDir);
    const QString candidate = cacheDir + QStringLiteral("/TEMPLATE-%1.FDB")
                                             .arg(QString::fromLatin1(hash.result().toHex()));
    if (!QFileInfo::exists(candidate)) {
        // The process id suffix keeps builders running side by side from writing the same
        // temporary file; a leftover one with the same id is removed first.
        const QString building = candidate + QStringLiteral(".%1.tmp")
                                                 .arg(QCoreApplication::applicationPid());
        QFile::remove(building);
        try {
            // Owned by the module's default login, as the suite's databases are.
            DatabaseCreator::Options options;
            options.user = QStringLiteral("ZANTRO08");
            DatabaseCreator::create(building, schemaDir, options);
        } catch (const SicomError &e) {
            throw std::runtime_error(fail(e).toStdString());
        }
        if (!QFile::rename(building, candidate))
            QFile::remove(building); // another program finished first: use its file
    }
    path = candidate;
    return path;
}

QString TestDatabase::fixture(const QString &relativePath)
{
    QFile file(QStringLiteral(SICOM_TESTS_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("fixture not found: " + relativePath).toStdString());
    return QString::fromUtf8(file.readAll());
}

TestDatabase::TestDatabase(const QString &fixtureSql)
{
    m_path = m_dir.filePath(QStringLiteral("KOVI2015.FDB"));
    if (!QFile::copy(templatePath(), m_path))
        throw std::runtime_error("could not copy the template database");
    // QFile::copy keeps the source's permissions, so owner read and write are set explicitly to
    // let the engine modify the copy.
    QFile(m_path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    m_connectionName = QStringLiteral("test-%1").arg(g_counter.fetchAndAddRelaxed(1));
    if (!fixtureSql.isEmpty())
        run(fixtureSql);
}

TestDatabase::~TestDatabase()
{
    // Closed and removed here, before m_dir is destroyed after this body and deletes the database
    // file.
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

QSqlDatabase TestDatabase::connection()
{
    if (!QSqlDatabase::contains(m_connectionName)) {
        // Registered only on the first call; later calls reuse the name and reopen the connection
        // if run closed it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
        db.setDatabaseName(m_path);
        db.setUserName(QStringLiteral("SYSDBA"));
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen() && !db.open())
        throw std::runtime_error(("could not open test database: " + db.lastError().text())
                                     .toStdString());
    return db;
}

void TestDatabase::run(const QString &sql)
{
    // The QtSql connection is closed before the script runs; the next connection call reopens it.
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::database(m_connectionName, false).close();
    try {
        DatabaseCreator::runScript(m_path, sql);
    } catch (const SicomError &e) {
        throw std::runtime_error(fail(e).toStdString());
    }
}
