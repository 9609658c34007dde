#include "home/CountrySelector.h"

#include "state/GameState.h"
#include "ui/services/KeyCodes.h"
#include "ui/services/MessageBox.h"
#include "ui/services/Numbers.h"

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
    if (keyCode < ui::kKeyLeft || keyCode > ui::kKeyDown) {
        step.shown = ui::saturatingAdd(shown, 1);
        step.refresh = true;
    }
    if (step.shown > maximum)
        step.shown = 0;
    return step;
}

bool ChooseOpponent(state::GameState& game, int32_t shown, ui::MessageBox& box) {
    if (shown == 0) {
        box.tell(QStringLiteral("対戦したい相手を表示させてから押してください。"));
        return false;
    }
    game.OpponentIndex = shown;
    game.DayCount = ui::saturatingAdd(game.DayCount, 1);
    return true;
}

} // namespace home
