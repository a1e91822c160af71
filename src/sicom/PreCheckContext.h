#pragma once

#include "sicom/GenerationSettings.h"

#include <QSqlDatabase>
#include <QString>

class ErrorLog;
struct RunState;

// What the configuration checks of "Confirmar" work with: the year's database, the run values
// already set (CodENTIDADE, Mes, VarDataFIM, ContaTce), the run's error log and the submission
// being prepared. Their findings are log entries.
struct PreCheckContext
{
    QSqlDatabase db;
    RunState &state;
    ErrorLog &log;
    RunType runType;

    bool monthly() const { return runType == RunType::SubAnnexII; }

    // An error entry of a check (REGISTRO 0): it stops the run.
    void error(const QString &topic, const QString &item, const QString &message,
               const QString &hint);
    // A warning entry: shown with the log, the run goes on.
    void warning(const QString &topic, const QString &item, const QString &message,
                 const QString &hint);
    // A warning that still stops the run: ErrosGeral is raised for it.
    void stoppingWarning(const QString &topic, const QString &item, const QString &message,
                         const QString &hint);
};
