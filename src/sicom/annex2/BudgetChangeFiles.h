#pragma once

#include "sicom/RecordLayout.h"

#include <QDate>
#include <QString>

class RunContext;

// The budget-change file of the monthly submission, AOC<MesAno>: the entity's budget changes
// (DESALD) of the reference month, by budget action:
//   10  the action with its balance before the month and after it (the appropriation of each of
//       the action's allotments counted once, plus the action's changes before the month / up
//       to the end of it), followed by its month's change entries:
//   11  the entry by element of expense, numbered 1, 2, 3 ... across the file, with the balance
//       of the action and element before and after the entry;
//   12  the same entry by fund source;
//       an entry of the court's type "16" is written as a pair of zero records of type 16
//       followed by a valued pair of type "01" (increase) or "03" (reduction) with the next
//       change number;
// then the laws of the month's decrees:
//   90  supplementary-credit laws;  91  special-credit laws;  92  reallocation laws;
//   93  laws that amend the multi-year plan;  94  laws of the decrees that open additional
//   credits. 91 to 93 only with "Faz Registro 93 da AOC (Marcar somente p/ Prefeitura)".
// A law's amount is each of its decrees' increases counted once. A law without a date is logged
// and not written. A month without changes gives only the closing record. The hidden filter box
// restricts the actions to its sub-functions. The accounting entries of each change entry are
// keyed to its action's record 10 (LNC).
void ANEXO_II_AOC(RunContext &ctx);

namespace BudgetChangeLayouts {
const RecordLayout &acao();            // "10", 86 characters
const RecordLayout &elemento();        // "11"
const RecordLayout &fonte();           // "12"
const RecordLayout &suplementacao();   // "90"
const RecordLayout &creditoEspecial(); // "91"
const RecordLayout &realocacao();      // "92"
const RecordLayout &alteracaoPpa();    // "93"
const RecordLayout &decretos();        // "94"
} // namespace BudgetChangeLayouts

namespace BudgetChanges {
// The law number of the law records, LLLLAA: the law's number (the first run of digits of LEI,
// its first four digits, zero-padded to four) followed by the last two digits of the year of
// its date; only the four digits when the law has no date. "123/2015" of 10/03/2015: "012315".
QString numeroLei(const QString &lei, const QDate &dataLei);
} // namespace BudgetChanges
