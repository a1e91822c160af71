#include "data/Connection.h"

#include "common/SicomError.h"
#include "data/Settings.h"

#include <QFileInfo>
#include <QSqlError>

namespace Connection {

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
    const bool remote = databasePath.contains(QLatin1Char(':'))
                        && !QFileInfo(databasePath).isAbsolute();
    if (!remote && !QFileInfo::exists(databasePath))
        throw SicomError(QStringLiteral("Não foi possível efetuar a conexão com a base de dados"),
                         QStringLiteral("arquivo da base de dados não encontrado: %1")
                             .arg(databasePath));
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
        throw SicomError(QStringLiteral("Não foi possível efetuar a conexão com a base de dados"),
                         QStringLiteral("%1: %2").arg(databasePath, detail));
    }
    return db;
}

QSqlDatabase open(const Settings &settings, const QString &name)
{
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
