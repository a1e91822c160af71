#pragma once

#include "data/ResultSet.h"
#include "reports/ReportDocument.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct Cabecalho;
struct PrintSettings;
struct ReportDefinition;

// "RESULTADO DA ANÁLISE DE INCONSISTÊNCIAS": the text of the analyser's report window on paper,
// one report line per line of the text (long lines wrap), under the installation's header, the
// page counter and the time of printing.
namespace AnalysisReport {

QString title();

// The text's lines as the report's rows (column LINHA), in order.
ResultSet rows(const QStringList &lines);
ReportDefinition definition(const Cabecalho &cabecalho);

ReportDocument layout(const QStringList &lines, const Cabecalho &cabecalho,
                      const QDateTime &printedAt = QDateTime::currentDateTime());
// The report as a PDF file; returns the number of pages. Throws SicomError.
int writePdf(const QString &path, const QStringList &lines, const Cabecalho &cabecalho,
             const PrintSettings &settings,
             const QDateTime &printedAt = QDateTime::currentDateTime());

} // namespace AnalysisReport
