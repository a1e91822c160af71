#pragma once

#include "sicom/PreChecks.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The adjustments of the accounting database made before any SICOM file is produced
// (FazAjustes), called by "Confirmar" once the run values are set:
//  A. (detailing by fund source ticked) the discounts of a payment order booked on the cash
//     account move to the account of the order's first cheque line, with the entity's lock date
//     lifted meanwhile;
//  B. (ContaTce "S") the court agency, account and check digit of the bank accounts of
//     classification 1 or 2 that lack them, derived from the suite's agency and account;
//  C. the court change type of the budget-change entries that have none;
//  D. account 431919700 of the chart, copied from 431910000 when missing;
//  E. (monthly run) the document numbers of the liquidations that have none, taken from the
//     entity's counters in TCE_CONTROLE.
//
// All five steps run in one transaction: they land together or not at all, and the lock date
// ends as it began (a date stays that date, null stays null). The suite's schema is never
// changed: a liquidation whose annulled amount exceeds its amount (one that the liquidation
// check constraint rejects) is left without a number and reported. Two workstations running the
// same entity at once are serialised on the entity's row and the counter rows: the later one
// waits, then starts over on the committed data, so no number is handed out twice.
namespace DataAdjustments {

struct Run
{
    QString codEntidade; // TABEMPRESA.EMPRESA as text; empty: no entity (nothing per entity)
    QString exerc;       // fiscal year, 4 digits
    QString mes;         // "01".."12"; empty for a planning run (no step E)
    bool detalhamento = false; // "Adaptar movimentação bancária para Detalhamento por Fonte..."
};

// A liquidation that step E could not number.
struct SkippedLiquidation
{
    qint64 pkemp = 0;
    qint64 numsub = 0;
};

struct Outcome
{
    int numbered = 0; // liquidations that received a number
    QList<SkippedLiquidation> skipped;
    int attempts = 1; // transactions needed (more than one after waiting for another run)
};

// Runs steps A to E in one transaction on db (which must have none open). A database failure
// throws SicomError with nothing changed.
Outcome FazAjustes(const QSqlDatabase &db, const Run &run);

// The step as "Confirmar" calls it: FazAjustes for the run values, then one warning in the
// error log for each liquidation left without a number.
void FazAjustes(const PreChecks::AdjustmentInput &input);

// ---- Pieces of the steps, exposed for their tests -------------------------------------------

// Court columns of a bank account (step B): agency 1234-5 and account 12345-6 give
// {"1234", "000000012345", "6"}.
struct CourtAccount
{
    QString agencia;
    QString conta;
    QString digito;
};
CourtAccount courtAccount(const QString &agencia, const QString &conta);

// Number given to a liquidation of the months before numbering began (step E): the last ten
// characters of PKEMP, NUMSUB and the invoice's number (its last ten digits, without leading
// zeros, "0" for none) written one after the other.
qint64 backNumber(qint64 pkemp, qint64 numsub, const QString &nota);

// First value of a year's counter: the year's last two digits followed by eight zeros
// (2015 -> 1500000000; from 2022 on beyond 32 bits).
qint64 initialCounter(const QString &exerc);

} // namespace DataAdjustments
