#include "sicom/annex1/BudgetFiles.h"

#include "common/FileNames.h"
#include "common/Funcoes.h"
#include "common/Money.h"
#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "sicom/ErrorLog.h"
#include "sicom/FieldFormatter.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"
#include "sicom/annex1/AmpKeyList.h"
#include "sicom/annex1/BudgetMessages.h"
#include "sicom/annex1/PlanFiles.h"
#include "sicom/annex1/PlanMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace Msg = BudgetMessages;

namespace {

constexpr int RecClosingWidth = 128;
constexpr int DspClosingWidth = 41;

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

// The court's revenue table, by revenue code without dots ("11120200" for 1112.02.00).
const QString ReceitasTce = QStringLiteral("MS_Receitas_2015.XML");

struct ReceitaTce
{
    QString especificacao;
    bool sintetica = false;
};

QString semPontos(const QString &code)
{
    return QString(code).remove(QLatin1Char('.')).trimmed();
}

QHash<QString, ReceitaTce> CdsREC(const QString &pastaTD)
{
    const QString path = FileNames::find(pastaTD, ReceitasTce);
    if (path.isEmpty())
        throw SicomError(QStringLiteral("Arquivo \"%1\" não encontrado na pasta \"%2\".")
                             .arg(ReceitasTce, QDir::toNativeSeparators(pastaTD)),
                         QStringLiteral("Tabela de receitas do TCE ausente"));
    const DataPacket packet = DataPacket::load(path);
    if (!packet.hasField(QStringLiteral("codigo")))
        throw SicomError(QStringLiteral("O arquivo \"%1\" não tem o campo \"codigo\".")
                             .arg(QFileInfo(path).fileName()),
                         path);
    QHash<QString, ReceitaTce> table;
    table.reserve(packet.rows.size());
    for (const DataPacketRow &row : packet.rows) {
        const QString tipo = row.value(QStringLiteral("Tipo")).trimmed();
        table.insert(semPontos(row.value(QStringLiteral("codigo"))),
                     {row.value(QStringLiteral("ESPECIFICACAO")).trimmed(),
                      tipo.compare(QStringLiteral("Sintética"), Qt::CaseInsensitive) == 0});
    }
    return table;
}

// Several codes as one key of a lookup (a NULL column reads as an empty text on both sides).
QString chave(const QStringList &codes)
{
    return codes.join(QChar(0x1f));
}

// The rows of a fund-source query by the key of the line they split.
QHash<QString, QList<int>> indexar(const ResultSet &fontes, const QStringList &colunas)
{
    QHash<QString, QList<int>> index;
    for (int i = 0; i < fontes.size(); ++i) {
        QStringList codes;
        for (const QString &coluna : colunas)
            codes << fontes.text(i, coluna);
        index[chave(codes)].append(i);
    }
    return index;
}

// The group (first character) and the especificação (characters 2 and 3) of a fund source,
// checked against the court's lists.
void verificaFonte(RunContext &ctx, const QString &fonte, const QString &resolverEspecificacao)
{
    const QString grupo = fonte.left(1);
    if (grupo != QLatin1String("1") && grupo != QLatin1String("2"))
        ctx.Log(Msg::itemGrupoFonte(), Msg::grupoFonteInexistente(grupo), QString());
    const QString especificacao = fonte.mid(1, 2);
    if (!ctx.log.Valida_Campos_Arquivos(especificacao, QStringLiteral("F")))
        ctx.Log(Msg::itemEspecificacaoFonte(), Msg::especificacaoFonteInexistente(especificacao),
                resolverEspecificacao);
}

// An amount of a log message: dot thousands separators and two decimals ("1.234,50").
QString valorMensagem(const Money &amount)
{
    return amount.toString(2, u',', u'.');
}

const QStringList ChaveReceita{QStringLiteral("EMPRESA"), QStringLiteral("RUBRICA")};
const QStringList ChaveDespesa{QStringLiteral("EMPRESA"),      QStringLiteral("CODPROGRAMA"),
                               QStringLiteral("CODORGAO"),     QStringLiteral("CODFUNCAO"),
                               QStringLiteral("CODSUBFUNCAO"), QStringLiteral("NATUREZAACAO"),
                               QStringLiteral("NROPROJATIV"),  QStringLiteral("ELEMENTODESPESA")};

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
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("codorgao", "N", 2), field("CodUnid", "N", 2),
                                      field("RUBRICA", "N", 9), field("descricao", "S", 100),
                                      field("VLPREVISTO", "V", 15)},
                                     RecClosingWidth);
    return layout;
}

const RecordLayout &recFonte()
{
    static const RecordLayout layout(QStringLiteral("11"),
                                     {field("codorgao", "N", 2), field("CodUnid", "N", 2),
                                      field("RUBRICA", "N", 9), field("FonteRecurso", "S", 3),
                                      field("vlFonteRecurso", "V", 15), field("brancos", "S", 97)},
                                     RecClosingWidth);
    return layout;
}

const RecordLayout &dspDespesa()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("CODPROGRAMA", "N", 4), field("CODORGAO", "N", 2), field("CODUNIDADE", "N", 2),
         field("CODFUNCAO", "N", 2), field("CODSUBFUNCAO", "N", 3), field("NATUREZAACAO", "N", 1),
         field("NROPROJATIV", "N", 3), field("ELEMENTODESPESA", "N", 6), field("RECURSO", "V", 15),
         field("brancos", "S", 3)},
        DspClosingWidth);
    return layout;
}

const RecordLayout &dspFonte()
{
    static const RecordLayout layout(
        QStringLiteral("11"),
        {field("CODPROGRAMA", "N", 4), field("CODORGAO", "N", 2), field("CODUNIDADE", "N", 2),
         field("CODFUNCAO", "N", 2), field("CODSUBFUNCAO", "N", 3), field("NATUREZAACAO", "N", 1),
         field("NROPROJATIV", "N", 3), field("ELEMENTODESPESA", "N", 6),
         field("FonteRecurso", "N", 3), field("RECURSO", "V", 15)},
        DspClosingWidth);
    return layout;
}

QList<RecordLayout> rec()
{
    return {recReceita(), recFonte()};
}

QList<RecordLayout> dsp()
{
    return {dspDespesa(), dspFonte()};
}

} // namespace BudgetLayouts

void ANEXO_I_REC(RunContext &ctx)
{
    RunState &state = ctx.state;
    state.NomeARQ = QStringLiteral("REC") + state.Exerc;
    if (!ctx.writer.Criar_Arquivo())
        return;
    const QHash<QString, ReceitaTce> receitasTce = CdsREC(ctx.pastaTD);

    state.DescrREG = Msg::grupoFontesReceitas();
    const ResultSet fontes = ctx.writer.ExecutaSQL(QString::fromLatin1(FontesReceitasSql));
    const QHash<QString, QList<int>> fontesDaReceita = indexar(fontes, ChaveReceita);

    state.DescrREG = Msg::grupoReceitas();
    ResultSet rows = ctx.writer.ExecutaSQL(QString::fromLatin1(ReceitasSql));
    ctx.observer.setPartialProgressRange(rows.size());
    while (!rows.eof()) {
        const Money previsto = rows.money(QStringLiteral("VLPREVISTO"));
        // A code without estimate has no line, nor fund sources.
        if (previsto == Money()) {
            ctx.writer.Incrementa(rows);
            continue;
        }
        const QString orgao = rows.text(QStringLiteral("codorgao"));
        const QString unidade = rows.text(QStringLiteral("codunid"));
        const QString rubrica = rows.text(QStringLiteral("RUBRICA")).trimmed();

        if (Funcoes::Empty(orgao))
            ctx.Log(Msg::itemCodigoOrgao(), Msg::orgaoVazio(), Msg::resolverCampoOrgao());
        if (Funcoes::Empty(unidade))
            ctx.Log(Msg::itemCodigoUnidade(), Msg::unidadeVazia(unidade), QString());
        if (Funcoes::Funcoes_StrZero(Funcoes::AllTrim(unidade), 2) == QLatin1String("00"))
            ctx.Log(Msg::itemCodigoUnidade(), Msg::unidadeZero(), Msg::resolverUnidadeZero(orgao));

        // The court writes its codes with dots, the ledger keeps them as digits.
        const auto receita = receitasTce.constFind(semPontos(rubrica));
        QString descricao;
        if (receita == receitasTce.constEnd()) {
            ctx.Log(Msg::itemRubricaNaoEncontrada(), Msg::rubricaNaoEncontrada(rubrica),
                    Msg::resolverRubricaNaoEncontrada());
        } else {
            descricao = receita->especificacao;
            if (receita->sintetica && previsto > Money())
                ctx.Log(Msg::itemRubricaSintetica(), Msg::rubricaSintetica(rubrica),
                        Msg::resolverRubricaSintetica());
        }
        // A negative estimate (a deduction) is written without its sign.
        ctx.writer.GravaRegistro(
            BudgetLayouts::recReceita(),
            QStringList{orgao, unidade, rubrica, descricao, previsto.abs().toDatabaseText()});

        const QList<int> doCodigo = fontesDaReceita.value(chaveDaLinha(rows, ChaveReceita));
        for (const int i : doCodigo) {
            const QString fonte = fontes.text(i, QStringLiteral("FonteRecurso"));
            verificaFonte(ctx, fonte, Msg::resolverEspecificacaoFonteReceita());
            ctx.writer.GravaRegistro(
                BudgetLayouts::recFonte(),
                QStringList{
                    orgao, unidade, rubrica, fonte,
                    fontes.money(i, QStringLiteral("vlFonteRecurso")).abs().toDatabaseText(),
                    QString()});
        }
        ctx.writer.Incrementa(rows);
    }
    ctx.writer.Fechar_Arquivo(RecClosingWidth);
}

void ANEXO_I_DSP(RunContext &ctx)
{
    RunState &state = ctx.state;
    state.NomeARQ = QStringLiteral("DSP") + state.Exerc;
    if (!ctx.writer.Criar_Arquivo())
        return;

    state.DescrREG = Msg::grupoFontesDespesas();
    const ResultSet fontes = ctx.writer.ExecutaSQL(QString::fromLatin1(FontesDespesasSql));
    const QHash<QString, QList<int>> fontesDaDespesa = indexar(fontes, ChaveDespesa);

    state.DescrREG = Msg::grupoDespesas();
    ResultSet rows = ctx.writer.ExecutaSQL(QString::fromLatin1(DespesasSql));
    ctx.observer.setPartialProgressRange(rows.size());

    // The plan's actions as AMP wrote them in this run.
    AmpKeyList CdsAMP_DSP;
    if (!rows.isEmpty() && state.FezAMP)
        CdsAMP_DSP = AmpKeyList::load(ctx.pastaD);

    while (!rows.eof()) {
        const QString empresa = rows.text(QStringLiteral("EMPRESA")).trimmed();
        const QString programa = rows.text(QStringLiteral("CODPROGRAMA"));
        const QString orgao = rows.text(QStringLiteral("CODORGAO"));
        const QString unidade = rows.text(QStringLiteral("CODUNIDADE"));
        const QString funcao = rows.text(QStringLiteral("CODFUNCAO"));
        const QString subfuncao = rows.text(QStringLiteral("CODSUBFUNCAO"));
        const QString natureza = rows.text(QStringLiteral("NATUREZAACAO"));
        const QString numero = rows.text(QStringLiteral("NROPROJATIV"));
        const QString elemento = rows.text(QStringLiteral("ELEMENTODESPESA"));
        const Money recurso = rows.money(QStringLiteral("RECURSO"));

        if (Funcoes::Empty(orgao))
            ctx.Log(Msg::itemCodigoOrgao(),
                    Msg::orgaoEntidadeVazio(rows.text(QStringLiteral("Nome")).trimmed()),
                    Msg::resolverCampoOrgao());

        const AmpKeyList::Key acao{programa, orgao, unidade, funcao, subfuncao, natureza, numero};
        if (!AMP_VERIFICA_CHAVES(ctx, CdsAMP_DSP, acao))
            ctx.Log(PlanMessages::itemIntegridadeAmpDsp(),
                    Msg::chaveForaDoPpa(empresa, programa, orgao, funcao, subfuncao, natureza,
                                        numero, elemento, valorMensagem(recurso)),
                    PlanMessages::resolverIntegridadeAmpDsp());
        AMP_VERIFICA_VALOR_RECURSO(ctx, CdsAMP_DSP, acao, empresa);

        if (Funcoes::Empty(orgao))
            ctx.Log(Msg::itemCodigoOrgao(), Msg::orgaoVazio(), Msg::resolverCampoOrgao());
        if (!ctx.log.Valida_Campos_Arquivos(Ret(QStringLiteral("N"), funcao, 2),
                                            QStringLiteral("FC")))
            ctx.Log(Msg::itemCodigoFuncao(), Msg::funcaoInexistente(funcao), QString());
        if (!ctx.log.Valida_Campos_Arquivos(Ret(QStringLiteral("N"), subfuncao, 3),
                                            QStringLiteral("SF")))
            ctx.Log(Msg::itemCodigoSubFuncao(), Msg::subFuncaoInexistente(subfuncao), QString());

        // An appropriation keeps its sign; one of zero is written too.
        ctx.writer.GravaRegistro(BudgetLayouts::dspDespesa(),
                                 QStringList{programa, orgao, unidade, funcao, subfuncao, natureza,
                                             numero, elemento, rows.text(QStringLiteral("RECURSO")),
                                             QString()});

        const QList<int> daDotacao = fontesDaDespesa.value(chaveDaLinha(rows, ChaveDespesa));
        for (const int i : daDotacao) {
            const QString fonte = fontes.text(i, QStringLiteral("FonteRecurso"));
            verificaFonte(ctx, fonte, Msg::resolverEspecificacaoFonteDespesa());
            // Organ and unit of the line; the other codes of the fund-source row.
            ctx.writer.GravaRegistro(BudgetLayouts::dspFonte(),
                                     QStringList{fontes.text(i, QStringLiteral("CODPROGRAMA")),
                                                 orgao, unidade,
                                                 fontes.text(i, QStringLiteral("CODFUNCAO")),
                                                 fontes.text(i, QStringLiteral("CODSUBFUNCAO")),
                                                 fontes.text(i, QStringLiteral("NATUREZAACAO")),
                                                 fontes.text(i, QStringLiteral("NROPROJATIV")),
                                                 fontes.text(i, QStringLiteral("ELEMENTODESPESA")),
                                                 fonte, fontes.text(i, QStringLiteral("RECURSO"))});
        }
        ctx.writer.Incrementa(rows);
    }
    ctx.writer.Fechar_Arquivo(DspClosingWidth);
}
