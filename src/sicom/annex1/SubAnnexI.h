#pragma once

#include "sicom/FileRoutine.h"
#include "sicom/RunState.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class ErrorLog;
class RunContext;
class RunObserver;

// The planning submission "SUBANEXO I - PPA - LDO - LOA": its file checklist, its file routines
// in run order, the run values of a planning run, and a run of chosen files without the
// generation window (command line, tests, and the window's own run sequence).
namespace SubAnnexI {

// "SUBANEXO I - PPA - LDO - LOA", the run type as the window lists it.
QString runTypeText();

// The window's checklist entries of the sub-annex, in the window's order; each starts with the
// code of its file ("IDE   - ARQUIVO DE IDENTIFICAÇÃO").
QStringList checklistTexts();

// The file routines of the sub-annex, in the order a run calls them.
const QList<FileRoutine> &routines();

// The routine of a file code ("ORGAO", any case); nullptr when the sub-annex has none.
const FileRoutine *routine(const QString &name);

// The checklist with the entries of the given file codes ticked and the others unticked.
// A code without a routine throws SicomError naming the codes that can be chosen.
QList<RunState::ChecklistEntry> checklist(const QStringList &names);

// The run values of a planning run on the year's database: Exerc (CADCLI.MEXER), CodMunic and
// ContaTce (CADCLI), CodENTIDADE (the first entity of organ type 1, the executive, or empty),
// Mes empty, DescrANX, ArqZIP, TIPOGERACAO, PathTXT := outputFolder (the files are written
// straight into it), the checklist of `names`, and FezAMP cleared. Counters are left to the
// error log.
// A database without its installation record (CADCLI) throws SicomError.
void prepareRunState(RunState &state, const QSqlDatabase &db, const QString &outputFolder,
                     const QStringList &names);

// Calls every routine of the sub-annex in run order; each writes its file when it is ticked in
// the state's checklist and the run has not been stopped.
void runRoutines(RunContext &ctx);

// A run of chosen files.
struct Options
{
    QSqlDatabase db;
    QString outputFolder; // where the files are written; created when missing
    QString pastaD;       // the year's folder of the module (TIPO_ORGAO.XML)
    QString pastaTD;      // the shared-tables folder (the court's code lists)
    QStringList files;    // file codes, in any order: "IDE", "ORGAO", "ISI", "UOC", ...
    QDate dataGeracao;    // generation date the files carry; today when not set
};

// Prepares `state` for the chosen files (prepareRunState) and runs the routines in run order,
// reporting to `observer`. The log belongs to the caller, who starts it before (startRun) and
// saves it after; entries go to it as the files are written. Database, file and conversion
// failures throw SicomError; the files closed before stay on disk.
void run(const Options &options, RunState &state, ErrorLog &log, RunObserver &observer);

} // namespace SubAnnexI
