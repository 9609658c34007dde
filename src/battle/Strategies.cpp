/*
 * Carries out pause menu strategies: two of them overwrite the targets of the player's soldiers in
 * SoldierTarget, and the third leaves the battle through BattleExits.
 */
#include "battle/Strategies.h"

#include "battle/BattleSetUp.h"
#include "battle/BattleStep.h"
#include "battle/SoldierFate.h"
#include "services/MessageBox.h"
#include "services/Numbers.h"
#include "services/Random.h"
#include "state/GameState.h"

#include <algorithm>

namespace battle {

namespace {

// The own soldiers a strategy reaches: 0 to SideAlive(0), as far as the soldier table goes.
int32_t lastOrderedSoldier(const BattleState& battle) {
    // A SideAlive below 0 passes through, and the callers' loops then do nothing.
    return std::min(battle.SideAlive[0], kLastSoldier);
}

} // namespace

void StrategyLeaveItToThem(BattleState& battle, services::Random& random) {
    const int32_t last = lastOrderedSoldier(battle);
    for (int32_t i = 0; i <= last; ++i) {
        const double u = random.next();
        // A draw of 0.7 against a count of 4 gives 2.8, so target 2. The target's life is not
        // looked at.
        battle.SoldierTarget[0][static_cast<size_t>(i)] =
            services::truncToInt32(u * battle.SideAlive[1]);
    }
}

int32_t StrategyFocusOne(BattleState& battle, const state::GameState& game,
                         services::Random& random) {
    const int32_t heisi = SoldierCountLessOne(game, SideSlot(game, 1));
    int32_t t = 0;
    // The loop below ends only on a living target, so it is entered only when a draw can find one.
    // Otherwise soldier 0 stays the target, even if it is down.
    if (battle.SideAlive[1] >= 1 && battle.SoldierHp[1][0] <= 0 &&
        DrawableTargetStands(battle, 1, heisi)) {
        while (battle.SideAlive[1] >= 1 && battle.SoldierHp[1][static_cast<size_t>(t)] <= 0) {
            const double u = random.next();
            // With heisi 5, a draw of 0.5 gives soldier 2.
            t = services::truncToInt32(u * heisi);
        }
    }
    const int32_t last = lastOrderedSoldier(battle);
    for (int32_t i = 0; i <= last; ++i)
        battle.SoldierTarget[0][static_cast<size_t>(i)] = t;
    return t;
}

void StrategyRetreat(services::MessageBox& box, BattleExits& exits) {
    box.tell(QStringLiteral("こりゃかなわん。逃げよう。"));
    box.tell(QStringLiteral("すたこらさっさー"));
    box.tell(QStringLiteral("退却した\uFF65\uFF65\uFF65"));
    // exits must still be usable once the window has closed, as the next call goes through it too.
    exits.closeBattleWindow();
    exits.showHomeScreen();
}

} // namespace battle
