#pragma once

#include "battle/BattleState.h"

namespace state {
struct GameState;
}
namespace services {
class Random;
}

namespace battle {

// Soldiers less one of a country, brought into what the soldier arrays can hold.
int32_t SoldierCountLessOne(const state::GameState& game, int32_t slot);

// The side's country slot: 0 for the player, OpponentIndex for the opponent.
int32_t SideSlot(const state::GameState& game, int32_t side);

// Builds both armies and the talk for the battle against OpponentIndex, as the battle screen
// does when it loads: the reseed first, then the two draws (left, then top) of every created
// soldier, the player's in order before the opponent's. `outerHeight` is the battle window's
// outer height in twips. What belongs to the window's controls (the typed caption, the intro
// timer, the face) the window does itself.
void SetUpBattle(BattleState& battle, state::GameState& game, services::Random& random,
                 int32_t outerHeight);

} // namespace battle
