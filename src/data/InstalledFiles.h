#pragma once

#include <QString>

// Where the programs find the files the package installs beside them: the database schema
// scripts (applied by the installation command) and the court's reference tables (copied into
// a new installation's shared-tables folder).
//
// Each folder is, in this order: the environment variable (SICOM_SCHEMA_DIR,
// SICOM_REFERENCE_DIR), the package's share folder relative to the running program
// (<program folder>/../share/sicom-ms/, so that a package unpacked anywhere finds its own
// files), and last the source tree's db/schema and db/reference for programs run from the
// build tree.
namespace InstalledFiles {

QString schemaDir();
QString referenceDir();

// The package's share folder for a program folder when it is there (it holds a "schema"
// folder), else an empty text.
QString shareDirFor(const QString &programDir);

} // namespace InstalledFiles
