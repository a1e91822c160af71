/*
 * Checks of the entities' organ codes during a run. VerificaOrgaoDuplicado groups TABEMPRESA by
 * organ code in one query and reports whether any group has more than one entity. BuscaOrgao
 * compares an entity's stored organ type with the one the run's organ list gives and writes a log
 * entry for each problem found.
 */
#include "sicom/OrganChecks.h"

#include "common/Funcoes.h"
#include "data/Sql.h"
#include "sicom/CheckMessages.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"

namespace Msg = CheckMessages;

namespace {

const char *const OrgaoDuplicadoSql = "SELECT   COUNT(*),   CODAUDESP  FROM   TABEMPRESA  GROUP BY "
                                      "  CODAUDESP  HAVING   COUNT(*) > 1 ";

} // namespace

bool VerificaOrgaoDuplicado(RunContext &ctx)
{
    return !Sql::select(ctx.db, QString::fromUtf8(OrgaoDuplicadoSql)).isEmpty();
}

QString BuscaOrgao(RunContext &ctx, const QString &entidade, const QString &CodAudesp,
                   const QString &TipoOrgaoFDB)
{
    const QString codTipoOrgao = ctx.CdsEnt().codTipoOrgao(CodAudesp, ctx.state.CodMunic);

    if (Funcoes::Empty(CodAudesp))
        ctx.Log(Msg::itemCodigoOrgao(), Msg::orgaoDaEntidadeVazio(entidade),
                Msg::resolverCampoOrgao());

    // An empty type gets its own entry and is not compared; a non-empty one is compared by
    // sameCode, so "01" and "1" count as equal.
    if (Funcoes::Empty(TipoOrgaoFDB))
        ctx.Log(Msg::itemTipoUnidade(), Msg::tipoUnidadeVazio(entidade), Msg::resolverCampoOrgao());
    else if (!OrganTypeList::sameCode(TipoOrgaoFDB, codTipoOrgao))
        ctx.Log(Msg::itemTipoUnidade(),
                Msg::tipoUnidadeDiferente(entidade, TipoOrgaoFDB, codTipoOrgao),
                Msg::resolverCodigoDoOrgao());
    return TipoOrgaoFDB;
}
