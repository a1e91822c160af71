#pragma once

#include "reports/Cabecalho.h"
#include "reports/ReportSignatures.h"

#include <QString>

struct ReportDefinition;

// The frame every accountability annex shares: at the top of each page the entity header, the
// annex title in a shaded box, the period line and the group label; after the last row the
// signatures under their date line; at the bottom of each page the print date (when chosen) and
// the page counter. An annex declares its columns and query; apply() puts the frame around them.
struct AnnexFrame
{
    Cabecalho cabecalho;
    QString title;      // "TCE MS - SUBANEXO I - CADASTRO DOS RESPONSÁVEIS"
    QString period;     // periodLine(): "MÊS/ANO: MARÇO DE 2015"
    QString groupLabel; // name of the entity group chosen, else empty
    ReportSignatures signatures;
    bool showPrintDate = false;

    // "MÊS/ANO: " + the month's name in capitals + " DE " + the year.
    static QString periodLine(int month, int year);

    // Frames the definition: the frame's header goes above the definition's own page header,
    // the signatures below its summary and the frame's footer above its own page footer.
    void apply(ReportDefinition &definition) const;
};
