#pragma once

#include "ui/windows/GameWindow.h"
#include "ui/windows/Program.h"

#include <QPointer>
#include <map>
#include <typeindex>
#include <utility>
#include <vector>

namespace ui {

// Which windows are loaded, one instance per window class, as the game's windows expect:
// referring to a window that is not loaded loads it (hidden); unloading runs its Unload
// and destroys it. When the game is over because no window is left is the screens' to say.
class WindowRegistry {
public:
    ~WindowRegistry();

    // Loads the window hidden if it is not loaded yet (its Load runs then) and returns it.
    // Once the program has ended nothing loads any more: a caller that still asks gets a
    // frozen window to read, whose Load never runs.
    template <class F> F* get() {
        if (auto* w = find<F>())
            return w;
        auto* w = new F();
        windows_[std::type_index(typeid(F))] = w;
        if (programEnded())
            freeze(w);
        else
            w->Form_Load();
        return w;
    }
    template <class F> F* show() {
        F* w = get<F>();
        if (find<F>() == w && !programEnded()) { // its Load may have unloaded it again
            noteShown(w);
            w->show();
            w->raise();
            w->activateWindow();
        }
        return w;
    }
    template <class F> void hide() {
        if (auto* w = find<F>())
            w->hide();
    }
    template <class F> void unload() {
        if (auto* w = find<F>())
            unload(w);
    }
    template <class F> bool isLoaded() const { return find<F>() != nullptr; }
    template <class F> F* find() const {
        auto it = windows_.find(std::type_index(typeid(F)));
        return it == windows_.end() ? nullptr : static_cast<F*>(it->second);
    }
    // Enables or disables a whole window (its menu, keys and controls; its timers go on). A
    // disabled window keeps its look.
    template <class F> void setEnabled(bool enabled) {
        if (auto* w = find<F>())
            w->setFormEnabled(enabled);
    }

    // The window the player sees in front, for a message box to open over: the active window
    // if it is a loaded one that shows, else the loaded window shown last that still shows.
    // A window being unloaded has left the registry and is never the one; nullptr when no
    // loaded window shows.
    GameWindow* frontWindow() const;

    void unload(GameWindow* window);
    bool empty() const { return windows_.empty(); }

    // After the program has ended: stop every timer and hide every window, running nothing.
    void freezeAll();
    // Destroys every window without running its Unload (at exit, and between tests).
    void destroyAll();

private:
    static void freeze(GameWindow* window);
    void noteShown(GameWindow* window);
    bool isLoaded(const QWidget* window) const;
    std::map<std::type_index, GameWindow*> windows_;
    // The windows in the order they were last shown; a destroyed one reads as null.
    std::vector<QPointer<GameWindow>> shown_;
};

WindowRegistry& windows();

} // namespace ui
