/*
 * Keeps a soldier's life, its picture and its side's count in step when it falls or comes back,
 * and tells whether a target draw can succeed.
 */
#include "battle/SoldierFate.h"

#include "services/Numbers.h"

namespace battle {

bool DrawableTargetStands(const BattleState& battle, int32_t side, int32_t heisi) {
    const int32_t last = heisi <= 1 ? 0 : heisi - 1;
    for (int32_t n = 0; n <= last; ++n) {
        if (battle.SoldierHp[side][n] >= 1)
            return true;
    }
    return false;
}

void FallIfDown(BattleState& battle, int32_t side, int32_t n, FallenLife life) {
    int32_t& hp = battle.SoldierHp[side][n];
    // Call this once for each lowering of a living soldier: a second call on one already down
    // counts it off again.
    if (hp >= 1)
        return;
    if (life == FallenLife::Zero)
        hp = 0;
    battle.Soldiers[side][n].visible = false;
    battle.SideAlive[side] = services::saturatingSub(battle.SideAlive[side], 1);
}

void Revive(BattleState& battle, int32_t side, int32_t n, int32_t life) {
    int32_t& hp = battle.SoldierHp[side][n];
    if (hp <= 0)
        battle.SideAlive[side] = services::saturatingAdd(battle.SideAlive[side], 1);
    hp = life;
    battle.Soldiers[side][n].visible = true;
}

} // namespace battle
