/*
 * Turns the engine's messages and yes/no questions into modal message boxes through
 * WindowUtils::ShowMessageEspecial, mapping the message kind to an icon and passing on the
 * question's captions and default button.
 */
#include "app/MessageBoxInteraction.h"

#include "app/WindowUtils.h"

void MessageBoxInteraction::showMessage(const QString &text, const QString &title, MessageKind kind)
{
    // Information is the fallback for every kind that is neither Warning nor Error.
    WindowUtils::MessageType type = WindowUtils::MessageType::Information;
    if (kind == MessageKind::Warning)
        type = WindowUtils::MessageType::Warning;
    else if (kind == MessageKind::Error)
        type = WindowUtils::MessageType::Error;
    WindowUtils::ShowMessageEspecial(m_parent, text, type, QMessageBox::Ok, title);
}

bool MessageBoxInteraction::ask(const Question &question)
{
    const QMessageBox::StandardButton answer = WindowUtils::ShowMessageEspecial(
        m_parent, question.text, WindowUtils::MessageType::Confirmation,
        QMessageBox::Yes | QMessageBox::No,
        question.title.isEmpty() ? QStringLiteral("Atenção") : question.title,
        {question.yesCaption, question.noCaption}, {},
        question.defaultYes ? QMessageBox::Yes : QMessageBox::No);
    // Any result other than Yes counts as No.
    return answer == QMessageBox::Yes;
}
