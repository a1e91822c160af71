/*
 * Rotates the label's text one character to the left every 200 ms on its own timer, with five
 * trailing spaces separating the end from the start.
 */
#include "app/ScrollingLabel.h"

ScrollingLabel::ScrollingLabel(const QString &text, QWidget *parent)
    : QLabel(parent), m_text(text + QStringLiteral("     "))
{
    setText(text);
    setMinimumWidth(fontMetrics().horizontalAdvance(text) + 12);
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &ScrollingLabel::tick);
    m_timer.start();
}

void ScrollingLabel::tick()
{
    // The modulo wraps the offset: "AB" plus five spaces is 7 characters, so the offset runs 1 to
    // 6 and then back to 0.
    m_offset = (m_offset + 1) % int(m_text.size());
    setText(m_text.mid(m_offset) + m_text.left(m_offset));
}
