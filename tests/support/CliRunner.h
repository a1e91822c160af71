#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the command-line program of this build (its path is given by the build) and collects
// what it did. A program that is missing, does not start or does not end in time is a test
// failure, never a skipped test.
struct CliRun
{
    int exitCode = -1; // -2: the program crashed
    QString out;
    QString err;
    QStringList outLines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// The path of sicom-ms-cli.
QString cliPath();

// Runs `sicom-ms-cli arguments...` without a display, with `environment` added to the test's
// own (e.g. SICOM_DATA_DIR).
CliRun runCli(const QStringList &arguments, const QProcessEnvironment &environment = {});
