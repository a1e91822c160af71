#pragma once

#include "data/ResultSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// Runs statements on a connection with bound parameters ("?" placeholders, in order).
// Values are always bound, never pasted into the SQL text. Failures throw SicomError with a
// Portuguese message and the driver's text as detail.
namespace Sql {

// Runs a query and returns its whole result in memory.
ResultSet select(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});

// Runs a statement that returns no rows; returns the number of rows it affected.
int execute(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});

// First column of the first row (a null QVariant when there is no row).
QVariant scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});

} // namespace Sql
