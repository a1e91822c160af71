#pragma once

#include "sicom/RecordLayout.h"

class RunContext;

// The remaining small files of the monthly submission ("SUBANEXO II - BALANCETES"):
//   AAL<MesAno>  the changes of the entity's organ or unit (TCEMS_ALT_ORGAO, kept by the organ
//                change register) that start in the reference month and do not end before it;
//   DMR<MesAno>  the municipal decrees that regulate auctions and price registration
//                (CADDECRETOPREGAO) issued in the reference month, by type and number, whatever
//                the month they were published in; only with "Gerar Arquivos da Licitação
//                ( Novo 2014 )", else the chosen file holds only its closing record;
//   CVC, ECL, DFR, DIC, DCL, PAR<MesAno>  vehicles and fuel consumption, fuel and lubricant
//                stock, fund-source detail, consolidated debt, complementary fiscal-responsibility
//                data and the pension scheme's actuarial projection: submitted with their
//                closing record only.
// Each routine writes its file into PathTXT when its checklist entry is ticked, and does
// nothing otherwise. None of them logs anything.
void ANEXO_II_AAL(RunContext &ctx);
void ANEXO_II_DMR(RunContext &ctx);
void ANEXO_II_CVC(RunContext &ctx);
void ANEXO_II_ECL(RunContext &ctx);
void ANEXO_II_DFR(RunContext &ctx);
void ANEXO_II_DIC(RunContext &ctx);
void ANEXO_II_DCL(RunContext &ctx);
void ANEXO_II_PAR(RunContext &ctx);

// Record layouts of the files. Those of the closing-only files are never written: they give
// the closing record its width.
namespace ComplementaryLayouts {
const RecordLayout &aal(); // "10", 287 characters: the change of organ or unit
const RecordLayout &dmr(); // "10", 35 characters: the decree
const RecordLayout &cvc(); // 262 characters
const RecordLayout &ecl(); // 76 characters
const RecordLayout &dfr(); // 213 characters
const RecordLayout &dic(); // 216 characters
const RecordLayout &dcl(); // 90 characters
const RecordLayout &par(); // 53 characters
} // namespace ComplementaryLayouts
