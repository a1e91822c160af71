// Renderers: the laid-out pages painted into a PDF file by the PDF writer and by a printer (the
// paged device the preview paints on), with texts where the layout put them.

#include "reports/ReportRenderer.h"
#include "PdfText.h"
#include "common/SicomError.h"
#include "reports/Cabecalho.h"
#include "reports/PrintSettings.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportDefinition.h"
#include "reports/ReportLayout.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// 72 points per inch divided by 25.4 mm per inch, about 2.835 points per millimetre.
constexpr qreal PointsPerMm = 72 / 25.4;

// Landscape, 10 mm margins; "MARCADOR" 20 mm right of the left margin and 15 mm below the top
// one; two pages.
ReportDocument landscapeDocument(const QImage &logo = {})
{
    ReportDefinition def;
    def.title = QStringLiteral("Relatório de teste");
    def.orientation = QPageLayout::Landscape;
    def.margins = QMarginsF(10, 10, 10, 10);
    Cabecalho header;
    header.nomeEntidade = QStringLiteral("CÂMARA MUNICIPAL");
    header.logo = logo;
    // The header band built from the Cabecalho carries the name and the optional logo. Its height
    // is then set to 20 so the marker's position is known.
    def.pageHeader = header.band(def.contentWidth());
    def.pageHeader.height = 20;
    // MARCADOR sits 20 from the left and 15 from the top of the content area. With margins of 10
    // that is 30 mm and 25 mm from the page's top-left corner.
    def.pageHeader.add(ReportElement::label(QRectF(20, 15, 60, 4), QStringLiteral("MARCADOR")));
    def.pageFooter.height = 5;
    def.pageFooter.add(ReportElement::pageNumber(QRectF(0, 0, 100, 5)));
    def.detail.height = 5;
    def.detail.add(ReportElement::field(QRectF(0, 0, 100, 5), QStringLiteral("N")));
    QList<QVariantList> rows;
    // 60 rows of 5 mm fill exactly two landscape pages, as the check below expects.
    for (int i = 1; i <= 60; ++i)
        rows << QVariantList{QStringLiteral("linha %1").arg(i)};
    const ReportDocument doc =
        ReportLayout::run(def, ResultSetSource(ResultSet({QStringLiteral("N")}, rows)));
    EXPECT_EQ(doc.pageCount(), 2);
    return doc;
}

void expectLandscapeTwoPages(const QString &pdf)
{
    // 842 x 595 points is A4 in landscape.
    EXPECT_TRUE(PdfText::info(pdf).contains(QStringLiteral("842 x 595 pts (A4)")));
    const QStringList pages = PdfText::pages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("Página: 1 de 2")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("Página: 2 de 2")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("linha 60")));
    const QRectF box = PdfText::wordBox(pdf, QStringLiteral("MARCADOR"));
    ASSERT_FALSE(box.isNull());
    // 30 mm is about 85.04 points, and a deviation of up to 1.5 points is allowed. The top must be
    // below 25 mm and the bottom within the 4 mm label, so no further down than 29 mm plus 1
    // point.
    EXPECT_NEAR(box.left(), 30 * PointsPerMm, 1.5);
    EXPECT_GT(box.top(), 25 * PointsPerMm);
    EXPECT_LT(box.bottom(), 29 * PointsPerMm + 1);
}

TEST(ReportRendererTest, PdfWriterPutsTextsWhereTheLayoutDid)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
    ReportRenderer::writePdf(landscapeDocument(), pdf, PrintSettings::standard());
    expectLandscapeTwoPages(pdf);
    EXPECT_TRUE(PdfText::info(pdf).contains(QStringLiteral("Title:           Relatório de teste")));
}

TEST(ReportRendererTest, PrinterPaintsTheSamePagesWithOrWithoutItsMargins)
{
    // The same checks hold with and without the printer's full-page mode. The painted positions
    // must therefore not move with the printer's own margins.
    for (const bool fullPage : {false, true}) {
        SCOPED_TRACE(fullPage ? "full page" : "inside margins");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setFullPage(fullPage);
        const ReportDocument doc = landscapeDocument();
        // render paints on the given paged device. With PdfFormat, that device writes the file
        // checked below.
        ReportRenderer::render(doc, printer);
        expectLandscapeTwoPages(pdf);
    }
}

TEST(ReportRendererTest, LogoIsPaintedInTheHeader)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("logo.pdf"));
    ReportRenderer::writePdf(landscapeDocument(logo), pdf, PrintSettings::standard());
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // With no argument, waitForFinished waits up to 30 seconds.
    ASSERT_TRUE(list.waitForFinished());
    // Two title lines, then one line per image: the logo on each of the two pages.
    const QStringList lines =
        QString::fromUtf8(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Four lines mean two images. The logo is embedded on each of the two pages.
    EXPECT_EQ(lines.size(), 2 + 2);
}

TEST(ReportRendererTest, UnwritablePathIsAnErrorAndWritesNothing)
{
    QTemporaryDir dir;
    // The subdirectory does not exist, so the file cannot be created there.
    const QString pdf = dir.filePath(QStringLiteral("sem-pasta/a.pdf"));
    try {
        ReportRenderer::writePdf(landscapeDocument(), pdf, PrintSettings::standard());
        ADD_FAILURE() << "no error";
    } catch (const SicomError &e) {
        // The error message must begin with the fixed text and name the file.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível gravar o arquivo")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("a.pdf")));
    }
    // A failed write leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

} // namespace
