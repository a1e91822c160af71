#pragma once

#include <QString>

class FundSourceCompatibility;
struct PreCheckContext;

// The fund-source checks "Confirmar" makes before the first file. A monthly run looks at the
// chosen entity only (CodENTIDADE), a planning run at every entity, unless said otherwise.
namespace FundSourceChecks {

// The court's codes for each part of a fund source (group, especificação, detail), compared
// with the code as stored.
bool isValidGroup(const QString &fongrupo);
bool isValidEspecificacao(const QString &foncodigo);
bool isValidDetail(const QString &vingrupo);

// Every fund-source code in use on expense accounts of the ledger (DESDIS, FICHA_EXTRA null),
// expense lines of the budget (DESORC) and open bank accounts (DESCON) must be a valid group,
// especificação and detail. Each invalid part is an error entry, except on bank accounts of a
// planning run, which are warnings.
void checkCodes(PreCheckContext &ctx);

// Every revenue account of the ledger (RECDIS, EXTRA 'N') must use a fund source its revenue
// nature accepts (FundSourceCompatibility). An incompatible account is a warning.
void checkCompatibility(PreCheckContext &ctx, const FundSourceCompatibility &table);

// Every expense and revenue line of the budget (DESORC, RECORC; all entities) must have a ledger
// account with the same number and fund source (DESDIS, RECDIS). Each divergence is an error.
void checkBudgetAgainstLedger(PreCheckContext &ctx);

// The code check, then, when the shared-tables folder holds TCEMS_VALIDA_FONTE_REC.XML, the
// compatibility and budget checks. Without the file both are skipped and an error entry asks for
// the update of the auxiliary tables. An unreadable file throws SicomError.
void checkAll(PreCheckContext &ctx, const QString &pastaTD);

// Whether a fund-source detail code is one of the court's: the code on three digits (StrZero:
// 5 is 005, 0 is 000) compared with the list of the code check above (018 is not a code).
bool ValidarDetalhamentoFR(const QString &codigo);

} // namespace FundSourceChecks
