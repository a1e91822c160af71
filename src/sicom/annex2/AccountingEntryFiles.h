#pragma once

#include "sicom/RecordLayout.h"

class RunContext;

// The entity's accounts in the court's chart (PCASP), in the monthly submission:
//   PCT<MesAno>  the chart of accounts as the entity keeps it (CONPLA_TCE): the unit type and
//                kind of submission (10), the levels of the chart (11) and each account reported
//                from the month (12) with its level, superior account, nature and court account;
//   LNC<MesAno>  the month's journal entries (CONDIA_TCE): one header per entry (10) and one
//                detail per account and direction (11), each detail carrying the key of the
//                record of the budget or financial file that the entry belongs to (GravaLNC,
//                AccountingEntries.h), or "00" and zeros when no file keyed it.
// Both files hold only their closing line when "Gerar Arquivos do Plano de Contas" is unticked.
// LNC runs after every file that keys entries; at its end it saves the key list as
// CHAVE_LNC.XML beside the error log, as a record of the run.
//
// LNC's entries: in January the opening entry of the year (kind "1", dated 01/01); every month
// the entries with a key and an event other than "5.R.006", and those of the event "5.R.006"
// keyed by CODIGO_PAT. An entry's number and history are those of its first journal line (by
// date and sequence number), and so is the key found for it. An account without a court
// account is logged and left out of the entry.

void ANEXO_II_PCT(RunContext &ctx);
void ANEXO_II_LNC(RunContext &ctx);

namespace AccountingEntryLayouts {
const RecordLayout &pct10(); // 185 characters: unit type and kind of submission
const RecordLayout &pct11(); // levels of the chart
const RecordLayout &pct12(); // accounts
const RecordLayout &lnc10(); // 1042 characters: entry header
const RecordLayout &lnc11(); // entry detail per account and direction
} // namespace AccountingEntryLayouts
