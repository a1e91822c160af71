#pragma once

#include "reports/ReportBand.h"

#include <QString>
#include <QStringList>

#include <functional>

class ReportContext;

// A level of grouping: rows with the same key, consecutive in the data, form one group, with a
// header band before its first row and a footer band after its last one. Groups nest: the
// definition lists them outermost first, and a change of an outer key closes the inner groups
// too. The data must come in group order (the report prints it as it comes).
struct ReportGroup
{
    std::function<QString(const ReportContext &)> key;
    ReportBand header;
    ReportBand footer;
    // Print the header again at the top of every page the group continues on.
    bool repeatHeader = false;
    // Start every group on a new page.
    bool startOnNewPage = false;

    // A group on the texts of one or more fields of the row.
    static ReportGroup byFields(const QStringList &fields);
};
