#pragma once

#include "battle/BattleState.h"

#include <cstdint>

namespace battle {

// A target draw picks among soldiers 0..heisi-1 of a side (soldier 0 alone for heisi 1 or
// less). Whether one of those stands: if none does, no draw could ever find a target, however
// many the side's count says still fight.
bool DrawableTargetStands(const BattleState& battle, int32_t side, int32_t heisi);

// What a fallen soldier's life reads afterwards. A blow in the melee leaves it at 0; an item
// or the curse leaves it as struck, below 0 perhaps, until the item use brings every life
// into range.
enum class FallenLife { Zero, AsStruck };

// A soldier whose life was just lowered falls if it is now 0 or below: counted off its side
// (the count saturates) and its picture hidden.
void FallIfDown(BattleState& battle, int32_t side, int32_t n, FallenLife life);

// A soldier takes the given life and shows; one that was down (0 or below) is counted back
// onto its side (the count saturates). The life is worked out by the caller from the life
// before, so the down test sees the old one.
void Revive(BattleState& battle, int32_t side, int32_t n, int32_t life);

} // namespace battle
