#pragma once

#include "sicom/RecordLayout.h"

class RunContext;
struct SoftwareSupplier;

// The identification files that open the planning submission ("SUBANEXO I - PPA - LDO - LOA"):
//   IDE          the municipality, the budget-law year and the years of the multi-year plan;
//   ORGAO        one line per entity not extinguished before the fiscal year;
//   ISI<Exerc>   the software supplier and the system;
//   UOC<Exerc>   the budget units that own actions of the multi-year plan.
// Each routine writes its file into PathTXT when its checklist entry is ticked, and does
// nothing otherwise. Data problems are logged and the line is still written.

void ANEXO_I_IDE(RunContext &ctx);
void ANEXO_I_ORGAO(RunContext &ctx);
// ISI with the supplier of this build (SoftwareSupplier::fromBuild()).
void ANEXO_I_ISI(RunContext &ctx);
void ANEXO_I_ISI(RunContext &ctx, const SoftwareSupplier &supplier);
void ANEXO_I_UOC(RunContext &ctx);

// Record layouts of the four files.
namespace IdentificationLayouts {
const RecordLayout &ide();   // "40", 32 characters, no closing record
const RecordLayout &orgao(); // "10", 23 characters
const RecordLayout &isi();   // "10", 534 characters
const RecordLayout &uoc();   // "10", 64 characters
} // namespace IdentificationLayouts
