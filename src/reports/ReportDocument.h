#pragma once

#include "reports/ReportFont.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

// A report laid out in pages of drawing primitives, ready for any renderer (PDF, printer,
// preview) and readable by tests without painting. Positions are millimetres from the page's
// top-left corner. Texts are single lines: the layout already broke long texts into lines.

struct ReportPrimitive
{
    enum class Kind { Text, Line, Box, Image };

    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    QColor fill;
    qreal lineWidth = 0.2;
    QImage image;
};

struct ReportPage
{
    QList<ReportPrimitive> items; // in painting order

    // Texts of the page from top to bottom, left to right on the same line.
    QStringList texts() const;
    // The texts as lines of plain text (texts at the same height joined by a blank).
    QString plainText() const;
    // Whether a text of the page contains the given text.
    bool contains(const QString &text) const;
};

struct ReportDocument
{
    QString title;
    QPageLayout pageLayout;
    QList<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
};
