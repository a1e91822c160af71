#pragma once

#include <QString>

// What the engine needs from a person: messages and yes/no questions. The desktop program
// answers with message boxes, the command line with its console and flags, tests with a recorder.
// The engine never shows a window itself.
class Interaction
{
public:
    enum class Kind { Information, Warning, Error, Question };

    virtual ~Interaction() = default;
    // A message box: title ("Atenção", "Erro", "Informação", …), text, icon kind.
    virtual void message(const QString &text, const QString &title, Kind kind) = 0;
    // A Yes/No question; `defaultYes` tells which button answers when nobody can be asked.
    virtual bool question(const QString &text, const QString &title, bool defaultYes) = 0;
};
