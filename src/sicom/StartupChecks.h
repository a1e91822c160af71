#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The checks the desktop program makes before it offers its buttons, and the command-line program
// before a run: the database's fiscal year, its schema number and the suite's auxiliary-tables
// tool. Each returns the message that refuses the start, or no value when the check passes.
namespace StartupChecks {

inline const QString kRequiredYear = QStringLiteral("2015");
inline constexpr qint64 kMinimumSchema = 7350;
inline constexpr qint64 kMinimumToolVersion = 800157; // 8.0.0.157

// The auxiliary-tables tool ("ZARPEL8") cannot be looked at as a Windows executable on this
// platform: the installation ships a version file beside it, "Zarpel8.version", whose text is
// the tool's file version ("8.0.0.157").
inline const QString kToolVersionFile = QStringLiteral("Zarpel8.version");

// Client record of the database: the year (CADCLI.MEXER as text) and the client's name.
struct ClientRecord
{
    QString year;
    QString name;
};
// Throws SicomError when the query fails.
ClientRecord readClient(const QSqlDatabase &db);
// Schema number (VERSAO.NROSCRIPT, the highest when several rows); empty text when none.
// Throws SicomError when the query fails.
QString readSchemaNumber(const QSqlDatabase &db);

std::optional<QString> checkYear(const QString &anoAtu);
std::optional<QString> checkSchema(const QString &year, const QString &nroScript);

// The year and the schema checks on an open database, in that order. Throws SicomError when a
// query fails.
std::optional<QString> checkDatabase(const QSqlDatabase &db);

// A file version as one number: its four numbers (major, minor, release, build) written one
// after the other ("8.0.0.157" gives 800157, "8.0.1.0" gives 8010). Missing numbers count as 0;
// a text that is not a version gives 0.
qint64 versionNumber(const QString &versionText);

// The tool's version file in the first folder that holds it (name without regard to case);
// empty when none does.
QString findToolVersionFile(const QStringList &folders);

// The tool check over the given folders. Errors while reading the version are ignored (the
// check passes), as the suite's other modules do.
std::optional<QString> checkTool(const QString &year, const QStringList &folders);

} // namespace StartupChecks
