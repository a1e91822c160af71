#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

class Settings;

// Shared pieces of the command-line program's commands.
namespace Cli {

// Exit statuses of the program.
enum Exit : int {
    Success = 0,
    FilesWithErrors = 1,
    StoppedBeforeFiles = 2,
    EnvironmentFailure = 3,
    UsageError = 64,
};

QTextStream &out();
QTextStream &err();

// The value of "--name VALUE" or "--name=VALUE" in args (removed from args), or a null text.
QString takeOption(QStringList &args, const QString &name);
// Whether "--name" is in args (removed from args).
bool takeFlag(QStringList &args, const QString &name);

// The settings file named by --ini (taken from args), $SICOM_INI, or the program's folder.
Settings settingsFrom(QStringList &args);

// SIGTERM, SIGINT and SIGHUP (a closed terminal) ask the program to stop instead of killing
// it: they are blocked in every thread (the Firebird client would take them over otherwise)
// and taken by a thread of their own. The first one is noted (stopSignal()); a run checks it
// and ends at the next file as "Fechar" does, deleting its unfinished files. A second one ends
// the program at once. SIGPIPE and SIGXFSZ are ignored: a closed output or a file-size limit
// fails a write instead of killing a run half-way. Call first thing in main().
void installStopSignals();
// The stop signal received, or 0.
int stopSignal();

} // namespace Cli
