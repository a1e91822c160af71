#pragma once

#include "sicom/FileRoutine.h"

#include <QList>

// The registry of the monthly submission "SUBANEXO II - BALANCETES": every file in the run
// order, with its name rule, checklist title, layouts and routine. The balance-sheet file BLC
// was vetoed: it stays in the checklist only, without a routine.
namespace SubAnnexII {

const QList<FileRoutine> &routines();

} // namespace SubAnnexII
