/*
 * Turns a report definition and its rows into pages of primitives in one pass. layBand lays out a
 * single band at y = 0, measuring text on a fixed 1200 dpi device. LayoutPass walks the rows,
 * opening and closing groups where keys change. It places body bands at the running y and starts a
 * new page, or cuts a band, when a band does not fit. Page texts such as page counters are
 * recorded while placing and filled in once the page count is known. wrapText, lineHeight and
 * textWidth are the measuring helpers.
 */
#include "reports/ReportLayout.h"

#include "reports/ReportContext.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportDefinition.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace {

constexpr int MeasureDpi = 1200;
// Turns measured dots back into millimetres: 1200 / 25.4 gives about 47.24 dots per millimetre.
constexpr qreal DotsPerMm = MeasureDpi / 25.4;
// Tolerance for comparing positions, so rounding noise does not push a band to a new page or cut
// an item.
constexpr qreal Epsilon = 0.001; // millimetres

// The device text is measured on: an image that declares 1200 dots per inch (the resolution of
// the PDF writer), so that fonts are scaled as they are when painted.
const QPaintDevice *measureDevice()
{
    // Built once on first use; the language initialises a function-local static only once, even
    // with concurrent callers.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // QImage takes dots per metre: 1200 / 0.0254 rounds to 47244.
        const int dotsPerMeter = qRound(MeasureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

// A primitive of a laid-out band, with what the page still has to fill in.
struct LaidItem
{
    ReportPrimitive primitive;
    ReportElement::PageTextFunction pageText;
    bool splittable = false; // boxes and lines may be cut where a band breaks across pages
};

struct LaidBand
{
    qreal height = 0;
    QList<LaidItem> items;
};

// Lays one band out at y = 0: texts evaluated and broken into lines, elements below a grown
// text moved down, stretching boxes and lines lengthened, the background put behind.
LaidBand layBand(const ReportBand &band, const ReportContext &ctx, qreal width)
{
    LaidBand laid;
    // An empty band, or one whose printWhen returns false, lays out with height 0 and no items,
    // and place() then drops it.
    if (band.isEmpty() || (band.printWhen && !band.printWhen(ctx)))
        return laid;

    // Elements are visited by top edge, stable for equal tops, so every element that could push
    // another down is handled before it.
    QList<int> order(band.elements.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&band](int a, int b) {
        return band.elements.at(a).rect.top() < band.elements.at(b).rect.top();
    });

    struct Growth
    {
        qreal originalBottom;
        qreal amount; // how far what lies below it moves down
    };
    QList<Growth> growths;
    qreal maxGrowth = 0;
    QList<QPair<int, int>> stretching; // item index, element index

    for (int index : order) {
        const ReportElement &element = band.elements.at(index);
        const QRectF original = element.rect.normalized();
        qreal shift = 0;
        // An element moves by the largest move recorded for any element ending at or above its
        // top. Example: a wrapped text at 0–4 mm that grows by 3 mm moves a field at 4 mm to 7 mm,
        // and anything below that field moves too.
        for (const Growth &growth : growths)
            if (growth.originalBottom <= original.top() + Epsilon)
                shift = std::max(shift, growth.amount);
        // The raw rect is translated, not the normalized one, so lines keep their direction.
        const QRectF rect = element.rect.translated(0, shift);
        qreal grown = 0;

        LaidItem item;
        item.primitive.rect = rect;
        item.primitive.font = element.font;
        item.primitive.alignment = element.alignment;
        item.primitive.color = element.color;
        item.primitive.fill = element.fill;
        item.primitive.lineWidth = element.lineWidth;
        switch (element.kind) {
        case ReportElement::Kind::Text:
            item.primitive.kind = ReportPrimitive::Kind::Text;
            // The text stays empty here; the function travels with the item until placeAt records
            // it for the end of the pass.
            if (element.pageText) {
                item.pageText = element.pageText;
                laid.items << item;
            } else if (!element.wordWrap) {
                // Without a text function the element prints an empty text.
                item.primitive.text = element.text ? element.text(ctx) : QString();
                laid.items << item;
            } else {
                const QString text = element.text ? element.text(ctx) : QString();
                const QStringList lines = ReportLayout::wrapText(text, element.font, rect.width());
                const qreal lineHeight = ReportLayout::lineHeight(element.font);
                const qreal needed = lines.size() * lineHeight;
                qreal top = rect.top();
                // Only lines that need less height than the box are positioned by the vertical
                // alignment; a block that overflows starts at the box top. E.g. a 6 mm box with
                // two 2.5 mm lines, centred, starts 0.5 mm down.
                if (needed < rect.height()) {
                    if (element.alignment & Qt::AlignVCenter)
                        top += (rect.height() - needed) / 2;
                    else if (element.alignment & Qt::AlignBottom)
                        top += rect.height() - needed;
                }
                // Each line gets its own box one line high, so vertical alignment inside it is
                // always centred.
                const Qt::Alignment horizontal =
                    (element.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
                for (int i = 0; i < lines.size(); ++i) {
                    LaidItem line = item;
                    line.primitive.text = lines.at(i);
                    line.primitive.alignment = horizontal;
                    line.primitive.rect =
                        QRectF(rect.left(), top + i * lineHeight, rect.width(), lineHeight);
                    laid.items << line;
                }
                // Growth is only the overflow past the declared height; a text shorter than its
                // box never shrinks the band.
                grown = std::max<qreal>(0, needed - rect.height());
            }
            break;
        case ReportElement::Kind::Line:
            item.primitive.kind = ReportPrimitive::Kind::Line;
            item.splittable = true;
            // Records the item index, which can differ from the element index once wrapped texts
            // have added several items.
            if (element.stretch)
                stretching << qMakePair(int(laid.items.size()), index);
            laid.items << item;
            break;
        case ReportElement::Kind::Box:
            item.primitive.kind = ReportPrimitive::Kind::Box;
            item.splittable = true;
            if (element.stretch)
                stretching << qMakePair(int(laid.items.size()), index);
            laid.items << item;
            break;
        case ReportElement::Kind::Image:
            item.primitive.kind = ReportPrimitive::Kind::Image;
            item.primitive.image = element.image;
            laid.items << item;
            break;
        }
        // Every element records its original bottom together with its own shift plus growth, so a
        // moved element passes its move on to the elements below it.
        growths.append({original.bottom(), shift + grown});
        maxGrowth = std::max(maxGrowth, shift + grown);
    }

    // The band grows by the largest move of any element; e.g. a 4.5 mm band with a 3 mm overflow
    // becomes 7.5 mm.
    laid.height = band.height + maxGrowth;
    // Stretching boxes and lines: their lower end follows the band's growth.
    for (const auto &[itemIndex, elementIndex] : std::as_const(stretching)) {
        QRectF &rect = laid.items[itemIndex].primitive.rect;
        const QRectF &original = band.elements.at(elementIndex).rect;
        // A line drawn upwards has a negative height, and its top is the lower end on the page, so
        // the top moves instead of the bottom.
        if (rect.height() >= 0)
            rect.setBottom(original.bottom() + maxGrowth);
        else
            rect.setTop(original.top() + maxGrowth);
    }
    // The background is computed for this context and put first so it paints under every element.
    // It spans the full content width and the grown height, and it can be cut like a box.
    if (band.background) {
        const QColor color = band.background(ctx);
        if (color.isValid()) {
            LaidItem background;
            background.primitive.kind = ReportPrimitive::Kind::Box;
            background.primitive.rect = QRectF(0, 0, width, laid.height);
            background.primitive.fill = color;
            background.primitive.lineWidth = 0;
            background.splittable = true;
            laid.items.prepend(background);
        }
    }
    return laid;
}

// One run's state: the pages built so far, the running y, the body area between the page frame
// bands, the open group levels and the deferred page texts. run() walks the data once and updates
// this state as it goes.
class LayoutPass
{
public:
    LayoutPass(const ReportDefinition &definition, const ReportDataSource &data,
               const QDateTime &printedAt)
        : m_def(definition), m_data(data), m_printedAt(printedAt),
          m_content(definition.contentRect()), m_rowCount(data.size()),
          m_groupCount(int(definition.groups.size())), m_groupStart(m_groupCount, 0),
          m_groupEnd(m_groupCount, 0)
    {}

    ReportDocument run();

private:
    ReportContext context(int row, int firstRow, int lastRow) const
    {
        // The page number is the count of pages so far, which after startPage's append is the
        // 1-based number of the page being built.
        return ReportContext(m_data, row, firstRow, lastRow, int(m_pages.size()), m_printedAt);
    }
    LaidBand lay(const ReportBand &band, const ReportContext &ctx) const
    {
        return layBand(band, ctx, m_content.width());
    }

    void computeKeys();
    int firstChangedLevel(int row) const;
    int groupEnd(int level, int row) const;

    void openGroups(int level, int row);
    void closeGroups(int level, int lastRow);

    void startPage();
    void finishPage();
    void newPage();
    void placeBand(const ReportBand &band, const ReportContext &ctx);
    void place(const LaidBand &band);
    void placeAt(const LaidItem &item, qreal dx, qreal dy);
    void placeWhole(const LaidBand &band);

    const ReportDefinition &m_def;
    const ReportDataSource &m_data;
    const QDateTime m_printedAt;
    const QRectF m_content;
    const int m_rowCount;
    const int m_groupCount;

    QList<QStringList> m_keys; // per row, the key of each group level
    // First row and last row of each open group level, used by footers and by repeated headers.
    QList<int> m_groupStart;
    QList<int> m_groupEnd;
    // Number of group levels currently open, counted from the outermost; startPage repeats headers
    // only for these.
    int m_openGroups = 0;
    int m_currentRow = -1; // row of the band being placed: the page header shows it

    QList<ReportPage> m_pages;
    struct Deferred
    {
        int page;
        int item;
        ReportElement::PageTextFunction text;
    };
    // Page texts to fill once the page count is known, each by page index and item index on that
    // page.
    QList<Deferred> m_deferred;
    qreal m_y = 0;
    // Top of the body, after the frame bands and repeated headers, and its bottom, above the page
    // footer.
    qreal m_bodyTop = 0;
    qreal m_bodyBottom = 0;
    // First and last detail rows placed on the current page, -1 when none; the page footer covers
    // these.
    int m_pageFirstRow = -1;
    int m_pageLastRow = -1;
};

ReportDocument LayoutPass::run()
{
    computeKeys();
    // The first page's frame sees row 0, or no row on a report without rows.
    m_currentRow = m_rowCount > 0 ? 0 : -1;
    startPage();
    if (m_rowCount > 0) {
        for (int row = 0; row < m_rowCount; ++row) {
            m_currentRow = row;
            // Row 0 opens every level. Later rows close and reopen from the outermost level whose
            // key changed, or none when all keys match.
            const int level = row == 0 ? 0 : firstChangedLevel(row);
            if (row > 0)
                closeGroups(level, row - 1);
            openGroups(level, row);
            placeBand(m_def.detail, context(row, row, row));
            if (m_pageFirstRow < 0)
                m_pageFirstRow = row;
            m_pageLastRow = row;
        }
        // After the last row every open group closes, innermost first.
        closeGroups(0, m_rowCount - 1);
    }
    // The summary covers all rows; without rows its context is row -1 over rows 0 to -1, so fields
    // are blank and sums are zero.
    placeBand(m_def.summary, context(m_rowCount - 1, 0, m_rowCount - 1));
    finishPage();

    const int pageCount = int(m_pages.size());
    // Numbers are 1-based: with 3 pages, a text on page index 0 gets (1, 3).
    for (const Deferred &deferred : std::as_const(m_deferred))
        m_pages[deferred.page].items[deferred.item].text =
            deferred.text(deferred.page + 1, pageCount);

    ReportDocument document;
    document.title = m_def.title;
    document.pageLayout = m_def.pageLayout();
    document.pages = m_pages;
    return document;
}

void LayoutPass::computeKeys()
{
    // Keys for all rows are computed up front so that groupEnd can look ahead to where a group
    // ends.
    m_keys.resize(m_rowCount);
    for (int row = 0; row < m_rowCount; ++row) {
        const ReportContext ctx = context(row, row, row);
        for (const ReportGroup &group : m_def.groups)
            m_keys[row] << (group.key ? group.key(ctx) : QString());
    }
}

// The outermost level whose key differs from the previous row's; the group count when none.
int LayoutPass::firstChangedLevel(int row) const
{
    for (int level = 0; level < m_groupCount; ++level)
        if (m_keys.at(row).at(level) != m_keys.at(row - 1).at(level))
            return level;
    return m_groupCount;
}

// Runs forward while each next row changes only at deeper levels. Example: level-0 keys A, A, B
// from row 0; row 1 changes nowhere (1 > 0) and row 2 changes at level 0, so the result is 1.
int LayoutPass::groupEnd(int level, int row) const
{
    int last = row;
    while (last + 1 < m_rowCount && firstChangedLevel(last + 1) > level)
        ++last;
    return last;
}

void LayoutPass::openGroups(int level, int row)
{
    if (level >= m_groupCount)
        return;
    bool newPageWanted = false;
    qreal together = 0; // the new headers and the first detail line
    for (int l = level; l < m_groupCount; ++l) {
        newPageWanted = newPageWanted || m_def.groups.at(l).startOnNewPage;
        // Each header's context covers its whole group ahead of time, so a header can print the
        // group's sum.
        together += lay(m_def.groups.at(l).header, context(row, row, groupEnd(l, row))).height;
    }
    together += lay(m_def.detail, context(row, row, row)).height;
    const bool pageHasBody = m_y > m_bodyTop + Epsilon;
    const bool fitsOnEmptyPage = together <= m_bodyBottom - m_bodyTop + Epsilon;
    // Breaks only when the page already has body content. A startOnNewPage group forces the break.
    // Otherwise the break happens when the new headers plus the first detail line do not fit here
    // but would fit on an empty page, so headers are not left alone at the foot of a page.
    if (pageHasBody && (newPageWanted || (together > m_bodyBottom - m_y && fitsOnEmptyPage)))
        newPage();

    for (int l = level; l < m_groupCount; ++l) {
        m_groupStart[l] = row;
        m_groupEnd[l] = groupEnd(l, row);
        m_openGroups = l; // a page break inside the header repeats only the outer headers
        placeBand(m_def.groups.at(l).header, context(row, row, m_groupEnd.at(l)));
        m_openGroups = l + 1;
    }
}

// Closes the open groups from the innermost out to `level`: each footer covers its group's rows.
void LayoutPass::closeGroups(int level, int lastRow)
{
    // A level counts as open while its own footer is placed, so a page break inside that footer
    // still repeats the group's header.
    for (int l = m_openGroups - 1; l >= level; --l) {
        placeBand(m_def.groups.at(l).footer, context(lastRow, m_groupStart.at(l), lastRow));
        m_openGroups = l;
    }
}

void LayoutPass::startPage()
{
    m_pages.append(ReportPage());
    m_y = m_content.top();
    m_pageFirstRow = -1;
    m_pageLastRow = -1;
    // Frame bands see the current row and all rows.
    const ReportContext ctx = context(m_currentRow, 0, m_rowCount - 1);
    placeWhole(lay(m_def.pageHeader, ctx));
    if (m_pages.size() == 1)
        placeWhole(lay(m_def.reportHeader, ctx));
    placeWhole(lay(m_def.columnHeader, ctx));
    // The body ends above the page footer as laid out now; finishPage lays the footer out again
    // with the page's own rows.
    m_bodyBottom = m_content.bottom() - lay(m_def.pageFooter, ctx).height;
    for (int l = 0; l < m_openGroups; ++l)
        if (m_def.groups.at(l).repeatHeader)
            placeWhole(lay(m_def.groups.at(l).header,
                           context(m_currentRow, m_groupStart.at(l), m_groupEnd.at(l))));
    // Repeated headers sit above m_bodyTop, so a page holding only them counts as having no body.
    m_bodyTop = m_y;
}

void LayoutPass::finishPage()
{
    // On a page with no detail rows the footer uses the current row, and its range -1 to -1 covers
    // no rows.
    const int row = m_pageLastRow >= 0 ? m_pageLastRow : m_currentRow;
    const LaidBand footer = lay(m_def.pageFooter, context(row, m_pageFirstRow, m_pageLastRow));
    // The footer is placed at the bottom of the content area, not at the running y.
    m_y = m_content.bottom() - footer.height;
    placeWhole(footer);
}

void LayoutPass::newPage()
{
    finishPage();
    startPage();
}

void LayoutPass::placeBand(const ReportBand &band, const ReportContext &ctx)
{
    if (band.isEmpty())
        return;
    place(lay(band, ctx));
}

// Moves a band-relative item to page coordinates: x from the left margin, y by the given offset.
void LayoutPass::placeAt(const LaidItem &item, qreal dx, qreal dy)
{
    ReportPage &page = m_pages.last();
    ReportPrimitive primitive = item.primitive;
    primitive.rect.translate(dx, dy);
    // The item index is taken before the append, so it points at this primitive.
    if (item.pageText)
        m_deferred.append({int(m_pages.size()) - 1, int(page.items.size()), item.pageText});
    page.items.append(primitive);
}

// Bands of the page frame: placed where the page is, never moved or cut.
void LayoutPass::placeWhole(const LaidBand &band)
{
    for (const LaidItem &item : band.items)
        placeAt(item, m_content.left(), m_y);
    m_y += band.height;
}

// A body band: on this page when it fits, else on the next; cut between its lines when it is
// taller than a whole page.
void LayoutPass::place(const LaidBand &band)
{
    // Drops a band that printWhen skipped.
    if (band.height <= 0 && band.items.isEmpty())
        return;
    // A band that does not fit starts a new page unless the page body is still empty. From there,
    // a band taller than the body is cut into slices.
    if (band.height > m_bodyBottom - m_y + Epsilon && m_y > m_bodyTop + Epsilon)
        newPage();

    qreal sliceTop = 0;
    for (;;) {
        const qreal available = m_bodyBottom - m_y;
        qreal cut = band.height;
        // A cut is chosen only when the rest of the band does not fit and some room is left; with
        // no room the remainder is placed in one piece.
        if (band.height - sliceTop > available + Epsilon && available > Epsilon) {
            cut = sliceTop + available;
            // A text line or a picture that would be cut goes whole to the next page.
            bool moved = true;
            // Repeats until no unsplittable item crosses the cut, since raising the cut can make
            // it cross another item. Items starting at the slice top are ignored, so the loop
            // ends. Example: room up to 50 mm and a text line at 48–52 mm move the cut to 48.
            while (moved) {
                moved = false;
                for (const LaidItem &item : band.items) {
                    const QRectF r = item.primitive.rect.normalized();
                    if (!item.splittable && r.top() > sliceTop + Epsilon &&
                        r.top() < cut - Epsilon && r.bottom() > cut + Epsilon) {
                        cut = r.top();
                        moved = true;
                    }
                }
            }
        }
        const bool last = cut >= band.height - Epsilon;
        for (const LaidItem &item : band.items) {
            const QRectF r = item.primitive.rect.normalized();
            if (!item.splittable) {
                // An unsplittable item goes on the slice where its top lies; the last slice takes
                // whatever is left.
                if (r.top() >= sliceTop - Epsilon && (r.top() < cut - Epsilon || last))
                    placeAt(item, m_content.left(), m_y - sliceTop);
                continue;
            }
            // Boxes and lines: the part inside this slice.
            const qreal top = std::max(r.top(), sliceTop);
            const qreal bottom = std::min(r.bottom(), cut);
            // Flat boxes and horizontal lines are handled like texts and placed whole on the slice
            // of their top.
            const bool flat = r.height() <= Epsilon;
            if (flat ? (r.top() >= sliceTop - Epsilon && (r.top() < cut - Epsilon || last))
                     : bottom > top + Epsilon) {
                LaidItem part = item;
                if (!flat) {
                    // Clipped parts keep the drawn direction: for an upward line the top stays the
                    // lower end.
                    const bool downwards = item.primitive.rect.height() >= 0;
                    QRectF &rect = part.primitive.rect;
                    rect.setTop(downwards ? top : bottom);
                    rect.setBottom(downwards ? bottom : top);
                }
                // The offset m_y - sliceTop puts the slice's top edge at the running y.
                placeAt(part, m_content.left(), m_y - sliceTop);
            }
        }
        if (last) {
            // m_y advances only by the part placed on this page.
            m_y += band.height - sliceTop;
            return;
        }
        sliceTop = cut;
        // Each further slice starts below the next page's frame bands and repeated headers.
        newPage();
    }
}

} // namespace

namespace ReportLayout {

ReportDocument run(const ReportDefinition &definition, const ReportDataSource &data,
                   const QDateTime &printedAt)
{
    return LayoutPass(definition, data, printedAt).run();
}

qreal lineHeight(const ReportFont &font)
{
    // Measured in 1200 dpi dots and divided back into millimetres; e.g. a line spacing of 150 dots
    // is about 3.18 mm.
    return QFontMetricsF(font.toQFont(), measureDevice()).lineSpacing() / DotsPerMm;
}

qreal textWidth(const QString &text, const ReportFont &font)
{
    return QFontMetricsF(font.toQFont(), measureDevice()).horizontalAdvance(text) / DotsPerMm;
}

QStringList wrapText(const QString &text, const ReportFont &font, qreal width)
{
    QStringList lines;
    // An empty text gives no lines, so a wrapped empty field adds no height beyond its box.
    if (text.isEmpty())
        return lines;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QFont qfont = font.toQFont();
    // At least one dot wide, so a zero or negative width still gives the text layout a positive
    // line width.
    const qreal widthDots = std::max<qreal>(width * DotsPerMm, 1);
    QTextOption option;
    // Breaks at word boundaries, and inside a word only when the word alone is wider than the
    // line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : text.split(lineBreak)) {
        // An empty paragraph, from two line breaks in a row, keeps a blank line.
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, qfont, measureDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthDots);
            // Blanks at the end of each broken line are dropped, so right-aligned lines end flush.
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            lines << piece;
        }
        layout.endLayout();
    }
    // Trailing empty paragraphs (a text that ends with a line break) take no room.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace ReportLayout
