/*
 * Holds the helpers shared by the commands: the two console streams, the option readers, which
 * remove what they match from the argument list, and the thread that receives stop signals.
 */
#include "cli/CliCommon.h"

#include "data/Settings.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <pthread.h>
#include <unistd.h>

namespace Cli {

// One stream per process, made on first use. Writes are buffered until a flush.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Takes only the first match. A "--name" with no following argument is not taken and stays in
// args, and absence returns a null text that callers test with isNull().
QString takeOption(QStringList &args, const QString &name)
{
    const QString flag = QStringLiteral("--") + name;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == flag && i + 1 < args.size()) {
            const QString value = args.at(i + 1);
            args.remove(i, 2);
            return value;
        }
        if (args.at(i).startsWith(flag + QLatin1Char('='))) {
            const QString value = args.at(i).mid(flag.size() + 1);
            args.removeAt(i);
            return value;
        }
    }
    return QString();
}

bool takeFlag(QStringList &args, const QString &name)
{
    // Removes every occurrence, so a repeated flag counts once.
    return args.removeAll(QStringLiteral("--") + name) > 0;
}

namespace {
// 0 until the first stop signal arrives, then that signal's number.
std::atomic<int> g_stopSignal{0};
}

void installStopSignals()
{
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit makes the write fail (EFBIG) and the run report it, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    // If the mask cannot be set, no watcher is started and the signals keep their default action.
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0)
        return;
    std::thread([set] {
        for (;;) {
            int received = 0;
            if (sigwait(&set, &received) != 0)
                return;
            // Only the first signal is stored. A second one fails the exchange and exits at once
            // with 128 plus its number, e.g. 130 for SIGINT, without flushing the streams.
            int expected = 0;
            if (!g_stopSignal.compare_exchange_strong(expected, received))
                ::_exit(128 + received); // asked twice: now
        }
    }).detach();
}

int stopSignal()
{
    return g_stopSignal.load();
}

Settings settingsFrom(QStringList &args)
{
    return Settings::locate(takeOption(args, QStringLiteral("ini")));
}

} // namespace Cli
