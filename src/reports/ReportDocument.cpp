/*
 * Reads a laid-out page back as text without painting. The non-empty text primitives are put in
 * reading order, top to bottom and then left to right, and returned as a list or joined into
 * lines.
 */
#include "reports/ReportDocument.h"

#include <algorithm>

namespace {

// Row of a text: the middle of its box, in tenths of a millimetre.
qint64 row(const ReportPrimitive *item)
{
    // Texts whose box centres round to the same tenth of a millimetre count as one row; e.g. 12.31
    // and 12.34 both give 123.
    return qRound64(item->rect.center().y() * 10);
}

// Text primitives in reading order: by row, then from left to right.
QList<const ReportPrimitive *> readingOrder(const QList<ReportPrimitive> &items)
{
    QList<const ReportPrimitive *> texts;
    for (const ReportPrimitive &item : items)
        if (item.kind == ReportPrimitive::Kind::Text && !item.text.isEmpty())
            texts << &item;
    // The sort is stable, so texts on the same row with the same left edge keep their painting
    // order.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const ReportPrimitive *a, const ReportPrimitive *b) {
                         if (row(a) != row(b))
                             return row(a) < row(b);
                         return a->rect.left() < b->rect.left();
                     });
    return texts;
}

} // namespace

QStringList ReportPage::texts() const
{
    QStringList result;
    for (const ReportPrimitive *item : readingOrder(items))
        result << item->text;
    return result;
}

QString ReportPage::plainText() const
{
    QString result;
    const ReportPrimitive *previous = nullptr;
    for (const ReportPrimitive *item : readingOrder(items)) {
        // A newline starts each new row and a blank separates texts on one row; nothing comes
        // before the first text.
        if (previous)
            result += row(item) != row(previous) ? QChar(u'\n') : QChar(u' ');
        result += item->text;
        previous = item;
    }
    return result;
}

bool ReportPage::contains(const QString &text) const
{
    // Matches only within a single text primitive, so a phrase split over two primitives is not
    // found.
    return std::any_of(items.begin(), items.end(), [&text](const ReportPrimitive &item) {
        return item.kind == ReportPrimitive::Kind::Text && item.text.contains(text);
    });
}
