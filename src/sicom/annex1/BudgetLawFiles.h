#pragma once

#include "sicom/RecordLayout.h"

#include <QString>

class RunContext;

// The budget-guidelines and budget-law files of the planning submission
// ("SUBANEXO I - PPA - LDO - LOA"):
//   LDO<Exerc>   the budget-guidelines law (number, date, publication), the fiscal targets and
//                the bimonthly revenue targets (Fiscal Responsibility Law, art. 13); it also
//                reminds the person that the texts of the LDO, LOA and PPA laws go with the
//                files (LDO<municipality><yy>.doc, ... in the output folder);
//   LOC<Exerc>   the annual budget law and the percentage of supplementary credits it allows.
// Each routine writes its file into PathTXT when its checklist entry is ticked, and does
// nothing otherwise. Data problems are logged and the line is still written.

void ANEXO_I_LDO(RunContext &ctx);
void ANEXO_I_LOC(RunContext &ctx);

// Name of a law document the person places beside the files: law ("LDO", "LOA", "PPA") +
// municipality code in three digits + last two digits of the fiscal year + ".doc"
// (municipality 34 in 2015: LDO03415.doc).
QString documentoLei(const QString &lei, const QString &codMunic, const QString &exerc);

// Record layouts of the two files (every record 318 characters).
namespace BudgetLawLayouts {
const RecordLayout &ldoLei();             // "10": law number and date
const RecordLayout &ldoPublicacao();      // "11": publication means and date
const RecordLayout &ldoMetasFiscais();    // "20": the five fiscal targets
const RecordLayout &ldoMetasBimestrais(); // "21": the six bimonthly revenue targets
const RecordLayout &locLei();             // "10": budget law, date and percentage
const RecordLayout &locPublicacao();      // "11": publication means and date

} // namespace BudgetLawLayouts
