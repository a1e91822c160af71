#pragma once

class TFrmGeraSicom;

// The generation proper for the window, after "Confirmar" passed its checks: the same run as
// the command line (RunSequence), shown in the window (file list, progress, log and balance
// tabs), with "Confirmar" enabled again at the end as the run's result says.
namespace GenerationRun {

void run(TFrmGeraSicom &window);

} // namespace GenerationRun
