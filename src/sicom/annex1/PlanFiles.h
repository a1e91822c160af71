#pragma once

#include "sicom/RecordLayout.h"
#include "sicom/annex1/AmpKeyList.h"

#include <QString>

class RunContext;

// The multi-year plan files of the planning submission ("SUBANEXO I - PPA - LDO - LOA"):
//   LPP<Exerc>   the plan's law and its publication (records 10 and 11), and the amending law
//                in force from 1 January of the fiscal year with its publication (20 and 21);
//   PRO<Exerc>   one line per programme of the plan, with the resources of its four years;
//   AMP<Exerc>   one line per action of the plan as in force on 1 January of the fiscal year,
//                with its targets and resources of the four years. AMP also writes the key
//                list AMP_DSP.XML into the year's folder and sets RunState::FezAMP, so that
//                the budget-expense file DSP can check its lines against the plan.
// Each routine writes its file into PathTXT when its checklist entry is ticked, and does
// nothing otherwise. Data problems are logged and the line is still written.

void ANEXO_I_LPP(RunContext &ctx);
void ANEXO_I_PRO(RunContext &ctx);
void ANEXO_I_AMP(RunContext &ctx);

// ---- Checks of the budget-expense file DSP against the plan's actions -----------------------
// CdsAMP_DSP is the key list AMP wrote in this run (AmpKeyList::load(ctx.pastaD)); when AMP
// was not produced in this run (FezAMP false) both checks pass without looking at it.

// True when the key list holds an action with the seven codes, or AMP was not produced.
bool AMP_VERIFICA_CHAVES(const RunContext &ctx, const AmpKeyList &CdsAMP_DSP,
                         const AmpKeyList::Key &key);

// True when the appropriations of the action (DESORC of the programme, organ, function,
// sub-function, nature and number; the unit is not part of the sum) add up to the action's
// resources of the fiscal year's plan year, or AMP was not produced. An action missing from the
// key list gives false without an entry (AMP_VERIFICA_CHAVES reports it). A difference is
// logged for the file being written ("Integridade entre os arquivos AMP e DSP") naming
// `empresa`, the entity of the DSP line, and gives false.
bool AMP_VERIFICA_VALOR_RECURSO(RunContext &ctx, AmpKeyList &CdsAMP_DSP, const AmpKeyList::Key &key,
                                const QString &empresa);

// Record layouts of the three files.
namespace PlanLayouts {
// LPP: 318 characters. The dates of the four records are written DDMMYYYY,
// or "00000000" when missing (numeric fields of 8: see PlanFiles.cpp).
const RecordLayout &lppLei();                 // "10"
const RecordLayout &lppPublicacao();          // "11"
const RecordLayout &lppAlteracao();           // "20"
const RecordLayout &lppAlteracaoPublicacao(); // "21"
const RecordLayout &pro();                    // "10", 423 characters
const RecordLayout &amp();                    // "10", 608 characters
} // namespace PlanLayouts
