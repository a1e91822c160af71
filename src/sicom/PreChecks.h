#pragma once

#include "sicom/GenerationSettings.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

class ErrorLog;
class RunObserver;
struct RunState;

// "Confirmar" of the generation window up to the first file: the checks of the person's
// choices, the run values, and the configuration checks that may stop the run. What the window
// shows goes through the RunObserver (messages, counter and progress labels, SQL trace); what
// it must do besides (focus a list, open the folder dialog, show the log tab) the result says.
// The run sequence continues from a Ready result with the RunState filled.
//
// Order of the work:
//  1. counters of the run to zero;
//  2. run type, output folder given, output folder present;
//  3. TCEMSPARAM.INI written with every kept choice; the counter labels show "...";
//  4. the SQL trace cleared; no entity without organ code, no revenue account without court
//     code;
//  5. monthly run: a closed month chosen (not "< SEM FINALIZAÇÃO DO DIARIO >"), an entity, its
//     organ and unit codes -- checked here, before anything else reads the month or touches the
//     database or the log, so that a month that cannot be produced stops the click with nothing
//     changed;
//  6. monthly run after January: the previous month's submission recorded (TCE_ENVIO);
//  7. the error log started afresh (LOG_ERROS.XML written empty);
//  8. run values: CodENTIDADE, Exerc, Mes, MesAno, DataINI, DataFIM, VarDataINI, VarDataFIM,
//     EdtOrgao, EdtUnidade;
//  9. the data adjustments (Options::dataAdjustments), which write to the database;
// 10. fund-source checks (FundSourceChecks::checkAll);
// 11. CodMunic and ContaTce; both progress labels show "Iniciando Processo...";
// 12. bank-account completeness (ContaTce "S") and classification checks (BankAccountChecks);
// 13. any error: "Existem Configurações Inválidas!", the log saved to LOG_ERROS.XML, stop.
// Each stop shows its message and leaves nothing written to the output folder. Database and
// file failures throw SicomError.
class PreChecks
{
public:
    // What the data adjustments are given: they run with the run values already set; what they
    // report goes to the run's log.
    struct AdjustmentInput
    {
        const QSqlDatabase &db;
        RunState &state;
        const GenerationSettings &settings;
        RunObserver &observer;
        ErrorLog &log;
    };
    using DataAdjustments = std::function<void(const AdjustmentInput &)>;

    struct Options
    {
        QSqlDatabase db;
        QString pastaD;  // the year's folder of the module: TCEMSPARAM.INI
        QString pastaTD; // the shared-tables folder: TCEMS_VALIDA_FONTE_REC.XML
        // The data adjustments before generation (FazAjustes: discounts onto the paying
        // account, court columns of bank accounts, budget-change types, document numbers) that
        // bring the database into the shape the file routines expect. Called once per
        // "Confirmar" that gets past the choices, with the run values set and before the
        // fund-source and bank-account checks; a failure (SicomError) ends the click. Empty:
        // DataAdjustments::FazAjustes (a test may put its own step in its place).
        DataAdjustments dataAdjustments;
    };

    // The window's state when "Confirmar" is pressed. settings.edtOrgao and edtUnidade are the
    // organ and unit boxes: GenerationChoices::organUnit of the entity, unless typed by hand.
    struct Inputs
    {
        GenerationSettings settings;
        QString entityEntry; // entity list entry ("0001 - PREFEITURA ..."), empty when none
        // Month list entry ("03 - MARÇO"), empty when none. It is taken as offered by
        // ReferenceMonths for the entity: the month is not compared with the diary closing
        // again here. A text that is no entry of the list throws SicomError.
        QString monthEntry;
    };

    enum class StopReason {
        None,
        NoRunType,              // focus the run-type list
        NoOutputFolder,         // open the folder dialog
        OutputFolderMissing,    // open the folder dialog
        EntityWithoutOrganCode, // some entity has no court organ code
        RevenueWithoutCourtCode,
        MonthNotClosed, // re-enable and focus the month list
        NoEntity,       // clear the organ and unit boxes, focus the entity list
        NoOrganCode,    // organ box empty
        NoUnitCode,     // unit box empty
        PreviousMonthNotSent,
        InvalidConfiguration, // the log holds the findings: show and activate the log tab
        InvalidFilter,        // the hidden filter box holds something other than numbers
    };

    struct Result
    {
        StopReason reason = StopReason::None;
        QString message; // the message shown for the stop
        RunType runType = RunType::SubAnnexII;

        bool ready() const { return reason == StopReason::None; }
    };

    PreChecks(Options options, RunState &state, ErrorLog &log, RunObserver &observer);

    // Runs the checks for the window's state. Ready: the RunState holds the run values and the
    // log holds the warnings found. Stopped: the message was shown and the reason tells why.
    Result Confirmar(const Inputs &inputs);

private:
    Result stop(StopReason reason, const QString &message, const QString &title);
    void setRunValues(const Inputs &inputs, RunType type, const QString &codEntidade, int month);

    Options m_options;
    RunState &m_state;
    ErrorLog &m_log;
    RunObserver &m_observer;
    RunType m_runType = RunType::SubAnnexII; // of the click being checked
};
