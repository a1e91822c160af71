#pragma once

#include <QString>

// The suite's settings file KOVI.INI and the folders derived from it.
//
// Which file: the one named explicitly (command line --ini, or the SICOM_INI environment
// variable) or else "kovi.ini" in the settings folder of `camIniUsuario`. The file is read afresh
// on every call, as the suite's other programs may change it while this one runs.
//
// Folder kinds of `CaminhoDB`: "B" the year's database, "D" the year's files of the module,
// "TD" the tables shared by all years. Workstation paths use "/"; the database path sent to a
// server uses the server's separator ("/" when SO_Servidor is exactly "LINUX", else "\").
class Settings
{
public:
    explicit Settings(QString iniPath) : m_iniPath(std::move(iniPath)) {}

    // The settings file to use: `explicitPath`, else $SICOM_INI, else kovi.ini in the folder
    // given by camIniUsuario for the program's folder.
    static Settings locate(const QString &explicitPath = {}, const QString &programDir = {});

    // Folder holding the settings file for this user (ends with "/"). In terminal mode
    // (TERMINAL_SERVICES = "S" in the program folder's file) every user keeps a private copy in
    // the per-user folder: $APPDATA/Brevanti/KOVI_8/ or, without APPDATA, the user's
    // configuration folder + /Brevanti/KOVI_8/.
    static QString camIniUsuario(const QString &arqIni, bool substituir,
                                 const QString &programDir);

    const QString &iniPath() const { return m_iniPath; }

    // Keys of section KOVI (and LOGIN/Usuario), defaults as the suite uses them.
    QString value(const QString &section, const QString &key,
                  const QString &defaultValue = {}) const;
    QString ano() const;
    QString servidor() const;
    bool serverMode() const { return !servidor().trimmed().isEmpty(); }
    // Separator of paths as the database server sees them.
    QChar serverSeparator() const;
    QString usuario() const; // LOGIN/Usuario, default "ADMIN"

    // Folder of a kind ("B", "D", "TD", without regard to case), ending with a separator;
    // empty for other kinds.
    QString CaminhoDB(const QString &kind) const;
    // The year's database as the connection names it: a local path (embedded engine) or
    // "host:path" on the server.
    QString databasePath() const;

    // Database login: settings [SICOM] Usuario_BD / Senha_BD (or $SICOM_DB_USER /
    // $SICOM_DB_PASSWORD), by default the suite's own login.
    QString databaseUser() const;
    QString databasePassword() const;

    // Per-user folder for the files the module keeps for the user (error log, working files):
    // $SICOM_DATA_DIR, else the user's data folder + /sicom-ms. Created when missing.
    static QString userDataDir();

    // Root of a folder: up to and including the first "KOVI_8" (any case, written upper case).
    static QString rootOf(const QString &folder);

private:
    QString m_iniPath;
};
