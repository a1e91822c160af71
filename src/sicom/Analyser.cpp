/*
 * Checks one entity's data for one month before any file is generated. Each section below runs one
 * or more of the SQL texts declared here, binding the entity and, where the text filters by month,
 * the month. It turns the flagged rows into message lines from AnalyserMsg and passes them to
 * Run::add, which keeps a section only when it has lines. ANALISAR validates the month, builds the
 * Run, calls the sections in a fixed order and returns the collected report. runFor reads the
 * entity, month and options from the RunContext. The helpers at the end format numbers, check
 * coordinates and map units for the sections.
 */
#include "sicom/Analyser.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"
#include "sicom/AnalyserMessages.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"

#include <QDate>
#include <QMap>

#include <array>

namespace Analyser {

namespace {

// The commitment's month and year: the reference month of the database's fiscal year.
#define MONTH_OF(column)                                                                          \
    "EXTRACT(MONTH FROM " column ") = ? AND EXTRACT(YEAR FROM " column                           \
    ") = (SELECT MEXER FROM CADCLI)"

// Suppliers of the commitments dated in the month, one row per supplier. The first placeholder is
// the entity and the second is the month that MONTH_OF brings in.
const char *const FornecedoresSql =
    "SELECT DISTINCT F.CODIF, F.NOME, F.INSMF, F.CODTIP FROM DESFOR F "
    "INNER JOIN DESPES E ON E.CODIF = F.CODIF INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
    "WHERE D.EMPRESA = ? AND " MONTH_OF("E.DATAE") " ORDER BY F.CODIF";

// Commitments of the month whose expense line has element '51' and no work (CODOBRA) attached.
const char *const EmpenhosSemObraSql =
    "SELECT DISTINCT E.NEMPG, E.TPEM FROM DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
    "WHERE D.EMPRESA = ? AND " MONTH_OF("E.DATAE") " AND D.ELEMENTO = '51' "
    "AND E.CODOBRA IS NULL ORDER BY E.NEMPG, E.TPEM";

// Reinforcement commitments of the month with a non-zero amount (VADEM, null read as 0). They are
// listed by commitment number and date.
const char *const ReforcosSql =
    "SELECT E.NEMPG, E.TPEM, E.DATAE, E.FICHA, E.VADEM FROM DESPES E "
    "INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
    "WHERE D.EMPRESA = ? AND E.REFORCO = 'S' AND COALESCE(E.VADEM, 0) <> 0 AND "
    MONTH_OF("E.DATAE") " ORDER BY E.NEMPG, E.DATAE, E.PKEMP";

// Element-'51' commitments of the month whose work's unit (CADOBRA.CODLO) differs from the unit of
// the expense line. The trailing "3, 4" orders by the two unit columns by position.
const char *const UnidadeObraSql =
    "SELECT DISTINCT E.NEMPG, E.TPEM, O.CODLO AS UNIDADEOBRA, D.CODLO AS UNIDADEEMPENHO "
    "FROM DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
    "INNER JOIN CADOBRA O ON O.NUMERO = E.CODOBRA "
    "WHERE D.EMPRESA = ? AND D.ELEMENTO = '51' AND " MONTH_OF("E.DATAE") " "
    "AND O.CODLO <> D.CODLO ORDER BY E.NEMPG, E.TPEM, 3, 4";

// Every registered work of the entity, with no month filter, aliased to the column names that
// cadastroDeObras reads.
const char *const ObrasSql =
    "SELECT C.SITUACAO,SUBSTRING(c.codlo FROM 3 FOR 2) as CodUnidade, c.unidade AS "
    "UnidadeMedida, c.quant as Quantidade, c.ano AS ANOOBRA, c.sequencial AS CODOBRA, "
    "c.descricao AS ESPECIFICACAO, c.lat_inicial as Latitude, c.long_inicial as Longitude, "
    "c.localizacao as Localizacao FROM cadobra c INNER JOIN TabEmpresa t ON T.empresa = "
    "C.empresa WHERE t.empresa = ? ORDER BY c.ano, c.sequencial";

// Commitments whose supplier differs from the supplier of their contract. The query has no month
// filter, so it binds the entity only.
const char *const FornecedorContratoSql =
    "SELECT DISTINCT E.NEMPG, E.CONTRATO, E.CODIF AS FORNECEDOREMPENHO, "
    "C.CODIF AS FORNECEDORCONTRATO FROM DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
    "INNER JOIN CONTRATOS C ON C.CODIGO = E.CONTRATO "
    "WHERE D.EMPRESA = ? AND E.CODIF <> C.CODIF ORDER BY E.NEMPG, E.CONTRATO, 3, 4";

// Contracts whose start date (VIGENI) is later than their end date (VIGENF).
const char *const VigenciaSql =
    "SELECT C.CODIGO FROM CONTRATOS C WHERE C.EMPRESA = ? AND C.VIGENI > C.VIGENF "
    "ORDER BY C.CODIGO";

// Contracts published in a year after the fiscal year that some commitment of the month refers to.
// The month placeholder sits inside the EXISTS, after the entity.
const char *const PublicacaoSql =
    "SELECT C.CODIGO, C.DTPUBL FROM CONTRATOS C WHERE C.EMPRESA = ? "
    "AND EXTRACT(YEAR FROM C.DTPUBL) > (SELECT MEXER FROM CADCLI) "
    "AND EXISTS (SELECT 1 FROM DESPES E WHERE E.CONTRATO = C.CODIGO AND " MONTH_OF("E.DATAE") ") "
    "ORDER BY C.CODIGO";

// The orders of the month that paid a commitment of the entity, through its instalments
// (SUBORD) or its payment allocation (RATEIO_PAGAMENTO).
const char *const OrdensSql =
    "SELECT O.ORDPG, O.ORDPGSEQ, O.PRODU FROM ORDPAG O WHERE " MONTH_OF("O.DTPAG") " "
    "AND (EXISTS (SELECT 1 FROM SUBORD S INNER JOIN DESPES E ON E.PKEMP = S.PKEMP "
    "INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE S.ORDPG = O.ORDPG AND D.EMPRESA = ?) "
    "OR EXISTS (SELECT 1 FROM RATEIO_PAGAMENTO R INNER JOIN DESPES E ON E.PKEMP = R.PKEMP "
    "INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE R.ORDPG = O.ORDPG AND D.EMPRESA = ?)) "
    "ORDER BY O.ORDPGSEQ, O.ORDPG";

// Commitments of the entity on a balance account starting with '3211', checked by restosAPagar for
// the length of their carried-over codes. No month filter applies.
const char *const RestosSql =
    "SELECT E.NEMPG, E.ANO_RESTO, E.CODLO_ANT, E.CFPRO_ANT, E.CATEC_ANT FROM DESPES E "
    "INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.EMPRESA = ? AND D.BALCO LIKE '3211%' "
    "ORDER BY E.NEMPG, E.PKEMP";

// Cash reconciliation: the amounts of each date of the month, one query per kind.
const char *const CaixaBancoSql =
    "SELECT C.DTLAN AS DIA, "
    "CAST(SUM(CASE WHEN C.NTRANSF IS NULL THEN COALESCE(C.DEBIT, 0) ELSE 0 END) "
    "AS NUMERIC(18,2)) AS DEBITOS, "
    "CAST(SUM(CASE WHEN C.NTRANSF IS NULL THEN COALESCE(C.CREDI, 0) ELSE 0 END) "
    "AS NUMERIC(18,2)) AS CREDITOS, "
    "CAST(SUM(CASE WHEN C.NTRANSF IS NOT NULL THEN COALESCE(C.DEBIT, 0) ELSE 0 END) "
    "AS NUMERIC(18,2)) AS TRANSFDEBITOS, "
    "CAST(SUM(CASE WHEN C.NTRANSF IS NOT NULL THEN COALESCE(C.CREDI, 0) ELSE 0 END) "
    "AS NUMERIC(18,2)) AS TRANSFCREDITOS "
    "FROM ORDCAI C INNER JOIN DESCON B ON B.CONTA = C.CONTA "
    "WHERE B.EMPRESA = ? AND C.DTLAN BETWEEN ? AND ? GROUP BY C.DTLAN";

// Revenue per day of the entity's revenue lines, excluding entries without a FICHA. Rows land in
// the Revenue column of saldoDasContas.
const char *const CaixaReceitaSql =
    "SELECT R.DTLAN AS DIA, CAST(SUM(COALESCE(R.VAREC, 0)) AS NUMERIC(18,2)) AS VALOR "
    "FROM RECEIT R INNER JOIN RECDIS F ON F.FICHA = R.FICHA "
    "WHERE F.EMPRESA = ? AND R.FICHA IS NOT NULL AND R.DTLAN BETWEEN ? AND ? GROUP BY R.DTLAN";

// Payments per day of commitments with SUBEM = 0 and non-zero committed and paid amounts. These
// rows and the instalment rows below are both summed into the Payments column.
const char *const CaixaPagamentoSql =
    "SELECT E.DTPAG AS DIA, CAST(SUM(E.VAPAG) AS NUMERIC(18,2)) AS VALOR "
    "FROM DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
    "WHERE D.EMPRESA = ? AND E.SUBEM = 0 AND E.VADEM <> 0 AND E.VAPAG <> 0 "
    "AND E.DTPAG BETWEEN ? AND ? GROUP BY E.DTPAG";

// Payments per day of instalments (DESSUB) with non-zero committed and paid amounts.
const char *const CaixaParcelaSql =
    "SELECT S.DTPAG AS DIA, CAST(SUM(S.VAPAG) AS NUMERIC(18,2)) AS VALOR "
    "FROM DESSUB S INNER JOIN DESPES E ON E.PKEMP = S.PKEMP "
    "INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
    "WHERE D.EMPRESA = ? AND S.VADEM <> 0 AND S.VAPAG <> 0 "
    "AND S.DTPAG BETWEEN ? AND ? GROUP BY S.DTPAG";

// Payments per day of 'DA' commitments with a negative committed amount. The sum is negated, so a
// payment of -30.00 counts as 30.00 in the Returned column.
const char *const CaixaDevolucaoSql =
    "SELECT E.DTPAG AS DIA, CAST(SUM(E.VAPAG) * -1 AS NUMERIC(18,2)) AS VALOR "
    "FROM DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
    "WHERE D.EMPRESA = ? AND E.SUBEM = 0 AND E.VADEM < 0 AND E.TPEM = 'DA' "
    "AND E.DTPAG BETWEEN ? AND ? GROUP BY E.DTPAG";

// Units of measure with no court code, either null or blank after TRIM.
const char *const UnidadesSemCodigoSql =
    "SELECT SIGLA, DESCRICAO FROM CADUNIMEDIDA "
    "WHERE TCEMT_COD IS NULL OR TRIM(TCEMT_COD) = '' ORDER BY SIGLA";

// Budget lines (DESORC) for which no DESDIS line of the same entity and FICHA has the same three
// fund-source parts. IS NOT DISTINCT FROM lets two nulls count as equal.
const char *const FonteDivergenteSql =
    "SELECT O.FICHA, O.FONINDUSO, O.FONGRUPO, O.FONCODIGO FROM DESORC O "
    "WHERE O.EMPRESA = ? AND NOT EXISTS (SELECT 1 FROM DESDIS D WHERE D.EMPRESA = O.EMPRESA "
    "AND D.FICHA = O.FICHA AND D.FONINDUSO IS NOT DISTINCT FROM O.FONINDUSO "
    "AND D.FONGRUPO IS NOT DISTINCT FROM O.FONGRUPO "
    "AND D.FONCODIGO IS NOT DISTINCT FROM O.FONCODIGO) ORDER BY O.FICHA";

// Any journal row for the entity's UG; fechamento only tests whether one exists.
const char *const FechamentoSql = "SELECT FIRST 1 Sequencia FROM ConDia_Tce  WHERE UG = ?";

#undef MONTH_OF

// A column of one row with surrounding blanks removed. Most message fields go through here.
QString trimmed(const ResultSet &rows, int row, const char *column)
{
    return rows.text(row, QLatin1String(column)).trimmed();
}

// ---- The sections ---------------------------------------------------------------------------

struct Run
{
    // Held by reference; every section queries through this connection.
    const QSqlDatabase &db;
    qint64 entidade;
    int mes;
    // Filled by add in section order; ANALISAR returns it by value.
    Report report;

    void add(const QString &header, const QStringList &lines)
    {
        // Empty sections are dropped, so a header appears only when its check flagged something.
        if (!lines.isEmpty())
            report.sections.append({header, lines});
    }
    ResultSet select(const char *sql, const QVariantList &params) const
    {
        return Sql::select(db, QString::fromUtf8(sql), params);
    }
};

void cpfCnpj(Run &run)
{
    // Binds the entity and then the month, in the order of the placeholders in FornecedoresSql.
    const ResultSet rows = run.select(FornecedoresSql, {run.entidade, run.mes});
    QStringList lines;
    for (int i = 0; i < rows.size(); ++i) {
        const QString tipo = trimmed(rows, i, "CODTIP");
        // The document is passed to the validators untrimmed, as stored.
        const QString documento = rows.text(i, QStringLiteral("INSMF"));
        QString kind;
        // Type "01" is checked as a CNPJ only, and type "02" as a CPF only. Any other type passes
        // if the document is a valid CPF or a valid CNPJ.
        if (tipo == QLatin1String("01")) {
            if (!Funcoes::ValidaCNPJ(documento))
                kind = QStringLiteral("CNPJ");
        } else if (tipo == QLatin1String("02")) {
            if (!Funcoes::ValidaCPF(documento))
                kind = QStringLiteral("CPF");
        } else if (!Funcoes::ValidaCPF(documento) && !Funcoes::ValidaCNPJ(documento)) {
            kind = QStringLiteral("CPF/CNPJ");
        }
        // `kind` stays empty when the document passed, so only failures give a line.
        if (!kind.isEmpty())
            lines << AnalyserMsg::documentoInvalido(seisDigitos(trimmed(rows, i, "CODIF")),
                                                    trimmed(rows, i, "NOME"), kind);
    }
    run.add(AnalyserMsg::headerCpfCnpj(), lines);
}

void empenhosDeObras(Run &run)
{
    const ResultSet rows = run.select(EmpenhosSemObraSql, {run.entidade, run.mes});
    QStringList lines;
    for (int i = 0; i < rows.size(); ++i)
        lines << AnalyserMsg::empenhoSemObra(seisDigitos(trimmed(rows, i, "NEMPG")),
                                             trimmed(rows, i, "TPEM"));
    run.add(AnalyserMsg::headerObrasEmpenho(), lines);
}

void reforcos(Run &run)
{
    const ResultSet rows = run.select(ReforcosSql, {run.entidade, run.mes});
    QStringList lines;
    // The warning and the solution lines head the list once, and only when there is a row.
    if (!rows.isEmpty())
        lines << AnalyserMsg::reforcoAviso() << AnalyserMsg::reforcoSolucao();
    for (int i = 0; i < rows.size(); ++i)
        lines << AnalyserMsg::reforco(seisDigitos(trimmed(rows, i, "NEMPG")),
                                      trimmed(rows, i, "TPEM"), trimmed(rows, i, "DATAE"),
                                      trimmed(rows, i, "FICHA"),
                                      valor(rows.money(i, QStringLiteral("VADEM"))));
    run.add(AnalyserMsg::headerReforco(), lines);
}

void unidadeDaObra(Run &run)
{
    const ResultSet rows = run.select(UnidadeObraSql, {run.entidade, run.mes});
    QStringList lines;
    for (int i = 0; i < rows.size(); ++i)
        lines << AnalyserMsg::unidadeObraDiferente(
            seisDigitos(trimmed(rows, i, "NEMPG")), trimmed(rows, i, "TPEM"),
            trimmed(rows, i, "UNIDADEOBRA"), trimmed(rows, i, "UNIDADEEMPENHO"));
    run.add(AnalyserMsg::headerUnidadeObra(), lines);
}

void cadastroDeObras(Run &run)
{
    // ObrasSql has one placeholder, the entity, so every work is checked whatever its date.
    const ResultSet rows = run.select(ObrasSql, {run.entidade});
    QStringList lines;
    for (int i = 0; i < rows.size(); ++i) {
        const QString obra = seisDigitos(trimmed(rows, i, "CODOBRA"));
        const QString ano = trimmed(rows, i, "ANOOBRA");
        // Adds a line for a column that is blank after trimming. The lambda captures `lines` and
        // the current row `i` by reference.
        const auto emptyField = [&](const char *column, const QString &campo) {
            if (trimmed(rows, i, column).isEmpty())
                lines << AnalyserMsg::obraCampoVazio(obra, ano, campo);
        };
        // A blank coordinate gets the same empty-field line as any other column. A non-blank one
        // must pass coordenadaValida.
        const auto coordinate = [&](const char *column, const QString &campo) {
            const QString value = trimmed(rows, i, column);
            if (value.isEmpty())
                lines << AnalyserMsg::obraCampoVazio(obra, ano, campo);
            else if (!coordenadaValida(value))
                lines << AnalyserMsg::obraCoordenadaInvalida(obra, ano, campo);
        };
        // The order of these calls is the order of a work's lines in the report.
        emptyField("SITUACAO", QStringLiteral("Situação"));
        emptyField("CODUNIDADE", QStringLiteral("Unidade Executora"));
        emptyField("ESPECIFICACAO", QStringLiteral("Descrição da Obra"));
        emptyField("LOCALIZACAO", QStringLiteral("Localização da Obra"));
        coordinate("LATITUDE", QStringLiteral("Latitude Inicial"));
        coordinate("LONGITUDE", QStringLiteral("Longitude Inicial"));
        emptyField("UNIDADEMEDIDA", QStringLiteral("Unidade de Medida"));
        emptyField("QUANTIDADE", QStringLiteral("Quantidade"));
    }
    run.add(AnalyserMsg::headerCadastroObras(), lines);
}

void fornecedorDoContrato(Run &run)
{
    const ResultSet rows = run.select(FornecedorContratoSql, {run.entidade});
    QStringList lines;
    for (int i = 0; i < rows.size(); ++i)
        lines << AnalyserMsg::fornecedorContratoDiferente(
            trimmed(rows, i, "NEMPG"), trimmed(rows, i, "CONTRATO"),
            trimmed(rows, i, "FORNECEDOREMPENHO"), trimmed(rows, i, "FORNECEDORCONTRATO"));
    run.add(AnalyserMsg::headerFornecedorContrato(), lines);
}

void vigencia(Run &run)
{
    const ResultSet rows = run.select(VigenciaSql, {run.entidade});
    QStringList lines;
    for (int i = 0; i < rows.size(); ++i)
        lines << AnalyserMsg::vigenciaInvertida(trimmed(rows, i, "CODIGO"));
    run.add(AnalyserMsg::headerVigencia(), lines);
}

void publicacao(Run &run)
{
    const ResultSet rows = run.select(PublicacaoSql, {run.entidade, run.mes});
    QStringList lines;
    for (int i = 0; i < rows.size(); ++i)
        lines << AnalyserMsg::publicacaoPosterior(trimmed(rows, i, "CODIGO"),
                                                  trimmed(rows, i, "DTPUBL"));
    run.add(AnalyserMsg::headerPublicacao(), lines);
}

void historicoDasOrdens(Run &run)
{
    // OrdensSql puts the month placeholder first (MONTH_OF on DTPAG), then the entity once for
    // each EXISTS branch.
    const ResultSet rows = run.select(OrdensSql, {run.mes, run.entidade, run.entidade});
    QStringList lines;
    for (int i = 0; i < rows.size(); ++i)
        if (trimmed(rows, i, "PRODU").isEmpty())
            lines << AnalyserMsg::opSemHistorico(trimmed(rows, i, "ORDPGSEQ"));
    run.add(AnalyserMsg::headerHistoricoOp(), lines);
}

void restosAPagar(Run &run)
{
    const ResultSet rows = run.select(RestosSql, {run.entidade});
    QStringList lines;
    for (int i = 0; i < rows.size(); ++i) {
        const QString nempg = trimmed(rows, i, "NEMPG");
        const QString ano = trimmed(rows, i, "ANO_RESTO");
        // Minimum trimmed lengths are 6 for the unit, 21 for the functional code and 12 for the
        // category. One commitment can add up to three lines.
        if (trimmed(rows, i, "CODLO_ANT").size() < 6)
            lines << AnalyserMsg::restoUnidadeInvalida(nempg, ano);
        if (trimmed(rows, i, "CFPRO_ANT").size() < 21)
            lines << AnalyserMsg::restoFuncionalInvalida(nempg, ano);
        if (trimmed(rows, i, "CATEC_ANT").size() < 12)
            lines << AnalyserMsg::restoCategoriaInvalida(nempg, ano);
    }
    // A single correction hint closes the list when any line was added.
    if (!lines.isEmpty())
        lines << AnalyserMsg::restoCorrecao();
    run.add(AnalyserMsg::headerRestos(), lines);
}

void saldoDasContas(Run &run)
{
    // The fiscal year is read here because the cash queries take explicit dates, not MONTH_OF.
    const int ano = Sql::scalar(run.db, QStringLiteral("SELECT MEXER FROM CADCLI")).toInt();
    const QDate first(ano, run.mes, 1);
    // With a year that QDate rejects, such as 0 from a null MEXER, the section adds nothing.
    if (!first.isValid())
        return;
    // Last day of the month, for example 29 for February 2024, so BETWEEN covers the whole month.
    const QDate last(ano, run.mes, first.daysInMonth());
    const QVariantList params{run.entidade, first, last};

    // Per date: bank debits, bank credits, transfer debits, transfer credits, payments,
    // revenue, returned advances.
    enum { Debits, Credits, TransferDebits, TransferCredits, Payments, Revenue, Returned, Kinds };
    // QMap keeps the dates ascending, so the report lists days in date order. A date seen only in
    // some queries keeps zero in the other columns.
    QMap<QDate, std::array<Money, Kinds>> days;
    const ResultSet bank = run.select(CaixaBancoSql, params);
    for (int i = 0; i < bank.size(); ++i) {
        auto &day = days[bank.date(i, QStringLiteral("DIA"))];
        day[Debits] += bank.money(i, QStringLiteral("DEBITOS"));
        day[Credits] += bank.money(i, QStringLiteral("CREDITOS"));
        day[TransferDebits] += bank.money(i, QStringLiteral("TRANSFDEBITOS"));
        day[TransferCredits] += bank.money(i, QStringLiteral("TRANSFCREDITOS"));
    }
    // Adds one query's per-day VALOR into one column. Two queries can share a column, as the two
    // payment queries do.
    const auto addUp = [&](const char *sql, int kind) {
        const ResultSet rows = run.select(sql, params);
        for (int i = 0; i < rows.size(); ++i)
            days[rows.date(i, QStringLiteral("DIA"))][kind] +=
                rows.money(i, QStringLiteral("VALOR"));
    };
    addUp(CaixaReceitaSql, Revenue);
    addUp(CaixaPagamentoSql, Payments);
    addUp(CaixaParcelaSql, Payments);
    addUp(CaixaDevolucaoSql, Returned);

    QStringList lines;
    for (auto it = days.constBegin(); it != days.constEnd(); ++it) {
        const QDate &date = it.key();
        // The opening balances of the year are booked on 1 January without a document.
        if (date.month() == 1 && date.day() == 1)
            continue;
        std::array<Money, Kinds> day = it.value();
        // Each sum is rounded to cents, half away from zero, before the comparison, so sub-cent
        // differences do not flag a day.
        for (Money &amount : day)
            amount = amount.roundTo(2, Money::Rounding::HalfAwayFromZero);
        // A day balances when bank debits equal payments plus returns, bank credits equal revenue
        // plus returns, and transfer debits equal transfer credits. For example, debits 100.00,
        // payments 90.00 and returned 10.00 pass the first test.
        const bool differs = day[Debits] != day[Payments] + day[Returned] ||
                             day[Credits] != day[Revenue] + day[Returned] ||
                             day[TransferDebits] != day[TransferCredits];
        if (differs)
            lines << AnalyserMsg::saldoContaCorrente(date.toString(QStringLiteral("dd/MM/yyyy")));
    }
    run.add(AnalyserMsg::headerSaldoContas(), lines);
}

void unidadesDeMedida(Run &run)
{
    const QString sql = QString::fromUtf8(UnidadesSemCodigoSql);
    // The query has no parameters: units of measure are not tied to an entity.
    ResultSet rows = Sql::select(run.db, sql);
    // With no unit lacking a code, the section neither writes nor reports.
    if (rows.isEmpty())
        return;
    QList<std::pair<QString, QString>> fills; // code, abbreviation
    for (int i = 0; i < rows.size(); ++i) {
        // Units that no rule maps keep no code and will be listed below.
        const QString code = codigoUnidadeMedida(rows.text(i, QStringLiteral("DESCRICAO")),
                                                 rows.text(i, QStringLiteral("SIGLA")));
        if (!code.isEmpty())
            fills.append({code, rows.text(i, QStringLiteral("SIGLA"))});
    }
    if (!fills.isEmpty()) {
        // All updates share one transaction and are committed together.
        TransactionGuard transaction(run.db);
        for (const auto &[code, sigla] : std::as_const(fills))
            Sql::execute(run.db,
                         QStringLiteral("UPDATE CADUNIMEDIDA SET TCEMT_COD = ? WHERE SIGLA = ?"),
                         {code, sigla});
        transaction.commit();
        // The re-query after the commit lists only the units still without a code.
        rows = Sql::select(run.db, sql);
    }
    QStringList lines;
    if (!rows.isEmpty())
        lines << AnalyserMsg::unidadeMedidaAviso() << AnalyserMsg::unidadeMedidaCorrecao();
    for (int i = 0; i < rows.size(); ++i)
        lines << AnalyserMsg::unidadeMedida(trimmed(rows, i, "SIGLA"),
                                            trimmed(rows, i, "DESCRICAO"));
    run.add(AnalyserMsg::headerUnidadeMedida(), lines);
}

void fonteDeRecurso(Run &run)
{
    const ResultSet rows = run.select(FonteDivergenteSql, {run.entidade});
    QStringList lines;
    if (!rows.isEmpty())
        lines << AnalyserMsg::fonteAviso() << AnalyserMsg::fonteCorrecao();
    // The three fund-source parts are trimmed and joined with no separator into one code in the
    // message.
    for (int i = 0; i < rows.size(); ++i)
        lines << AnalyserMsg::fonteFicha(trimmed(rows, i, "FICHA"),
                                         trimmed(rows, i, "FONINDUSO") +
                                             trimmed(rows, i, "FONGRUPO") +
                                             trimmed(rows, i, "FONCODIGO"));
    run.add(AnalyserMsg::headerFonteRecurso(), lines);
}

void fechamento(Run &run)
{
    // The section reports only when no journal row exists at all for the entity.
    if (run.select(FechamentoSql, {run.entidade}).isEmpty())
        run.add(AnalyserMsg::headerFechamento(), {AnalyserMsg::semFechamento()});
}

} // namespace

QStringList Report::textLines() const
{
    // A single space rather than an empty string marks the separator lines. A section with two
    // lines gives seven lines: blank, header, blank, the two lines, blank.
    const QString blank = QStringLiteral(" ");
    QStringList lines;
    for (const Section &section : sections) {
        lines << blank << section.header << blank;
        lines += section.lines;
        lines << blank;
    }
    return lines;
}

QString Report::text() const
{
    const QStringList lines = textLines();
    // An empty report gives a null QString; otherwise each line, the last one included, ends in
    // "\n".
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

Report ANALISAR(const QSqlDatabase &db, qint64 entidade, int mes, const Options &options)
{
    // The month is checked before any query, since MONTH_OF and the QDate in saldoDasContas expect
    // 1 to 12.
    if (mes < 1 || mes > 12)
        throw SicomError(QStringLiteral("Mês de referência inválido para a análise: %1.").arg(mes),
                         QStringLiteral("Analyser::ANALISAR"));
    // The report starts empty; each section call may append one section to it.
    Run run{db, entidade, mes, {}};
    // Only the supplier-document check and the contract-supplier check depend on the options;
    // every other section always runs.
    if (options.validarCnpjCpf)
        cpfCnpj(run);
    empenhosDeObras(run);
    reforcos(run);
    unidadeDaObra(run);
    cadastroDeObras(run);
    if (options.validarFornecedorContrato)
        fornecedorDoContrato(run);
    vigencia(run);
    publicacao(run);
    historicoDasOrdens(run);
    restosAPagar(run);
    saldoDasContas(run);
    unidadesDeMedida(run);
    fonteDeRecurso(run);
    fechamento(run);
    return run.report;
}

bool runFor(RunContext &ctx, const std::function<void(const Report &)> &show)
{
    // Aggregate order matters: the first setting fills validarCnpjCpf and the second fills
    // validarFornecedorContrato.
    const Options options{ctx.state.settings.checkCnpjCpf,
                          ctx.state.settings.checkFornecedorContrato};
    const Report report = ANALISAR(ctx.db, ctx.state.entidade, ctx.state.mes, options);
    // Nothing found returns false without calling `show`.
    if (!report.found())
        return false;
    // `show` may be empty; the result still says whether something was found.
    if (show)
        show(report);
    return true;
}

QString codigoUnidadeMedida(const QString &descricao, const QString &sigla)
{
    struct Rule
    {
        // Compared with the lower-cased description, so the literals are written in lower case.
        const char *descricao; // UTF-8, lower case
        // A null abbreviation makes the description word double as the abbreviation. For example,
        // sigla "M²" lowers to "m²" and gives "12".
        const char *sigla;     // nullptr: the description's word alone
        const char *codigo;
    };
    static const Rule rules[] = {
        {"unidade", "un", "01"},
        {"milheiro", "mil", "02"},
        {"conjunto", "cj", "03"},
        {"porcentagem", "%", "04"},
        {"barra", "br", "05"},
        {"litro", "l", "06"},
        {"mililitro", "ml", "07"},
        {"metro", "m", "11"},
        {"m²", nullptr, "12"},
        {"m³", nullptr, "13"},
        {"centímetro", "cm", "14"},
        {"centímetro cúbico", "cm³", "15"},
        {"decímetro", "dm", "16"},
        {"decímetro cúbico", "dm³", "17"},
        {"quilograma", "kg", "21"},
        {"grama", "g", "22"},
        {"tonelada", "t", "23"},
        {"tonelada por quilometro", "t/km", "24"},
        {"quilometro", "km", "31"},
        {"hectare", "ha", "32"},
        {"quilometro quadrado", "km²", "33"},
        {"hora", "h", "41"},
        {"minutos", "min", "42"},
        {"dia", "d", "51"},
        {"semana", "s", "52"},
        {"mês", nullptr, "53"},
        {"ano", "a", "54"},
        {"real", "r$", "61"},
        {"dólar", "u$", "62"},
        {"grupo", "gp", "99"},
    };
    // Both inputs are trimmed and lower-cased once, before the loop.
    const QString description = descricao.trimmed().toLower();
    const QString abbreviation = sigla.trimmed().toLower();
    for (const Rule &rule : rules) {
        const QString word = QString::fromUtf8(rule.descricao);
        // Description matches are tried before abbreviation matches within each rule. Because
        // rules run in table order, description "Metro" with sigla "kg" gives "11" before the
        // "quilograma" rule is reached.
        if (description == word || (rule.sigla == nullptr && abbreviation == word))
            return QString::fromLatin1(rule.codigo);
        if (rule.sigla != nullptr && abbreviation == QString::fromUtf8(rule.sigla))
            return QString::fromLatin1(rule.codigo);
    }
    // Every rule word is non-empty, so a blank description with a blank abbreviation ends here
    // with an empty text.
    return QString();
}

bool coordenadaValida(const QString &value)
{
    // At least eight digits are needed; extra digits are ignored. "15.601234" has eight digits and
    // passes, while "12°34'56" has six and fails.
    return Funcoes::OnlyDigit(value).left(8).size() >= 8;
}

QString valor(Money amount)
{
    // The mask's padding is trimmed away, leaving only the formatted number.
    return Funcoes::Formatar(QStringLiteral("###.###.###.###.##0,00"), amount).trimmed();
}

QString seisDigitos(const QString &number)
{
    // rightJustified does not truncate, so "1234567" stays seven digits long.
    return number.trimmed().rightJustified(6, QLatin1Char('0'));
}

} // namespace Analyser
