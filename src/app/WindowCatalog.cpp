#include "app/WindowRegistry.h"

#include "app/ButtonTable.h"
#include "app/ReportPreview.h"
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
        return TFrmGeraSicom::open(context, parent);
    });
    registry.add(ButtonTable::kLogErros, [](AppContext &context, QWidget *parent) -> QWidget * {
        ReportPreview::showGenerationLog(context, parent);
        return nullptr;
    });
    return registry;
}
