#pragma once

#include "data/ErrorTranslation.h"

#include <QString>

#include <optional>

class Settings;

// The maintenance lock of the year's database, read on a short-lived connection of its own (the
// main connection may be the one that just failed). No value when the database cannot be read.
namespace DatabaseLock {

std::optional<ErrorTranslation::DatabaseBlock> read(const Settings &settings);
std::optional<ErrorTranslation::DatabaseBlock> read(const QString &databasePath,
                                                    const QString &user, const QString &password);

} // namespace DatabaseLock
