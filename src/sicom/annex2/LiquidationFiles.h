#pragma once

#include "sicom/RecordLayout.h"

#include <QString>

class RunContext;

// The liquidation files of the monthly submission of one entity:
//   LQD<MesAno>  the liquidations made in the month (goods or services of a commitment
//                acknowledged as delivered), of the year's commitments (kind 1) and of the
//                commitments carried over from earlier years (kind 2, classified by the
//                commitment's classification of origin): the liquidation (10), its fund source
//                (11) and its documents (12: invoices, receipts, payroll, tickets...);
//   ALQ<MesAno>  the month's annulments of liquidations, of ordinary commitments, of returned
//                advances (reported under the advance they return) and of carried-over
//                commitments: the annulment (10), its fund source (11) and its documents (12).
// Every record begins with the liquidation key: the commitment key (programme, organ, unit,
// function, sub-function, kind and number of the action, element, sub-element), 21 zeros, the
// commitment number and date, the liquidation number and date. The liquidation number is PKEMP
// followed by the liquidation's number within the commitment; the court's field holds six
// digits, so a longer number keeps its last six (a warning) and two liquidations of one file
// that end with the same six are logged as an error naming both.
// Right after each record 10 the liquidation's (or annulment's) journal lines are keyed to it
// for LNC (file codes "06" and "07", 76 and 90 characters).
//
// A liquidation is reported once: one of an allotment of earlier years' balances (ledger
// "3211...") only as a carried-over one, never also as one of the year's commitments. Its fund
// source is the commitment's of origin in both files. The hidden filter box (RunState::filtro)
// restricts both files to the commitment numbers it lists, bound as numbers.

void ANEXO_II_LQD(RunContext &ctx);
void ANEXO_II_ALQ(RunContext &ctx);

namespace Liquidations {
// The court's kind of fiscal document (TipoDocFiscal) of a liquidation's document text
// (VIEWLIQ.DOC, blanks at the end ignored): "1" invoice, "2" ticket, "4" receipt, contract,
// per diem or other, "5" payroll; empty for any other text.
QString tipoDocFiscal(const QString &doc);
// The liquidation number as the court's six-digit field takes it: the text itself, or its last
// six characters when it has seven or more (`cortado` then true).
struct Numero
{
    QString texto;
    bool cortado = false;
};
Numero numeroLiquidacao(const QString &texto);
} // namespace Liquidations

namespace LiquidationLayouts {
const RecordLayout &lqd10(); // 357 characters: the liquidation
const RecordLayout &lqd11(); // its fund source
const RecordLayout &lqd12(); // its documents
const RecordLayout &alq10(); // 242 characters: the annulment
const RecordLayout &alq11(); // its fund source
const RecordLayout &alq12(); // its documents
} // namespace LiquidationLayouts
