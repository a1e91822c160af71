#pragma once

#include "sicom/RunSequence.h"

#include <functional>

class TFrmGeraSicom;

// The generation proper for the window, after "Confirmar" passed its checks: the same run as
// the command line (RunSequence), shown in the window (file list, progress, log and balance
// tabs), with "Confirmar" enabled again at the end as the run's result says.
namespace GenerationRun {

void run(TFrmGeraSicom &window);
// The same with the run's options changed by `adjust` before it starts (the tests give their
// own file routines).
void runWith(TFrmGeraSicom &window, const std::function<void(RunSequence::Options &)> &adjust);

} // namespace GenerationRun
