#pragma once

#include <QPixmap>
#include <QSize>
#include <cstdint>

namespace battle {
class BattleExits;
}

namespace ui {

class GameWindow;

// How the game's screens follow one another: the title screen, the home screen, the shop, the
// battle and the ending. Moving on unloads the screen that goes and then shows the next one;
// a window asks for that here and never reaches another screen's window itself. The one place
// that knows every screen implements it (ScreenFlow, beside main), and it alone decides when
// the game is over because no window is left.
class Screens {
public:
    virtual ~Screens() = default;

    virtual void showHome() = 0; // the home screen the battle kept loaded, or a fresh one
    virtual void showShop() = 0;
    virtual void showBattle() = 0;
    virtual void showEnding() = 0;

    // The screen goes: its Unload runs and it is destroyed. Moving on never ends the game,
    // whatever the screen's Unload tells the player meanwhile.
    virtual void unload(GameWindow* screen) = 0;
    // The player closed a window with its close box: it goes, and with no window left the
    // game ends.
    virtual void closedByPlayer(GameWindow* window) = 0;

    // The home screen's portrait of a country slot at the given size. Reading it loads the home
    // screen hidden when the battle command has unloaded it, so that it stays loaded (its day
    // clock running) through the battle.
    virtual QPixmap homePortrait(int32_t slot, QSize size) = 0;

    // The ways out of a settled battle, as the battle's rules take them.
    virtual battle::BattleExits& battleExits() = 0;
};

Screens& screens();

} // namespace ui
