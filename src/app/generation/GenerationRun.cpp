/*
 * Starts a generation run from the window. runWith() builds the run options from the window's
 * database and folders and the module's steps. It makes the analyser step show its findings in
 * AnalysisWindow, then lets an optional callback change the options. It then runs RunSequence with
 * the window's state, log and controls. Afterwards it pushes the result back into the window and
 * handles a reconnect or quit request.
 */
#include "app/generation/GenerationRun.h"

#include "app/AppContext.h"
#include "app/generation/AnalysisWindow.h"
#include "app/generation/TFrmGeraSicom.h"
#include "reports/Cabecalho.h"
#include "sicom/Analyser.h"
#include "sicom/RunContext.h"
#include "sicom/RunSequence.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace GenerationRun {

void run(TFrmGeraSicom &window)
{
    // An empty callback: runWith skips the adjustment, and the run uses the default options.
    runWith(window, {});
}

void runWith(TFrmGeraSicom &window, const std::function<void(RunSequence::Options &)> &adjust)
{
    AppContext &context = window.context();
    RunSequence::Options options;
    options.db = context.database();
    options.pastaD = window.pastaD();
    options.pastaTD = window.pastaTD();
    // The module's own steps are the defaults. The analyser step below replaces one of them.
    options.monthly = RunSequence::moduleSteps();
    // The analyser's findings stop the run and show in their own window.
    options.monthly.analyser = [&window](RunContext &ctx) {
        // Each report the analyser hands over is shown modally. The header comes from the run's
        // database.
        return Analyser::runFor(ctx, [&window, &ctx](const Analyser::Report &report) {
            AnalysisWindow::showReport(report, Cabecalho::installation(ctx.db), &window);
        });
    };
    // The callback runs after all defaults are set, so it can replace any of them, the analyser
    // step included.
    if (adjust)
        adjust(options);
    // The sequence works on the window's own run state and error log. The window itself receives
    // progress, file rows and messages.
    RunSequence sequence(options, window.runState(), window.errorLog(), window);

    RunSequence::Inputs inputs;
    inputs.settings = window.currentSettings();
    inputs.checklist = window.checklistEntries();
    // The select-all box of the checklist decides whether every file is requested.
    inputs.allFiles = window.checkBoxTxt()->isChecked();
    inputs.entityEntry = window.comboTipoEnt()->currentText();

    window.btnConfirma()->setEnabled(false);
    // "Fechar", once confirmed, stops the run at its next file boundary.
    window.setStopHandler([&sequence] { sequence.requestStop(); });
    const RunSequence::Result result = sequence.run(window.lastChecks(), inputs);
    // The stop handler refers to the local sequence, so it is cleared before the sequence goes out
    // of scope.
    window.setStopHandler({});
    window.showRunResult(result);
    if (result.showLogTab)
        window.showLog();
    if (result.showBalanceTab)
        window.showBalanceErrors(result.balanceErrors);
    window.btnConfirma()->setEnabled(result.enableConfirmar());

    // The window is updated first. A reconnect or quit requested by the run's error translation
    // then comes last.
    switch (result.errorAction) {
    case ErrorTranslation::Action::Reconnect:
        context.reconnect();
        break;
    case ErrorTranslation::Action::Quit:
        QApplication::quit();
        break;
    default:
        break;
    }
}

} // namespace GenerationRun
