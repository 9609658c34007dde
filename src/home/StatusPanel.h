#pragma once

#include <QString>
#include <cstdint>

namespace state {
struct GameState;
}

namespace home {

// The status text of one country slot as the home screen shows it: name, soldiers, life,
// the three fighting values and the budget, then the thirty item lines for the player's own
// country or the victory count for an opponent. Every line ends with the game's line break.
// A slot outside the country table has no status: the text is empty.
QString StatusPanel(const state::GameState& game, int32_t slot);

} // namespace home
