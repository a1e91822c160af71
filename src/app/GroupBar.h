#pragma once

#include <QList>
#include <QWidget>

class QPushButton;
class QToolButton;
class QVBoxLayout;

// A bar of collapsible groups of buttons, one under the other; a click on a group's title
// shows or hides its buttons.
class GroupBar : public QWidget
{
    Q_OBJECT
public:
    explicit GroupBar(QWidget *parent = nullptr);

    // Adds a group at the end; returns its index.
    int addGroup(const QString &title);
    QPushButton *addButton(int group, const QString &caption);

    int groupCount() const { return int(m_groups.size()); }
    QString groupTitle(int group) const;
    void setExpanded(int group, bool expanded);
    bool isExpanded(int group) const;
    QToolButton *header(int group) const;

private:
    struct Group
    {
        QToolButton *header = nullptr;
        QWidget *body = nullptr;
        QVBoxLayout *layout = nullptr;
    };
    QList<Group> m_groups;
    QVBoxLayout *m_layout = nullptr;
};
