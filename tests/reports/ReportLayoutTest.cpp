// The layout pass of the report engine, read without painting: group order and the footer of
// every closed group, exact sums, page breaks with the frame on every page, page counters, tall
// bands cut between lines, and the blank report.

#include "reports/ReportLayout.h"
#include "common/Money.h"
#include "reports/ReportColumns.h"
#include "reports/ReportContext.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportDefinition.h"
#include "reports/ReportFormat.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Frame texts that bodyTexts removes, so that only band and group output is compared.
const QString Header = QStringLiteral("CABEÇALHO DO TESTE");
const QString Footer = QStringLiteral("RODAPÉ DO TESTE");

// Columns are in the order the row lists use. VALOR is given as decimal text, so sums can be
// exact.
ResultSet table(const QList<QVariantList> &rows)
{
    return ResultSet({QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"), QStringLiteral("NOME"),
                      QStringLiteral("VALOR")},
                     rows);
}

// The page counter text written by the pageNumber element.
QString pageOf(int page, int pages)
{
    return QStringLiteral("Página: %1 de %2").arg(page).arg(pages);
}

// Organ > unit groups, with totals per group and overall, declared as a column table.
ReportDefinition groupedReport(qreal detailHeight = 4.5)
{
    ReportDefinition def;
    def.title = QStringLiteral("Teste");
    // The content width puts the page number flush with the right edge, in a box 50 wide.
    const qreal width = def.contentWidth();
    def.pageHeader.height = 8;
    def.pageHeader.add(ReportElement::label(QRectF(0, 0, 100, 5), Header));
    def.pageHeader.add(ReportElement::pageNumber(QRectF(width - 50, 0, 50, 5)));
    def.pageFooter.height = 6;
    def.pageFooter.add(ReportElement::label(QRectF(0, 1, 100, 5), Footer));

    // The column header, the detail band and every totals band come from this one column table.
    // Valor is the only column with the money format.
    const ReportColumns columns(
        {{QStringLiteral("Nome"), QStringLiteral("NOME"), 80},
         {QStringLiteral("Valor"), QStringLiteral("VALOR"), 40, FieldFormat::Money, true}});
    def.columnHeader = columns.header();
    def.detail = columns.detail(detailHeight);

    // The outer group is listed first in def.groups, and the inner one breaks on UNIDADE. A change
    // of ORGAO must also close and reopen the unit group.
    ReportGroup organ = ReportGroup::byFields({QStringLiteral("ORGAO")});
    organ.header.height = 5;
    // The heading is computed from the current row, so it shows the key of the group being opened.
    organ.header.add(ReportElement::computed(QRectF(0, 0, 100, 5), [](const ReportContext &ctx) {
        return QStringLiteral("Órgão: ") + ctx.text(QStringLiteral("ORGAO"));
    }));
    organ.footer = columns.totals(QStringLiteral("Total do órgão"));

    ReportGroup unit = ReportGroup::byFields({QStringLiteral("UNIDADE")});
    unit.header.height = 5;
    unit.header.add(ReportElement::computed(QRectF(0, 0, 100, 5), [](const ReportContext &ctx) {
        return QStringLiteral("Unidade: ") + ctx.text(QStringLiteral("UNIDADE"));
    }));
    unit.footer = columns.totals(QStringLiteral("Total da unidade"));
    def.groups = {organ, unit};

    // The summary comes after the last group footers, with totals for all rows.
    def.summary = columns.totals(QStringLiteral("Total geral"));
    return def;
}

// Texts of the body of a page: without the page frame and the column titles.
QStringList bodyTexts(const ReportPage &page)
{
    QStringList texts = page.texts();
    // This also drops any body text that equals "Nome" or "Valor", not just the column titles.
    texts.removeIf([](const QString &text) {
        return text == Header || text == Footer || text.startsWith(QStringLiteral("Página:")) ||
               text == QLatin1String("Nome") || text == QLatin1String("Valor");
    });
    return texts;
}

TEST(ReportLayoutTest, GroupsOpenAndCloseInOrderWithExactSums)
{
    // The inner key "2" does not change between the last two rows, but the outer one does:
    // the unit group must close and open again.
    const ResultSetSource data(table({
        {QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("r1"), QStringLiteral("0.10")},
        {QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("r2"), QStringLiteral("0.20")},
        {QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("r3"),
         QStringLiteral("1234567.89")},
        {QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("r4"), QStringLiteral("-5.005")},
    }));
    // The money sums are exact. The organ total is 0,30 + 1.234.567,89 = 1.234.568,19. The grand
    // total keeps -5.005 unrounded, so 1234568.19 - 5.005 = 1234563.185 prints as 1.234.563,19.
    // Summing the printed -5,01 would give ,18.
    const ReportDocument doc = ReportLayout::run(groupedReport(), data);

    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList expected{
        QStringLiteral("Órgão: A"),
        QStringLiteral("Unidade: 1"),
        QStringLiteral("r1"),
        QStringLiteral("0,10"),
        QStringLiteral("r2"),
        QStringLiteral("0,20"),
        QStringLiteral("Total da unidade"),
        QStringLiteral("0,30"),
        QStringLiteral("Unidade: 2"),
        QStringLiteral("r3"),
        QStringLiteral("1.234.567,89"),
        QStringLiteral("Total da unidade"),
        QStringLiteral("1.234.567,89"),
        QStringLiteral("Total do órgão"),
        QStringLiteral("1.234.568,19"),
        QStringLiteral("Órgão: B"),
        QStringLiteral("Unidade: 2"),
        QStringLiteral("r4"),
        QStringLiteral("-5,01"),
        QStringLiteral("Total da unidade"),
        QStringLiteral("-5,01"),
        QStringLiteral("Total do órgão"),
        QStringLiteral("-5,01"),
        QStringLiteral("Total geral"),
        QStringLiteral("1.234.563,19"),
    };
    EXPECT_EQ(bodyTexts(doc.pages.first()), expected);
    EXPECT_TRUE(doc.pages.first().contains(pageOf(1, 1)));
}

TEST(ReportLayoutTest, PagesBreakWithTheFrameOnEveryPageAndNothingLost)
{
    // 12 organs of 3 units of 4 rows: far more than one page.
    QList<QVariantList> rows;
    for (int organ = 1; organ <= 12; ++organ)
        for (int unit = 1; unit <= 3; ++unit)
            for (int row = 1; row <= 4; ++row)
                rows << QVariantList{QString::number(organ), QString::number(unit),
                                     QStringLiteral("linha %1.%2.%3").arg(organ).arg(unit).arg(row),
                                     QStringLiteral("1.00")};
    const ResultSetSource data(table(rows));
    // Taller 7-unit detail rows, so 12 × 3 × 4 = 144 rows overflow more than three pages.
    const ReportDefinition def = groupedReport(7);
    const ReportDocument doc = ReportLayout::run(def, data);

    ASSERT_GT(doc.pageCount(), 3);
    // The lowest point the body may reach: the bottom of the content area, less the page footer
    // band.
    const qreal bodyBottom = def.contentRect().bottom() - def.pageFooter.height;
    QStringList details;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const ReportPage &page = doc.pages.at(p);
        const QStringList texts = page.texts();
        SCOPED_TRACE(p + 1);
        // The page header's text opens every page and the page footer's text closes it.
        EXPECT_EQ(texts.first(), Header);
        EXPECT_TRUE(texts.contains(pageOf(p + 1, doc.pageCount())));
        EXPECT_EQ(texts.last(), Footer);
        EXPECT_TRUE(texts.contains(QStringLiteral("Nome"))); // column titles on every page
        // Nothing of the body runs into the footer or out of the page.
        for (const ReportPrimitive &item : page.items) {
            // Only texts are checked, and the footer label is left out because it sits below
            // bodyBottom on purpose. The 0.01 allows for floating-point rounding.
            if (item.kind == ReportPrimitive::Kind::Text && item.text != Footer) {
                EXPECT_LE(item.rect.bottom(), bodyBottom + 0.01) << item.text.toStdString();
            }
        }
        // A group heading is never the last thing of a page: its first line comes with it.
        const QStringList body = bodyTexts(page);
        ASSERT_FALSE(body.isEmpty());
        // A heading as the last body text would mean a group opened with no room for a row. Here
        // the first row must come with it to the next page.
        EXPECT_FALSE(body.last().startsWith(QStringLiteral("Órgão:")));
        EXPECT_FALSE(body.last().startsWith(QStringLiteral("Unidade:")));
        for (const QString &text : body)
            if (text.startsWith(QStringLiteral("linha ")))
                details << text;
    }
    // All 144 detail rows appear once across the pages, in data order.
    ASSERT_EQ(details.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(details.at(i), rows.at(i).at(2).toString());
    EXPECT_TRUE(doc.pages.last().contains(QStringLiteral("Total geral")));
    // 144 rows of 1.00 give a grand total of 144,00, printed on the last page.
    EXPECT_TRUE(doc.pages.last().contains(QStringLiteral("144,00")));
}

TEST(ReportLayoutTest, RepeatedGroupHeaderOpensEveryPageTheGroupContinuesOn)
{
    QList<QVariantList> rows;
    for (int row = 1; row <= 80; ++row)
        rows << QVariantList{QStringLiteral("X"), QStringLiteral("1"),
                             QStringLiteral("linha %1").arg(row), QStringLiteral("1.00")};
    ReportDefinition def = groupedReport(7);
    // Only the organ group repeats its heading. 80 rows of 7 units in one organ run over more than
    // one page.
    def.groups[0].repeatHeader = true;
    const ReportDocument doc = ReportLayout::run(def, ResultSetSource(table(rows)));

    ASSERT_GT(doc.pageCount(), 1);
    for (const ReportPage &page : doc.pages)
        EXPECT_EQ(bodyTexts(page).first(), QStringLiteral("Órgão: X"));
    // The inner group does not ask for it: only on the page it starts.
    EXPECT_TRUE(doc.pages.first().contains(QStringLiteral("Unidade: 1")));
    EXPECT_FALSE(doc.pages.at(1).contains(QStringLiteral("Unidade: 1")));
}

TEST(ReportLayoutTest, WrappedTextGrowsTheBandAndPushesWhatIsBelow)
{
    ReportDefinition def;
    // 60 words in a field 50 wide, which needs several lines.
    const QString longText = QStringLiteral("palavra ").repeated(60).trimmed();
    def.detail.height = 10;
    // The field starts 4 high. "ABAIXO" starts just below it at 5. "AO LADO" sits in another
    // column and is not checked. The stretched rule spans the whole 10-high band.
    def.detail.add(ReportElement::field(QRectF(0, 0, 50, 4), QStringLiteral("NOME")).wrapped());
    def.detail.add(ReportElement::label(QRectF(0, 5, 50, 4), QStringLiteral("ABAIXO")));
    def.detail.add(ReportElement::label(QRectF(60, 5, 50, 4), QStringLiteral("AO LADO")));
    def.detail.add(ReportElement::line(QPointF(55, 0), QPointF(55, 10)).stretched());
    const ReportDocument doc = ReportLayout::run(
        def, ResultSetSource(table({{QString(), QString(), longText, QString()}})));

    const ReportPage &page = doc.pages.first();
    QStringList lines;
    qreal lastLineBottom = 0;
    QRectF below;
    QRectF rule;
    for (const ReportPrimitive &item : page.items) {
        if (item.text.startsWith(QStringLiteral("palavra"))) {
            lines << item.text;
            lastLineBottom = std::max(lastLineBottom, item.rect.bottom());
            // Each wrapped line must fit the field's width of 50, within 0.01.
            EXPECT_LE(ReportLayout::textWidth(item.text, item.font), 50.01);
        } else if (item.text == QLatin1String("ABAIXO")) {
            below = item.rect;
        } else if (item.kind == ReportPrimitive::Kind::Line) {
            rule = item.rect;
        }
    }
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), longText); // every word, in order
    // The text below the field is pushed down past the last wrapped line.
    EXPECT_GE(below.top(), lastLineBottom - 0.01);     // moved below the grown text
    // No header bands are defined, so the detail band starts at the top margin. Growth is how far
    // the text ran past its original height of 4. For example, lines ending 20 below the margin
    // give a growth of 16 and a rule 26 long.
    const qreal growth = lastLineBottom - def.margins.top() - 4;
    EXPECT_NEAR(rule.height(), 10 + growth, 0.01); // the rule follows the band
}

TEST(ReportLayoutTest, BandTallerThanAPageIsCutBetweenLines)
{
    ReportDefinition def;
    def.pageHeader.height = 6;
    def.pageHeader.add(ReportElement::label(QRectF(0, 0, 100, 5), Header));
    def.pageFooter.height = 6;
    def.pageFooter.add(ReportElement::pageNumber(QRectF(0, 1, 100, 5)));
    def.detail.height = 5;
    // A 5-high field holding 200 paragraphs separated by '\r', one per line. That is far taller
    // than any page, so the band must be cut between lines.
    def.detail.add(ReportElement::field(QRectF(0, 0, 150, 5), QStringLiteral("NOME")).wrapped());
    QStringList paragraphs;
    for (int i = 1; i <= 200; ++i)
        paragraphs << QStringLiteral("parágrafo %1").arg(i);
    const ReportDocument doc = ReportLayout::run(
        def, ResultSetSource(table({{QString(), QString(), paragraphs.join(u'\r'), QString()}})));

    ASSERT_GT(doc.pageCount(), 2);
    QStringList printed;
    const qreal bodyBottom = def.contentRect().bottom() - def.pageFooter.height;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList texts = doc.pages.at(p).texts();
        // Even on pages that hold only part of the cut band, the page header comes first and the
        // page counter last.
        EXPECT_EQ(texts.first(), Header);
        EXPECT_EQ(texts.last(), pageOf(p + 1, doc.pageCount()));
        for (const ReportPrimitive &item : doc.pages.at(p).items) {
            if (item.text.startsWith(QStringLiteral("parágrafo"))) {
                printed << item.text;
                EXPECT_LE(item.rect.bottom(), bodyBottom + 0.01);
            }
        }
    }
    // All paragraphs print once, in order, none below the body area.
    EXPECT_EQ(printed, paragraphs);
}

TEST(ReportLayoutTest, ReportWithoutRowsPrintsItsFrameAndSummary)
{
    ReportDefinition def = groupedReport();
    def.reportHeader.height = 6;
    def.reportHeader.add(ReportElement::label(QRectF(0, 0, 100, 5), QStringLiteral("TÍTULO")));
    // No rows: the frame, the report header, the column titles and the summary still print.
    // Nothing from the groups appears, and the total is 0,00.
    const ReportDocument doc = ReportLayout::run(def, ResultSetSource(table({})));

    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList texts = doc.pages.first().texts();
    // The report header comes after the page header and the page counter on page 1.
    EXPECT_EQ(texts, (QStringList{Header, pageOf(1, 1), QStringLiteral("TÍTULO"),
                                  QStringLiteral("Nome"), QStringLiteral("Valor"),
                                  QStringLiteral("Total geral"), QStringLiteral("0,00"), Footer}));
}

TEST(ReportLayoutTest, PageFooterSeesTheRowsOfItsPageAndPrintWhenHidesBands)
{
    QList<QVariantList> rows;
    for (int row = 1; row <= 120; ++row)
        rows << QVariantList{QStringLiteral("X"), QStringLiteral("1"),
                             QStringLiteral("linha %1").arg(row), QStringLiteral("2.50")};
    ReportDefinition def = groupedReport(7);
    // Without groups only detail rows, the page bands and the summary remain.
    def.groups.clear();
    def.pageFooter.add(ReportElement::computed(QRectF(100, 1, 60, 5), [](const ReportContext &ctx) {
        return QStringLiteral("Na página: ") +
               ReportFormat::money(ctx.sum(QStringLiteral("VALOR")));
    }));
    // Even rows are not printed.
    def.detail.printWhen = [](const ReportContext &ctx) { return ctx.row() % 2 == 0; };
    const ReportDocument doc = ReportLayout::run(def, ResultSetSource(table(rows)));

    Money pages;
    int printed = 0;
    for (const ReportPage &page : doc.pages) {
        for (const QString &text : page.texts()) {
            if (text.startsWith(QStringLiteral("Na página: ")))
                pages += Money::parse(text.mid(11));
            if (text.startsWith(QStringLiteral("linha ")))
                ++printed;
        }
    }
    EXPECT_EQ(printed, 60);
    // Page sums cover the rows that went through each page, printed or not.
    EXPECT_EQ(pages, Money::parse(QStringLiteral("300")));
}

TEST(ReportFormatTest, FieldsInTheirFormats)
{
    const ResultSet rows({QStringLiteral("V")},
                         {{QStringLiteral("1234.5")},
                          {QStringLiteral("-0.004")},
                          {QStringLiteral("-0.005")},
                          {QVariant()},
                          {QStringLiteral("42")},
                          {QDate(2015, 3, 1)},
                          {QTime(7, 5, 9)},
                          {QDateTime(QDate(2015, 12, 31), QTime(23, 59, 58))},
                          {QStringLiteral("texto   ")}});
    const ResultSetSource data(rows);
    struct Case
    {
        int row;
        FieldFormat format;
        QString expected;
    };
    // -0.004 rounds to 0,00 with no minus sign, and -0.005 rounds to -0,01. A null value prints as
    // 0,00 as money but as empty text as a date or an integer. Text loses its trailing spaces.
    const QList<Case> cases{
        {0, FieldFormat::Money, QStringLiteral("1.234,50")},
        {1, FieldFormat::Money, QStringLiteral("0,00")},
        {2, FieldFormat::Money, QStringLiteral("-0,01")},
        {3, FieldFormat::Money, QStringLiteral("0,00")},
        {3, FieldFormat::Date, QString()},
        {3, FieldFormat::Integer, QString()},
        {4, FieldFormat::Integer, QStringLiteral("42")},
        {5, FieldFormat::Date, QStringLiteral("01/03/2015")},
        {6, FieldFormat::Time, QStringLiteral("07:05:09")},
        {7, FieldFormat::DateTime, QStringLiteral("31/12/2015 23:59:58")},
        {8, FieldFormat::Text, QStringLiteral("texto")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReportFormat::field(data, c.row, QStringLiteral("V"), c.format), c.expected)
            << "row " << c.row;
}

} // namespace
