#pragma once

#include <cstdint>

namespace state {
struct GameState;
}
namespace services {
class MessageBox;
}

namespace home {

// The country selector runs from slot 0 to 12; once each of the twelve ordinary opponents
// (slots 1 to 12) has been beaten at least once, the thirteenth becomes selectable too.
// The home screen asks this only when it loads.
inline constexpr int32_t kSelectorMaximum = 12;
inline constexpr int32_t kUnlockedSelectorMaximum = 13;
int32_t SelectorMaximum(const state::GameState& game);

// A key pressed in the status text: every key but the four arrows (which move in the text)
// steps to the next country and asks for a refresh; past the selector's maximum the
// display wraps to the player's own country.
struct StatusStep {
    int32_t shown;
    bool refresh;
};
StatusStep StepShownCountry(int32_t shown, int keyCode, int32_t maximum);

// The battle command against the country on display. The player's own country cannot be
// fought: that is refused with a message and nothing changes. Otherwise the country becomes
// the opponent and the battle costs one game day, counted before the home screen saves.
// Returns whether the battle goes ahead.
bool ChooseOpponent(state::GameState& game, int32_t shown, services::MessageBox& box);

} // namespace home
