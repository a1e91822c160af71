#pragma once

#include "sicom/RecordLayout.h"

#include <QString>

class RunContext;
struct SoftwareSupplier;

// The identification files that open the monthly submission ("SUBANEXO II - BALANCETES") of one
// entity:
//   IDE            the municipality, the entity's type, the year and the reference month;
//   ORGAO          the entity's organ and the manager who holds its electronic key;
//   ISI<MesAno>    the software supplier and the system;
//   UOC<MesAno>    the entity as budget unit (10) and its responsible persons: manager or
//                  expense authoriser (11), accountant (12), internal control (13) and legal
//                  department (14).
// Each routine writes its file into PathTXT when its checklist entry is ticked, and does
// nothing otherwise. Data problems are logged and the line is still written, except the ORGAO
// line of an entity without manager. The periods the records carry are always the reference
// month; the persons' own mandate dates are only checked for presence.

void ANEXO_II_IDE(RunContext &ctx);
void ANEXO_II_ORGAO(RunContext &ctx);
// ISI with the supplier of this build (SoftwareSupplier::fromBuild()).
void ANEXO_II_ISI(RunContext &ctx);
void ANEXO_II_ISI(RunContext &ctx, const SoftwareSupplier &supplier);
void ANEXO_II_UOC(RunContext &ctx);

namespace MonthlyIdentification {
// The telephone as the files carry it: the digits of the area code followed by those of the
// number, zero-padded on the left to 10; of a longer digit string, its last 10 digits.
QString telefone(const QString &ddd, const QString &fone);
// The court's code of a post situation (RESPONSAVEIS.PROVIMENTO): "01" effective, "02" in
// commission, "03" outsourced person, "04" outsourced firm; empty for anything else.
QString situacaoCargo(const QString &provimento);
} // namespace MonthlyIdentification

// Record layouts of the four files.
namespace MonthlyIdentificationLayouts {
const RecordLayout &ide();         // "10", 28 characters, no closing record
const RecordLayout &orgao();       // "10", 413 characters
const RecordLayout &isi();         // "10", 638 characters
const RecordLayout &uoc();         // "10", 390 characters: the unit
const RecordLayout &uocGestor();   // "11": manager or expense authoriser
const RecordLayout &uocContador(); // "12": accountant
const RecordLayout &uocControle(); // "13": internal control
const RecordLayout &uocJuridico(); // "14": legal department
} // namespace MonthlyIdentificationLayouts
