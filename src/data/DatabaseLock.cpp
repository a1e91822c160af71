/*
 * Reads the maintenance-lock columns of CADCLI on a connection opened only for this call and
 * returns them as a DatabaseBlock. There is no value when opening or querying throws SicomError.
 * The Settings overload only forwards the stored path and credentials.
 */
#include "data/DatabaseLock.h"

#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/Settings.h"
#include "data/Sql.h"

#include <QAtomicInt>

namespace DatabaseLock {

std::optional<ErrorTranslation::DatabaseBlock> read(const QString &databasePath,
                                                    const QString &user, const QString &password)
{
    // The atomic counter gives each call its own connection name, so concurrent reads never share
    // one.
    static QAtomicInt counter;
    const QString name = QStringLiteral("sicom-bloqueio-%1").arg(counter.fetchAndAddRelaxed(1));
    std::optional<ErrorTranslation::DatabaseBlock> result;
    try {
        const QSqlDatabase db = Connection::open(databasePath, user, password, name);
        const ResultSet rs =
            Sql::select(db, QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
        ErrorTranslation::DatabaseBlock block;
        // Only the first row is read, and BLOQBANCO must be "S" after trimming to count as
        // blocked. An empty CADCLI yields a default-constructed block.
        if (!rs.isEmpty()) {
            block.blocked = rs.text(0, QStringLiteral("BLOQBANCO")).trimmed() == QLatin1String("S");
            block.user = rs.text(0, QStringLiteral("BLOQNOME")).trimmed();
            block.message = rs.text(0, QStringLiteral("BLOQMSG")).trimmed();
        }
        result = block;
    } catch (const SicomError &) {
        result.reset();
    }
    // Runs both on success and after a caught SicomError. The handle db has already left scope by
    // this point.
    Connection::close(name);
    return result;
}

std::optional<ErrorTranslation::DatabaseBlock> read(const Settings &settings)
{
    return read(settings.databasePath(), settings.databaseUser(), settings.databasePassword());
}

} // namespace DatabaseLock
