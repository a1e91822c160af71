#include "sicom/DataRepairs.h"

#include "common/SicomError.h"
#include "data/ErrorTranslation.h"
#include "data/Interaction.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"

#include <QDebug>

#include <functional>

namespace DataRepairs {

namespace {

bool inTransaction(const QSqlDatabase &db, Interaction &interaction,
                   const std::function<void()> &work)
{
    try {
        TransactionGuard transaction(db);
        work();
        transaction.commit();
        return true;
    } catch (...) {
        qWarning().noquote() << "AplicaUpdate:"
                             << ErrorTranslation::logText(std::current_exception());
        interaction.showMessage(
            QStringLiteral("Erro no processo de gravação do registro.\rTente Novamente!"),
            QStringLiteral("Atenção"), Interaction::MessageKind::Error);
        return false;
    }
}

} // namespace

bool AplicaUpdate(const QSqlDatabase &db, Interaction &interaction)
{
    // The three statements move the legacy classification: if the seeding failed, the second
    // would link nothing and the third would still erase the legacy codes, so they go together.
    const bool seeded = inTransaction(db, interaction, [&db] {
        const QVariant count =
            Sql::scalar(db, QStringLiteral("select count(codigo) as codigo from tipo_extra"));
        if (count.toLongLong() != 0)
            return;
        Sql::execute(db, QStringLiteral("INSERT INTO TIPO_EXTRA(CODTIPO, CODSUBTIPO, "
                                        "CODDESDSUBTIPO, DESCR_SUBTIPO) SELECT TT.CODTIPO, "
                                        "TT.CODSUBTIPO, NULL, TT.DESCSUBTIPO FROM "
                                        "TCEMS_TIPOEXTRA TT"));
        Sql::execute(db, QStringLiteral("UPDATE EXTRA E SET E.COD_TIPOEXTRA = (SELECT TE.CODIGO "
                                        "FROM TIPO_EXTRA TE WHERE TE.CODTIPO = E.TIPO_TCE AND "
                                        "TE.CODSUBTIPO = E.SUBTIPO_TCE) WHERE E.TIPO_TCE IS NOT "
                                        "NULL"));
        Sql::execute(db, QStringLiteral("UPDATE EXTRA E SET E.TIPO_TCE = null, "
                                        "E.SUBTIPO_TCE = null"));
    });
    // Entities without a unit code. The count is of rows: count(cod_unid) over rows whose
    // cod_unid is null is always 0 and would never let the repair run.
    const bool units = inTransaction(db, interaction, [&db] {
        const QVariant count = Sql::scalar(
            db, QStringLiteral("select count(*) as codUnid from TabEmpresa where cod_unid is "
                               "null"));
        if (count.toLongLong() == 0)
            return;
        Sql::execute(db, QStringLiteral("UPDATE TABEMPRESA T SET T.COD_UNID = T.CODAUDESP "
                                        "WHERE T.COD_UNID IS null"));
    });
    return seeded && units;
}

} // namespace DataRepairs
