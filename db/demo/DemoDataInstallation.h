#pragma once

#include <QString>

// Writes the demo installation into a folder, the way the suite lays out an installation in
// local mode: `<dir>/KOVI_8/KOVI.INI` (the settings file) with `Zarpel8.version` beside it
// (the version of the suite's auxiliary tool, 8.0.0.157), the year folder `ARQ2015/` with the
// embedded database `KOVI2015.FDB` (owned by the module's database login and filled by
// DemoData::script) and the court's organ list of the municipality (TIPO_ORGAO.XML), and the
// shared-tables folder `ESTRUTOR/` with the court's reference tables copied from
// `referenceDir`. An installation already in the folder is replaced. Throws SicomError.
namespace DemoDataInstallation {

struct Paths
{
    QString iniPath;
    QString databasePath;
    QString yearFolder;
    QString sharedTablesFolder;
};

Paths install(const QString &dir, quint64 seed, int scale, const QString &referenceDir);

} // namespace DemoDataInstallation
