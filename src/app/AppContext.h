#pragma once

#include "app/AppExceptionHandler.h"
#include "data/Connection.h"
#include "data/Settings.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class Interaction;

// What lives for the whole program and every window reaches: the settings file, the one
// connection to the year's database, the installation's year and client name, the person's
// messages and questions, and the error handler. No widgets here.
class AppContext
{
public:
    AppContext(Settings settings, QString programDir, Interaction &interaction,
               QString connectionName = Connection::kDefaultName);
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    const Settings &settings() const { return m_settings; }
    const QString &programDir() const { return m_programDir; }
    Interaction &interaction() { return m_interaction; }
    AppExceptionHandler &errors() { return m_errors; }

    // Opens (or reopens) the connection. Throws SicomError.
    void connect();
    // Closes the connection and opens it again. Throws SicomError.
    void reconnect();
    bool isConnected() const;
    // The main connection (invalid before connect()).
    QSqlDatabase database() const;

    // Year of the open database (CADCLI.MEXER) and the client's name (CLNT1).
    QString anoAtu;
    QString clientName;

    // Folders where the auxiliary-tables tool's version file is looked for: the folder named by
    // the settings ([SICOM] Pasta_Auxiliares) when given, the settings file's folder (where the
    // suite keeps its tools), then the program's folder.
    QStringList toolFolders() const;
    // Address of the court's online analyser ([SICOM] Endereco_Analisador).
    QString analyserAddress() const;

private:
    Settings m_settings;
    QString m_programDir;
    Interaction &m_interaction;
    QString m_connectionName;
    AppExceptionHandler m_errors;
};
