#pragma once

#include <QStringList>

// The commands of sicom-ms-cli; each takes its own arguments and returns the exit status.
int runAnalyse(QStringList args);
int runBalance(QStringList args);
int runGenerate(QStringList args);
int runInfo(QStringList args);
int runInstall(QStringList args);
int runLog(QStringList args);
int runSubmissions(QStringList args);
int runValidate(QStringList args);
