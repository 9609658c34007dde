/*
 * Decides how far the country display may run, where a key press moves it, and whether a battle
 * against the shown slot may start. The maximum found first serves the stepping as its wrap limit.
 */
#include "home/CountrySelector.h"

#include "services/KeyCodes.h"
#include "services/MessageBox.h"
#include "services/Numbers.h"
#include "state/GameState.h"

#include <QString>

namespace home {

int32_t SelectorMaximum(const state::GameState& game) {
    int beaten = 0;
    for (int k = 1; k <= 12; ++k)
        if (game.CountryTable[static_cast<size_t>(k)].win >= 1)
            ++beaten;
    return beaten == 12 ? kUnlockedSelectorMaximum : kSelectorMaximum;
}

StatusStep StepShownCountry(int32_t shown, int keyCode, int32_t maximum) {
    StatusStep step{shown, false};
    if (keyCode < services::kKeyLeft || keyCode > services::kKeyDown) {
        step.shown = services::saturatingAdd(shown, 1);
        step.refresh = true;
    }
    // With a maximum of 12, a step from 12 gives 13 and lands on 0.
    if (step.shown > maximum)
        step.shown = 0;
    return step;
}

bool ChooseOpponent(state::GameState& game, int32_t shown, services::MessageBox& box) {
    if (shown == 0) {
        box.tell(QStringLiteral("対戦したい相手を表示させてから押してください。"));
        return false;
    }
    game.OpponentIndex = shown;
    // At the 32-bit limit the day count stays put instead of wrapping negative.
    game.DayCount = services::saturatingAdd(game.DayCount, 1);
    return true;
}

} // namespace home
