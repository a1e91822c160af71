#include "app/WindowRegistry.h"

// The windows of the main window's buttons (ids as in ButtonTable.cpp). A window joins the
// program by one line here:
//     registry.add(QStringLiteral("TFrmCadResponsavel"), [](AppContext &context, QWidget *parent)
//                  { return new CadResponsavelDialog(context, parent); });
// Buttons whose window is not listed are shown disabled.
WindowRegistry WindowRegistry::standard()
{
    WindowRegistry registry;
    return registry;
}
