#pragma once

#include <QString>

// The demo municipality's data as an SQL script (isql syntax, UTF-8): the installation record,
// the entities with their court codes, the multi-year plan and the budget of 2015, and the
// year's movement. `scale` multiplies the movement rows (1 for the demo, more for benchmarks).
namespace DemoData {

QString script(quint64 seed, int scale);

} // namespace DemoData
