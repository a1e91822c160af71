#pragma once

#include <QString>

// The demo municipality's data as an SQL script (isql syntax, UTF-8, ending with COMMIT) for an
// empty year database: the installation record, the entities with their court codes and
// responsible persons, the multi-year plan 2014-2017 with an amending law, the budget-guidelines
// targets and the budget of 2015 (revenue forecast and expense appropriations per fund source,
// the budget of each action equal to its plan resources for 2015), the classification and
// fund-source tables and the bank accounts. Every random choice comes from `seed`, so a seed
// always gives the same script. `scale` (1 to kMaximumScale) multiplies the programmes, actions
// and expense items; anything else throws SicomError.
namespace DemoData {

// Programme codes have four digits: the plan copies its programmes once per unit of scale.
inline constexpr int kMaximumScale = 600;

QString script(quint64 seed, int scale);

} // namespace DemoData
