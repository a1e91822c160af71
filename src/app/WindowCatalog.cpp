/*
 * Fills the standard registry with one factory per window id. Most factories construct a window
 * with the shared context and the main window as parent. Two differ: the generation window comes
 * from its own static open and gets its run hook, and the error-log button previews the log and
 * returns no window.
 */
#include "app/WindowRegistry.h"

#include "app/ButtonTable.h"
#include "app/ReportPreview.h"
#include "app/generation/GenerationRun.h"
#include "app/registers/AltOrgUnidDialog.h"
#include "app/registers/CadResponsavelWindow.h"
#include "app/registers/CadTceEnvioWindow.h"
#include "app/registers/ConfigFonteRecursoWindow.h"
#include "app/registers/ConfigVinculoDialog.h"
#include "app/registers/ControleDocumentoDialog.h"
#include "app/registers/EntidadeWindow.h"
#include "app/registers/MunicipioDialog.h"
#include "app/generation/TFrmGeraSicom.h"

// The windows of the main window's buttons (ids as in ButtonTable.cpp). A window joins the
// program by one line here:
//     registry.add(QStringLiteral("TFrmCadResponsavel"), [](AppContext &context, QWidget *parent)
//                  { return new CadResponsavelDialog(context, parent); });
// Buttons whose window is not listed are shown disabled.
WindowRegistry WindowRegistry::standard()
{
    WindowRegistry registry;
    registry.add(QStringLiteral("TFrmGeraSicom"), [](AppContext &context, QWidget *parent) {
        // TFrmGeraSicom::open may return null, so the run hook is set only on a window that
        // exists, and null is passed on to the caller.
        TFrmGeraSicom *window = TFrmGeraSicom::open(context, parent);
        if (window)
            window->setRunHook(&GenerationRun::run);
        return window;
    });
    // The explicit QWidget * return type lets this lambda return nullptr and still match Factory.
    // The preview runs modally inside the call, so nothing is left to show afterwards.
    registry.add(ButtonTable::kLogErros, [](AppContext &context, QWidget *parent) -> QWidget * {
        ReportPreview::showGenerationLog(context, parent);
        return nullptr;
    });
    // Each id must match its id in the button table exactly; a mismatched id leaves that button
    // disabled.
    registry.add(QStringLiteral("TFrmEntidade"), [](AppContext &context, QWidget *parent) {
        return new EntidadeWindow(context, parent);
    });
    registry.add(QStringLiteral("TFrmMunicipio"), [](AppContext &context, QWidget *parent) {
        return new MunicipioDialog(context, parent);
    });
    registry.add(QStringLiteral("TFrmCadResponsavel"), [](AppContext &context, QWidget *parent) {
        return new CadResponsavelWindow(context, parent);
    });
    registry.add(QStringLiteral("TFrmAltOrgUnid"), [](AppContext &context, QWidget *parent) {
        return new AltOrgUnidDialog(context, parent);
    });
    registry.add(QStringLiteral("TFrmCadTceEnvio"), [](AppContext &context, QWidget *parent) {
        return new CadTceEnvioWindow(context, parent);
    });
    registry.add(QStringLiteral("TFrmControleDocumento"), [](AppContext &context, QWidget *parent) {
        return new ControleDocumentoDialog(context, parent);
    });
    registry.add(QStringLiteral("TFrmConfigFonteRecurso"), [](AppContext &context, QWidget *parent) {
        return new ConfigFonteRecursoWindow(context, parent);
    });
    registry.add(QStringLiteral("TFrmConfigVinculo"), [](AppContext &context, QWidget *parent) {
        return new ConfigVinculoDialog(context, parent);
    });
    // Returned by value; MainWindow keeps its own copy in m_registry.
    return registry;
}
