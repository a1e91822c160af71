#pragma once

#include "reports/ReportBand.h"
#include "reports/ReportGroup.h"

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

// A banded report declared as data: page setup, bands, groups. Nothing here reads a database or
// paints; ReportLayout turns a definition and its rows into pages.
//
// Order on the page: page header (every page), report header (first page only), column header
// (every page), headers of the groups that continue from the previous page when they ask for
// it, then the group headers, detail lines and group footers as the rows come, the summary after
// the last row, and the page footer at the bottom of every page. A report without rows prints
// its headers, its summary and its footer (a blank report).
struct ReportDefinition
{
    QString title; // document title: PDF properties, preview window
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{6.35, 6.35, 6.35, 6.35}; // millimetres

    ReportBand pageHeader;
    ReportBand reportHeader;
    ReportBand columnHeader;
    QList<ReportGroup> groups; // outermost first
    ReportBand detail;
    ReportBand summary;
    ReportBand pageFooter;

    QPageLayout pageLayout() const;
    // Whole page and the area inside the margins, in millimetres.
    QSizeF pageSizeMm() const;
    QRectF contentRect() const;
    qreal contentWidth() const { return contentRect().width(); }
};
