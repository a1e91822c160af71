#pragma once

#include "sicom/RecordLayout.h"

class RunContext;

// The extra-budgetary files of the monthly submission: money that passes through the entity's
// accounts without being budget revenue or expenditure (withholdings, deposits, transfers
// between entities), posted on the revenue and expense items marked extra-budgetary (EXTRA 'S')
// whose extra account (EXTRA) the court classifies by type, sub-type and breakdown (TIPO_EXTRA).
//
// EXT<MesAno>: the month's receipts (positive RECEIT.VAREC) and then the payments (positive
// RATEIO_PAGAMENTO.VALOR), one record 10 per posting (a receipt by its entry number, a payment
// by its commitment), followed by a pair 11 + 12 per bank account and fund source that moved it.
// The description of a record 10 follows "Descrição das Fichas Extras": the sub-type breakdown's
// description, the posting's history or the extra account's description. Accounts of carried-
// over payables (ledger 3211...) are left out.
//
// AEX<MesAno>: the month's reversals, in five passes: receipt reversals that name no posting
// (record 10 only, numbered by the latest receipt of the same commitment and amount), receipt
// reversals that name the posting they annul, receipt reversals of transfers between entities
// (ledger 3237...), payment reversals of those transfers and all other payment reversals; passes
// 2 to 5 give a pair 11 + 12 per bank account of the reversal. Amounts are positive.
//
// Every record 12 posts its amount to the balance table (column EXT or AEX; receipts enter the
// account, payments leave it, reversals the other way round), and a record 10 keys the month's
// journal lines of its document (entries file LNC: "08" for EXT, "09" for AEX).
void ANEXO_II_EXT(RunContext &ctx);
void ANEXO_II_AEX(RunContext &ctx);

namespace ExtraBudgetaryLayouts {
const RecordLayout &ext10(); // the posting, 90 characters
const RecordLayout &ext11(); // its movement on one bank account
const RecordLayout &ext12(); // the fund source of that movement
const RecordLayout &aex10(); // the reversal, 78 characters
const RecordLayout &aex11();
const RecordLayout &aex12();
} // namespace ExtraBudgetaryLayouts
