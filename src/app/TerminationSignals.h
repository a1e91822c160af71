#pragma once

#include <functional>

// Ends the program in order (windows closed, connection detached) when the session or a user
// asks it to stop with SIGTERM, SIGINT or SIGHUP. The Firebird client library takes these
// signals over when it attaches a database and only shuts its own connections down, which left
// the program running (and a handler of our own left the final detach spinning). So the signals
// are blocked in every thread from the start of main() and taken by one thread that waits for
// them and asks the event loop to end.
namespace TerminationSignals {

// Blocks the signals in the calling thread and so in every thread started after it; call first
// thing in main().
void blockAll();

// Starts the thread that waits for the signals; `quit` runs on the event loop (once).
void install(std::function<void()> quit);

// Runs `start` (which starts another program) with the signals unblocked in the calling thread,
// so that the program started does not inherit them blocked.
void withSignalsUnblocked(const std::function<void()> &start);

} // namespace TerminationSignals
