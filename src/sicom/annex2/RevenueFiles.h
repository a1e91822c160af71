#pragma once

#include "sicom/RecordLayout.h"

class RunContext;

// The revenue of the month in the monthly submission:
//   REC<MesAno>  each court revenue code (rubrica) collected from January to the month, with its
//                updated forecast and the amounts collected in the month and in the year (10),
//                the bank or cash accounts that received it in the month (11) and the fund
//                sources of those accounts (12). Ordinary codes take their receipts (positive
//                entries), deduction codes (a leading "9") their negative entries, every amount
//                written as a positive number. Each record 11/12 posts to the balance table (ENT
//                for ordinary codes, SAI for deductions) and each record 10 keys the month's
//                revenue entries of its code to the accounting entries (GravaLNC "01", 15).
//   ARE<MesAno>  the month's annulments of ordinary revenue (negative entries) per code (10),
//                each followed by one pair of records 11 (account) and 12 (fund source) per
//                account and fund source; posted to the balance table as SAI.
// The court's revenue table (MS_Receitas_2015.XML of the shared-tables folder) names the codes.
void ANEXO_II_REC(RunContext &ctx);
void ANEXO_II_ARE(RunContext &ctx);

namespace RevenueLayouts {
const RecordLayout &rec10(); // 152 characters: revenue code with forecast and collected amounts
const RecordLayout &rec11(); // bank or cash account that received it
const RecordLayout &rec12(); // fund source of that account
const RecordLayout &are10(); // 281 characters: annulled revenue code
const RecordLayout &are11(); // account of the annulment
const RecordLayout &are12(); // fund source of the annulment
} // namespace RevenueLayouts
