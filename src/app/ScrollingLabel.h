#pragma once

#include <QLabel>
#include <QTimer>

// A label whose text scrolls from right to left, one character per tick.
class ScrollingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ScrollingLabel(const QString &text, QWidget *parent = nullptr);

    QString fullText() const { return m_text; }
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

private:
    void tick();

    QString m_text;
    int m_offset = 0;
    QTimer m_timer;
};
