/*
 * Opens a copy of the test database through a Firebird server named by an environment variable,
 * using the same Settings and Connection path as the application. The copy sits in ARQ2015 under a
 * temporary folder, and the ini points both the database path and the server folder there. The
 * test checks the resolved path, a read from VERSAO, and that the attachment arrived over TCP.
 */
#include "TestDatabase.h"

#include "data/Connection.h"
#include "data/Settings.h"
#include "data/Sql.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs when the test script has started a Firebird server (SICOM_TEST_SERVER names its host):
// the same settings code reaches the database through the server, with the module's login.
TEST(ServerConnectionTest, OpensTheYearDatabaseThroughTheServer)
{
    const QString host = qEnvironmentVariable("SICOM_TEST_SERVER");
    // Skipped rather than failed when no server is configured.
    if (host.isEmpty())
        GTEST_SKIP() << "SICOM_TEST_SERVER not set (no Firebird server started)";

    QTemporaryDir dir;
    const QString year = dir.filePath(QStringLiteral("ARQ2015"));
    ASSERT_TRUE(QDir().mkpath(year));
    const QString database = year + QStringLiteral("/KOVI2015.FDB");
    ASSERT_TRUE(QFile::copy(TestDatabase::templatePath(), database));
    // The server runs under its own system user: let it reach the copy.
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                      | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                      | QFile::WriteOther | QFile::ExeOther;
    // The folders get the execute bits so the server can walk into them; the database file needs
    // only read and write.
    QFile(dir.path()).setPermissions(open);
    QFile(year).setPermissions(open);
    QFile(database).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                   | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);

    const QString ini = dir.filePath(QStringLiteral("kovi.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Caminho_Base_Dados ends in '/', so adding ARQ2015/KOVI2015.FDB gives the copy's path.
    file.write(QStringLiteral("[KOVI]\r\nAno=2015\r\nServidor=%1\r\nSO_Servidor=LINUX\r\n"
                              "Caminho_Base_Dados=%2/\r\nDiretorio_Servidor=%2/\r\n")
                   .arg(host, dir.path())
                   .toUtf8());
    file.close();

    Settings settings(ini);
    // Server mode puts the host and a colon in front of the file path.
    EXPECT_EQ(settings.databasePath(), host + QLatin1Char(':') + database);
    QSqlDatabase db = Connection::open(settings, QStringLiteral("server-test"));
    EXPECT_EQ(Sql::scalar(db, QStringLiteral("SELECT NROSCRIPT FROM VERSAO")).toInt(), 7350);
    // A TCPv4 remote protocol shows that the attachment came in through the server's network
    // listener.
    EXPECT_EQ(Sql::scalar(db, QStringLiteral("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS "
                                             "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
                  .toString()
                  .trimmed(),
              QStringLiteral("TCPv4"));
    // Closed by the same name it was opened under.
    Connection::close(QStringLiteral("server-test"));
}

} // namespace
