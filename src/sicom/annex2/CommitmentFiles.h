#pragma once

#include "sicom/RecordLayout.h"

#include <QString>
#include <QVariant>

class RunContext;

// The commitment files of the monthly submission of one entity:
//   EMP<MesAno>  the budget commitments (empenhos) issued in the month: the commitment with its
//                bidding, creditor and authoriser (10), its fund source (11) and, when it pays
//                for a public work, the work (12). Reinforcements are not commitments of their
//                own: those of the month add to the commitment's gross value;
//   ANL<MesAno>  the month's annulments of commitments: the annulment (10), its fund source
//                (11) and the work it concerns (12);
//   EOC<MesAno>  links between earlier commitments and works or contracts, always submitted
//                with its closing record only.
// Every EMP and ANL record begins with the commitment key (31 characters: programme, organ,
// unit, function, sub-function, kind and number of the action, element, sub-element and the
// commitment's number), by which the court matches a commitment across EMP, ANL, LQD and ALQ.
// Right after each record 10 the commitment's (or the annulment's) journal lines of the events
// "2.R..." are keyed to it for LNC (file codes "04" and "05", 33 characters).
//
// The hidden filter box (RunState::filtro) restricts both EMP and ANL to the commitment numbers
// it lists; the numbers are always bound, never pasted into the SQL.
//
// An annulment without a date belongs to no month: it is reported in every month's ANL until it
// is dated, logged, with its date fields written as blanks (the formatter's empty date). A work
// code of five or more characters in ANL is logged as in EMP and written empty.

void ANEXO_II_EMP(RunContext &ctx);
void ANEXO_II_ANL(RunContext &ctx);
void ANEXO_II_EOC(RunContext &ctx);

namespace Commitments {
// The court's bidding modality of a commitment: the contract's modality when it has one (not
// NULL, even if blank), else from the commitment's bidding text (A.LICIT, blanks around it
// ignored, case kept):
// "10" dispensa, "11" inexigibilidade, "13" bidding and auctions, "07"/"08" competition without
// or with a work, "03"/"05" invitation and price taking of goods and services, "04"/"06" those
// of works, "00" not applicable, "99" anything else.
QString modalidadeLicitacao(const QVariant &modalidadeContrato, const QString &licit, bool temObra);
} // namespace Commitments

namespace CommitmentLayouts {
const RecordLayout &emp10(); // 979 characters: the commitment
const RecordLayout &emp11(); // its fund source
const RecordLayout &emp12(); // its work
const RecordLayout &anl10(); // 349 characters: the annulment
const RecordLayout &anl11(); // its fund source
const RecordLayout &anl12(); // its work
const RecordLayout &eoc10(); // 77 characters; never written, it gives the closing width
} // namespace CommitmentLayouts
