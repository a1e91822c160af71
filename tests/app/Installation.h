#pragma once

#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

// An installation for the desktop program's tests: a settings file whose year folder holds the
// test database (as KOVI2015.FDB), a program folder, and a folder for the auxiliary-tables
// tool's version file named by the settings.
class Installation
{
public:
    explicit Installation(const QString &fixtureSql, const QString &extraSettings = {})
        : database(fixtureSql)
    {
        const QString root = m_dir.path();
        QDir().mkpath(root + QStringLiteral("/ARQ2015"));
        QDir().mkpath(programDir());
        QDir().mkpath(toolDir());
        if (!QFile::link(database.path(), root + QStringLiteral("/ARQ2015/KOVI2015.FDB")))
            throw std::runtime_error("could not link the test database");
        QFile ini(iniPath());
        if (!ini.open(QIODevice::WriteOnly))
            throw std::runtime_error("could not write the settings file");
        ini.write(QStringLiteral("[KOVI]\r\nAno=2015\r\nServidor=\r\nCaminho_Base_Dados=%1/\r\n"
                                 "[SICOM]\r\nPasta_Auxiliares=%2\r\n%3")
                      .arg(root, toolDir(), extraSettings)
                      .toUtf8());
    }

    QString iniPath() const { return m_dir.filePath(QStringLiteral("KOVI.INI")); }
    QString programDir() const { return m_dir.filePath(QStringLiteral("programa")); }
    QString toolDir() const { return m_dir.filePath(QStringLiteral("auxiliares")); }

    // Writes the auxiliary-tables tool's version file (in `folder`, default the tool folder).
    void writeToolVersion(const QString &version, const QString &folder = {}) const
    {
        QFile file((folder.isEmpty() ? toolDir() : folder) + QStringLiteral("/Zarpel8.version"));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("could not write the tool version");
        file.write(version.toLatin1() + "\n");
    }

    TestDatabase database;

private:
    QTemporaryDir m_dir;
};

// The client record of a 2015 installation, with a schema number.
inline QString clientFixture(int year = 2015, int schema = 7350)
{
    return QStringLiteral("INSERT INTO CADCLI (MEXER, COD_MUNIC, CLNT1, EST) VALUES (%1, 9999, "
                          "'PREFEITURA MUNICIPAL DE EXEMPLO', 'MS');\n"
                          "UPDATE VERSAO SET NROSCRIPT = %2;\n")
        .arg(year)
        .arg(schema);
}
