#pragma once

#include <QString>

// The suite's standard way of putting a report out (what RBPrint set on every report): the
// preview shows the pages one under the other at 100 %, a file goes out as PDF, and PDF/A-1b,
// which the PDF writer offers. The desktop program's preview and print dialogs and the command
// line read these values; the PDF renderer takes the document texts. (A report without rows
// always prints its headers, summary and footer: the layout pass does that by itself.)
struct PrintSettings
{
    enum class FileFormat { Pdf };

    bool continuousPages = true;
    int zoomPercent = 100;
    FileFormat defaultFileFormat = FileFormat::Pdf;
    bool pdfA = true;
    QString author;      // the maker of the program
    QString application; // the program and its version

    static PrintSettings standard();
};
