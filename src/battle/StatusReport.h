#pragma once

#include "battle/BattleState.h"

#include <QString>

namespace state {
struct GameState;
}

namespace battle {

// The status text of one side (0 the player, 1 the opponent) as the pause menu shows it:
// the battle's own copies of the side values, the head count, and every soldier the side's
// country fields, living or fallen, each line ended by NewLine.
QString StatusReport(const BattleState& battle, const state::GameState& game, int32_t side);

} // namespace battle
