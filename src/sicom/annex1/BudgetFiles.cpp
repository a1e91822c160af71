#include "sicom/annex1/BudgetFiles.h"

#include "common/FileNames.h"
#include "common/Funcoes.h"
#include "common/Money.h"
#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "sicom/CheckMessages.h"
#include "sicom/Checks.h"
#include "sicom/ErrorLog.h"
#include "sicom/FieldFormatter.h"
#include "sicom/RunContext.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex1/AmpKeyList.h"
#include "sicom/annex1/BudgetMessages.h"
#include "sicom/annex1/PlanFiles.h"
#include "sicom/annex1/PlanMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace Msg = BudgetMessages;

namespace {

using Layouts::field;

// ---- Queries ---------------------------------------------------------------------------------

// The revenue forecast, one row per entity and court revenue code.
const char *const ReceitasSql =
    "SELECT   B.EMPRESA,   b.codaudesp as codorgao,   b.COD_UNID as codunid,   "
    "CAST(SUBSTRING(D.COD_MS FROM 1 FOR 10) AS VARCHAR(10)) AS RUBRICA,   SUM(A.TOTOR) AS "
    "VLPREVISTO FROM   RECORC A   INNER JOIN RECDIS D ON D.FICHA = A.FICHA   INNER JOIN RECTAB C "
    "ON C.CODRE = A.CODRE   INNER JOIN TABEMPRESA B ON B.empresa = A.EMPRESA GROUP BY 1, 2, 3, 4 "
    "ORDER BY 1, 2, 3, 4";

// The same forecast split by fund source, for all entities and codes at once: the records 11 of
// each record 10 are taken from it by entity and code.
const char *const FontesReceitasSql =
    "SELECT   B.EMPRESA,   CAST(SUBSTRING(D.COD_MS FROM 1 FOR 10) AS VARCHAR(10)) AS RUBRICA,   "
    "a.fongrupo||a.foncodigo as FonteRecurso,   SUM(a.totor) as  vlFonteRecurso FROM   RECORC A "
    "  INNER JOIN RECDIS D ON D.FICHA = A.FICHA   INNER JOIN RECTAB C ON C.CODRE = A.CODRE   "
    "INNER JOIN TABEMPRESA B ON B.empresa = a.EMPRESA GROUP BY 1, 2, 3 ORDER BY 1, 2, 3";

// The expense appropriations by entity, programme, organ, unit, function, sub-function, action
// (nature and number) and expense element.
const char *const DespesasSql =
    "SELECT   A.EMPRESA,   A.PROGRAMA AS CODPROGRAMA,   B.CODAUDESP AS CODORGAO,   B.COD_UNID AS "
    "CODUNIDADE,   B.Nome as Nome,  A.FUNCAO AS CODFUNCAO,   A.SUBFUNCAO AS CODSUBFUNCAO,   "
    "CAST(SUBSTRING(A.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO,   "
    "CAST(SUBSTRING(A.PROJATIV FROM 2 FOR 3) AS VARCHAR(3)) AS NROPROJATIV,   "
    "A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO AS ELEMENTODESPESA,   SUM(A.DOTAC) AS "
    "RECURSO FROM   DESORC A   INNER JOIN TABEMPRESA B ON B.empresa = A.EMPRESA GROUP BY 1, 2, "
    "3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10";

// The same appropriations split by fund source, for all lines at once: the records 11 of each
// record 10 are taken from it by entity, programme, organ, function, sub-function, action and
// element.
const char *const FontesDespesasSql =
    "SELECT   A.EMPRESA,   A.PROGRAMA AS CODPROGRAMA,   B.CODAUDESP AS CODORGAO,   A.FUNCAO AS "
    "CODFUNCAO,   A.SUBFUNCAO AS CODSUBFUNCAO,   CAST(SUBSTRING(A.PROJATIV FROM 1 FOR 1) AS "
    "VARCHAR(1)) AS NATUREZAACAO,   CAST(SUBSTRING(A.PROJATIV FROM 2 FOR 3) AS VARCHAR(3)) AS "
    "NROPROJATIV,   A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO AS ELEMENTODESPESA,   "
    "a.fongrupo||a.foncodigo as FonteRecurso,   SUM(A.DOTAC) AS RECURSO FROM   DESORC A   INNER "
    "JOIN TABEMPRESA B ON B.empresa = A.EMPRESA GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 1, 2, "
    "3, 4, 5, 6, 7, 8, 9";

// ---- Helpers ---------------------------------------------------------------------------------

// Several codes as one key of a lookup (a NULL column reads as an empty text on both sides).
QString chave(const QStringList &codes)
{
    // The unit-separator character keeps neighbouring codes from running together into the same
    // key.
    return codes.join(QChar(0x1f));
}

// The rows of a fund-source query by the key of the line they split.
QHash<QString, QList<int>> indexar(const ResultSet &fontes, const QStringList &colunas)
{
    // Each key maps to the positions of its rows, in query order. The query sorts by its key
    // columns and then by fund source, so a line's sources come out in fund-source order. For
    // example, two rows of entity 1 and code 1112000000 with sources 100 and 200 give one key
    // listing positions 0 and 1.
    QHash<QString, QList<int>> index;
    for (int i = 0; i < fontes.size(); ++i) {
        QStringList codes;
        for (const QString &coluna : colunas)
            codes << fontes.text(i, coluna);
        index[chave(codes)].append(i);
    }
    return index;
}

// Organ and unit are left out because the revenue query takes both from the entity's TABEMPRESA
// row, so the entity already decides them. These names must be columns of both revenue queries.
const QStringList ChaveReceita{QStringLiteral("EMPRESA"), QStringLiteral("RUBRICA")};
// Unit and entity name are left out for the same reason: DespesasSql takes them from TABEMPRESA,
// and FontesDespesasSql selects no unit at all.
const QStringList ChaveDespesa{QStringLiteral("EMPRESA"),      QStringLiteral("CODPROGRAMA"),
                               QStringLiteral("CODORGAO"),     QStringLiteral("CODFUNCAO"),
                               QStringLiteral("CODSUBFUNCAO"), QStringLiteral("NATUREZAACAO"),
                               QStringLiteral("NROPROJATIV"),  QStringLiteral("ELEMENTODESPESA")};

// Reads the current row of rows with the same column order and joining as indexar, so the lookup
// finds the fund-source rows of that line.
QString chaveDaLinha(const ResultSet &rows, const QStringList &colunas)
{
    QStringList codes;
    for (const QString &coluna : colunas)
        codes << rows.text(coluna);
    return chave(codes);
}

} // namespace

namespace BudgetLayouts {

const RecordLayout &recReceita()
{
    // The fields after the record type add up to 2+2+9+100+15 = 128 characters; recFonte pads
    // itself to the same width.
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("codorgao", "N", 2), field("CodUnid", "N", 2),
                                      field("RUBRICA", "N", 9), field("descricao", "S", 100),
                                      field("VLPREVISTO", "V", 15)});
    return layout;
}

const RecordLayout &recFonte()
{
    // 2+2+9+3+15 = 31 characters of data plus 97 blanks make 128, the width of record 10.
    static const RecordLayout layout(QStringLiteral("11"),
                                     {field("codorgao", "N", 2), field("CodUnid", "N", 2),
                                      field("RUBRICA", "N", 9), field("FonteRecurso", "S", 3),
                                      field("vlFonteRecurso", "V", 15), Layouts::blanks(97)});
    return layout;
}

const RecordLayout &dspDespesa()
{
    // 4+2+2+2+3+1+3+6+15 = 38 characters plus 3 blanks make 41. That is the width of the
    // fund-source record, which spends those 3 characters on FonteRecurso.
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("CODPROGRAMA", "N", 4), field("CODORGAO", "N", 2), field("CODUNIDADE", "N", 2),
         field("CODFUNCAO", "N", 2), field("CODSUBFUNCAO", "N", 3), field("NATUREZAACAO", "N", 1),
         field("NROPROJATIV", "N", 3), field("ELEMENTODESPESA", "N", 6), field("RECURSO", "V", 15),
         Layouts::blanks(3)});
    return layout;
}

const RecordLayout &dspFonte()
{
    static const RecordLayout layout(
        QStringLiteral("11"),
        {field("CODPROGRAMA", "N", 4), field("CODORGAO", "N", 2), field("CODUNIDADE", "N", 2),
         field("CODFUNCAO", "N", 2), field("CODSUBFUNCAO", "N", 3), field("NATUREZAACAO", "N", 1),
         field("NROPROJATIV", "N", 3), field("ELEMENTODESPESA", "N", 6),
         field("FonteRecurso", "N", 3), field("RECURSO", "V", 15)});
    return layout;
}

} // namespace BudgetLayouts

void ANEXO_I_REC(RunContext &ctx)
{
    // Without a file from ctx.open, the routine stops before any query.
    auto file = ctx.open(QStringLiteral("REC"));
    if (!file)
        return;
    // The court's revenue table is read from ctx.pastaTD once, before the lines are walked.
    const Checks::ReceitasTce receitasTce = Checks::ReceitasTce::load(ctx.pastaTD);

    // One query for all fund sources instead of one per line. The result is kept for the whole
    // loop because the index holds positions into it.
    const ResultSet fontes = file.select(Msg::grupoFontesReceitas(), FontesReceitasSql);
    const QHash<QString, QList<int>> fontesDaReceita = indexar(fontes, ChaveReceita);

    ResultSet rows = file.select(Msg::grupoReceitas(), ReceitasSql);
    for (const ResultSet &row : file.rows(rows)) {
        const Money previsto = row.money(QStringLiteral("VLPREVISTO"));
        // A code without estimate has no line, nor fund sources.
        if (previsto == Money())
            continue;
        const QString orgao = row.text(QStringLiteral("codorgao"));
        const QString unidade = row.text(QStringLiteral("codunid"));
        // Only the trimmed code is written and checked against the court's table. The fund-source
        // key still uses the untrimmed column, as indexar does, so both sides match.
        const QString rubrica = row.text(QStringLiteral("RUBRICA")).trimmed();

        Checks::codigoOrgao(ctx, orgao, CheckMessages::orgaoVazio());
        Checks::codigoUnidade(ctx, unidade, unidade, CheckMessages::resolverUnidadeZero(orgao));

        // The court writes its codes with dots, the ledger keeps them as digits.
        const QString descricao = Checks::rubricaReceita(ctx, receitasTce, rubrica, previsto);
        // A negative estimate (a deduction) is written without its sign.
        file.write(BudgetLayouts::recReceita(), row,
                   {{QStringLiteral("RUBRICA"), rubrica},
                    {QStringLiteral("descricao"), descricao},
                    {QStringLiteral("VLPREVISTO"), previsto.abs().toDatabaseText()}});

        // A key with no fund-source rows gives an empty list, so that line gets no record 11.
        for (const int i : fontesDaReceita.value(chaveDaLinha(row, ChaveReceita))) {
            const QString fonte = fontes.text(i, QStringLiteral("FonteRecurso"));
            Checks::fonteRecurso(ctx, fonte, Msg::resolverEspecificacaoFonteReceita());
            file.write(
                BudgetLayouts::recFonte(), row,
                {{QStringLiteral("RUBRICA"), rubrica},
                 {QStringLiteral("FonteRecurso"), fonte},
                 {QStringLiteral("vlFonteRecurso"),
                  fontes.money(i, QStringLiteral("vlFonteRecurso")).abs().toDatabaseText()}});
        }
    }
}

void ANEXO_I_DSP(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("DSP"));
    if (!file)
        return;

    // Not const, because setPosition moves it before each record 11 is written.
    ResultSet fontes = file.select(Msg::grupoFontesDespesas(), FontesDespesasSql);
    const QHash<QString, QList<int>> fontesDaDespesa = indexar(fontes, ChaveDespesa);

    ResultSet rows = file.select(Msg::grupoDespesas(), DespesasSql);

    // The plan's actions as AMP wrote them in this run.
    AmpKeyList CdsAMP_DSP;
    // Loaded only when the query has lines and AMP ran in this run (ctx.state.FezAMP); otherwise
    // the checks receive an empty list. A missing AMP_DSP.XML makes load throw SicomError.
    if (!rows.isEmpty() && ctx.state.FezAMP)
        CdsAMP_DSP = AmpKeyList::load(ctx.pastaD);

    for (const ResultSet &row : file.rows(rows)) {
        // The entity is trimmed only for the messages; the key and the records use the row's own
        // text.
        const QString empresa = row.text(QStringLiteral("EMPRESA")).trimmed();
        const QString programa = row.text(QStringLiteral("CODPROGRAMA"));
        const QString orgao = row.text(QStringLiteral("CODORGAO"));
        const QString funcao = row.text(QStringLiteral("CODFUNCAO"));
        const QString subfuncao = row.text(QStringLiteral("CODSUBFUNCAO"));
        const QString natureza = row.text(QStringLiteral("NATUREZAACAO"));
        const QString numero = row.text(QStringLiteral("NROPROJATIV"));

        Checks::codigoOrgao(ctx, orgao,
                            Msg::orgaoEntidadeVazio(row.text(QStringLiteral("Nome")).trimmed()));

        // The codes follow the order of AmpKeyList::Key and stay untrimmed, since the list keeps
        // them as the query read them.
        const AmpKeyList::Key acao{programa, orgao,     row.text(QStringLiteral("CODUNIDADE")),
                                   funcao,   subfuncao, natureza,
                                   numero};
        // An action missing from the plan is logged, and the amount check and record 10 still
        // follow.
        if (!AMP_VERIFICA_CHAVES(ctx, CdsAMP_DSP, acao))
            ctx.error(
                {PlanMessages::itemIntegridadeAmpDsp(),
                 Msg::chaveForaDoPpa(empresa, programa, orgao, funcao, subfuncao, natureza, numero,
                                     row.text(QStringLiteral("ELEMENTODESPESA")),
                                     CheckMessages::valor(row.money(QStringLiteral("RECURSO")))),
                 PlanMessages::resolverIntegridadeAmpDsp()});
        AMP_VERIFICA_VALOR_RECURSO(ctx, CdsAMP_DSP, acao, empresa);

        Checks::codigoOrgao(ctx, orgao, CheckMessages::orgaoVazio());
        Checks::funcao(ctx, funcao);
        Checks::subFuncao(ctx, subfuncao);

        // An appropriation keeps its sign; one of zero is written too.
        file.write(BudgetLayouts::dspDespesa(), row);

        for (const int i : fontesDaDespesa.value(chaveDaLinha(row, ChaveDespesa))) {
            const QString fonte = fontes.text(i, QStringLiteral("FonteRecurso"));
            Checks::fonteRecurso(ctx, fonte, Msg::resolverEspecificacaoFonteDespesa());
            // Organ and unit of the line; the other codes of the fund-source row.
            fontes.setPosition(i);
            file.write(BudgetLayouts::dspFonte(), fontes,
                       {{QStringLiteral("CODORGAO"), orgao},
                        {QStringLiteral("CODUNIDADE"), row.text(QStringLiteral("CODUNIDADE"))}});
        }
    }
}
