#pragma once

#include "data/DataPacket.h"
#include "data/ErrorTranslation.h"
#include "sicom/Archive.h"
#include "sicom/FileRoutine.h"
#include "sicom/GenerationSettings.h"
#include "sicom/PreChecks.h"
#include "sicom/RunState.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ErrorLog;
class RunContext;
class RunObserver;

// The generation run that follows a successful "Confirmar" (PreChecks::Confirmar): it prepares
// the output, calls the file routines of the chosen submission in their fixed order, packs the
// archive, shows the end-of-run messages and records the submission (LOG_PRESTACAO_CONTAS).
// The generation window and the command-line program both call
//     PreChecks::Result checks = preChecks.Confirmar(inputs);
//     RunSequence::Result result = sequence.run(checks, runInputs);
// and show what the result says (log tab, balance tab, "Confirmar" enabled again).
//
// A monthly run first runs the pre-generation analyser and the two payment checks; either
// may stop it before any file is written. "Fechar" (requestStop, or RunState::stopRequested set
// from the window while the run repaints) stops the run at the next file boundary: the files
// this run wrote are deleted (an unfinished run leaves none for a later archive), nothing is
// packed and no submission is recorded.
//
// The output folder is the run's own while it runs (OutputFolderLock): a second run into it,
// from this or another workstation, is refused with a message naming the holder. Files are
// written under temporary names and renamed when closed (RecordWriter); the archive packs the
// files this run closed and those earlier runs left complete in the folder, and only this
// run's packed files are deleted afterwards. Temporary files of killed runs are deleted when
// the next run takes the folder. The previous LOG_ERROS.XML is replaced only when this run's
// log is complete: at the end of the run, or when the analyser or a payment check stops it; a
// run stopped by "Fechar" or ended by an error leaves it (a failed save of the log ends the run
// with its message).
//
// An error inside a file routine (database, conversion, file) ends the run at that point: the
// error is shown translated (ErrorTranslation), the unfinished file is deleted (an earlier file
// of its name stays as it was) so that no later archive takes it, the files closed before stay,
// and neither the archive nor the submission row is made. The result says so, and the caller
// enables "Confirmar" again.
class RunSequence
{
public:
    // Steps of a monthly run that belong to other parts of the module; each is optional and
    // nothing happens in its place while it is not given.
    struct MonthlySteps
    {
        // Pre-generation analyser (ANALISAR) for the month: shows its findings in its own window
        // and returns true when it found any; the run then ends before writing anything.
        std::function<bool(RunContext &)> analyser;
        // Loads the month's accounting entries of the entity (ConDia_TCE) for the
        // accounting-entry links of the files; called once, before the files, when "Gerar
        // Arquivos do Plano de Contas" is ticked.
        std::function<void(RunContext &)> loadAccountingEntries;
        // Releases what loadAccountingEntries loaded; called after the archive step.
        std::function<void(RunContext &)> releaseAccountingEntries;
        // Creates the empty fund-source balance table (CriarARQ_FR_Comparativo) right before
        // the first monthly file; called only when every file is being generated.
        std::function<void(RunContext &)> prepareBalanceTable;
    };

    struct Options
    {
        QSqlDatabase db;
        QString pastaD;    // the year's folder of the module (TIPO_ORGAO.XML, ...)
        QString pastaTD;   // the shared-tables folder (the court's code lists)
        QDate dataGeracao; // generation date the files carry; today when not set
        MonthlySteps monthly;
        // The file routines of each submission; when not set, those the module has
        // (routines()). Only routines named in fileOrder() are called, in that order.
        std::optional<QList<FileRoutine>> subAnnexIRoutines;
        std::optional<QList<FileRoutine>> subAnnexIIRoutines;
    };

    // The window's state when the run starts, besides what PreChecks read.
    struct Inputs
    {
        GenerationSettings settings;               // checkZipar, checkGerarPlanoConta, caminho
        QList<RunState::ChecklistEntry> checklist; // the file checklist as ticked
        bool allFiles = false; // "Marcar/Desmarcar Todos." ticked: the balance table is kept
        QString entityEntry;   // entity list text ("0001 - PREFEITURA ..."), for the record
    };

    enum class Outcome {
        NotStarted,        // the pre-checks stopped the click: nothing was done here
        StoppedByAnalyser, // the analyser found inconsistencies; nothing written
        StoppedByPayments, // a payment check stopped the run; nothing written
        Stopped,           // "Fechar" during the files; no archive, no submission row
        Failed,            // an error ended the run (errorText); see removedFile
        Finished,          // the end of the run happened: messages, archive, submission row
    };

    struct Result
    {
        Outcome outcome = Outcome::NotStarted;
        // Finished: what the end of the run found.
        bool filesWithErrors = false;       // ErrosGeral > 0: "Existem Arquivos Gerados com Erro!"
        bool warningsOnly = false;          // no error, the log holds warnings
        bool balanceDivergences = false;    // rows of FONTES_RECURSOS.XML marked "ERRO"
        QList<DataPacketRow> balanceErrors; // those rows, for the "Erros dos Saldos" tab
        bool showLogTab = false;            // show and activate the "Log de Erros" tab
        bool showBalanceTab = false;        // show and activate the "Erros dos Saldos" tab
        Archive::Outcome archive = Archive::Outcome::NotRequested;
        QString archivePath; // the archive written (archive == Packed)
        bool submissionRecorded = false;
        // Failed: the message shown (translated) and the technical detail for the log, what
        // the caller must do after it (reconnect, quit), and the unfinished file deleted.
        QString errorText;
        QString errorDetail;
        ErrorTranslation::Action errorAction = ErrorTranslation::Action::None;
        QString removedFile;

        // Whether the window enables "Confirmar" again (every ending but "Fechar", after which
        // the window closes).
        bool enableConfirmar() const { return outcome != Outcome::Stopped; }
        // Whether any file routine ran.
        bool reachedFiles() const
        {
            return outcome == Outcome::Stopped || outcome == Outcome::Failed ||
                   outcome == Outcome::Finished;
        }
    };

    RunSequence(Options options, RunState &state, ErrorLog &log, RunObserver &observer);

    // The run after "Confirmar" for the window's state. Does nothing when the checks stopped.
    // Never throws: an error ends the run with Outcome::Failed.
    Result run(const PreChecks::Result &checks, const Inputs &inputs);

    // "Fechar": the next file boundary stops the run.
    void requestStop();

    // The module's own steps of a monthly run: the month's accounting entries loaded and
    // released, the balance table prepared. The analyser is the caller's, who shows its findings.
    static MonthlySteps moduleSteps();

    // File codes in the order a run calls their routines.
    static QStringList fileOrder(RunType type);
    // The routines the module has for a submission (those not built yet are absent).
    static QList<FileRoutine> routines(RunType type);

    // Output values of a run: the folder ("<chosen>/PPA_LDO_LOA/", "<chosen>/BALANCETE/") and
    // the archive's base name ("PPA_LDO_LOA", "BALANCETE_" + Mes).
    static QString outputFolder(const QString &caminho, RunType type);
    static QString archiveName(RunType type, const QString &mes);

    // The unallocated payment orders of the month (ORDPAG paid without RATEIO_PAGAMENTO
    // rows), first order key first; and the allocation groups of the month whose sum differs
    // from what the instalments paid. Public for the tests.
    static QStringList unallocatedPayments(const QSqlDatabase &db, const QDate &first,
                                           const QDate &last);
    struct AllocationMismatch
    {
        QString empresa;
        QString empenho; // NEMPG
        QString parcela; // NUMSUB
        QString ordem;   // ORDPGSEQ
    };
    static QList<AllocationMismatch> allocationMismatches(const QSqlDatabase &db,
                                                          const QDate &first, const QDate &last);

private:
    void prepare(const Inputs &inputs, RunType type);
    bool paymentChecksPass();
    void runFiles(RunContext &ctx, RunType type);
    void finish(RunContext &ctx, const Inputs &inputs, RunType type, Archive &archive, bool packed,
                Result &result);
    QList<DataPacketRow> balanceDivergences(const QString &caminho) const;
    void saveLog();

    Options m_options;
    RunState &m_state;
    ErrorLog &m_log;
    RunObserver &m_observer;
};
