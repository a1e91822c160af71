/*
 * Builds the contracts file CON. One query reads the month's contracts, and four more read the
 * works, term extensions, value changes and rescissions of all of those contracts, each query
 * running once. RowsByContract indexes each of those four result sets by CodigoContrato, and
 * ContractDetails carries them into every Contract. Each Contract writes its record 10 and then
 * its 11, 21, 22 and 23 records, moving the shared cursors to its own rows. After each logged
 * check the code goes on to write the record, and the layouts append each group's fields to the
 * shared contract key.
 */
#include "sicom/annex2/ContractFiles.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "sicom/Checks.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/ContractMessages.h"

#include <QHash>

#include <utility>

namespace Msg = ContractMessages;
namespace L = ContractLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// The contracts that an ordinary commitment of the entity in the reference month of the fiscal
// year refers to, each once. Parameters: organ code, unit code, entity, month. The contract's
// code comes along so that its other records are found by the contract itself.
const char *const ContratosSql =
    "SELECT distinct CAST(? AS VARCHAR(10)) AS CODORGAO, CAST(? AS VARCHAR(10)) AS CodUnidade, "
    "Substring(a.codigo from 1 for 4) AS NroContrato, a.Ano AS anoContrato, "
    "Substring(a.proclic from 1 for 6) AS nroProcLicitacao, '20'||Right(a.proclic,2) AS "
    "anoProcLicitacao, case when a.codigo in (select contrato from contratosaditamento) then '2' "
    "else '1' end as TipoContrato, a.tipoco AS Assunto, a.objeto AS Objeto_Contrato, a.dtAssi AS "
    "dataFirmaturaContrato, a.dtpubl AS DataPublicacao, a.vigeni AS DataInicio, a.vigenf AS "
    "DataFinal, COALESCE(cast(a.valcon as numeric(14,2)),0) AS vlContrato, D.nome AS NOMECREDOR, "
    "case when d.codtip = 1 then 2 else 1 end AS TIPOCREDOR, COALESCE(D.insmf,0) AS CPFCNPJ, "
    "a.NPROLI as nroProcAdmCorrespondente, a.modalidade_lic as modalidadeLicitacao, "
    "a.fundamentacaoLegal as fundamentacaoLegal, a.justificativa as JustificativaDispensa, "
    "a.razaoEscolha as razaoEscolha, a.NUM_INSTRCONTRATO as nroInstrumentoContrato, a.codigo AS "
    "CodigoContrato FROM DesPes e INNER JOIN Contratos a ON a.codigo = e.contrato INNER JOIN "
    "desdis B ON b.ficha = e.ficha INNER JOIN tabempresa C ON c.empresa = A.empresa INNER JOIN "
    "desfor D ON d.codif = a.codif WHERE c.EMPRESA = ? AND E.VADEM > 0 AND EXTRACT(MONTH FROM "
    "e.datae) = ? AND B.EXTRA = 'N' AND EXTRACT(YEAR FROM e.DATAE) = (SELECT CADCLI.mexer FROM "
    "cadcli) ORDER BY 3, 4, 24";

// The records that follow a contract's record 10 are read once for the file, for every contract
// of the month, each row with its contract's code (CodigoContrato) and in the order the
// contract's records are written.

// The works the contracts pay for. Parameters: entity, month.
const char *const ObrasSql =
    "SELECT distinct a.codigo AS CodigoContrato, a.tipocoobra as SubAssunto, a.NumObra as "
    "codObra, f.Ano as anoObra FROM DesPes e INNER JOIN Contratos a ON a.codigo = e.contrato "
    "INNER JOIN cadobra f ON f.sequencial = a.numobra INNER JOIN desdis B ON b.ficha = e.ficha "
    "INNER JOIN tabempresa C ON c.empresa = B.empresa INNER JOIN desfor D ON d.codif = a.codif "
    "WHERE c.EMPRESA = ? AND B.EXTRA = 'N' AND EXTRACT(MONTH FROM e.datae) = ? AND EXTRACT(YEAR "
    "FROM e.DATAE) = (SELECT CADCLI.mexer FROM cadcli) ORDER BY 1, 3, 4, 2";

// The contracts' amendments of the month with their work's term. Parameters: entity, month.
const char *const ProrrogacoesSql =
    "SELECT distinct a.codigo AS CodigoContrato, Substring(j.termo from 2 for 4) as nroTermo, "
    "j.dtlan as dataFirmatura, H.prazo AS PRAZO FROM DesPes e INNER JOIN Contratos a ON a.codigo "
    "= e.contrato INNER JOIN cadobra H ON H.sequencial = A.numobra INNER JOIN contratosaditamento "
    "j ON j.contrato = a.codigo INNER JOIN desdis B ON b.ficha = e.ficha INNER JOIN tabempresa C "
    "ON c.empresa = B.empresa INNER JOIN desfor D ON d.codif = a.codif WHERE e.anula = 0 and "
    "c.EMPRESA = ? and b.extra = 'N' AND EXTRACT(MONTH FROM j.dtlan) = ? AND EXTRACT(YEAR FROM "
    "j.dtlan) = (SELECT CADCLI.mexer FROM cadcli) ORDER BY 1, 3, 2";

// The contracts' value increases and decreases of the month, by amendment number and date, in
// the order they were signed. Each amendment is summed once: the commitments only decide
// whether the contract is the entity's (EXISTS), they do not multiply the amounts. A decrease
// comes as a positive amount. Parameters: month, entity, twice.
const char *const ValoresSql =
    "WITH RECURSIVE TABAUX AS ( "
    "SELECT a.codigo AS CodigoContrato, Substring(j.termo from 2 for 4) as nroTermo, j.dtlan as "
    "DataLancamento, sum(j.valor) as ValorAcr, cast(0 as numeric(18,2)) as ValorDec FROM "
    "Contratos a INNER JOIN contratosaditamento j ON j.contrato = a.codigo INNER JOIN desfor D "
    "ON d.codif = a.codif WHERE extract(month from j.dtlan) = ? and extract(year from j.dtlan) "
    "= (select cadcli.mexer from cadcli) AND J.valor > 0 AND EXISTS (SELECT 1 FROM DesPes e "
    "INNER JOIN desdis B ON b.ficha = e.ficha INNER JOIN tabempresa C ON c.empresa = B.empresa "
    "WHERE e.contrato = a.codigo AND c.EMPRESA = ? and b.extra = 'N' AND E.VADEM > 0) "
    "GROUP BY 1, 2, 3 "
    "UNION "
    "SELECT a.codigo AS CodigoContrato, Substring(j.termo from 2 for 4) as nroTermo, j.dtlan as "
    "DataLancamento, cast(0 as numeric(18,2)) as ValorAcr, -sum(j.valor) as ValorDec FROM "
    "Contratos a INNER JOIN contratosaditamento j ON j.contrato = a.codigo INNER JOIN desfor D "
    "ON d.codif = a.codif WHERE extract(month from j.dtlan) = ? and extract(year from j.dtlan) "
    "= (select cadcli.mexer from cadcli) AND J.valor < 0 AND EXISTS (SELECT 1 FROM DesPes e "
    "INNER JOIN desdis B ON b.ficha = e.ficha INNER JOIN tabempresa C ON c.empresa = B.empresa "
    "WHERE e.contrato = a.codigo AND c.EMPRESA = ? and b.extra = 'N' AND E.VADEM > 0) "
    "GROUP BY 1, 2, 3 "
    ") select * from tabAux order by CodigoContrato, DataLancamento, nroTermo";

// The amendments of the contracts rescinded in the month, each with the contract value it
// leaves. Parameters: entity, month.
const char *const RescisaoSql =
    "SELECT distinct a.codigo AS CodigoContrato, Substring(j.termo from 2 for 5) as nroTermo, "
    "j.dtlan as DataLancamento, coalesce(cast(a.valcon + j.valor as numeric(14,2)),0) as "
    "ValorContratual, case when cast(j.valor as numeric(14,2)) > 0 then cast(j.valor as "
    "numeric(14,2)) else 0 end as ValorAcr, case when cast(j.valor as numeric(14,2)) < 0 then "
    "cast(j.valor as numeric(14,2)) * -1 else 0 end as ValorDec, A.dtanula AS DATARECISAO FROM "
    "DesPes e INNER JOIN Contratos a ON a.codigo = e.contrato INNER JOIN contratosaditamento j "
    "ON j.contrato = a.codigo INNER JOIN desdis B ON b.ficha = e.ficha INNER JOIN tabempresa C "
    "ON c.empresa = B.empresa INNER JOIN desfor D ON d.codif = a.codif WHERE c.EMPRESA = ? and "
    "extract(month from A.dtanula) = ? and extract(year from A.dtanula) = (select cadcli.mexer "
    "from cadcli) and b.extra = 'N' AND E.VADEM > 0 ORDER BY 1, 3, 2";

// Reads the named column at the result set's current row. The names are plain ASCII, so converting
// them from Latin-1 keeps them as written.
QString col(const ResultSet &row, const char *name)
{
    return row.text(QString::fromLatin1(name));
}

// The head every record of a contract starts with.
QList<LayoutField> chave()
{
    // Widths 2 + 2 + 20 + 4 + 1 give a 29-character key. Each layout below appends its own fields
    // to a fresh copy of this list, and Contract's m_chave supplies values under the same five
    // names.
    return {field("CODORGAO", "N", 2), field("CodUnidade", "N", 2), field("NroContrato", "N", 20),
            field("anoContrato", "N", 4), field("fixo", "N", 1)};
}

// Compares exactly with each code in turn and returns on the first match, so an empty list gives
// false. Nothing is trimmed here, so " 10" would not match "10"; callers trim before asking.
bool umDe(const QString &value, std::initializer_list<const char *> codes)
{
    for (const char *code : codes)
        if (value == QLatin1String(code))
            return true;
    return false;
}

// The rows of one record group of the file, found by their contract's code.
class RowsByContract
{
public:
    // Takes the result set by value and records, for each contract code, the positions of its rows
    // in ascending order, so the query's ORDER BY holds within each contract. A code with several
    // rows keeps all of them, and rows are never merged.
    explicit RowsByContract(ResultSet rows) : m_rows(std::move(rows))
    {
        for (int i = 0; i < m_rows.size(); ++i)
            m_index[m_rows.text(i, QStringLiteral("CodigoContrato"))].append(i);
    }

    // Calls f(rows) with the cursor on each row of the contract, in the query's order.
    template <typename F> void each(const QString &codigo, F f)
    {
        // value() gives an empty list for a contract with no rows in this group, so f is never
        // called and no record of the group is written.
        for (const int i : m_index.value(codigo)) {
            // The cursor is shared by every contract's use of this group. Positioning it before
            // each call means the order in which contracts are written does not matter.
            m_rows.setPosition(i);
            // f gets the result set as const, so it can read the current row but not move the
            // cursor.
            f(std::as_const(m_rows));
        }
    }

private:
    ResultSet m_rows;
    // Maps a contract code to its row positions in m_rows; it is built in the constructor and
    // never changed afterwards.
    QHash<QString, QList<int>> m_index;
};

// The record groups that follow the contracts' records 10, read once for the file.
struct ContractDetails
{
    // ContractDetails is aggregate-initialised, so ANEXO_II_CON must list its four queries in the
    // order of these members.
    RowsByContract obras;
    RowsByContract prorrogacoes;
    RowsByContract valores;
    RowsByContract rescisoes;
};

// One contract of the month and the records that follow its record 10.
class Contract
{
public:
    // row is kept by reference and must stay on this contract's row until write() returns;
    // ANEXO_II_CON creates each Contract inside its loop and writes it at once. The key is built
    // once here: NroContrato passes through Peganumero, organ, unit and year are taken as read,
    // and fixo is always "1".
    Contract(RunContext &ctx, SicomFile &file, const ResultSet &row, ContractDetails &details)
        : m_ctx(ctx), m_file(file), m_row(row), m_details(details),
          m_codigo(col(row, "CodigoContrato")), m_nroContrato(col(row, "NroContrato")),
          m_chave{{QStringLiteral("CODORGAO"), col(row, "CODORGAO")},
                  {QStringLiteral("CodUnidade"), col(row, "CodUnidade")},
                  {QStringLiteral("NroContrato"), Funcoes::Peganumero(m_nroContrato)},
                  {QStringLiteral("anoContrato"), col(row, "anoContrato")},
                  {QStringLiteral("fixo"), QStringLiteral("1")}}
    {}

    void write()
    {
        // All of this contract's records, in group order 10, 11, 21, 22, 23, are written before
        // the next contract begins, so each contract's records stay together in the file.
        contrato();
        obras();
        prorrogacoes();
        valores();
        rescisao();
    }

private:
    void contrato()
    {
        const QString modalidade = col(m_row, "modalidadeLicitacao").trimmed();
        const QString fundamento = col(m_row, "fundamentacaoLegal").trimmed();
        // Modalities 10 and 11 are the ones without bidding. Only for them is the legal basis
        // required, and only for them are the basis, justification and reason for choice written.
        const bool semLicitacao = umDe(modalidade, {"10", "11"});

        Checks::codigoOrgao(m_ctx, col(m_row, "CODORGAO"), CheckMessages::orgaoVazio());
        if (Funcoes::Empty(modalidade))
            m_ctx.error({Msg::itemModalidade(), Msg::modalidadeVazia(), Msg::resolverModalidade()});
        if (semLicitacao && Funcoes::Empty(fundamento))
            m_ctx.error({Msg::itemFundamentoLegal(), Msg::fundamentoLegalVazio(m_nroContrato),
                         Msg::resolverFundamentoLegal()});
        // Justification and reason are required for modality 11 always, and for modality 10 unless
        // the basis is 01 or 02. For example, 10 with basis 03 needs both, while 10 with basis 01
        // needs neither.
        if (modalidade == QLatin1String("11") ||
            (modalidade == QLatin1String("10") && !umDe(fundamento, {"01", "02"}))) {
            if (Funcoes::Empty(col(m_row, "JustificativaDispensa")))
                m_ctx.error({Msg::itemJustificativa(), Msg::justificativaVazia(m_nroContrato),
                             Msg::resolverJustificativa()});
            if (Funcoes::Empty(col(m_row, "razaoEscolha")))
                m_ctx.error({Msg::itemRazaoEscolha(), Msg::razaoEscolhaVazia(m_nroContrato),
                             Msg::resolverRazaoEscolha()});
        }
        // Modalities 10, 11 and 99 need the bidding process number and year. A 99 with either one
        // empty is logged even though 99 does not set semLicitacao.
        if (umDe(modalidade, {"10", "11", "99"}) &&
            (Funcoes::Empty(col(m_row, "nroProcLicitacao")) ||
             Funcoes::Empty(col(m_row, "anoProcLicitacao"))))
            m_ctx.error({Msg::itemLicitacao(), Msg::licitacaoVazia(m_nroContrato),
                         Msg::resolverLicitacao()});
        // A trimmed year shorter than four characters is logged, and the year is still written as
        // read.
        if (col(m_row, "anoContrato").trimmed().size() < 4)
            m_ctx.error({Msg::itemAnoContrato(), Msg::anoContratoIncorreto(m_nroContrato),
                         Msg::resolverAnoContrato()});

        const QString instrumento = col(m_row, "nroInstrumentoContrato");
        // Each record starts from its own copy of the key, so values added here never reach the
        // contract's other records.
        FieldValues values = m_chave;
        // For modalities other than 10 and 11, the three texts are passed empty whatever the row
        // holds. An empty instrument number stays empty; any other passes through Peganumero and
        // funcoes_tce_STRZERO with 3, the field's width.
        values += {
            {QStringLiteral("fundamentacaoLegal"), semLicitacao ? fundamento : QString()},
            {QStringLiteral("JustificativaDispensa"),
             semLicitacao ? col(m_row, "JustificativaDispensa") : QString()},
            {QStringLiteral("razaoEscolha"), semLicitacao ? col(m_row, "razaoEscolha") : QString()},
            {QStringLiteral("nroProcAdmCorrespondente"),
             Funcoes::Peganumero(col(m_row, "nroProcAdmCorrespondente"))},
            {QStringLiteral("nroInstrumentoContrato"),
             Funcoes::Empty(instrumento)
                 ? QString()
                 : Funcoes::funcoes_tce_STRZERO(Funcoes::Peganumero(instrumento), 3)},
        };
        // Written even when the checks above logged entries.
        m_file.write(L::contrato(), m_row, values);
    }

    void obras()
    {
        // Called once for each work row of this contract, in ObrasSql's order: code, work, year,
        // then sub-subject.
        m_details.obras.each(m_codigo, [this](const ResultSet &rows) {
            const QString subAssunto = col(rows, "SubAssunto").trimmed();
            if (Funcoes::Empty(subAssunto))
                m_ctx.error({Msg::itemSubAssunto(), Msg::subAssuntoVazio(m_nroContrato),
                             Msg::resolverSubAssunto()});
            FieldValues values = m_chave;
            // Sub-subject 99 carries the contract's object, taken from the record-10 row m_row
            // rather than the work row. Any other sub-subject, empty included, leaves the detail
            // empty.
            values << qMakePair(QStringLiteral("detalhamento"), subAssunto == QLatin1String("99")
                                                                    ? col(m_row, "Objeto_Contrato")
                                                                    : QString());
            m_file.write(L::obra(), rows, values);
        });
    }

    void prorrogacoes()
    {
        // ProrrogacoesSql inner-joins the contract's work, so a contract with no work gets no
        // record 21.
        m_details.prorrogacoes.each(m_codigo, [this](const ResultSet &rows) {
            FieldValues values = m_chave;
            values << qMakePair(QStringLiteral("nroTermo"), numeroTermo(rows));
            m_file.write(L::prorrogacao(), rows, values);
        });
    }

    // The contract's running value starts at its value and takes each change in turn.
    void valores()
    {
        // Starts from record 10's vlContrato, for example 1000.00. The changes arrive by date, so
        // each record shows the value after its own amendment.
        Money valor = m_row.money(QStringLiteral("vlContrato"));
        m_details.valores.each(m_codigo, [this, &valor](const ResultSet &rows) {
            const Money acrescimo = rows.money(QStringLiteral("ValorAcr"));
            const Money decrescimo = rows.money(QStringLiteral("ValorDec"));
            // A row with neither an increase nor a decrease neither changes the value nor writes a
            // record.
            if (acrescimo.isZero() && decrescimo.isZero())
                return;
            // A contract of 1000.00 with an increase of 200.00 and then a decrease of 50.00 writes
            // 1200.00 and then 1150.00. Decreases arrive positive, which is why they are
            // subtracted.
            valor = valor + acrescimo - decrescimo;
            FieldValues values = m_chave;
            values << qMakePair(QStringLiteral("nroTermo"), numeroTermo(rows))
                   << qMakePair(QStringLiteral("vlAtualizado"), valor.toDatabaseText());
            m_file.write(L::valores(), rows, values);
        });
    }

    // The cancelled value is what the contract loses: its value less the value left.
    void rescisao()
    {
        // Captured by value, so every rescission row of the contract is measured against the same
        // contract value.
        const Money contratado = m_row.money(QStringLiteral("vlContrato"));
        m_details.rescisoes.each(m_codigo, [this, contratado](const ResultSet &rows) {
            // ValorContratual is valcon plus the amendment's amount. A 1000.00 contract with a
            // -300.00 amendment leaves 700.00 and cancels 1000.00 - 700.00 = 300.00.
            const Money cancelado = contratado - rows.money(QStringLiteral("ValorContratual"));
            FieldValues values = m_chave;
            // The term's signature date is the contract's rescission date, so DATARECISAO fills
            // two fields of record 23.
            values << qMakePair(QStringLiteral("nroTermo"), numeroTermo(rows))
                   << qMakePair(QStringLiteral("dataAssinaturaTermo"), col(rows, "DATARECISAO"))
                   << qMakePair(QStringLiteral("vlCancelado"), cancelado.toDatabaseText());
            m_file.write(L::rescisao(), rows, values);
        });
    }

    // The digits of the amendment number the query cut from TERMO. A number is never cut to
    // fit its four digits (it would name another amendment): one that does not fit is written
    // whole and logged, so that the run does not pass for a good one.
    QString numeroTermo(const ResultSet &rows)
    {
        const QString termo = Funcoes::Peganumero(col(rows, "nroTermo"));
        // Termo "12345" has five digits: it is logged with the contract's number and still
        // returned whole.
        if (termo.size() > 4)
            m_ctx.error({Msg::itemNumeroTermo(), Msg::numeroTermoLongo(termo, m_nroContrato),
                         Msg::resolverNumeroTermo()});
        return termo;
    }

    RunContext &m_ctx;
    SicomFile &m_file;
    // Cursor of the contracts result set; valid only while it rests on this contract's row.
    const ResultSet &m_row;
    ContractDetails &m_details;
    // The contract's full code, the key into every RowsByContract.
    QString m_codigo;
    // The contract number as read, before Peganumero, used only to name the contract in log
    // messages.
    QString m_nroContrato;
    // The five key values, copied into the values of every record.
    FieldValues m_chave;
};

} // namespace

namespace ContractLayouts {

const RecordLayout &contrato()
{
    // A function-local static, built on the first call and returned by every later one. The widths
    // after the key add up to 902, or 931 with the key.
    static const RecordLayout layout(
        QStringLiteral("10"),
        chave() + QList<LayoutField>{
                      field("CPFCNPJ", "CPFSemPontos", 14),
                      field("dataFirmaturaContrato", "DSBarra", 8),
                      field("DataPublicacao", "DSBarra", 8), field("DataInicio", "DSBarra", 8),
                      field("DataFinal", "DSBarra", 8), field("TipoContrato", "N", 1),
                      field("Objeto_Contrato", "S", 255), field("vlContrato", "V", 13),
                      field("NOMECREDOR", "S", 50), field("TIPOCREDOR", "N", 1),
                      field("modalidadeLicitacao", "N", 2), field("fundamentacaoLegal", "N", 2),
                      field("JustificativaDispensa", "S", 250), field("razaoEscolha", "S", 245),
                      field("nroProcLicitacao", "N", 8), field("anoProcLicitacao", "N", 4),
                      field("nroProcAdmCorrespondente", "N", 20),
                      field("nroInstrumentoContrato", "N", 3), field("Assunto", "N", 2)});
    return layout;
}

const RecordLayout &obra()
{
    // 29 + 2 + 4 + 4 + 200 + 692 = 931, the same field total as record 10.
    static const RecordLayout layout(
        QStringLiteral("11"),
        chave() + QList<LayoutField>{field("SubAssunto", "N", 2), field("codObra", "N", 4),
                                     field("anoObra", "N", 4), field("detalhamento", "S", 200),
                                     blanks(692)});
    return layout;
}

const RecordLayout &prorrogacao()
{
    // 29 + 4 + 8 + 4 + 886 = 931.
    static const RecordLayout layout(
        QStringLiteral("21"), chave() + QList<LayoutField>{field("nroTermo", "N", 4),
                                                           field("dataFirmatura", "DSBarra", 8),
                                                           field("PRAZO", "N", 4), blanks(886)});
    return layout;
}

const RecordLayout &valores()
{
    // 29 + 4 + 8 + 13 + 13 + 13 + 851 = 931.
    static const RecordLayout layout(
        QStringLiteral("22"),
        chave() + QList<LayoutField>{field("nroTermo", "N", 4),
                                     field("DataLancamento", "DSBarra", 8),
                                     field("ValorAcr", "V", 13), field("ValorDec", "V", 13),
                                     field("vlAtualizado", "V", 13), blanks(851)});
    return layout;
}

const RecordLayout &rescisao()
{
    // 29 + 4 + 8 + 8 + 13 + 13 + 856 = 931.
    static const RecordLayout layout(
        QStringLiteral("23"),
        chave() + QList<LayoutField>{field("nroTermo", "N", 4), field("DATARECISAO", "DSBarra", 8),
                                     field("dataAssinaturaTermo", "DSBarra", 8),
                                     field("ValorContratual", "V", 13),
                                     field("vlCancelado", "V", 13), blanks(856)});
    return layout;
}

} // namespace ContractLayouts

void ANEXO_II_CON(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("CON"));
    // When open yields no file, no query runs and nothing is written.
    if (!file)
        return;
    const RunState &s = ctx.state;
    // Parameters in the order of ContratosSql's placeholders: organ, unit, entity, month.
    ResultSet rows = file.select(Msg::grupoContratos(), ContratosSql,
                                 {s.EdtOrgao, s.EdtUnidade, s.entidade, s.mes});
    // ObrasSql, ProrrogacoesSql and RescisaoSql take entity and then month. ValoresSql gets its
    // own list because each of its two halves asks for month and then entity.
    const QVariantList mes{s.entidade, s.mes};
    // The four detail queries run once, before any contract is written, however many contracts the
    // month has.
    ContractDetails details{
        RowsByContract(file.select(Msg::grupoObras(), ObrasSql, mes)),
        RowsByContract(file.select(Msg::grupoProrrogacao(), ProrrogacoesSql, mes)),
        RowsByContract(file.select(Msg::grupoAcrescimoDecrescimo(), ValoresSql,
                                   {s.mes, s.entidade, s.mes, s.entidade})),
        RowsByContract(file.select(Msg::grupoRescisao(), RescisaoSql, mes)),
    };
    // Set once before the loop, so it stays the contracts' caption while records 11 to 23 are
    // written too.
    ctx.state.DescrREG = Msg::grupoContratos();
    // Each iteration yields the cursor at one contract's row; Contract holds a reference to it
    // only for its call to write().
    for (const ResultSet &row : file.rows(rows))
        Contract(ctx, file, row, details).write();
}
