/*
 * Finds the schema and reference folders by trying, in turn, an environment variable, the share
 * folder worked out from the running program's folder, and the build-tree path compiled in as
 * `SICOM_SCHEMA_DIR` or `SICOM_REFERENCE_DIR`. A share folder counts only when it holds a "schema"
 * folder, and the requested subfolder inside it must exist as well.
 */
#include "data/InstalledFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace InstalledFiles {

namespace {

QString programShareDir()
{
    // Libraries and tests may run without an application object: no program folder then.
    if (!QCoreApplication::instance())
        return {};
    return shareDirFor(QCoreApplication::applicationDirPath());
}

QString locate(const char *variable, const QString &subfolder, const QString &buildTreeDir)
{
    const QString fromEnv = qEnvironmentVariable(variable);
    // A variable that is set wins even when the folder it names does not exist.
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString share = programShareDir();
    if (!share.isEmpty()) {
        const QString installed = QDir(share).filePath(subfolder);
        if (QFileInfo(installed).isDir())
            return installed;
    }
    // The build-tree path is returned without checking that it exists.
    return buildTreeDir;
}

} // namespace

QString shareDirFor(const QString &programDir)
{
    if (programDir.isEmpty())
        return {};
    const QString share =
        QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(SICOM_SHARE_RELATIVE)));
    // Checking for "schema" tells an installed package apart from an unrelated folder that happens
    // to sit at the relative path.
    return QFileInfo(share + QStringLiteral("/schema")).isDir() ? share : QString();
}

QString schemaDir()
{
    return locate("SICOM_SCHEMA_DIR", QStringLiteral("schema"), QStringLiteral(SICOM_SCHEMA_DIR));
}

QString referenceDir()
{
    return locate("SICOM_REFERENCE_DIR", QStringLiteral("reference"),
                  QStringLiteral(SICOM_REFERENCE_DIR));
}

} // namespace InstalledFiles
