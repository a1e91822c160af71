#pragma once

#include "sicom/RecordLayout.h"

class RunContext;

// The purchasing files of the monthly submission that are not bids of their own:
//   ARP<MesAno>  the adhesions to price registrations (atas de registro de preços): each price
//                survey (CADORC) of a registration bid homologated in the month (10), with the
//                winning quotations of its items (11);
//   DSI<MesAno>  the hirings without bidding (dispensa, inexigibilidade) homologated in the
//                month: the process (10), its responsible persons (11), price survey (12),
//                budget allotments (13) and suppliers, hired (14) or accredited by public call
//                (15).
// Both follow the bids' month selection, item numbering and lot number (BidFiles). Without
// "Gerar Arquivos da Licitação ( Novo 2014 )" each chosen file holds only its closing record.
//
// The accreditation date of record 15 is the bidder's PROLIC.DTCREDENCIAMENTO; when the
// purchasing module left it empty, the date the process was judged (CADLIC.DTREAL), the session
// in which the accreditations are decided.

void ANEXO_II_ARP(RunContext &ctx);
void ANEXO_II_DSI(RunContext &ctx);

// Record layouts of the two files.
namespace AdhesionLayouts {
const RecordLayout &arp();            // "10", 678 characters: the adhesion
const RecordLayout &arpPesquisa();    // "11": a quoted item of the adhesion
const RecordLayout &dsi();            // "10", 1038 characters: the process
const RecordLayout &dsiResponsavel(); // "11": a responsible person
const RecordLayout &dsiPesquisa();    // "12": an item of the price survey
const RecordLayout &dsiDotacao();     // "13": a budget allotment of an item
const RecordLayout &dsiFornecedor();  // "14": a hired supplier of an item
const RecordLayout &dsiCredenciado(); // "15": a supplier accredited by public call
} // namespace AdhesionLayouts
