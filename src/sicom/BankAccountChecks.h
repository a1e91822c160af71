#pragma once

struct PreCheckContext;

// The bank-account checks "Confirmar" makes before the first file, on the accounts still open:
// on a monthly run those not closed before the end of the month (VarDataFIM), on a planning run
// those without a closing date.
namespace BankAccountChecks {

// The court's agency and account number of every bank account (classification other than 3,
// cash), made only when the installation reports bank accounts in the court's form (ContaTce
// "S"). A monthly run reports the accounts of its entity as errors; a planning run reports the
// accounts of the other entities, as warnings that still stop the run.
void checkCompleteness(PreCheckContext &ctx);

// Every account of the run's entity must have a classification 1 to 5. Each one without is an
// error.
void checkClassification(PreCheckContext &ctx);

} // namespace BankAccountChecks
