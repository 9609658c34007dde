#include "ui/windows/WindowRegistry.h"

#include "ui/windows/Program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace ui {

WindowRegistry::~WindowRegistry() {
    // Windows cannot outlive the application object; main destroys them before it goes.
    windows_.clear();
}

void WindowRegistry::unload(GameWindow* window) {
    auto it = windows_.begin();
    while (it != windows_.end() && it->second != window)
        ++it;
    if (it == windows_.end())
        return;
    // Out of the registry first, so that the window's own Unload sees it as going, and a
    // reference to it after this loads a fresh one.
    windows_.erase(it);
    // Its timers stop before its Unload runs: an Unload may open a message box, whose loop
    // would otherwise let them tick on a window that is going.
    for (QTimer* t : window->findChildren<QTimer*>())
        t->stop();
    if (!programEnded())
        window->Form_Unload();
    window->hide();
    // The window may be unloading itself from one of its own handlers.
    window->deleteLater();
}

void WindowRegistry::noteShown(GameWindow* window) {
    std::erase_if(shown_, [window](const QPointer<GameWindow>& w) { return !w || w == window; });
    shown_.emplace_back(window);
}

bool WindowRegistry::isLoaded(const QWidget* window) const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [window](const auto& entry) { return entry.second == window; });
}

GameWindow* WindowRegistry::frontWindow() const {
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && isLoaded(active))
        return static_cast<GameWindow*>(active);
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (*it && (*it)->isVisible() && isLoaded(*it))
            return *it;
    return nullptr;
}

void WindowRegistry::freeze(GameWindow* window) {
    for (QTimer* t : window->findChildren<QTimer*>())
        t->stop();
    window->hide();
}

void WindowRegistry::freezeAll() {
    for (auto& [type, w] : windows_)
        freeze(w);
}

void WindowRegistry::destroyAll() {
    auto all = std::exchange(windows_, {});
    for (auto& [type, w] : all)
        delete w;
}

WindowRegistry& windows() {
    static WindowRegistry registry;
    return registry;
}

} // namespace ui
