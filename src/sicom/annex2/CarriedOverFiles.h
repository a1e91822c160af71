#pragma once

#include "sicom/RecordLayout.h"

#include <QString>

class RunContext;

// Two files of the monthly submission ("SUBANEXO II - BALANCETES") of one entity:
//   RSP<MesAno>  the commitments carried over from earlier years (restos a pagar) with their
//                classification of origin: every one of them in January, with its assignment
//                record (12) when it dates from before the fiscal year; in the other months only
//                those paid or liquidated in the month;
//   COB<MesAno>  the register of the entity's public works, every month, with the checks of
//                each work's address, inspector and unit of measure.
// Each routine writes its file into PathTXT when its checklist entry is ticked, and does
// nothing otherwise. Data problems are logged and the line is still written.
void ANEXO_II_RSP(RunContext &ctx);
void ANEXO_II_COB(RunContext &ctx);

namespace CarriedOver {
// The allotment of origin as RSP writes it: the "YY" the query leaves in place of the unit
// becomes CODUNI_MS on two digits, or the run's unit code when the commitment has none; an
// allotment the query could not build (a null classification) is "0".
QString dotacaoOrigem(const QString &dotacao, const QString &codUniMs, const QString &codUnidade);
// Whether a unit of measure of a work (zero-padded to two characters) is one of the court's:
// 01-07, 11-17, 21-24, 31-33, 41, 42, 51-54, 61, 62, 99.
bool unidadeMedidaValida(const QString &unidade);
} // namespace CarriedOver

// Record layouts of the two files.
namespace CarriedOverLayouts {
const RecordLayout &rsp();           // "10", 157 characters: the carried-over commitment
const RecordLayout &rspEncampacao(); // "12": its assignment to the organ and former unit
const RecordLayout &cob();           // "10", 324 characters: the work
} // namespace CarriedOverLayouts
