#pragma once

#include <QSqlDatabase>
#include <QString>

class Settings;

// The one connection to the year's database: Firebird through Qt's driver, SQL dialect 3,
// read-committed transactions, text in WIN1252 on the database side (converted by the server to
// the UTF8 of Qt's driver). Embedded engine when the
// path is local, TCP when the settings name a server. The login comes from the settings and is
// never logged or shown.
namespace Connection {

inline const QString kDefaultName = QStringLiteral("sicom");

// Opens (or reopens) the named connection. Throws SicomError with
// "Não foi possível efetuar a conexão com a base de dados" (detail: the driver's text and the
// database path) or, when the Firebird driver or client library is missing, the message
// telling the user to install it.
QSqlDatabase open(const Settings &settings, const QString &name = kDefaultName);

// Same, for an explicit database path and login (tests, second connections).
QSqlDatabase open(const QString &databasePath, const QString &user, const QString &password,
                  const QString &name);

// Every open first attaches on a thread of its own and waits at most SICOM_CONNECT_TIMEOUT
// seconds (30 by default): a database that does not answer throws SicomError saying so. The
// embedded engine keeps its lock files beside the database (".firebird-lock"), shared by the
// programs of the installation only, and those a killed program left are deleted when no live
// program of the installation uses them. A missing settings file, a database already opened by
// another program (embedded engine) and a missing database file have messages of their own.
//
// Whether an attempt was abandoned to the time limit: its thread may still be waiting inside
// the client library, so the program should end without running the library's shutdown
// (std::_Exit after flushing its output).
bool abandonedAttempt();

// Closes and forgets the named connection.
void close(const QString &name = kDefaultName);

} // namespace Connection
