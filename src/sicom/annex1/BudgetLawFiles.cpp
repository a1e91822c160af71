#include "sicom/annex1/BudgetLawFiles.h"

#include "common/FileNames.h"
#include "common/Funcoes.h"
#include "common/Money.h"
#include "sicom/RunContext.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex1/BudgetLawMessages.h"
#include "sicom/annex1/LawRecords.h"

#include <QDate>
#include <QDir>

#include <array>

namespace Msg = BudgetLawMessages;

namespace {

using Layouts::field;

// The guidelines laws as enacted (normally one), with their publication.
const char *const LdoLeiSql =
    "SELECT   CAST(SUBSTRING(A.LEI FROM 1 FOR 6) AS VARCHAR(6)) as nroLDO,   A.DTLEI AS dataLDO,"
    "   A.VEICPUBL AS descMeioLDO,   A.DTPUBL AS dataPubLeiLDO FROM   ppa_cadastro A WHERE   "
    "A.modulo = 'LDO'   AND  TIPO_LANC = 'NV' ";

// The fiscal targets of the guidelines law, one row per target (ESP names it).
const char *const LdoMetasSql = "SELECT   ESP,   COALESCE(VCRRA,0) AS VCRRA FROM   ldo_meta ";

// The bimonthly revenue targets of the fiscal year.
const char *const LdoMetasBimestraisSql =
    "SELECT    BIM01,   BIM02,   BIM03,   BIM04,   BIM05,   BIM06  FROM   ldo_metasbim WHERE   "
    "Ano = ?";

// The budget module's parameter row: the budget law, its publication and the percentage of
// supplementary credits.
const char *const LocSql =
    "select   o.lei as NLoa,   o.dtlei as DataLoa,  o.local_publicacao AS descMeioLOA,   "
    "o.dtpublicacao as DataPubLoa,   coalesce(o.perce,0) as Perc from ParamOrc o";

// An amount in the general number form of the person's locale: no thousands separator, a
// decimal comma and only the decimals it needs ("1200000", "1000000,5", "-20000").
QString generalForm(Money amount)
{
    QString text = amount.toString(Money::Decimals, u',');
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u','))
        text.chop(1);
    return text;
}

// Blanks and control characters at the start go, as the suite's TrimLeft does.
QString trimLeft(const QString &s)
{
    qsizetype begin = 0;
    while (begin < s.size() && s.at(begin).unicode() <= 0x20)
        ++begin;
    return s.mid(begin);
}

// Warns about each law text (LDO, LOA, PPA) the person has not placed in the output folder:
// the court wants the documents in the archive with the files.
void logDocumentosLei(RunContext &ctx)
{
    const RunState &state = ctx.state;
    for (const QString &lei :
         {QStringLiteral("LDO"), QStringLiteral("LOA"), QStringLiteral("PPA")}) {
        const QString documento = documentoLei(lei, state.CodMunic, state.Exerc);
        if (!FileNames::find(state.PathTXT, documento).isEmpty())
            continue;
        ctx.warning({Msg::itemDocumentoLei(documento.toUpper(), lei), Msg::documentoLeiAusente(lei),
                     Msg::resolverDocumentoLei()});
    }
}

// The five fiscal targets, in the order of record 20, by the ESP text of their row.
struct MetasFiscais
{
    static constexpr int Count = 5;
    std::array<Money, Count> valores{};

    static int index(const QString &esp)
    {
        static const std::array<QString, Count> names{
            QStringLiteral("Receita Total"), QStringLiteral("Despesa Total"),
            QStringLiteral("Resultado Primário ( I - II )"), QStringLiteral("Resultado Nominal"),
            QStringLiteral("Dívida Consolidada Líquida")};
        for (int i = 0; i < Count; ++i)
            if (esp == names.at(size_t(i)))
                return i;
        return -1;
    }

    Money receita() const { return valores.front(); }
};

// Record 20 when the guidelines law has fiscal targets; returns the targets (zero for a target
// without row; a later row of the same target replaces an earlier one).
MetasFiscais writeMetasFiscais(SicomFile &file)
{
    MetasFiscais metas;
    ResultSet rows = file.select(Msg::grupoLdo(), LdoMetasSql);
    if (rows.isEmpty())
        return metas;
    for (; !rows.eof(); rows.next()) {
        const int i = MetasFiscais::index(rows.text(QStringLiteral("ESP")));
        if (i >= 0)
            metas.valores.at(size_t(i)) = rows.money(QStringLiteral("VCRRA"));
    }
    static const std::array<QString, MetasFiscais::Count> campos{
        QStringLiteral("metaReceita"), QStringLiteral("metaDespesa"),
        QStringLiteral("resultadoPrimario"), QStringLiteral("resultadoNominal"),
        QStringLiteral("dividaConsolidadaLiquida")};
    FieldValues values;
    for (size_t i = 0; i < campos.size(); ++i)
        values.append({campos.at(i), metas.valores.at(i).toString(2, u',')});
    file.write(BudgetLawLayouts::ldoMetasFiscais(), values);
    return metas;
}

// Records 21, one per row of bimonthly targets of the year, each checked against the revenue
// target.
void writeMetasBimestrais(RunContext &ctx, SicomFile &file, const MetasFiscais &metas)
{
    ResultSet rows =
        file.select(Msg::grupoMetasBimestrais(), LdoMetasBimestraisSql, {ctx.state.ano});
    if (rows.isEmpty()) {
        ctx.error({Msg::itemMetasBimestrais(), Msg::metasBimestraisAusentes(),
                   Msg::resolverMetasBimestrais()});
        return;
    }
    for (; !rows.eof(); rows.next()) {
        FieldValues values;
        Money soma;
        for (int bimestre = 1; bimestre <= 6; ++bimestre) {
            const Money valor = rows.money(QStringLiteral("BIM0%1").arg(bimestre));
            soma += valor;
            values.append({QStringLiteral("bimestre%1").arg(bimestre), valor.toString(2, u',')});
        }
        // The sum and the target compared as the person reads them (general number form).
        if (generalForm(soma) != generalForm(metas.receita()))
            ctx.error(
                {Msg::itemSomaMetasBimestrais(),
                 Msg::somaMetasDiferente(soma.toString(2, u','), generalForm(metas.receita())),
                 Msg::resolverSomaMetasBimestrais()});
        file.write(BudgetLawLayouts::ldoMetasBimestrais(), values);
    }
}

} // namespace

QString documentoLei(const QString &lei, const QString &codMunic, const QString &exerc)
{
    return lei + Funcoes::Funcoes_StrZero(codMunic, 3) + Funcoes::Right(exerc.trimmed(), 2) +
           QStringLiteral(".doc");
}

namespace BudgetLawLayouts {

// The dates of the two files go as DDMMYYYY digits in "N" fields (LawRecords::data), so that a
// missing date is written "00000000" rather than eight blanks.

const RecordLayout &ldoLei()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("nroLDO", "N", 6), field("dataLDO", "N", 8), Layouts::blanks(296)});
    return layout;
}

const RecordLayout &ldoPublicacao()
{
    static const RecordLayout layout(QStringLiteral("11"), {field("meioPublicacao", "N", 2),
                                                            field("descMeioLDO", "S", 300),
                                                            field("dataPubLeiLDO", "N", 8)});
    return layout;
}

const RecordLayout &ldoMetasFiscais()
{
    static const RecordLayout layout(
        QStringLiteral("20"),
        {field("metaReceita", "V", 15), field("metaDespesa", "V", 15),
         field("resultadoPrimario", "V", 15), field("resultadoNominal", "V", 15),
         field("dividaConsolidadaLiquida", "V", 15), Layouts::blanks(235)});
    return layout;
}

const RecordLayout &ldoMetasBimestrais()
{
    static const RecordLayout layout(QStringLiteral("21"),
                                     {field("bimestre1", "V", 15), field("bimestre2", "V", 15),
                                      field("bimestre3", "V", 15), field("bimestre4", "V", 15),
                                      field("bimestre5", "V", 15), field("bimestre6", "V", 15),
                                      Layouts::blanks(220)});
    return layout;
}

const RecordLayout &locLei()
{
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("NLoa", "N", 6), field("DataLoa", "N", 8),
                                      field("Perc", "V", 6), field("zero1", "V", 6),
                                      field("zero2", "V", 6), Layouts::blanks(278)});
    return layout;
}

const RecordLayout &locPublicacao()
{
    static const RecordLayout layout(QStringLiteral("11"),
                                     {field("meioPublicacao", "N", 2),
                                      field("descMeioLOA", "S", 300), field("DataPubLoa", "N", 8)});
    return layout;
}

} // namespace BudgetLawLayouts

void ANEXO_I_LDO(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("LDO"));
    if (!file)
        return;
    ResultSet leis = file.select(Msg::grupoLdo(), LdoLeiSql);

    // Without a guidelines law the file holds only its closing record.
    if (leis.isEmpty())
        return;
    logDocumentosLei(ctx);
    for (const ResultSet &lei : file.rows(leis)) {
        const QDate dataLdo = lei.date(QStringLiteral("dataLDO"));
        if (Funcoes::Empty(lei.text(QStringLiteral("nroLDO"))))
            ctx.error(
                {Msg::itemNumeroLeiLdo(), Msg::numeroLeiLdoVazio(), Msg::resolverNumeroLeiLdo()});
        if (!dataLdo.isValid())
            ctx.error({Msg::itemDataLeiLdo(), Msg::dataLeiLdoVazia(), Msg::resolverDataLeiLdo()});
        file.write(BudgetLawLayouts::ldoLei(), lei,
                   {{QStringLiteral("dataLDO"), LawRecords::data(dataLdo)}});

        // A publication in the future has not happened: zeros, as for a missing one.
        QDate publicacao = lei.date(QStringLiteral("dataPubLeiLDO"));
        if (!publicacao.isValid() || publicacao > ctx.hoje()) {
            ctx.error({Msg::itemDataPublicacaoLdo(), Msg::dataPublicacaoLdoInvalida(),
                       Msg::resolverDataPublicacaoLdo()});
            publicacao = QDate();
        }
        file.write(BudgetLawLayouts::ldoPublicacao(), lei,
                   {{QStringLiteral("meioPublicacao"), LawRecords::meioPublicacao()},
                    {QStringLiteral("dataPubLeiLDO"), LawRecords::data(publicacao)}});
    }
    const MetasFiscais metas = writeMetasFiscais(file);
    writeMetasBimestrais(ctx, file, metas);
}

void ANEXO_I_LOC(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("LOC"));
    if (!file)
        return;
    const ResultSet rows = file.select(Msg::grupoLoc(), LocSql);

    // The parameter row is missing in a database whose budget was never set up: the number is
    // then missing too, and the file holds only its closing record.
    const bool hasRow = !rows.eof();
    if (Funcoes::Empty(hasRow ? rows.text(QStringLiteral("NLoa")) : QString()))
        ctx.error({Msg::itemNumeroLoa(), Msg::numeroLoaVazio(), Msg::resolverNumeroLoa()});
    if (!hasRow)
        return;
    const QString zero = QStringLiteral("0");
    file.write(BudgetLawLayouts::locLei(), rows,
               {{QStringLiteral("DataLoa"), LawRecords::data(rows.date(QStringLiteral("DataLoa")))},
                {QStringLiteral("zero1"), zero},
                {QStringLiteral("zero2"), zero}});
    file.write(BudgetLawLayouts::locPublicacao(), rows,
               {{QStringLiteral("meioPublicacao"), LawRecords::meioPublicacao()},
                {QStringLiteral("descMeioLOA"), trimLeft(rows.text(QStringLiteral("descMeioLOA")))},
                {QStringLiteral("DataPubLoa"),
                 LawRecords::data(rows.date(QStringLiteral("DataPubLoa")))}});
}
