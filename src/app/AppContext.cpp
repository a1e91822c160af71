/*
 * Holds the program-wide settings, program folder, Interaction and the name of the database
 * connection, and wires the error handler to this object. Through callbacks bound here, the
 * handler can reopen the connection and read the maintenance lock. connect() must run before
 * database() yields an open connection. reconnect() closes the connection by name and opens it
 * again, and the destructor closes it. The tool folders and the analyser address are read from the
 * [SICOM] section, where a blank value counts as absent.
 */
#include "app/AppContext.h"

#include "data/DatabaseLock.h"

#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("SICOM");
// The court's public page of the pre-submission analyser (SAEPC).
const QString kDefaultAnalyser = QStringLiteral("http://www.tce.ms.gov.br/saepc/");

} // namespace

AppContext::AppContext(Settings settings, QString programDir, Interaction &interaction,
                       QString connectionName)
    : m_settings(std::move(settings)), m_programDir(std::move(programDir)),
      m_interaction(interaction), m_connectionName(std::move(connectionName)), m_errors(interaction)
{
    // The lambdas capture this, so they stay valid only while the context lives; the handler is a
    // member and is destroyed with it.
    m_errors.setReconnect([this] { reconnect(); });
    m_errors.setBlockLookup([this] { return DatabaseLock::read(m_settings); });
}

AppContext::~AppContext()
{
    Connection::close(m_connectionName);
}

void AppContext::connect()
{
    Connection::open(m_settings, m_connectionName);
}

void AppContext::reconnect()
{
    Connection::close(m_connectionName);
    connect();
}

bool AppContext::isConnected() const
{
    // contains() is checked first so that an unknown name is not looked up; database(name, false)
    // never opens the connection itself.
    return QSqlDatabase::contains(m_connectionName) &&
           QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase AppContext::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QStringList AppContext::toolFolders() const
{
    QStringList folders;
    const QString configured = m_settings.value(kSection, QStringLiteral("Pasta_Auxiliares"));
    if (!configured.trimmed().isEmpty())
        folders << configured.trimmed();
    // The suite keeps its tools beside its settings file.
    folders << QFileInfo(m_settings.iniPath()).absolutePath();
    folders << m_programDir;
    return folders;
}

QString AppContext::analyserAddress() const
{
    const QString value = m_settings.value(kSection, QStringLiteral("Endereco_Analisador"));
    return value.trimmed().isEmpty() ? kDefaultAnalyser : value.trimmed();
}
