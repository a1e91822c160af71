#pragma once

#include <QString>

// What the engine needs from a person: messages and yes/no questions. The desktop program
// answers with message boxes, the command line with its console and flags, tests with a
// recorder. The engine never shows a window itself.
class Interaction
{
public:
    enum class MessageKind { Information, Warning, Error };

    // A question with two answers. The captions are the button texts ("&Sim", "&Não",
    // "&Vou efetuar!", ...); defaultYes is the button that has the focus, and the answer of an
    // implementation that cannot ask anybody.
    struct Question
    {
        QString text;
        QString title;
        QString yesCaption = QStringLiteral("&Sim");
        QString noCaption = QStringLiteral("&Não");
        bool defaultYes = false;
    };

    virtual ~Interaction() = default;

    // A message box: text, title ("Atenção", "Erro", "Informação", …), icon kind.
    virtual void showMessage(const QString & /*text*/, const QString & /*title*/,
                             MessageKind /*kind*/)
    {}
    // A yes/no question; true for the "yes" button.
    virtual bool ask(const Question &question) { return question.defaultYes; }
};
