#pragma once

#include <QHash>
#include <QString>

#include <functional>

class AppContext;
class QWidget;

// Which windows exist: a factory per window id of the button table. A button whose window has
// no factory is shown disabled. Each window registers itself in WindowCatalog.cpp.
class WindowRegistry
{
public:
    // Builds the window (its parent is the main window); for a button of mode Action it does
    // its work and returns the window it wants shown, or nullptr. May throw: the error reaches
    // the application's error handler.
    using Factory = std::function<QWidget *(AppContext &context, QWidget *parent)>;

    void add(const QString &windowId, Factory factory);
    bool contains(const QString &windowId) const { return m_factories.contains(windowId); }
    Factory factory(const QString &windowId) const { return m_factories.value(windowId); }

    // The windows the program offers (see WindowCatalog.cpp).
    static WindowRegistry standard();

private:
    QHash<QString, Factory> m_factories;
};
