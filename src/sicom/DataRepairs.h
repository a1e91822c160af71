#pragma once

#include <QSqlDatabase>

class Interaction;

// Small repairs of the database run before the generation, entity and extra-account windows
// open: the extra-budgetary classification table is seeded once from the court's list (moving
// the legacy classification of the extra accounts to it), and entities without a budget-unit
// code take their organ code. No widgets here.
namespace DataRepairs {

// Each repair runs in a transaction of its own and either lands whole or not at all. A failure
// shows "Erro no processo de gravação do registro.\rTente Novamente!" and the function returns
// false; the window is opened all the same, as before.
bool AplicaUpdate(const QSqlDatabase &db, Interaction &interaction);

} // namespace DataRepairs
