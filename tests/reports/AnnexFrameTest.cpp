// The frame shared by the accountability annexes: entity header, title, period, group label,
// signatures from the signature file, print date and page counter around an annex's columns.

#include "reports/AnnexFrame.h"
#include "data/DataPacket.h"
#include "reports/ReportColumns.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportDefinition.h"
#include "reports/ReportLayout.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A fixed print time is passed to ReportLayout::run, so the "Impresso em" line can be compared
// exactly.
const QDateTime PrintedAt(QDate(2015, 4, 2), QTime(10, 20, 30));

// The signature file as the signature register saves it, with a lower-case name.
void writeSignatures(const QString &folder)
{
    // COD_EMPRESA identifies each row. Each of the three sides then adds FAZ_, NOME_, CARGO_ and
    // CPF_ fields with the side name appended.
    QList<DataPacketField> fields{{QStringLiteral("COD_EMPRESA"), QStringLiteral("string"), 6, {}}};
    for (const QString &side :
         {QStringLiteral("ESQUERDA"), QStringLiteral("CENTRO"), QStringLiteral("DIREITA")}) {
        fields << DataPacketField{QStringLiteral("FAZ_") + side, QStringLiteral("boolean"), 0, {}}
               << DataPacketField{QStringLiteral("NOME_") + side, QStringLiteral("string"), 200, {}}
               << DataPacketField{QStringLiteral("CARGO_") + side,
                                  QStringLiteral("string"),
                                  200,
                                  {}}
               << DataPacketField{QStringLiteral("CPF_") + side, QStringLiteral("string"), 20, {}};
    }
    DataPacket packet(fields);
    // The row with code 0 shows only a left name, which must never appear on entity 7's report.
    DataPacketRow consolidated;
    consolidated.set(QStringLiteral("COD_EMPRESA"), QStringLiteral("0"));
    consolidated.set(QStringLiteral("FAZ_ESQUERDA"), QStringLiteral("TRUE"));
    consolidated.set(QStringLiteral("NOME_ESQUERDA"), QStringLiteral("CONSOLIDADO"));
    // Entity 7 shows its left and right sides. The centre is switched off, and its name is a
    // marker the test checks is absent.
    DataPacketRow entity;
    entity.set(QStringLiteral("COD_EMPRESA"), QStringLiteral("7"));
    entity.set(QStringLiteral("FAZ_ESQUERDA"), QStringLiteral("TRUE"));
    entity.set(QStringLiteral("NOME_ESQUERDA"), QStringLiteral("MARIA DA SILVA"));
    entity.set(QStringLiteral("CARGO_ESQUERDA"), QStringLiteral("PREFEITA MUNICIPAL"));
    entity.set(QStringLiteral("CPF_ESQUERDA"), QStringLiteral("123.456.789-09"));
    entity.set(QStringLiteral("FAZ_CENTRO"), QStringLiteral("FALSE"));
    entity.set(QStringLiteral("NOME_CENTRO"), QStringLiteral("NÃO IMPRIMIR"));
    entity.set(QStringLiteral("FAZ_DIREITA"), QStringLiteral("TRUE"));
    entity.set(QStringLiteral("NOME_DIREITA"), QStringLiteral("JOÃO PEREIRA"));
    entity.set(QStringLiteral("CARGO_DIREITA"), QStringLiteral("CONTADOR"));
    entity.set(QStringLiteral("CPF_DIREITA"), QStringLiteral("987.654.321-00"));
    packet.rows << consolidated << entity;
    packet.save(QDir(folder).filePath(QStringLiteral("assinatura_relatorio.xml")));
}

// Builds a landscape two-column annex in which Valor is money-formatted and totalled (150.00 +
// 1200.50 gives 1.350,50), then lets AnnexFrame write its header, period, group label and
// signatures into the definition.
ReportDefinition framedAnnex(const QString &yearFolder, bool showPrintDate)
{
    ReportDefinition def;
    def.orientation = QPageLayout::Landscape;
    const ReportColumns columns(
        {{QStringLiteral("Beneficiário"), QStringLiteral("NOME"), 120},
         {QStringLiteral("Valor"), QStringLiteral("VALOR"), 40, FieldFormat::Money, true}});
    def.columnHeader = columns.header();
    def.detail = columns.detail();
    def.summary = columns.totals(QStringLiteral("Totais"));

    AnnexFrame frame;
    frame.cabecalho.nomeEntidade = QStringLiteral("PREFEITURA MUNICIPAL DE TESTE");
    frame.title = QStringLiteral("TCE MS - SUBANEXO X - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS "
                                 "MENSAIS RELATIVAS A DIÁRIAS CONCEDIDAS");
    frame.period = AnnexFrame::periodLine(3, 2015);
    frame.groupLabel = QStringLiteral("FUNDOS MUNICIPAIS");
    // The code is passed as "0007" while the file row holds "7". The signatures found in the test
    // below show load matches them.
    frame.signatures = ReportSignatures::load(yearFolder, QStringLiteral("0007"));
    // The signature date is set after load, so it replaces whatever load left there.
    frame.signatures.dataAssinatura = QStringLiteral("31 de Março de 2015");
    frame.showPrintDate = showPrintDate;
    frame.apply(def);
    return def;
}

TEST(AnnexFrameTest, FrameSurroundsTheAnnexWithTheEntitysSignatures)
{
    QTemporaryDir dir;
    writeSignatures(dir.path());
    EXPECT_EQ(AnnexFrame::periodLine(3, 2015), QStringLiteral("MÊS/ANO: MARÇO DE 2015"));

    // The same checks run once with the print-date line and once without it.
    for (const bool showPrintDate : {true, false}) {
        SCOPED_TRACE(showPrintDate ? "with print date" : "without print date");
        const ReportDefinition def = framedAnnex(dir.path(), showPrintDate);
        const ResultSet rows({QStringLiteral("NOME"), QStringLiteral("VALOR")},
                             {{QStringLiteral("ANA"), QStringLiteral("150.00")},
                              {QStringLiteral("JOSÉ"), QStringLiteral("1200.50")}});
        const ReportDocument doc = ReportLayout::run(def, ResultSetSource(rows), PrintedAt);
        ASSERT_EQ(doc.pageCount(), 1);
        const QStringList texts = doc.pages.first().texts();
        EXPECT_EQ(doc.title, def.title);
        EXPECT_TRUE(texts.first().startsWith(QStringLiteral("PREFEITURA MUNICIPAL DE TESTE")));
        const QStringList expected{
            QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"),
            QStringLiteral("MÊS/ANO: MARÇO DE 2015"),
            QStringLiteral("FUNDOS MUNICIPAIS"),
            QStringLiteral("Beneficiário"),
            QStringLiteral("ANA"),
            QStringLiteral("JOSÉ"),
            QStringLiteral("1.200,50"),
            QStringLiteral("Totais"),
            QStringLiteral("1.350,50"),
            QStringLiteral("31 de Março de 2015"),
            QStringLiteral("MARIA DA SILVA"),
            QStringLiteral("JOÃO PEREIRA"),
            QStringLiteral("PREFEITA MUNICIPAL"),
            QStringLiteral("CONTADOR"),
            QStringLiteral("CPF: 123.456.789-09"),
            QStringLiteral("CPF: 987.654.321-00"),
            QStringLiteral("Página: 1 de 1"),
        };
        // This checks order, not adjacency. Each expected text must be found at or after the
        // previous one's position, and a text that is not found gives −1 and fails the check.
        int from = 0;
        for (const QString &text : expected) {
            const int at = int(texts.indexOf(text, from));
            EXPECT_GE(at, from) << text.toStdString();
            from = std::max(from, at);
        }
        // The title is checked with a substring on the page rather than as one of the page's text
        // entries.
        EXPECT_TRUE(doc.pages.first().contains(QStringLiteral("SUBANEXO X - DEMONSTRATIVO")));
        EXPECT_FALSE(doc.pages.first().contains(QStringLiteral("NÃO IMPRIMIR")));
        EXPECT_FALSE(doc.pages.first().contains(QStringLiteral("CONSOLIDADO")));
        // The print-date line, formatted from PrintedAt as 02/04/2015 10:20:30, appears exactly
        // when showPrintDate is set.
        EXPECT_EQ(texts.contains(QStringLiteral("Impresso em: 02/04/2015 10:20:30")),
                  showPrintDate);
    }
}

TEST(AnnexFrameTest, AnnexWithoutRowsStillPrintsItsFrameAndSignatures)
{
    QTemporaryDir dir;
    writeSignatures(dir.path());
    const ReportDefinition def = framedAnnex(dir.path(), false);
    // No print time is passed here, and the frame is built without the print date.
    const ReportDocument doc = ReportLayout::run(
        def, ResultSetSource(ResultSet({QStringLiteral("NOME"), QStringLiteral("VALOR")}, {})));
    ASSERT_EQ(doc.pageCount(), 1);
    const ReportPage &page = doc.pages.first();
    EXPECT_TRUE(page.contains(QStringLiteral("MÊS/ANO: MARÇO DE 2015")));
    // Even with zero rows, the period, the totals band and the entity's signature still print on
    // the single page.
    EXPECT_TRUE(page.contains(QStringLiteral("Totais")));
    EXPECT_TRUE(page.contains(QStringLiteral("MARIA DA SILVA")));
}

TEST(AnnexFrameTest, SignaturesOfAnEntityWithoutRowOrFileAreHidden)
{
    QTemporaryDir dir;
    // There is no signature file yet, so no side is shown.
    EXPECT_FALSE(ReportSignatures::load(dir.path(), QStringLiteral("7")).any()); // no file
    writeSignatures(dir.path());
    // The file now exists but has no row for code 12, so again nothing is shown.
    EXPECT_FALSE(ReportSignatures::load(dir.path(), QStringLiteral("12")).any()); // no row
    const ReportSignatures consolidated = ReportSignatures::load(dir.path(), QStringLiteral("0"));
    EXPECT_TRUE(consolidated.esquerda.show);
    EXPECT_EQ(consolidated.esquerda.nome, QStringLiteral("CONSOLIDADO"));
    // The code-0 row never sets FAZ_DIREITA, so its right side stays hidden.
    EXPECT_FALSE(consolidated.direita.show);
}

} // namespace
