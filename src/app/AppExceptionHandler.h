#pragma once

#include "data/ErrorTranslation.h"

#include <exception>
#include <functional>

class Interaction;

// The application's handler of errors no window handled: it logs the technical text, shows the
// translated message and carries out its action (reconnect, end the program). The program goes
// on running. It also serves `Tratar_Erro`, the translator the register windows call when
// saving a record fails. No widgets here: messages go through Interaction.
class AppExceptionHandler
{
public:
    explicit AppExceptionHandler(Interaction &interaction);

    // Closes and reopens the main connection; may throw.
    void setReconnect(std::function<void()> reconnect) { m_reconnect = std::move(reconnect); }
    // Ends the program (default: leaves the event loop with exit code 1).
    void setQuit(std::function<void()> quit) { m_quit = std::move(quit); }
    // Reads the database's maintenance lock on a connection of its own.
    void setBlockLookup(ErrorTranslation::BlockLookup lookup) { m_lookup = std::move(lookup); }

    // Shows what a caught exception means to the person and carries out the action.
    void handle(const std::exception_ptr &error);

    // Runs `work`; an exception escaping from it is handled here and false is returned.
    bool guard(const std::function<bool()> &work);

    // Shows the boxes of a failed save and returns true.
    bool Tratar_Erro(const QString &msg);

private:
    void show(const ErrorTranslation::Report &report);
    void reconnect();

    Interaction &m_interaction;
    std::function<void()> m_reconnect;
    std::function<void()> m_quit;
    ErrorTranslation::BlockLookup m_lookup;
    bool m_reconnecting = false;
};
