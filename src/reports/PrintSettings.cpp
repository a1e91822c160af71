/*
 * Gives the standard settings: the defaults plus an author and an application name carrying the
 * version.
 */
#include "reports/PrintSettings.h"

#include "Version.h"

PrintSettings PrintSettings::standard()
{
    PrintSettings settings;
    settings.author = QStringLiteral("SICOM-MS");
    settings.application = QStringLiteral("SICOM-MS " SICOM_VERSION);
    return settings;
}
