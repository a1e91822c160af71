/*
 * Builds a vertical column of collapsible groups. Each group is a checkable header button over a
 * body widget that holds its push buttons. Headers and bodies are inserted above a trailing
 * stretch, so the groups stay packed at the top. A header's toggled signal drives setExpanded for
 * its index, and setExpanded in turn syncs the header's check state, so the check state is the one
 * record of whether a group is open.
 */
#include "app/GroupBar.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

GroupBar::GroupBar(QWidget *parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
}

int GroupBar::addGroup(const QString &title)
{
    Group group;
    group.header = new QToolButton(this);
    group.header->setText(title);
    group.header->setCheckable(true);
    group.header->setChecked(true);
    group.header->setArrowType(Qt::DownArrow);
    group.header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    group.header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont font = group.header->font();
    font.setBold(true);
    group.header->setFont(font);
    group.body = new QWidget(this);
    group.layout = new QVBoxLayout(group.body);
    group.layout->setContentsMargins(8, 2, 2, 6);
    group.layout->setSpacing(2);
    // Indexes are positions in m_groups and never change, since groups are only appended; the
    // toggle lambda relies on that.
    const int index = int(m_groups.size());
    // Before the closing stretch.
    m_layout->insertWidget(m_layout->count() - 1, group.header);
    m_layout->insertWidget(m_layout->count() - 1, group.body);
    connect(group.header, &QToolButton::toggled, this,
            [this, index](bool on) { setExpanded(index, on); });
    m_groups << group;
    return index;
}

QPushButton *GroupBar::addButton(int group, const QString &caption)
{
    Group &g = m_groups[group];
    auto *button = new QPushButton(caption, g.body);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 8px;"));
    g.layout->addWidget(button);
    return button;
}

QString GroupBar::groupTitle(int group) const
{
    return m_groups.at(group).header->text();
}

void GroupBar::setExpanded(int group, bool expanded)
{
    Group &g = m_groups[group];
    g.body->setVisible(expanded);
    g.header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    // The check state is set only when it differs, so a call that came from the header's own
    // toggled signal does not re-enter.
    if (g.header->isChecked() != expanded)
        g.header->setChecked(expanded);
}

bool GroupBar::isExpanded(int group) const
{
    return m_groups.at(group).header->isChecked();
}

QToolButton *GroupBar::header(int group) const
{
    return m_groups.at(group).header;
}
