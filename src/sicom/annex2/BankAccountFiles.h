#pragma once

#include "sicom/RecordLayout.h"

class RunContext;

// The bank and cash accounts of the entity in the monthly submission, CTB<MesAno>: per account
// (10) and per account and fund source (11) the balance before the month, the month's entries
// and exits and the closing balance; then the financial balance summary of the entity by kind of
// account (90: cash, bank, tied funds) and the same by fund source (91), each with the balances
// brought into the year and those carried into the next month.
//
// The amounts come from the bank and cash book (ORDCAI) and the transfers (TRANSFERENCIA):
//   - the lines dated 1 January carry the balances into the year (records 90 and 91 only);
//   - the lines before the month give the opening balance (in January the lines of 1 January
//     count as before the month: its movement starts on 2 January);
//   - the month's lines give the entries and exits, except the lines of the discounts withheld on
//     payment orders (CHEQN 'DESCON', the name 'Receita Desc.'), which move no money; a negative
//     credit is an exit and a negative debit an entry;
//   - a transfer between two fund-source sub-accounts of one account with the same fund source
//     is removed from both entries and exits (nothing moved);
//   - the budget discounts compensated on the month's orders pass through their account in and
//     out (entries and exits both raised);
//   - a transfer between two accounts that also changes the fund source passes through the
//     origin account under the destination's source (in and out), as TFR and TRB report it.
// The routine runs last among the monthly files: every record 11 posts its entries ("ENT") and
// exits ("SAI") to the balance table, so the end-of-run check compares what CTB reports with
// what the other files posted. The file is written from working tables once everything is read;
// each account's records 11 follow its record 10, accounts and sources in the order first met.

void ANEXO_II_CTB(RunContext &ctx);

namespace BankAccountLayouts {
const RecordLayout &ctb10(); // 96 characters: account and its balances
const RecordLayout &ctb11(); // account and fund source (closing balance on 17 characters)
const RecordLayout &ctb90(); // the entity's balances by kind of account
const RecordLayout &ctb91(); // the same by fund source
} // namespace BankAccountLayouts
