/*
 * Moves the focus along a fixed list of fields by filtering their key presses. Enter, Return and
 * Down move forward and Up moves back, and move picks the next enabled, visible field in that
 * direction. Fields are kept as QPointer, so a field that has been destroyed reads as null and is
 * passed over.
 */
#include "app/registers/FieldNavigation.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

FieldNavigation::FieldNavigation(const QList<QWidget *> &fields, QObject *parent) : QObject(parent)
{
    for (QWidget *field : fields) {
        m_fields << field;
        field->installEventFilter(this);
    }
}

bool FieldNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Ctrl and Alt combinations are let through, so shortcuts still reach the field.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    int index = -1;
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i) == watched)
            index = i;
    if (index < 0)
        return false;
    // An open list of a combo box keeps its own arrows.
    if (auto *combo = qobject_cast<QComboBox *>(watched); combo && combo->view()->isVisible())
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        move(index, 1);
        return true;
    case Qt::Key_Up:
        move(index, -1);
        return true;
    default:
        return false;
    }
}

void FieldNavigation::move(int from, int step)
{
    // From a field that takes input, the fields that are only shown are passed over.
    const auto readOnly = [](const QWidget *w) { return w->property("sicomReadOnly").toBool(); };
    const QWidget *origin = m_fields.at(from);
    const bool skipReadOnly = origin && !readOnly(origin);
    // The search stops at either end without wrapping, so Up on the first field does nothing.
    // Fields hidden in their window, such as those on another tab page, are passed over.
    for (int i = from + step; i >= 0 && i < m_fields.size(); i += step) {
        QWidget *field = m_fields.at(i);
        if (field && field->isEnabled() && field->isVisibleTo(field->window()) &&
            !(skipReadOnly && readOnly(field))) {
            field->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
