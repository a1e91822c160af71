/*
 * Reads and writes COD_MUNIC of the CADCLI record. codMunic reads the first row of an unfiltered
 * select, and setCodMunic updates every CADCLI row inside its own transaction.
 */
#include "registers/MunicipalityRegister.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"

namespace MunicipalityRegister {

std::optional<qint64> codMunic(const QSqlDatabase &db)
{
    const ResultSet client =
        Sql::select(db, QStringLiteral("select Cod_Munic,ContaTce from cadcli"));
    // No row, or a NULL column, gives nullopt instead of 0.
    if (client.isEmpty() || client.isNull(QStringLiteral("COD_MUNIC")))
        return std::nullopt;
    return client.integer(QStringLiteral("COD_MUNIC"));
}

void setCodMunic(const QSqlDatabase &db, qint64 code)
{
    TransactionGuard transaction(db);
    const int rows = Sql::execute(db, QStringLiteral("UPDATE CADCLI SET COD_MUNIC = ?"),
                                  {QVariant::fromValue(code)});
    // A count of zero means CADCLI has no row, and the throw skips the commit.
    if (rows < 1)
        throw SicomError(QStringLiteral("O registro da instalação (CADCLI) não foi encontrado."),
                         QStringLiteral("UPDATE CADCLI: nenhuma linha"));
    transaction.commit();
}

} // namespace MunicipalityRegister
