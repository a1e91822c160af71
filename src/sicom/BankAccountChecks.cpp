/*
 * Runs pre-generation checks on the accounts in DesCon. openAccounts() appends an open-account
 * filter and the ordering to the caller's WHERE clause and runs the query. checkCompleteness()
 * reports accounts that lack the court's branch or account number. checkClassification() reports
 * accounts of the run's entity that have no valid classification.
 */
#include "sicom/BankAccountChecks.h"

#include "common/Funcoes.h"
#include "data/Sql.h"
#include "sicom/GenerationMessages.h"
#include "sicom/PreCheckContext.h"
#include "sicom/RunState.h"

#include <QDate>

namespace BankAccountChecks {

namespace {

namespace M = GenerationMessages;

// The accounts of a condition, restricted to those still open in the run.
ResultSet openAccounts(const PreCheckContext &ctx, const QString &condition, QVariantList params)
{
    QString sql = QStringLiteral("SELECT Empresa, ClassPi, Agencia, Banco, Conta, Balco_tce, "
                                 "Agencia_Xml, DVAgencia_xml, Conta_XML, DV_Conta_xml "
                                 "FROM DesCon ") +
                  condition;
    // The condition must begin with WHERE, because the closing-date filter is appended with AND. A
    // monthly run keeps accounts closed on or after VarDataFIM (read as dd.MM.yyyy); a planning
    // run keeps only accounts that were never closed.
    if (ctx.monthly()) {
        sql += QStringLiteral("  AND ( (DATA_ENCERRA IS NULL) OR (DATA_ENCERRA >= ?)) ");
        params << QDate::fromString(ctx.state.VarDataFIM, QStringLiteral("dd.MM.yyyy"));
    } else {
        sql += QStringLiteral("  AND (DATA_ENCERRA IS NULL) ");
    }
    sql += QStringLiteral("ORDER BY Conta");
    return Sql::select(ctx.db, sql, params);
}

bool sameEntity(const QString &empresa, const QString &codEntidade)
{
    // The codes are compared as integers, so "007" and "7" are the same entity. A blank on either
    // side never matches.
    return !empresa.trimmed().isEmpty() &&
           empresa.trimmed().toLongLong() == codEntidade.trimmed().toLongLong() &&
           !codEntidade.trimmed().isEmpty();
}

} // namespace

void checkCompleteness(PreCheckContext &ctx)
{
    // In SQL, NULL <> '3' is not true, so accounts with no classification are left to
    // checkClassification().
    const ResultSet rows = openAccounts(ctx, QStringLiteral("WHERE (CLASSPI <> '3')"), {});
    const bool monthly = ctx.monthly();
    // The lambda runs once per column over the same rows, so an account missing both values gets
    // two messages.
    const auto report = [&](const QString &column, auto message) {
        for (int i = 0; i < rows.size(); ++i) {
            if (!Funcoes::Empty(rows.text(i, column)))
                continue;
            const QString empresa = rows.text(i, QStringLiteral("Empresa"));
            // A monthly run answers for its entity; a planning run, which reports for the
            // executive, warns about the accounts of the other entities.
            if (sameEntity(empresa, ctx.state.CodENTIDADE) != monthly)
                continue;
            const QString text = message(rows.text(i, QStringLiteral("Conta")), empresa);
            if (monthly)
                ctx.error(M::topicoCtb(), M::contaCorrente(), text, M::completeContaCorrente());
            else
                ctx.stoppingWarning(M::topicoCtb(), M::contaCorrente(), text,
                                    M::completeContaCorrente());
        }
    };
    report(QStringLiteral("Agencia_Xml"), &M::agenciaXmlObrigatoria);
    report(QStringLiteral("Conta_XML"), &M::contaXmlObrigatoria);
}

void checkClassification(PreCheckContext &ctx)
{
    const QString code = ctx.state.CodENTIDADE.trimmed();
    bool ok = false;
    const qint64 entity = code.toLongLong(&ok);
    // Without an entity (a planning run of an installation without executive) no account is
    // the run's.
    const QVariant bound = ok ? QVariant(entity) : QVariant(QMetaType::fromType<qint64>());
    const ResultSet rows =
        openAccounts(ctx,
                     QStringLiteral("WHERE (CLASSPI NOT IN ('1','2','3','4','5') OR CLASSPI IS "
                                    "NULL)   and empresa = ?"),
                     {bound});
    for (int i = 0; i < rows.size(); ++i)
        ctx.error(M::topicoCtb(), M::contaCorrente(),
                  M::classificacaoNaoDefinida(rows.text(i, QStringLiteral("Conta")),
                                              rows.text(i, QStringLiteral("Empresa"))),
                  M::completeContaCorrente());
}

} // namespace BankAccountChecks
