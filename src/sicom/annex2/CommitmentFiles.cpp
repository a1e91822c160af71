/*
 * Writes three files. EMP holds the month's commitments: for each, a record 10 with the bidding
 * details, its accounting entries, a record 11 with the fund source, and a record 12 when the
 * commitment names a work. ANL holds the month's annulments, plus undated ones: for each, a record
 * 10 and its entries, then per fund source a record 11 followed by the annulment's work records
 * 12. EOC is only opened. Each query is fixed SQL joined to an optional commitment-number filter
 * from NumberFilter, and its parameter list must follow the placeholders in text order. EMP
 * resolves works through a WorkRegister that reads the entity's works at most once per run.
 */
#include "sicom/annex2/CommitmentFiles.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "sicom/AccountingEntries.h"
#include "sicom/Checks.h"
#include "sicom/FundSourceChecks.h"
#include "sicom/NumberFilter.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/CommitmentMessages.h"

#include <QHash>
#include <QList>

#include <optional>

namespace Msg = CommitmentMessages;
namespace L = CommitmentLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// ---- EMP -------------------------------------------------------------------------------------

// The month's commitments of the entity (reinforcements are not commitments of their own), with
// their allotment, contract, creditor, work and the expense authoriser of the allotment's unit.
// VLBRUTO adds the reinforcements dated in the month. Parameters: organ and unit codes, month
// (reinforcements), [the filter's commitment numbers], entity, month.
const char *const EmpSelectSql =
    "SELECT B.programa AS CODPROGRAMA, c.Empresa as Empresa, CAST(? AS VARCHAR(10)) AS CODORGAO, "
    "CAST(? AS VARCHAR(10)) AS CodUnidade, C.NOME AS NOMEUnidade, B.funcao AS CODFUNCAO, "
    "B.subfuncao AS CODSUBFUNCAO, SUBSTRING(B.projativ FROM 1 FOR 1) AS NATUREZAACAO, "
    "SUBSTRING(B.projativ FROM 2 FOR 3) AS NROPROJATIV, "
    "CAST(B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO AS VARCHAR(6)) AS "
    "ELEMENTODESPESA, B.desdobro AS SUBELEMENTO, A.nempg AS NROEMPENHO, "
    "B.fongrupo||B.foncodigo||B.vingrupo AS CODFONTRECURSOS, A.codobra AS codObra, O.ano AS "
    "anoObra, e.modalidade_lic AS modalidadeContrato, A.LICIT AS licitacao, "
    "Coalesce(Substring(a.proclic from 1 for 6), Substring(e.proclic from 1 for 6)) AS "
    "nroProcLicitacao, '20'||Coalesce(Right(a.proclic,2), Right(e.proclic,2)) AS "
    "anoProcLicitacao, Coalesce(e.NPROLI, a.PROC) as nroProcAdmCorrespondente, "
    "Coalesce(e.fundamentacaoLegal, '01') as fundamentacaoLegal, Coalesce(e.justificativa, 'NAO "
    "INFORMADO') as JustificativaDispensa, Coalesce(e.razaoEscolha, 'NAO INFORMADO') as "
    "razaoEscolha, Coalesce(e.NUM_INSTRCONTRATO, '001') as nroInstrumentoContrato, "
    "Coalesce(E.tipoco, '99') AS Assunto, i.cpf as cpfRespEmpenho, i.Nome as nomeRespEmpenho, "
    "CAST(coalesce(A.VADEM,0) AS numeric(14,2)) + (SELECT COALESCE(cast(SUM(Z.VADEM) as "
    "numeric(14,2)),0) FROM DESPES Z WHERE Z.PKEMPA = A.PKEMP AND Z.REFORCO = 'S' AND "
    "EXTRACT(MONTH FROM Z.DATAE) = ? AND EXTRACT(YEAR FROM Z.DATAE) = (SELECT CADCLI.MEXER FROM "
    "CADCLI)) AS VLBRUTO, CAST(A.DATAE AS DATE) AS DTEMPENHO, D.nome AS NOMECREDOR, D.CODTIP AS "
    "tipoFornecedor, coalesce(D.insmf,0) AS CPFCNPJ, Cast(SubString(A.PRODU from 1 for 200) as "
    "varchar(200)) AS ESPECIFICACAOEMPENHO, A.categoria||A.grupo AS TPEMPENHO, A.PKEmp, B.Poder "
    "as PoderResponsavel, B.Orgao as OrgaoResponsavel, B.Unidade as UnidadeResponsavel FROM "
    "DESPES A LEFT JOIN Contratos E ON E.codigo = A.contrato INNER JOIN desdis B ON B.ficha = "
    "A.ficha LEFT JOIN TABAUTORIZADOR I ON I.PODER = b.PODER AND I.ORGAO = b.ORGAO AND I.UNIDADE "
    "= b.UNIDADE INNER JOIN tabempresa C ON C.empresa = B.empresa inner join desfor D ON D.codif "
    "= A.CODIF LEFT JOIN cadobra O ON O.sequencial = A.codobra WHERE B.extra = 'N' ";
// Appended after the filter clause, so its two placeholders, the entity and the month, are the
// last parameters. Reinforcement rows and rows of zero or negative value are left out.
const char *const EmpWhereSql =
    " AND (A.reforco = 'N' or A.REFORCO IS NULL) AND CAST(coalesce(A.vadem,0) AS numeric(14,2)) "
    "> 0 AND b.EMPRESA = ? AND EXTRACT(MONTH FROM A.DATAE) = ? AND EXTRACT(YEAR FROM A.DATAE) = "
    "(SELECT CADCLI.mexer FROM cadcli)";

// The entity's works with the unit code of the entity that registered them (its budget-unit
// code, or its organ code when it has none), read once per file.
const char *const ObrasSql =
    "SELECT c.Sequencial as CODOBRA, COALESCE(B.COD_UNID, B.CODAUDESP) as CodUnidadeObra FROM "
    "cadobra c left join TABEMPRESA B on B.empresa = C.Empresa WHERE c.EMPRESA = ?";

// ---- ANL -------------------------------------------------------------------------------------

// The joins and filters of the month's annulments (negative commitment rows) of the entity.
// An annulment without a date belongs to no month: it is reported in every month until it is
// dated, so that it is corrected rather than lost. Parameters: entity, month.
#define ANL_FROM_WHERE                                                                             \
    " FROM DESPES A INNER JOIN DESPES DES ON DES.PKEMP = A.PKEMPA INNER JOIN desdis B ON "         \
    "B.ficha = A.ficha INNER JOIN tabempresa C ON C.empresa = B.empresa INNER JOIN desfor D ON "   \
    "D.codif = A.CODIF "
// The three ANL queries share these joins and filters, so the fund and work rows cover the same
// annulments as the main query.
#define ANL_WHERE                                                                                  \
    " WHERE B.extra = 'N' AND CAST(coalesce(A.vadem,0) AS numeric(14,2)) < 0 AND C.EMPRESA = ? "   \
    "AND ((EXTRACT(MONTH FROM A.DATAE) = ? AND EXTRACT(YEAR FROM A.DATAE) = (SELECT "              \
    "CADCLI.mexer FROM cadcli)) OR A.DATAE IS NULL) "

// Parameters: organ and unit codes, month (reinforcements), entity, month [, filter].
const char *const AnlSql =
    "SELECT B.programa AS CODPROGRAMA, CAST(? AS VARCHAR(10)) AS CODORGAO, CAST(? AS "
    "VARCHAR(10)) AS CodUnidade, B.funcao AS CODFUNCAO, B.subfuncao AS CODSUBFUNCAO, "
    "cast(SUBSTRING(B.projativ FROM 1 FOR 1) as varchar(1)) AS NATUREZAACAO, "
    "cast(SUBSTRING(B.projativ FROM 2 FOR 3) as varchar(3)) AS NROPROJATIV, "
    "CAST(B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO AS "
    "VARCHAR(6)) AS ELEMENTODESPESA, B.DESDOBRO AS SUBELEMENTO, DES.nempg AS NROEMPENHO, "
    "A.PKEMP, A.DATAE AS DTANULACAO, DES.DATAE AS DTEMPENHO, CAST(coalesce(DES.VADEM,0) AS "
    "numeric(14,2)) + (SELECT COALESCE(cast(SUM(Z.VADEM) as numeric(14,2)),0) FROM DESPES Z "
    "WHERE Z.PKEMPA = A.PKEMPA AND Z.REFORCO = 'S' AND EXTRACT(MONTH FROM z.DATAE) <= ? AND "
    "EXTRACT(YEAR FROM Z.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)) AS VLORIGINAL, D.nome AS "
    "NOMECREDOR, D.CODTIP AS tipoFornecedor, COALESCE(D.insmf,0) AS CPFCNPJ, (select first 1 "
    "cast(substring(z.produ from 1 for 200) as varchar(200)) from despes z where z.nempg = "
    "a.nempg and z.codif = a.codif and z.datae = a.datae and z.ficha = a.ficha ) as "
    "ESPECIFICACAOEMPENHO, B.categoria||B.grupo AS TPEMPENHO, COALESCE(cast(a.vadem as "
    "numeric(14,2)),0) *-1 AS VLANULACAO" ANL_FROM_WHERE ANL_WHERE;
// Sorted by the twelve leading columns: the commitment key, PKEMP, then DTANULACAO. The annulment
// date therefore sorts last, which decides the numbering in ANEXO_II_ANL.
const char *const AnlOrderSql = " Order by 1,2,3,4,5,6,7,8,9,10,11,12";

// The fund source of each annulment (the allotment's), with the commitment's value and the
// amount annulled. Parameters: entity, month [, filter].
const char *const AnlFontesSql =
    "SELECT A.PKEMP, b.fongrupo||b.foncodigo||b.vingrupo as CODFONTRECURSOS, "
    "COALESCE(cast(DES.vadem as numeric(14,2)),0) AS VLEMPFONTE, COALESCE(cast(a.vadem as "
    "numeric(14,2)),0)*-1 AS VLANULACAOFONTE" ANL_FROM_WHERE ANL_WHERE;

// The works of each annulment with the amount annulled. Parameters: entity, month [, filter].
const char *const AnlObrasSql =
    "SELECT A.PKEMP, A.codobra AS codObra, E.ano AS anoObra, SUM(COALESCE(cast(a.vadem as "
    "numeric(14,2)),0)) * -1 AS VALOR" ANL_FROM_WHERE
    " INNER JOIN cadobra E ON E.sequencial = A.codobra " ANL_WHERE;

// ---- Shared ----------------------------------------------------------------------------------

QString col(const ResultSet &row, const char *name)
{
    return row.text(QString::fromLatin1(name));
}

// The creditor kind: 2 for a company (CODTIP 1), 1 otherwise.
QString tipoCredor(const ResultSet &row)
{
    // A kind that is not a number converts to 0 and gives "1". Examples: "1" gives "2", while "2"
    // or an empty kind gives "1".
    return col(row, "tipoFornecedor").trimmed().toInt() == 1 ? QStringLiteral("2")
                                                             : QStringLiteral("1");
}

bool eventoEmpenho(const JournalLine &line)
{
    // The line filter handed to GravaLNC with the commitment key. Only journal lines whose event
    // starts with "2.R" are taken.
    return line.evento.startsWith(QLatin1String("2.R"));
}

// The organ, function and sub-function checks that both files make on the commitment key.
void checkKey(RunContext &ctx, const ResultSet &row)
{
    // Shared by EMP and ANL, so both files check their key the same way.
    Checks::chaveAcao(ctx, col(row, "CODORGAO"), col(row, "CODFUNCAO"), col(row, "CODSUBFUNCAO"));
}

// The unit code and number of a work, or empty ones (logged) for a code of five or more
// characters or one the entity has not registered.
struct Obra
{
    // The unit code of the entity that registered the work: COD_UNID, or CODAUDESP when it has
    // none.
    QString unidade;
    // The last four characters of the work's CODOBRA text. A shorter code is kept whole.
    QString numero;
};

// One per EMP run. The works query runs only at the first lookup that passes the length check, so
// a month without works never runs it.
class WorkRegister
{
public:
    Obra find(RunContext &ctx, SicomFile &file, const QString &nroEmpenho, const QString &codObra)
    {
        const QString codigo = codObra.trimmed();
        // Checked before loading, so a long code is logged without running the works query.
        if (codigo.size() >= 5) {
            ctx.error(
                {Msg::itemCodigoObra(), Msg::obraLonga(nroEmpenho, codObra), Msg::resolverObra()});
            return {};
        }
        if (!m_obras) {
            m_obras.emplace();
            // Keyed by the integer code, so "0042" and "42" both find work 42. When two rows share
            // a code, QHash::insert keeps the last one read.
            ResultSet rows = file.select(Msg::grupoEmp12(), ObrasSql, {ctx.state.entidade});
            for (int i = 0; i < rows.size(); ++i)
                m_obras->insert(rows.integer(i, QStringLiteral("CODOBRA")),
                                {rows.text(i, QStringLiteral("CodUnidadeObra")),
                                 rows.text(i, QStringLiteral("CODOBRA")).right(4)});
        }
        bool numero = false;
        // A code that is not a number, such as "4A", matches nothing and is logged as not
        // registered.
        const qint64 chave = codigo.toLongLong(&numero);
        const auto it = numero ? m_obras->constFind(chave) : m_obras->constEnd();
        if (it == m_obras->constEnd()) {
            ctx.error({Msg::itemCodigoObra(), Msg::obraInexistente(nroEmpenho, codObra),
                       Msg::resolverObra()});
            return {};
        }
        return *it;
    }

private:
    // Empty until the first lookup. After that it holds the entity's works, possibly none.
    std::optional<QHash<qint64, Obra>> m_obras;
};

// The rows of a per-annulment query by the annulment's key (PKEMP), in query order.
QHash<qint64, QList<int>> byAnnulment(const ResultSet &rows)
{
    // Row indexes of the query grouped by PKEMP, in query order. A key with no rows gives an empty
    // list through value(), so that annulment writes no such records.
    QHash<qint64, QList<int>> index;
    for (int i = 0; i < rows.size(); ++i)
        index[rows.integer(i, QStringLiteral("PKEMP"))] << i;
    return index;
}

// The key fields of the commitment key, in layout order.
QList<LayoutField> chave(QList<LayoutField> rest)
{
    // 31 positions of key (4+2+2+2+3+1+3+6+2+6), placed before every record's own fields. All six
    // EMP and ANL detail records therefore start with the same key.
    QList<LayoutField> fields{field("CODPROGRAMA", "N", 4),  field("CODORGAO", "N", 2),
                              field("CodUnidade", "N", 2),   field("CODFUNCAO", "N", 2),
                              field("CODSUBFUNCAO", "N", 3), field("NATUREZAACAO", "N", 1),
                              field("NROPROJATIV", "N", 3),  field("ELEMENTODESPESA", "N", 6),
                              field("SUBELEMENTO", "N", 2),  field("NROEMPENHO", "N", 6)};
    return fields + rest;
}

} // namespace

namespace Commitments {

QString modalidadeLicitacao(const QVariant &modalidadeContrato, const QString &licit, bool temObra)
{
    // The contract's modality, when not null, wins as stored, trimmed. An empty stored value comes
    // back empty and is logged by EMP.
    if (!modalidadeContrato.isNull())
        return modalidadeContrato.toString().trimmed();
    const QString l = licit.trimmed();
    // LICIT texts must match exactly after trimming, case included. Example: "OBRA TOMADA" gives
    // "06", and any other text gives "99".
    if (l == QLatin1String("DISPENSA") || l == QLatin1String("DISPENSA (ART. 24)"))
        return QStringLiteral("10");
    if (l == QLatin1String("INEXIGIBILIDADE") || l == QLatin1String("INEXIGIBILIDADE (ART. 25)"))
        return QStringLiteral("11");
    if (l == QStringLiteral("LICITAÇÃO") || l == QStringLiteral("PREGÃO ELETRÔNICO") ||
        l == QStringLiteral("PREGÃO PRESENCIAL"))
        return QStringLiteral("13");
    if (l == QLatin1String("MAT / SERV - CONCORRENCIA"))
        return temObra ? QStringLiteral("08") : QStringLiteral("07");
    if (l == QLatin1String("MAT / SERV - CONVITE"))
        return QStringLiteral("03");
    if (l == QLatin1String("MAT / SERV - TOMADA"))
        return QStringLiteral("05");
    if (l == QLatin1String("OBRA CONVITE"))
        return QStringLiteral("04");
    if (l == QLatin1String("OBRA TOMADA"))
        return QStringLiteral("06");
    if (l == QStringLiteral("OUTRO NÃO APLICÁVEL"))
        return QStringLiteral("00");
    return QStringLiteral("99");
}

} // namespace Commitments

void ANEXO_II_EMP(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("EMP"));
    if (!file)
        return;
    const RunState &s = ctx.state;
    // The first three values fill the organ, unit and reinforcement-month placeholders. The filter
    // clause may add its numbers next, and the entity and month follow for EmpWhereSql.
    QVariantList params{s.EdtOrgao, s.EdtUnidade, s.mes};
    QString sql = QString::fromUtf8(EmpSelectSql) +
                  NumberFilter::clause(QStringLiteral(" AND A.nempg IN "), s.filtro, params) +
                  QString::fromUtf8(EmpWhereSql);
    params << s.entidade << s.mes;
    ResultSet rows = file.select(Msg::grupoEmp10(), sql, params);
    WorkRegister obras;

    for (const ResultSet &row : file.rows(rows)) {
        const QString nroEmpenho = col(row, "NROEMPENHO");
        const QString codObra = col(row, "codObra");
        // The work flag is whether codObra is null, not whether its text is empty.
        const QString modalidade = Commitments::modalidadeLicitacao(
            row.value(QStringLiteral("modalidadeContrato")), col(row, "licitacao"),
            !row.isNull(QStringLiteral("codObra")));
        // Modalities 10 and 11 decide whether the legal basis, justification and reason are
        // checked and written.
        const bool dispensa =
            modalidade == QLatin1String("10") || modalidade == QLatin1String("11");
        const QString fundamento = col(row, "fundamentacaoLegal");
        const QString justificativa = col(row, "JustificativaDispensa");
        const QString razao = col(row, "razaoEscolha");
        const QString procLicitacao = col(row, "nroProcLicitacao");

        checkKey(ctx, row);
        if (Funcoes::Empty(modalidade))
            ctx.error({Msg::itemModalidade(), Msg::modalidadeVazia(), Msg::resolverModalidade()});
        // The query turns a null legal basis into '01', so only a stored value that Funcoes::Empty
        // counts as empty is logged here.
        if (dispensa && Funcoes::Empty(fundamento))
            ctx.error({Msg::itemFundamentoLegal(), Msg::fundamentoLegalVazio(),
                       Msg::resolverFundamentoLegal()});
        if (modalidade == QLatin1String("11") && Funcoes::Empty(procLicitacao))
            ctx.error({Msg::itemNumeroLicitacao(), Msg::numeroLicitacaoVazio(nroEmpenho),
                       Msg::resolverNumeroLicitacao()});
        // Example: modality 10 with basis "03" needs a justification and a reason, while basis
        // "01" or "02" needs neither. Modality 11 always needs both.
        const bool exigeJustificativa =
            modalidade == QLatin1String("11") ||
            (modalidade == QLatin1String("10") && fundamento.trimmed() != QLatin1String("01") &&
             fundamento.trimmed() != QLatin1String("02"));
        if (exigeJustificativa && Funcoes::Empty(justificativa))
            ctx.error({Msg::itemJustificativa(), Msg::justificativaVazia(),
                       Msg::resolverJustificativa()});
        if (exigeJustificativa && Funcoes::Empty(razao))
            ctx.error(
                {Msg::itemRazaoEscolha(), Msg::razaoEscolhaVazia(), Msg::resolverRazaoEscolha()});
        const QString unidade = col(row, "NOMEUnidade");
        // Built from the allotment's power, organ and unit, the key that TABAUTORIZADOR is joined
        // on, so the hint names the missing authoriser entry.
        const QString resolverResponsavel =
            Msg::resolverResponsavel(col(row, "PoderResponsavel"), col(row, "OrgaoResponsavel"),
                                     col(row, "UnidadeResponsavel"));
        if (Funcoes::Empty(col(row, "nomeRespEmpenho")))
            ctx.error({Msg::itemNomeResponsavel(), Msg::nomeResponsavelVazio(nroEmpenho, unidade),
                       resolverResponsavel});
        if (Funcoes::Empty(col(row, "cpfRespEmpenho")))
            ctx.error({Msg::itemCpfResponsavel(), Msg::cpfResponsavelVazio(nroEmpenho, unidade),
                       resolverResponsavel});
        const QString fonte = col(row, "CODFONTRECURSOS");
        // The fund code concatenates fongrupo, foncodigo and vingrupo. Characters four to six are
        // the detail, so "100101" checks "101".
        const QString detalhamento = fonte.mid(3, 3);
        if (!FundSourceChecks::ValidarDetalhamentoFR(detalhamento))
            ctx.error({Msg::itemDetalhamentoFonte(),
                       Msg::detalhamentoFonteInexistente(fonte, detalhamento),
                       Msg::resolverDetalhamentoFonte()});

        // Written as an absolute value, in database text form. Records 10, 11 and 12 all reuse it.
        const QString vlBruto = row.money(QStringLiteral("VLBRUTO")).abs().toDatabaseText();
        const bool temProcesso = !Funcoes::Empty(procLicitacao);
        const QString instrumento = col(row, "nroInstrumentoContrato");
        // The legal basis, justification and reason are written only for modalities 10 and 11. The
        // process number and year are written only when the number is not empty. The description
        // is cut to 200 characters and passed through TiraEnter.
        file.write(
            L::emp10(), row,
            {{QStringLiteral("modalidadeLicitacao"), modalidade},
             {QStringLiteral("fundamentacaoLegal"), dispensa ? fundamento : QString()},
             {QStringLiteral("JustificativaDispensa"), dispensa ? justificativa : QString()},
             {QStringLiteral("razaoEscolha"), dispensa ? razao : QString()},
             {QStringLiteral("nroProcLicitacao"), temProcesso ? procLicitacao : QString()},
             {QStringLiteral("anoProcLicitacao"),
              temProcesso ? col(row, "anoProcLicitacao") : QString()},
             {QStringLiteral("nroInstrumentoContrato"),
              Funcoes::Empty(instrumento) ? QString() : Funcoes::StrZero(instrumento.trimmed(), 3)},
             {QStringLiteral("fixo"), QStringLiteral("01")},
             {QStringLiteral("VLBRUTO"), vlBruto},
             {QStringLiteral("TIPOCREDOR"), tipoCredor(row)},
             {QStringLiteral("ESPECIFICACAOEMPENHO"),
              Funcoes::TiraEnter(col(row, "ESPECIFICACAOEMPENHO").left(200))}});
        // The commitment's accounting entries are written right after its record 10, from its
        // journal lines with "2.R" events. VsLinha is cleared before record 11 is written.
        GravaLNC(ctx, {JournalSource::PKEmp, col(row, "PKEMP"), eventoEmpenho},
                 QStringLiteral("04"), 33);
        ctx.state.VsLinha.clear();
        file.write(L::emp11(), row, {{QStringLiteral("VLBRUTO"), vlBruto}});

        if (!Funcoes::Empty(codObra)) {
            // An unknown or over-long code is already logged by find. Record 12 is still written,
            // with an empty unit and number.
            const Obra obra = obras.find(ctx, file, nroEmpenho, codObra);
            file.write(L::emp12(), row,
                       {{QStringLiteral("CodUnidadeObra"), obra.unidade},
                        {QStringLiteral("nroObra"), obra.numero},
                        {QStringLiteral("VLBRUTO"), vlBruto}});
        }
    }
}

void ANEXO_II_ANL(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("ANL"));
    if (!file)
        return;
    const RunState &s = ctx.state;
    // The same prefix is used on all three queries, so a filter selects the same commitments in
    // each.
    const QString filtroPrefixo = QStringLiteral(" AND DES.nempg IN ");

    // Placeholder order: organ, unit, reinforcement month (reinforcements up to and including it),
    // entity, annulment month. The filter's values are appended last.
    QVariantList params{s.EdtOrgao, s.EdtUnidade, s.mes, s.entidade, s.mes};
    QString sql = QString::fromUtf8(AnlSql) +
                  NumberFilter::clause(filtroPrefixo, s.filtro, params) +
                  QString::fromUtf8(AnlOrderSql);
    ResultSet rows = file.select(Msg::grupoAnl10(), sql, params);

    QVariantList fontesParams{s.entidade, s.mes};
    sql = QString::fromUtf8(AnlFontesSql) +
          NumberFilter::clause(filtroPrefixo, s.filtro, fontesParams) +
          QStringLiteral(" ORDER BY 1, 2");
    const ResultSet fontes = file.select(Msg::grupoAnl11(), sql, fontesParams);
    QVariantList obrasParams{s.entidade, s.mes};
    // Inner-joined to cadobra, so only codes of registered works appear. Rows are summed per
    // annulment, work and year.
    sql = QString::fromUtf8(AnlObrasSql) +
          NumberFilter::clause(filtroPrefixo, s.filtro, obrasParams) +
          QStringLiteral(" GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
    const ResultSet obras = file.select(Msg::grupoAnl12(), sql, obrasParams);
    const QHash<qint64, QList<int>> fontesDe = byAnnulment(fontes);
    const QHash<qint64, QList<int>> obrasDe = byAnnulment(obras);

    // Annulments are numbered 1, 2, 3... within a run of consecutive rows of the same date.
    std::optional<QString> dataAnterior;
    int numero = 0;
    for (const ResultSet &row : file.rows(rows)) {
        const QString dataAnulacao = col(row, "DTANULACAO");
        // With rows dated 05/03, 05/03, 10/03, 05/03 in query order, the numbers are 1, 2, 1, 1,
        // because equal dates count only when adjacent.
        numero = (dataAnterior && *dataAnterior == dataAnulacao) ? numero + 1 : 1;
        dataAnterior = dataAnulacao;
        const QString nroAnulacao = QString::number(numero);

        checkKey(ctx, row);
        // An undated annulment is logged but still written. The query includes it in every month
        // until it is dated.
        if (Funcoes::Empty(dataAnulacao))
            ctx.error(
                {Msg::itemDataAnulacao(), Msg::dataAnulacaoVazia(), Msg::resolverDataAnulacao()});

        // VLANULACAO comes from the row, already negated to a positive value. VLORIGINAL is the
        // commitment's value plus its reinforcements up to the month.
        file.write(L::anl10(), row,
                   {{QStringLiteral("nroAnulacao"), nroAnulacao},
                    {QStringLiteral("VLORIGINAL"),
                     row.money(QStringLiteral("VLORIGINAL")).toDatabaseText()},
                    {QStringLiteral("TIPOCREDOR"), tipoCredor(row)},
                    {QStringLiteral("ESPECIFICACAOEMPENHO"),
                     Funcoes::TiraEnter(col(row, "ESPECIFICACAOEMPENHO"))}});
        const qint64 pkemp = row.integer(QStringLiteral("PKEMP"));
        // Keyed to the commitment row by PKEMP and filtered by event, as in EMP, with its own type
        // argument.
        GravaLNC(ctx, {JournalSource::PKEmp, QString::number(pkemp), eventoEmpenho},
                 QStringLiteral("05"), 33);
        ctx.state.VsLinha.clear();

        // Record 11 is followed by every work record of the annulment. If an annulment had several
        // fund-source rows, its work records would be written after each one.
        for (int i : fontesDe.value(pkemp)) {
            file.write(
                L::anl11(), row,
                {{QStringLiteral("nroAnulacao"), nroAnulacao},
                 {QStringLiteral("CODFONTRECURSOS"),
                  fontes.text(i, QStringLiteral("CODFONTRECURSOS"))},
                 {QStringLiteral("VLEMPFONTE"), fontes.text(i, QStringLiteral("VLEMPFONTE"))},
                 {QStringLiteral("VLANULACAOFONTE"),
                  fontes.text(i, QStringLiteral("VLANULACAOFONTE"))}});
            for (int j : obrasDe.value(pkemp)) {
                QString codObra = obras.text(j, QStringLiteral("codObra")).trimmed();
                // A long code is logged and written empty. The rest of record 12 is still written.
                if (codObra.size() >= 5) {
                    ctx.error({Msg::itemCodigoObra(),
                               Msg::obraLonga(col(row, "NROEMPENHO"), codObra),
                               Msg::resolverObra()});
                    codObra.clear();
                }
                // The unit comes from the run, unlike EMP, which takes it from the work's
                // registering entity.
                file.write(L::anl12(), row,
                           {{QStringLiteral("nroAnulacao"), nroAnulacao},
                            {QStringLiteral("CodUnidadeObra"), s.EdtUnidade},
                            {QStringLiteral("codObra"), codObra},
                            {QStringLiteral("anoObra"), obras.text(j, QStringLiteral("anoObra"))},
                            {QStringLiteral("VALOR"), obras.text(j, QStringLiteral("VALOR"))}});
            }
        }
    }
}

void ANEXO_II_EOC(RunContext &ctx)
{
    // No detail record: the file is submitted with its closing record only.
    auto file = ctx.open(QStringLiteral("EOC"));
    if (!file)
        return;
}

namespace CommitmentLayouts {

const RecordLayout &emp10()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        chave({field("modalidadeLicitacao", "N", 2), field("fundamentacaoLegal", "N", 2),
               field("JustificativaDispensa", "S", 213), field("razaoEscolha", "S", 282),
               field("nroProcLicitacao", "N", 8), field("anoProcLicitacao", "N", 4),
               field("nroProcAdmCorrespondente", "N", 20), field("nroInstrumentoContrato", "N", 3),
               field("Assunto", "N", 2), field("fixo", "texto", 2),
               field("DTEMPENHO", "DSBarra", 8), field("VLBRUTO", "V", 13),
               field("NOMECREDOR", "S", 50), field("TIPOCREDOR", "N", 1),
               field("CPFCNPJ", "CPFSemPontos", 14), field("ESPECIFICACAOEMPENHO", "S", 255),
               field("cpfRespEmpenho", "CPFSemPontos", 11), field("nomeRespEmpenho", "S", 50)}));
    return layout;
}

const RecordLayout &emp11()
{
    static const RecordLayout layout(
        QStringLiteral("11"),
        chave({field("CODFONTRECURSOS", "N", 6), field("VLBRUTO", "V", 13), blanks(921)}));
    return layout;
}

const RecordLayout &emp12()
{
    static const RecordLayout layout(
        QStringLiteral("12"),
        chave({field("CodUnidadeObra", "N", 2), field("nroObra", "N", 4), field("anoObra", "N", 4),
               field("VLBRUTO", "V", 13), blanks(917)}));
    return layout;
}

const RecordLayout &anl10()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        chave({field("DTANULACAO", "DSBarra", 8), field("nroAnulacao", "N", 3),
               field("DTEMPENHO", "DSBarra", 8), field("VLORIGINAL", "V", 13),
               field("VLANULACAO", "V", 13), field("NOMECREDOR", "S", 50),
               field("TIPOCREDOR", "N", 1), field("CPFCNPJ", "CPFSemPontos", 14),
               field("ESPECIFICACAOEMPENHO", "S", 200)}));
    return layout;
}

const RecordLayout &anl11()
{
    static const RecordLayout layout(
        QStringLiteral("11"),
        chave({field("DTANULACAO", "DSBarra", 8), field("nroAnulacao", "N", 3),
               field("CODFONTRECURSOS", "N", 6), field("VLEMPFONTE", "V", 13),
               field("VLANULACAOFONTE", "V", 13), blanks(267)}));
    return layout;
}

const RecordLayout &anl12()
{
    static const RecordLayout layout(
        QStringLiteral("12"),
        chave({field("DTANULACAO", "DSBarra", 8), field("nroAnulacao", "N", 3),
               field("CodUnidadeObra", "N", 2), field("codObra", "N", 4), field("anoObra", "N", 4),
               field("VALOR", "V", 13), blanks(276)}));
    return layout;
}

const RecordLayout &eoc10()
{
    // A detail layout of 69 blanks after the record type.
    static const RecordLayout layout(QStringLiteral("10"), {blanks(69)});
    return layout;
}

} // namespace CommitmentLayouts
