// The one place that knows every screen of the game: how they follow one another, and when
// the game is over.

#include "ui/windows/Screens.h"

#include "battle/BattleStep.h"
#include "battle/windows/Form3.h"
#include "ending/windows/Form8.h"
#include "home/windows/Form2.h"
#include "home/windows/Form6.h"
#include "state/GameState.h"
#include "ui/windows/Pictures.h"
#include "ui/windows/Program.h"
#include "ui/windows/WindowRegistry.h"

#include <algorithm>

namespace {

class ScreenFlow final : public ui::Screens, public battle::BattleExits {
public:
    void showHome() override { ui::windows().show<home::Form2>(); }
    void showShop() override { ui::windows().show<home::Form6>(); }
    void showBattle() override { ui::windows().show<battle::Form3>(); }
    void showEnding() override { ui::windows().show<ending::Form8>(); }

    void unload(ui::GameWindow* screen) override { ui::windows().unload(screen); }

    void closedByPlayer(ui::GameWindow* window) override {
        ui::windows().unload(window);
        // Looked at only now, once the window's Unload (a save, and whatever it told the
        // player) has run to its end.
        if (ui::windows().empty() && !ui::programEnded())
            ui::endProgramNow();
    }

    QPixmap homePortrait(int32_t slot, QSize size) override {
        home::Form2* home = ui::windows().get<home::Form2>();
        const auto k = static_cast<size_t>(std::clamp(slot, 0, state::kOpponentCount));
        const QPixmap face = home->KAO[k]->pixmap();
        if (face.isNull() || face.size() == size)
            return face;
        // The same picture, drawn afresh at the size the battle shows it.
        return ui::picture(ui::faceName(static_cast<int>(k)), size);
    }

    battle::BattleExits& battleExits() override { return *this; }

    // A settled battle: it closes its own window, and a victory over the last opponent
    // closes the home screen too (which saves) before the ending.
    void closeBattleWindow() override { ui::windows().unload<battle::Form3>(); }
    void showHomeScreen() override { showHome(); }
    void closeHomeScreen() override { ui::windows().unload<home::Form2>(); }
    void showEndingScreen() override { showEnding(); }
};

} // namespace

namespace ui {

Screens& screens() {
    static ScreenFlow flow;
    return flow;
}

} // namespace ui
