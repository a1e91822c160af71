/*
 * Records a configuration check's finding in the run's log. Before each Log call it sets
 * RunState::Advertencia: false for an error, true for a warning. A stopping warning also adds one
 * to ErrosGeral, which PreChecks::Confirmar tests after the checks to decide whether to stop.
 */
#include "sicom/PreCheckContext.h"

#include "sicom/ErrorLog.h"
#include "sicom/RunState.h"

void PreCheckContext::error(const QString &topic, const QString &item, const QString &message,
                            const QString &hint)
{
    state.Advertencia = false;
    log.Log(topic, item, message, hint, 0);
}

void PreCheckContext::warning(const QString &topic, const QString &item, const QString &message,
                              const QString &hint)
{
    state.Advertencia = true;
    log.Log(topic, item, message, hint, 0);
}

void PreCheckContext::stoppingWarning(const QString &topic, const QString &item,
                                      const QString &message, const QString &hint)
{
    ++state.ErrosGeral;
    warning(topic, item, message, hint);
}
