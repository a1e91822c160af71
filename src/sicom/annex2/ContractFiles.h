#pragma once

#include "sicom/RecordLayout.h"

class RunContext;

// The contracts file of the monthly submission, CON<MesAno>: each contract of the entity that an
// ordinary commitment of the reference month (positive value, allotment not extra-budgetary)
// refers to, once, with
//   10  the contract: parties, dates, value, bidding basis;
//   11  the works it pays for;
//   21  its amendments of the month, as term extensions (with the work's term);
//   22  its value increases and decreases of the month, each with the contract's running value;
//   23  its rescission, when the contract was rescinded in the month.
// Every record starts with the contract key: organ, unit, contract number (the digits of the
// first four characters of its code), contract year and a fixed "1". Records 11 to 23 belong to
// the contract by its code, so that two contracts of one number in different years keep their
// own works and amendments. Each amendment is counted once whatever the number of commitments
// that pay the contract.
void ANEXO_II_CON(RunContext &ctx);

namespace ContractLayouts {
const RecordLayout &contrato();    // "10", 939 characters
const RecordLayout &obra();        // "11"
const RecordLayout &prorrogacao(); // "21"
const RecordLayout &valores();     // "22"
const RecordLayout &rescisao();    // "23"
} // namespace ContractLayouts
