#pragma once

#include "sicom/RecordLayout.h"

class RunContext;

// The bidding files of the monthly submission, each for the bids (licitações) of the entity
// homologated in the reference month: closed (COMP '3'), with a homologation date in the month
// and year, and at least one winning proposal (CADPRO_FINAL.SUBEM '1').
//   ABL<MesAno>  the opening of each bid (10) and its price survey, per item 11 and 12;
//   RPL<MesAno>  the members of the committees that judged the bid (20);
//   HBL<MesAno>  the bidders qualified, with their registrations and certificates (10);
//   JGL<MesAno>  the price map, every priced item of every bidder (10), and per bid the
//                judgement date (30);
//   HML<MesAno>  each winning item (10) followed by its winner and homologation date (30);
//   PRL<MesAno>  the legal and technical opinions on the bid given by a person (10), each once.
// Every record starts with the organ and unit codes of the run, the bid's year and its process
// number (PROCLIC "999999/99"). Without "Gerar Arquivos da Licitação ( Novo 2014 )" each chosen
// file holds only its closing record.

void ANEXO_II_ABL(RunContext &ctx);
void ANEXO_II_RPL(RunContext &ctx);
void ANEXO_II_HBL(RunContext &ctx);
void ANEXO_II_JGL(RunContext &ctx);
void ANEXO_II_HML(RunContext &ctx);
void ANEXO_II_PRL(RunContext &ctx);

namespace BidFiles {
// How the purchasing module numbers the items of a bid (PARAMCOPRAS.AGRUPACAO of row 1): true
// when by the grouped item (CADPROLIC.ITEM_AG): the value "1", an empty value or no row; false
// (by the proposal's item, ITEMP) for any other value.
bool FazAgrupamentoItens(RunContext &ctx);
} // namespace BidFiles

// Record layouts of the six files.
namespace BidLayouts {
const RecordLayout &abl();         // "10", 1034 characters: the bid
const RecordLayout &ablPesquisa(); // "11": an item of the price survey
const RecordLayout &ablItem();     // "12": the item's description and surveyed price
const RecordLayout &rpl();         // "20", 397 characters: a committee member
const RecordLayout &hbl();         // "10", 909 characters: a qualified bidder
const RecordLayout &jgl();         // "10", 329 characters: a priced item of a bidder
const RecordLayout &jglData();     // "30": the judgement date of a bid
const RecordLayout &hml();         // "10", 329 characters: a winning item
const RecordLayout &hmlData();     // "30": its winner and the homologation date
const RecordLayout &prl();         // "10", 338 characters: an opinion
} // namespace BidLayouts
