#pragma once

#include "data/ResultSet.h"
#include "reports/ReportDocument.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

struct Cabecalho;
struct PrintSettings;
struct ReportDefinition;

// "CONTROLE DE ENVIO AO TCE": the months delivered to the court, every entity of the
// installation's state, one group per entity ("Entidade: " code and name, then "Período" and
// "Data de Envio"), one line per month ("MM /AAAA" and the delivery date). A4 portrait; the
// installation's header, the page counter and the time of printing at the top; the system and
// its supplier at the bottom.
namespace SubmissionReport {

QString title();

// The report's rows (EMPRESA, NOME, ANO, MES, DTENVIO) by entity, year and month. Throws
// SicomError.
ResultSet rows(const QSqlDatabase &db);
ReportDefinition definition(const Cabecalho &cabecalho);

// The report laid out in pages (a report without rows prints its headers only).
ReportDocument layout(const ResultSet &rows, const Cabecalho &cabecalho,
                      const QDateTime &printedAt = QDateTime::currentDateTime());
// The report as a PDF file; returns the number of pages. Throws SicomError.
int writePdf(const QString &path, const ResultSet &rows, const Cabecalho &cabecalho,
             const PrintSettings &settings,
             const QDateTime &printedAt = QDateTime::currentDateTime());

} // namespace SubmissionReport
