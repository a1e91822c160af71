#pragma once

// What every benchmark program does before it measures: the embedded engine's lock folder and
// the scale factors of its command line.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <optional>

namespace BenchArguments {

// The embedded engine takes its lock folder once per process: `locks` must outlive the
// installations of every scale (each is deleted after its measure).
inline void useLockFolder(const QTemporaryDir &locks)
{
    if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK") && locks.isValid())
        qputenv("FIREBIRD_LOCK", QFile::encodeName(locks.path()));
}

// The scale factors given on the command line (`arguments` without the program), or `defaults`
// when none is given; nothing, after saying so, when one is not a whole number from 1 up.
inline std::optional<QList<int>> scales(const QStringList &arguments, const QList<int> &defaults)
{
    QList<int> scales;
    for (const QString &arg : arguments) {
        bool ok = false;
        const int scale = arg.toInt(&ok);
        if (!ok || scale < 1) {
            QTextStream(stderr) << "Fator de escala inválido: " << arg << "\n";
            return std::nullopt;
        }
        scales << scale;
    }
    return scales.isEmpty() ? defaults : scales;
}

} // namespace BenchArguments
