/*
 * Implements the row checks shared by both sub-annexes. Each check tests one field and, on
 * failure, calls ctx.error with an item/message/hint set from CheckMessages. No check returns a
 * verdict or stops its caller, so one row can log several errors. Lookups in the court's code
 * lists go through ctx.log.Valida_Campos_Arquivos with a list tag ("FC", "SF" or "F"). ReceitasTce
 * loads the revenue table into a hash keyed by the dot-free code, and rubricaReceita looks up each
 * line's code in that table.
 */
#include "sicom/Checks.h"

#include "common/Funcoes.h"
#include "data/DataPacket.h"
#include "sicom/CheckMessages.h"
#include "sicom/ErrorLog.h"
#include "sicom/FieldFormatter.h"
#include "sicom/OrganChecks.h"
#include "sicom/ReferenceCodes.h"
#include "sicom/RunContext.h"

namespace Msg = CheckMessages;

namespace Checks {

void orgaoDuplicado(RunContext &ctx)
{
    // Logs a single error, with no entity named, whenever VerificaOrgaoDuplicado reports true.
    if (VerificaOrgaoDuplicado(ctx))
        ctx.error({Msg::itemCodigoOrgao(), Msg::orgaoDuplicado(), Msg::resolverCampoOrgao()});
}

void codigoOrgao(RunContext &ctx, const QString &codOrgao, const QString &mensagem)
{
    if (Funcoes::Empty(codOrgao))
        ctx.error({Msg::itemCodigoOrgao(), mensagem, Msg::resolverCampoOrgao()});
}

void codigoUnidade(RunContext &ctx, const QString &codUnid, const QString &unidade,
                   const QString &resolverZero)
{
    // The unit is logged by the name the caller gives. The zero test below still runs even after
    // this one has logged.
    if (Funcoes::Empty(codUnid))
        ctx.error({Msg::itemCodigoUnidade(), Msg::unidadeVazia(unidade), {}});
    if (Funcoes::Funcoes_StrZero(Funcoes::AllTrim(codUnid), 2) == QLatin1String("00"))
        ctx.error({Msg::itemCodigoUnidade(), Msg::unidadeZero(), resolverZero});
}

void funcao(RunContext &ctx, const QString &funcao, const QString &complemento,
            const QString &resolver)
{
    // The code is formatted with Ret("N", …, 2) before the lookup in list "FC". The message shows
    // the value as received.
    if (!ctx.log.Valida_Campos_Arquivos(Ret(QStringLiteral("N"), funcao, 2), QStringLiteral("FC")))
        ctx.error(
            {Msg::itemCodigoFuncao(), Msg::funcaoInexistente(funcao) + complemento, resolver});
}

void subFuncao(RunContext &ctx, const QString &subfuncao, const QString &complemento,
               const QString &resolver)
{
    // Same as funcao, but with width 3 and list "SF".
    if (!ctx.log.Valida_Campos_Arquivos(Ret(QStringLiteral("N"), subfuncao, 3),
                                        QStringLiteral("SF")))
        ctx.error({Msg::itemCodigoSubFuncao(), Msg::subFuncaoInexistente(subfuncao) + complemento,
                   resolver});
}

void chaveAcao(RunContext &ctx, const QString &codOrgao, const QString &funcao,
               const QString &subfuncao)
{
    codigoOrgao(ctx, codOrgao, Msg::orgaoVazio());
    if (!Funcoes::Empty(funcao))
        Checks::funcao(ctx, funcao);
    // An empty function or sub-function is not logged here; only filled codes are looked up.
    if (!Funcoes::Empty(subfuncao))
        subFuncao(ctx, subfuncao);
}

void fonteRecurso(RunContext &ctx, const QString &fonte, const QString &resolverEspecificacao)
{
    // The group is the first character: "250" gives group "2". An empty source gives an empty
    // group, which fails the 1/2 test.
    const QString grupo = fonte.left(1);
    if (grupo != QLatin1String("1") && grupo != QLatin1String("2"))
        ctx.error({Msg::itemGrupoFonte(), Msg::grupoFonteInexistente(grupo), {}});
    // Characters 2 and 3, so "250" gives "50". This lookup runs even when the group was wrong, so
    // both errors can be logged.
    const QString especificacao = fonte.mid(1, 2);
    if (!ctx.log.Valida_Campos_Arquivos(especificacao, QStringLiteral("F")))
        ctx.error({Msg::itemEspecificacaoFonte(), Msg::especificacaoFonteInexistente(especificacao),
                   resolverEspecificacao});
}

namespace {

QString semPontos(const QString &code)
{
    // Removes every dot, then trims: " 1112.02.00 " becomes "11120200".
    return QString(code).remove(QLatin1Char('.')).trimmed();
}

} // namespace

ReceitasTce ReceitasTce::load(const QString &pastaTD)
{
    const DataPacket packet = ReferenceCodes::loadTable(
        pastaTD, QStringLiteral("MS_Receitas_2015.XML"), QStringLiteral("codigo"));
    ReceitasTce table;
    table.m_receitas.reserve(packet.rows.size());
    for (const DataPacketRow &row : packet.rows) {
        // A type equal to "Sintética", ignoring case, marks the code as synthetic. Any other type,
        // including an empty one, counts as analytic.
        const QString tipo = row.value(QStringLiteral("Tipo")).trimmed();
        // QHash::insert replaces any existing entry, so when two rows reduce to the same dot-free
        // code, the later row wins.
        table.m_receitas.insert(
            semPontos(row.value(QStringLiteral("codigo"))),
            {row.value(QStringLiteral("ESPECIFICACAO")).trimmed(),
             tipo.compare(QStringLiteral("Sintética"), Qt::CaseInsensitive) == 0});
    }
    return table;
}

const ReceitasTce::Receita *ReceitasTce::find(const QString &rubrica) const
{
    const auto it = m_receitas.constFind(semPontos(rubrica));
    // The pointer aims into the table's own hash. It stays valid while the table is alive and
    // unchanged, and only load fills that hash.
    return it == m_receitas.constEnd() ? nullptr : &it.value();
}

QString rubricaReceita(RunContext &ctx, const ReceitasTce &tabela, const QString &rubrica,
                       const Money &valor)
{
    const ReceitasTce::Receita *receita = tabela.find(rubrica);
    // An unknown code logs one error and returns an empty description, so the synthetic test below
    // never runs for it.
    if (!receita) {
        ctx.error({Msg::itemRubricaNaoEncontrada(), Msg::rubricaNaoEncontrada(rubrica),
                   Msg::resolverRubricaNaoEncontrada()});
        return {};
    }
    // Only an amount above zero is logged. Zero or negative amounts on a synthetic code pass
    // silently.
    if (receita->sintetica && valor > Money())
        ctx.error({Msg::itemRubricaSintetica(), Msg::rubricaSintetica(rubrica),
                   Msg::resolverRubricaSintetica()});
    return receita->especificacao;
}

} // namespace Checks
