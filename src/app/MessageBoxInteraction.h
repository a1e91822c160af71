#pragma once

#include "data/Interaction.h"

#include <QPointer>

class QWidget;

// Messages and questions of the engine and the windows as message boxes of the desktop program.
class MessageBoxInteraction : public Interaction
{
public:
    explicit MessageBoxInteraction(QWidget *parent = nullptr) : m_parent(parent) {}

    void setParentWidget(QWidget *parent) { m_parent = parent; }

    void showMessage(const QString &text, const QString &title, MessageKind kind) override;
    bool ask(const Question &question) override;

private:
    QPointer<QWidget> m_parent;
};
