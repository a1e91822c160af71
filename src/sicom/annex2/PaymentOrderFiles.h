#pragma once

#include "sicom/RecordLayout.h"

class RunContext;

// The payment-order files of the monthly submission of one entity.
//
// OPS<MesAno>: every payment order paid in the month (positive RATEIO_PAGAMENTO rows), one
// record 10 per order and commitment, by kind of commitment: "OR" budget commitments of the
// year (classification of the allotment), "RE" carried-over payables of earlier years (ledger
// 3211..., classification kept on the commitment) and "EX" extra-budgetary payments
// (classification zero, payment type 9: commitment number 0, the commitment's key as
// extra-budgetary number). After it: the liquidations it pays (11, not for type 9), one pair
// 12 + 13 per bank account, fund source and document that paid it, and the extra-budgetary
// withholdings deducted from it (14). The budget-revenue deductions compensated with the order
// add to its first movement with money. Compensation rows (CHEQN 'DESCONTO') move no money:
// an order paid only by them still gets a pair 12 + 13 with zero amounts (plus the deductions).
//
// AOP<MesAno>: the month's reversals of payments (negative RATEIO_PAGAMENTO rows), in the same
// five records, with the reversal's date and number "001" in the key: "OR" reversals of budget
// payments, "DA" returned advances, "RE" and "EX" as above.
//
// Record 12 documents: a cash account is the document 999999999999999 of kind 05 whose amount
// is the month's cash total; a cheque ('C') is worth the month's total of that cheque number;
// any other document the order's total of the month, reported once.
//
// Every record 12 posts its amount to the balance table except for payment type 9 (OPS on the
// exit side, AOP on the entry side), and every OPS record 10 keys the month's journal lines of
// its order (ORDPGSEQ) for the entries file LNC ("10", 60 characters).
//
// The warning on cheque numbers without digits is given only when a file "teste.crc" is in
// the folder of the error log (the program's own data folder).
void ANEXO_II_OPS(RunContext &ctx);
void ANEXO_II_AOP(RunContext &ctx);

namespace PaymentOrderLayouts {
const RecordLayout &ops10(); // the order, 428 characters
const RecordLayout &ops11(); // a liquidation it pays
const RecordLayout &ops12(); // its movement on one bank account and document
const RecordLayout &ops13(); // the fund source of that movement
const RecordLayout &ops14(); // a withholding
const RecordLayout &aop10(); // the reversal, 391 characters
const RecordLayout &aop11();
const RecordLayout &aop12();
const RecordLayout &aop13();
const RecordLayout &aop14();
} // namespace PaymentOrderLayouts
