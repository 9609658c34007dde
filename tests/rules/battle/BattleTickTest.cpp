#include "BattleFixture.h"

namespace {

using battle_tests::BattleTest;
using battle_tests::ReadingsClock;

// The gate itself is tested with the ending's; here, what it holds back in a battle.

TEST_F(BattleTest, ATickWithin50msDoesNothingAtAllEvenWithASideBeaten) {
    setUpBattle(1);
    battle.SideAlive[1] = 0;
    game.LastFrameTick = 5000;
    const battle::BattleState before = battle;
    const state::GameState gameBefore = game;
    testing_support::ScriptedRandom draws;
    ReadingsClock clock({5050u});
    battle::BattleTick(battle, game, clock, draws, battle_tests::kOuter, box, exits);
    EXPECT_EQ(battle, before);
    EXPECT_EQ(game, gameBefore);
    EXPECT_TRUE(box.shown.empty());

    ReadingsClock later({5051u, 5052u});
    battle::BattleTick(battle, game, later, draws, battle_tests::kOuter, box, exits);
    EXPECT_EQ(game.LastFrameTick, 5052u);
    EXPECT_EQ(battle.BannerTick, 2); // three banner ticks from -1
    EXPECT_EQ(box.shown.size(), 1u); // and the victory
}

} // namespace
