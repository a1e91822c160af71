/*
 * Works out which settings file the program reads and which folders and database path follow from
 * its keys. locate tries an explicit path, then an environment variable, then the folder that
 * camIniUsuario chooses. camIniUsuario reads the program folder's own file to decide whether each
 * user gets a private copy. Every getter goes through value, which asks IniFile to read the file
 * on each call, so no values are cached between calls. CaminhoDB and databasePath build server
 * paths or workstation paths depending on serverMode, which holds when Servidor is not blank.
 */
#include "data/Settings.h"

#include "common/FileNames.h"
#include "data/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kKovi = QStringLiteral("KOVI");

QString withSlash(QString folder)
{
    // An empty folder stays empty, so the caller ends up with a bare file name. A folder that
    // already ends with either separator is kept as is. For example, "C:\dados" becomes
    // "C:\dados/".
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

QString programFolder(const QString &programDir)
{
    // An empty programDir means the folder of the running executable.
    if (!programDir.isEmpty())
        return withSlash(programDir);
    return withSlash(QCoreApplication::applicationDirPath());
}

} // namespace

QString Settings::camIniUsuario(const QString &arqIni, bool substituir, const QString &programDir)
{
    const QString programPath = programFolder(programDir);
    QString perUser = qEnvironmentVariable("APPDATA");
    // A value that is only blanks counts as unset, the same as a missing variable.
    if (perUser.trimmed().isEmpty()) {
        perUser = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    if (!perUser.trimmed().isEmpty()) {
        // A folder written only with backslashes keeps using "\" for the parts added after it. Any
        // other folder gets "/".
        const QString s = perUser.contains(QLatin1Char('\\')) && !perUser.contains(QLatin1Char('/'))
                              ? QStringLiteral("\\")
                              : QStringLiteral("/");
        perUser += s + QStringLiteral("Brevanti") + s + QStringLiteral("KOVI_8") + s;
    }
    // The terminal flag comes from the program folder's file, never from a per-user copy, so a
    // copy cannot switch its own mode.
    const QString programIni = FileNames::findOrNew(programPath, arqIni);
    // Only "S" after trimming turns terminal mode on. A missing key reads as "N".
    const bool terminal =
        IniFile::read(programIni, kKovi, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N"))
            .trimmed()
        == QLatin1String("S");
    if (!terminal || perUser.isEmpty())
        return programPath;
    const QString copy = perUser + arqIni;
    if (!QFileInfo::exists(copy) || substituir) {
        // If the per-user folder cannot be created, the shared program folder is used instead.
        if (!QDir().mkpath(perUser))
            return programPath;
        QFile::copy(programIni, copy); // never overwrites; a failure falls back below
    }
    // The result depends on whether the copy exists at this point. Any failed step before this
    // line leaves the program folder as the answer.
    return QFileInfo::exists(copy) ? perUser : programPath;
}

Settings Settings::locate(const QString &explicitPath, const QString &programDir)
{
    // Both an empty explicit path and an empty SICOM_INI count as not given.
    if (!explicitPath.isEmpty())
        return Settings(explicitPath);
    const QString fromEnv = qEnvironmentVariable("SICOM_INI");
    if (!fromEnv.isEmpty())
        return Settings(fromEnv);
    const QString folder = camIniUsuario(QStringLiteral("KOVI.INI"), false, programDir);
    return Settings(FileNames::findOrNew(folder, QStringLiteral("kovi.ini")));
}

QString Settings::value(const QString &section, const QString &key,
                        const QString &defaultValue) const
{
    return IniFile::read(m_iniPath, section, key, defaultValue);
}

QString Settings::ano() const
{
    return value(kKovi, QStringLiteral("Ano"));
}

QString Settings::servidor() const
{
    return value(kKovi, QStringLiteral("Servidor"));
}

QChar Settings::serverSeparator() const
{
    // Only the exact text "LINUX" selects "/". A missing key, or a value such as "linux", gives
    // "\".
    return value(kKovi, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"))
                   == QLatin1String("LINUX")
               ? QLatin1Char('/')
               : QLatin1Char('\\');
}

QString Settings::usuario() const
{
    return value(QStringLiteral("LOGIN"), QStringLiteral("Usuario"), QStringLiteral("ADMIN"));
}

// The search ignores case, and the result always ends in upper case. For example,
// "/srv/kovi_8/ARQ2024" becomes "/srv/KOVI_8". A folder that does not contain the text is returned
// unchanged.
QString Settings::rootOf(const QString &folder)
{
    const qsizetype at = folder.indexOf(QLatin1String("KOVI_8"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return folder;
    return folder.left(at) + QStringLiteral("KOVI_8");
}

QString Settings::CaminhoDB(const QString &kind) const
{
    // The kind is trimmed and upper-cased, so " td" selects the same folder as "TD".
    const QString k = kind.trimmed().toUpper();
    const QString yearText = ano().trimmed();
    const QString base = value(kKovi, QStringLiteral("Caminho_Base_Dados"));
    const QString share = value(kKovi, QStringLiteral("Diretorio_Servidor"));
    QString shareTables = value(kKovi, QStringLiteral("Diretorio_Servidor_Estrutor"));
    // A blank tables share falls back to Diretorio_Servidor.
    if (shareTables.trimmed().isEmpty())
        shareTables = share;
    const QString year = QStringLiteral("ARQ") + yearText;

    if (serverMode()) {
        const QChar sep = serverSeparator();
        QString serverBase = base;
        // Take Servidor "db1", Caminho_Base_Dados "/dados", Ano "2024" and SO_Servidor "LINUX".
        // Kind "B" then gives "db1:/dados/ARQ2024/". With an empty base the result is
        // "db1:ARQ2024/".
        if (!serverBase.isEmpty() && !serverBase.endsWith(sep))
            serverBase += sep;
        if (k == QLatin1String("B"))
            return servidor().trimmed() + QLatin1Char(':') + serverBase + year + sep;
        // The share is a workstation path, so it always ends in "/" whatever the server's
        // separator is.
        if (k == QLatin1String("D"))
            return withSlash(share) + year + QLatin1Char('/');
        if (k == QLatin1String("TD"))
            return withSlash(rootOf(shareTables)) + QStringLiteral("ESTRUTOR/");
        return QString();
    }
    // Without a server, "B" and "D" give the same folder, the year's folder under the base.
    if (k == QLatin1String("B") || k == QLatin1String("D"))
        return withSlash(base) + year + QLatin1Char('/');
    if (k == QLatin1String("TD"))
        return withSlash(rootOf(base)) + QStringLiteral("ESTRUTOR/");
    return QString();
}

QString Settings::databasePath() const
{
    const QString name = kKovi + ano().trimmed() + QStringLiteral(".FDB");
    const QString folder = CaminhoDB(QStringLiteral("B"));
    // In server mode the folder already carries the host prefix, so the file name is joined to it
    // directly.
    if (serverMode())
        return folder + name;
    return FileNames::findOrNew(folder, name);
}

QString Settings::databaseUser() const
{
    // An empty SICOM_DB_USER counts as unset.
    const QString fromEnv = qEnvironmentVariable("SICOM_DB_USER");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return value(QStringLiteral("SICOM"), QStringLiteral("Usuario_BD"), QStringLiteral("ZANTRO08"));
}

QString Settings::databasePassword() const
{
    // The password, unlike the user, checks only that the variable is set. An empty
    // SICOM_DB_PASSWORD therefore gives an empty password instead of the settings value.
    if (qEnvironmentVariableIsSet("SICOM_DB_PASSWORD"))
        return qEnvironmentVariable("SICOM_DB_PASSWORD");
    return value(QStringLiteral("SICOM"), QStringLiteral("Senha_BD"), QStringLiteral("mobu"));
}

QString Settings::userDataDir()
{
    QString dir = qEnvironmentVariable("SICOM_DATA_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
              + QStringLiteral("/sicom-ms");
    // The folder is created before it is returned, so callers can write into it straight away.
    QDir().mkpath(dir);
    return withSlash(dir);
}
