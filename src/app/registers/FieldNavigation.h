#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Keyboard movement between the fields of a register window: Enter or Down arrow moves the focus
// to the next field of the list, Up arrow to the previous one. From a field that takes input,
// fields marked read-only (dynamic property "sicomReadOnly", set by RegisterWindow) are passed
// over.
class FieldNavigation : public QObject
{
    Q_OBJECT
public:
    FieldNavigation(const QList<QWidget *> &fields, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void move(int from, int step);

    QList<QPointer<QWidget>> m_fields;
};
