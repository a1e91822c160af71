/*
 * Defines the main window's buttons as a static table. The group list fixes the order of the group
 * bar. Each button entry names its group, caption and window id, how the window opens, and whether
 * repairs run first. MainWindow builds the bar from buttons(), and on each click looks the entry
 * up again by window id with find().
 */
#include "app/ButtonTable.h"

namespace ButtonTable {

QList<QString> groups()
{
    // A new list is built on each call; its order matches the order in which each group first
    // appears in buttons().
    return {kGroupSicom, kGroupConfig, kGroupRegisters, kGroupReports};
}

const QList<Button> &buttons()
{
    using M = OpenMode;
    // This function-local static is built once, on the first call, so the returned reference and
    // the pointers find() hands out stay valid until the program ends. Within a group, the order
    // of these entries is the order of its buttons on the bar.
    static const QList<Button> table{
        {kGroupSicom, QStringLiteral("Gerar TXT"), QStringLiteral("TFrmGeraSicom"), M::MdiChild,
         true},
        {kGroupSicom, QStringLiteral("Log de Erros"), kLogErros, M::Action, false},
        {kGroupSicom, QStringLiteral("Analisador Web"), kAnalisadorWeb, M::Browser, false},

        {kGroupConfig, QStringLiteral("Entidades"), QStringLiteral("TFrmEntidade"),
         M::MdiChildReplacingCurrent, true},
        {kGroupConfig, QStringLiteral("Responsáveis"), QStringLiteral("TFrmCadResponsavel"),
         M::Modal, false},
        {kGroupConfig, QStringLiteral("Municipio/Orgão"), QStringLiteral("TFrmMunicipio"), M::Modal,
         false},
        {kGroupConfig, QStringLiteral("Ficha Extra"), QStringLiteral("TFrmExtraConfig"), M::Modal,
         true},
        {kGroupConfig, QStringLiteral("Config. Receitas"), QStringLiteral("TFrmConfigReceita"),
         M::MdiChildReplacingCurrent, false},
        {kGroupConfig, QStringLiteral("Categ. Econ de Restos a Pagar"),
         QStringLiteral("TFrmCatec2012"), M::Modal, false},
        {kGroupConfig, QStringLiteral("Alterar Orgão/Unidade"), QStringLiteral("TFrmAltOrgUnid"),
         M::Modal, false},
        {kGroupConfig, QStringLiteral("Dotações"), QStringLiteral("TFrmDotacao"), M::Modal, false},
        {kGroupConfig, QStringLiteral("Fonte Recurso"), QStringLiteral("TFrmConfigFonteRecurso"),
         M::MdiChild, false},
        {kGroupConfig, QStringLiteral("Devolução Duod./Transf."),
         QStringLiteral("TFrmConfigDevolucaoDuodecimo"), M::MdiChild, false},

        {kGroupRegisters, QStringLiteral("Licitação no Emp."),
         QStringLiteral("TFrmCompletarLicitacao"), M::Modal, false},
        {kGroupRegisters, QStringLiteral("Comparar Contas"),
         QStringLiteral("TFrmCompararContaBancaria"), M::Modal, false},
        {kGroupRegisters, QStringLiteral("Decreto Pregão"), QStringLiteral("TFrmCadDecretoPregao"),
         M::Modal, false},
        {kGroupRegisters, QStringLiteral("Publicações Lic."), QStringLiteral("TFrmCadPublicLic"),
         M::Modal, false},
        {kGroupRegisters, QStringLiteral("Liq.Restos"), QStringLiteral("TFrmCadLiqRestos"),
         M::Modal, false},
        {kGroupRegisters, QStringLiteral("Verificar Contas"),
         QStringLiteral("TFrmVerificarContaCorrente"), M::Modal, false},
        {kGroupRegisters, QStringLiteral("PCASP"), QStringLiteral("TFrmPcasp"), M::Modal, false},
        {kGroupRegisters, QStringLiteral("Controle de Envios"), QStringLiteral("TFrmCadTceEnvio"),
         M::Modal, false},
        {kGroupRegisters, QStringLiteral("Controle de Documentos"),
         QStringLiteral("TFrmControleDocumento"), M::Modal, false},
        {kGroupRegisters, QStringLiteral("Ajustes"), QStringLiteral("TFrmAjustes"), M::Modal,
         false},
        {kGroupRegisters, QStringLiteral("Extras Inválidos"), QStringLiteral("TFrmCadExtra"),
         M::Modal, false},
        {kGroupRegisters, QStringLiteral("Vínculo com o B.G."), QStringLiteral("TFrmConfigVinculo"),
         M::Modal, false},

        {kGroupReports, QStringLiteral("Impressão dos Anexos"), QStringLiteral("TFrmAnexos"),
         M::MdiChild, false},
    };
    return table;
}

// A linear, case-sensitive search that returns the first entry whose window id matches, so a
// duplicate id would hide the later entry. These ids are also the object names MainWindow gives
// the buttons.
const Button *find(const QString &windowId)
{
    for (const Button &button : buttons())
        if (button.windowId == windowId)
            return &button;
    return nullptr;
}

} // namespace ButtonTable
