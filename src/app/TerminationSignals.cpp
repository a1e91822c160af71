/*
 * Keeps SIGTERM, SIGINT and SIGHUP blocked and takes them synchronously on a detached thread,
 * which posts the quit callback to the Qt event loop. blockAll must run before install for the
 * waiting thread to receive them.
 */
#include "app/TerminationSignals.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <csignal>
#include <pthread.h>
#include <thread>

namespace TerminationSignals {

namespace {

sigset_t terminationSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, signal);
    return set;
}

} // namespace

void blockAll()
{
    const sigset_t set = terminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void install(std::function<void()> quit)
{
    // A second call returns at once, so only one waiting thread exists and quit runs at most once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    std::thread([quit = std::move(quit)] {
        const sigset_t set = terminationSet();
        int signal = 0;
        // sigwait takes a signal only while it is blocked, which blockAll arranged before this
        // thread started; after one signal the thread ends.
        if (sigwait(&set, &signal) != 0)
            return;
        // With no application object the signal is dropped; the queued call runs quit on the
        // application's thread.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, quit, Qt::QueuedConnection);
    }).detach();
}

void withSignalsUnblocked(const std::function<void()> &start)
{
    const sigset_t set = terminationSet();
    sigset_t previous;
    pthread_sigmask(SIG_UNBLOCK, &set, &previous);
    start();
    // Restoring the previous mask blocks the signals again in this thread once start returns.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

} // namespace TerminationSignals
