#pragma once

#include "data/ResultSet.h"
#include "reports/ReportDocument.h"
#include "sicom/ErrorLog.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct Cabecalho;
struct PrintSettings;
struct ReportDefinition;

// The printed error log of the last generation, "ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS", from
// LOG_ERROS.XML: the installation's header, the date and time of the generation and the page
// counter at the top of each page; the entries grouped by item ("Arquivo: ") and, within it, by
// line number, status and file ("Registro:"); each entry's message under "Problema:" and its
// hint under "Solução:"; the date and time of printing at the bottom.
//
// Order: items in the order they first appear in the log, and within an item by line number
// (errors before warnings of the same line), so that each item is one group even when the run
// logged it from several places.
namespace LogReport {

QString title();
// What the person is told when there is nothing to print (no log file, or a log without
// entries).
QString noEntriesMessage();

// LOG_ERROS.XML in the per-user data folder, where the generation keeps it.
QString defaultLogFilePath();

// The entries of a log file in report order; a missing file gives none, an unreadable one
// throws SicomError.
QList<ErrorLog::Entry> load(const QString &path);
QList<ErrorLog::Entry> ordered(const QList<ErrorLog::Entry> &entries);

// The entries as the report's rows (fields of LOG_ERROS.XML), in the order given.
ResultSet rows(const QList<ErrorLog::Entry> &entries);
ReportDefinition definition(const Cabecalho &cabecalho);

// The report laid out in pages. No entries: throws SicomError with noEntriesMessage().
ReportDocument layout(const QList<ErrorLog::Entry> &entries, const Cabecalho &cabecalho,
                      const QDateTime &printedAt = QDateTime::currentDateTime());
// The report as a PDF file. No entries: throws SicomError with noEntriesMessage() and writes
// nothing. Returns the number of pages.
int writePdf(const QString &path, const QList<ErrorLog::Entry> &entries, const Cabecalho &cabecalho,
             const PrintSettings &settings,
             const QDateTime &printedAt = QDateTime::currentDateTime());

// The log as plain text, grouped like the report (for the console).
QString toText(const QList<ErrorLog::Entry> &entries);

} // namespace LogReport
