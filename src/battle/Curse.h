#pragma once

#include "battle/BattleState.h"

#include <cstdint>

namespace state {
struct GameState;
}
namespace services {
class MessageBox;
class Random;
} // namespace services

namespace battle {

class Drawing;
class EffectHost;

// The laughing bag's outcome from one draw: 0 to 8, each as likely.
int32_t CurseOutcome(float u);

// The last fielded soldier of a side: heisi of its country when that is 2 or more (at most
// the last soldier the arrays hold), else soldier 0 alone.
int32_t LastFieldedSoldier(const state::GameState& game, int32_t side);

// NOROI: the laughing bag's curse. Opening box, the outcome's draw and announcement, its
// pictures, its change and its result box. Bounds nothing: the item use does that after it.
void NOROI(BattleState& battle, const state::GameState& game, services::Random& random,
           services::MessageBox& box, Drawing& drawing, EffectHost& host);

} // namespace battle
