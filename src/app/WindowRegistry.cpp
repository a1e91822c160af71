/*
 * Stores factories by window id; adding an id a second time replaces the earlier factory.
 */
#include "app/WindowRegistry.h"

void WindowRegistry::add(const QString &windowId, Factory factory)
{
    m_factories.insert(windowId, std::move(factory));
}
