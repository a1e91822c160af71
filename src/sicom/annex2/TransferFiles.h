#pragma once

#include "sicom/RecordLayout.h"

class RunContext;

// The month's transfers of money between fund-source sub-accounts of the entity's bank and cash
// accounts (TRANSFERENCIA), in the monthly submission:
//   TRB<MesAno>  transfers between two different accounts: per origin account and fund source
//                the amount that left it (10), followed by the accounts that received it (11);
//   TFR<MesAno>  transfers between two different fund sources: per account and origin source the
//                amount by which the source decreased (10), followed by the sources that
//                increased (11).
// A transfer that changes both account and fund source is in both files: TFR reports it as a
// change of source inside the origin account, TRB as a transfer from the origin account to the
// destination account under the destination's fund source. Each transfer posts its amount to
// the balance table on both sides (TRB: out of the origin account, into the destination; TFR:
// out of the origin source, into the destination source, both on the origin account). Every
// record 11 of TRB keys the journal lines of the transfer event (3.R.058) of its two accounts
// (GravaLNC, file code "15", 58 characters).
//
// Both routines add the month's transfers up in two working tables and write the file at the
// end, the records in the order their rows were first met; the tables are kept as
// temporario1.XML and temporario2.XML beside the error log, as a record of the last file.

void ANEXO_II_TRB(RunContext &ctx);
void ANEXO_II_TFR(RunContext &ctx);

namespace TransferLayouts {
const RecordLayout &trb10(); // 77 characters: origin account, fund source, amount out
const RecordLayout &trb11(); // destination account and amount received
const RecordLayout &tfr10(); // 59 characters: account, fund source decreased, amount
const RecordLayout &tfr11(); // fund source increased and amount
} // namespace TransferLayouts
