#pragma once

#include "sicom/RecordLayout.h"

#include <QList>

class RunContext;

// The budget files of the planning submission ("SUBANEXO I - PPA - LDO - LOA"), the last two of
// a planning run:
//   REC<Exerc>   the estimated revenue per organ, unit and court revenue code (record 10), each
//                with its split by fund source (records 11). Codes are looked up in the court's
//                revenue table MS_Receitas_2015.XML of the shared-tables folder, read once per
//                run; the table writes its codes with dots (1112.02.00) and the ledger keeps the
//                court code as digits (11120200), so codes are compared without dots.
//   DSP<Exerc>   the expense appropriations per programme, organ, unit, function, sub-function,
//                action and expense element (record 10), each with its split by fund source
//                (records 11). When AMP was written in the same run, every line is checked
//                against AMP's key list (AMP_VERIFICA_CHAVES, AMP_VERIFICA_VALOR_RECURSO).
// Each routine writes its file into PathTXT when its checklist entry is ticked, and does
// nothing otherwise. Data problems are logged and the line is still written.

void ANEXO_I_REC(RunContext &ctx);
void ANEXO_I_DSP(RunContext &ctx);

// Record layouts of the two files.
namespace BudgetLayouts {
const RecordLayout &recReceita(); // "10": 136 characters
const RecordLayout &recFonte();   // "11": fund source of the revenue
const RecordLayout &dspDespesa(); // "10": 49 characters
const RecordLayout &dspFonte();   // "11": fund source of the appropriation

} // namespace BudgetLayouts
