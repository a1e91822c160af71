/*
 * Covers reading and writing Windows-style ini files, and how Settings turns ini keys into folder
 * and database paths. It also covers the per-user ini copy in terminal mode and opening a
 * connection from those settings. Most tests write a fresh ini into a temporary folder with
 * writeFile and build a Settings from it. Each case therefore depends only on the bytes it wrote.
 */
#include "TestDatabase.h"

#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/IniFile.h"
#include "data/Settings.h"
#include "data/Sql.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A failing ASSERT here returns from this helper only; the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(IniFileTest, WindowsSemantics)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("kovi.ini"));
    // Includes a comment line, a key and value with spaces around them, and an ANSI-encoded name.
    // It also has a LOGIN section whose Usuario key must not be found under KOVI.
    writeFile(ini, "; comentario\r\n[Kovi]\r\n  caminho_base_dados = C:\\KOVI_8\\Dados\\ \r\n"
                   "TERMINAL_SERVICES= S \r\nNome=Jo\xe3o\r\n[LOGIN]\r\nUsuario=MARIA\r\n");
    // Section and key names match without regard to case. Spaces around key and value are trimmed,
    // but the trailing backslash is kept.
    EXPECT_EQ(IniFile::read(ini, QStringLiteral("KOVI"), QStringLiteral("Caminho_Base_Dados")),
              QStringLiteral("C:\\KOVI_8\\Dados\\"));
    EXPECT_EQ(IniFile::read(ini, QStringLiteral("kovi"), QStringLiteral("NOME")),
              QStringLiteral("João"));
    // A key that exists only in another section gives the default.
    EXPECT_EQ(IniFile::read(ini, QStringLiteral("KOVI"), QStringLiteral("Usuario"),
                            QStringLiteral("ADMIN")),
              QStringLiteral("ADMIN"));
    EXPECT_EQ(IniFile::read(dir.filePath(QStringLiteral("nada.ini")), QStringLiteral("KOVI"),
                            QStringLiteral("Ano"), QStringLiteral("x")),
              QStringLiteral("x"));

    // Changes a key in KOVI and one in LOGIN, and creates section NOVA with a non-ASCII value.
    IniFile::write(ini, QStringLiteral("KOVI"), QStringLiteral("ano"), QStringLiteral("2015"));
    IniFile::write(ini, QStringLiteral("LOGIN"), QStringLiteral("USUARIO"), QStringLiteral("ANA"));
    IniFile::write(ini, QStringLiteral("NOVA"), QStringLiteral("Chave"), QStringLiteral("Ação"));
    EXPECT_EQ(IniFile::read(ini, QStringLiteral("KOVI"), QStringLiteral("Ano")),
              QStringLiteral("2015"));
    EXPECT_EQ(IniFile::read(ini, QStringLiteral("LOGIN"), QStringLiteral("Usuario")),
              QStringLiteral("ANA"));
    EXPECT_EQ(IniFile::read(ini, QStringLiteral("nova"), QStringLiteral("chave")),
              QStringLiteral("Ação"));
    // The untouched key keeps its value after the three writes.
    EXPECT_EQ(IniFile::read(ini, QStringLiteral("KOVI"), QStringLiteral("Caminho_Base_Dados")),
              QStringLiteral("C:\\KOVI_8\\Dados\\"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The leading comment and the section's original spelling survive the rewrite.
    EXPECT_TRUE(bytes.startsWith("; comentario\r\n[Kovi]\r\n"));
    EXPECT_TRUE(bytes.contains("Chave=A\xe7\xe3o\r\n")); // written back as ANSI
}

// One FolderKinds row: a label, the ini lines added after "[KOVI]" and "Ano=2015", the kind passed
// to CaminhoDB, and the expected folder.
struct PathCase
{
    const char *name;
    const char *ini;
    const char *kind;
    const char *expected;
};

TEST(SettingsTest, FolderKinds)
{
    // Locally, B and D both give the base folder plus ARQ2015, and kinds match in any case. TD
    // cuts the base at kovi_8 in any case and adds KOVI_8/ESTRUTOR/; without that segment,
    // ESTRUTOR/ goes straight onto the base. With a server, B is host:path, using '/' only when
    // SO_Servidor is exactly "LINUX", so "linux" gets backslashes. D uses Diretorio_Servidor with
    // no host, and TD prefers Diretorio_Servidor_Estrutor unless it is blank. An unknown kind
    // gives an empty string.
    const PathCase cases[] = {
        {"local B", "Caminho_Base_Dados=/srv/kovi_8/dados/\n", "B", "/srv/kovi_8/dados/ARQ2015/"},
        {"local D", "Caminho_Base_Dados=/srv/kovi_8/dados/\n", "d", "/srv/kovi_8/dados/ARQ2015/"},
        {"local TD cut at kovi_8", "Caminho_Base_Dados=/srv/kovi_8/dados/\n", "td",
         "/srv/KOVI_8/ESTRUTOR/"},
        {"local TD without KOVI_8", "Caminho_Base_Dados=/srv/dados/\n", "TD",
         "/srv/dados/ESTRUTOR/"},
        {"server windows B", "Servidor=srv\nCaminho_Base_Dados=C:\\KOVI_8\\\n", "B",
         "srv:C:\\KOVI_8\\ARQ2015\\"},
        {"server linux B", "Servidor=srv\nSO_Servidor=LINUX\nCaminho_Base_Dados=/opt/kovi/\n",
         "B", "srv:/opt/kovi/ARQ2015/"},
        {"server lower-case linux is windows",
         "Servidor=srv\nSO_Servidor=linux\nCaminho_Base_Dados=/opt/kovi/\n", "B",
         "srv:/opt/kovi/\\ARQ2015\\"},
        {"server D is the share",
         "Servidor=srv\nSO_Servidor=LINUX\nCaminho_Base_Dados=/opt/kovi/\n"
         "Diretorio_Servidor=/mnt/kovi_8/sub/\n",
         "D", "/mnt/kovi_8/sub/ARQ2015/"},
        {"server TD blank estrutor falls back",
         "Servidor=srv\nDiretorio_Servidor=/mnt/Kovi_8/a/b/\nDiretorio_Servidor_Estrutor=   \n",
         "TD", "/mnt/KOVI_8/ESTRUTOR/"},
        {"server TD from estrutor",
         "Servidor=srv\nDiretorio_Servidor=/mnt/x/\nDiretorio_Servidor_Estrutor=/e/kovi_8/z\n",
         "TD", "/e/KOVI_8/ESTRUTOR/"},
        {"server other kind", "Servidor=srv\n", "X", ""},
    };
    QTemporaryDir dir;
    for (const PathCase &c : cases) {
        const QString ini = dir.filePath(QStringLiteral("kovi.ini"));
        // Each case overwrites the same file; LF line endings are read too.
        writeFile(ini, QByteArray("[KOVI]\nAno=2015\n") + c.ini);
        EXPECT_EQ(Settings(ini).CaminhoDB(QString::fromLatin1(c.kind)).toStdString(),
                  std::string(c.expected))
            << c.name;
    }
}

TEST(SettingsTest, DatabasePathAndLogin)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("kovi.ini"));
    writeFile(ini, "[KOVI]\nAno=2015\nServidor=10.0.0.1\nSO_Servidor=LINUX\n"
                   "Caminho_Base_Dados=/dados/\n");
    Settings settings(ini);
    // Server mode joins the host, a colon, the base folder, ARQ2015 and KOVI2015.FDB.
    EXPECT_EQ(settings.databasePath(), QStringLiteral("10.0.0.1:/dados/ARQ2015/KOVI2015.FDB"));
    // Cleared so that the login checked is what Settings gives when these variables are not set.
    qunsetenv("SICOM_DB_USER");
    qunsetenv("SICOM_DB_PASSWORD");
    EXPECT_EQ(settings.databaseUser(), QStringLiteral("ZANTRO08"));
    EXPECT_EQ(settings.databasePassword(), QStringLiteral("mobu"));
    EXPECT_EQ(settings.usuario(), QStringLiteral("ADMIN"));

    // Local mode finds the database file without regard to case.
    QDir(dir.path()).mkpath(QStringLiteral("ARQ2015"));
    writeFile(dir.filePath(QStringLiteral("ARQ2015/kovi2015.fdb")), "x");
    writeFile(ini, QByteArray("[KOVI]\nAno=2015\nCaminho_Base_Dados=")
                       + dir.path().toUtf8() + "/\n");
    // The file on disk is named in lower case, and the returned path uses that name rather than
    // KOVI2015.FDB.
    EXPECT_EQ(Settings(ini).databasePath(), dir.filePath(QStringLiteral("ARQ2015/kovi2015.fdb")));
}

TEST(SettingsTest, TerminalModeKeepsAPrivateCopy)
{
    QTemporaryDir program, appdata;
    // TERMINAL_SERVICES is "S" with spaces around it, and that still turns terminal mode on.
    writeFile(QDir(program.path()).filePath(QStringLiteral("KOVI.INI")),
              "[KOVI]\nTERMINAL_SERVICES= S \nAno=2015\n");
    qputenv("APPDATA", appdata.path().toUtf8());
    const QString perUser = appdata.path() + QStringLiteral("/Brevanti/KOVI_8/");
    // In terminal mode the ini folder is a per-user folder under APPDATA, and the ini is copied
    // there.
    EXPECT_EQ(Settings::camIniUsuario(QStringLiteral("KOVI.INI"), false, program.path()), perUser);
    EXPECT_TRUE(QFile::exists(perUser + QStringLiteral("KOVI.INI")));

    writeFile(QDir(program.path()).filePath(QStringLiteral("KOVI.INI")), "[KOVI]\nAno=2015\n");
    // Without the key, the program folder itself is returned, with a trailing '/'.
    EXPECT_EQ(Settings::camIniUsuario(QStringLiteral("KOVI.INI"), false, program.path()),
              program.path() + QLatin1Char('/'));
    // Cleared so that later tests do not see this APPDATA.
    qunsetenv("APPDATA");
}

TEST(ConnectionTest, OpensTheEmbeddedDatabaseNamedBySettings)
{
    TestDatabase db;
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("ARQ2015"));
    // The copy goes to ARQ2015/KOVI2015.FDB, the name that Settings derives from Ano=2015.
    ASSERT_TRUE(QFile::copy(db.path(), dir.filePath(QStringLiteral("ARQ2015/KOVI2015.FDB"))));
    const QString ini = dir.filePath(QStringLiteral("kovi.ini"));
    // The test template belongs to SYSDBA; the login comes from the [SICOM] keys.
    writeFile(ini, QByteArray("[KOVI]\nAno=2015\nCaminho_Base_Dados=") + dir.path().toUtf8()
                       + "/\n[SICOM]\nUsuario_BD=SYSDBA\n");
    QSqlDatabase connection = Connection::open(Settings(ini), QStringLiteral("settings-test"));
    EXPECT_EQ(Sql::scalar(connection, QStringLiteral("SELECT NROSCRIPT FROM VERSAO")).toInt(),
              7350);
    Connection::close(QStringLiteral("settings-test"));

    // Year 2016 and a folder that does not exist, so the open must throw.
    writeFile(ini, "[KOVI]\nAno=2016\nCaminho_Base_Dados=/nao/existe/\n");
    try {
        Connection::open(Settings(ini), QStringLiteral("settings-test"));
        FAIL() << "opened a missing database";
    } catch (const SicomError &e) {
        // The message is fixed text. The detail carries the path, whose file name follows the
        // year.
        EXPECT_EQ(e.message(),
                  QStringLiteral("Não foi possível efetuar a conexão com a base de dados"));
        EXPECT_TRUE(e.detail().contains(QStringLiteral("KOVI2016.FDB")));
    }
}

} // namespace
