#include "battle/BattleState.h"

namespace battle {

BattleState& battleState() {
    static BattleState instance;
    return instance;
}

void HAI(BattleState& battle) {
    // 0..19 round and round; -1 (before the first tick) becomes 0.
    battle.BannerTick = battle.BannerTick >= 19 ? 0 : battle.BannerTick + 1;
    if (battle.BannerTick == 0)
        battle.BannerFrame = 0;
    else if (battle.BannerTick == 10)
        battle.BannerFrame = 1;
}

} // namespace battle
