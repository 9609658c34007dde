/*
 * Checks the gate that lets a battle tick run, first alone against scripted clock readings, then
 * through BattleTick. A rejected reading leaves the stored tick as it was. An accepted one is
 * followed by a second reading, and that second one is stored as the start of the next interval.
 */
#include "BattleFixture.h"

namespace {

using battle_tests::BattleTest;
using battle_tests::ReadingsClock;

struct GateCase {
    uint32_t last;
    uint32_t now;
    uint32_t second; // the reading taken after the test
    bool passes;
};

TEST(FrameGate, PassesOnlyWhenMoreThan50msHaveGoneByAndKeepsTheSecondReading) {
    // The gap is taken in 32-bit unsigned arithmetic: 0x22 - 0xFFFFFFF0 is 0x32, or 50, so a clock
    // that has wrapped still counts right.
    const GateCase cases[] = {
        {1000u, 1050u, 1052u, false},
        {1000u, 1051u, 1053u, true},
        {0u, 90000u, 90001u, true},                     // the first frame of a run
        {0xFFFFFFF0u, 0x00000022u, 0x23u, false},       // 50 ms across the wrap
        {0xFFFFFFF0u, 0x00000023u, 0x25u, true},        // 51 ms across the wrap
        {0x7FFFFFE0u, 0x80000012u, 0x80000013u, false}, // across the sign change: 50
        {0x7FFFFFE0u, 0x80000013u, 0x80000014u, true},  // and 51
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.now);
        state::GameState game;
        game.LastFrameTick = c.last;
        ReadingsClock clock({c.now, c.second});
        EXPECT_EQ(battle::FrameGate(game, clock), c.passes);
        EXPECT_EQ(game.LastFrameTick, c.passes ? c.second : c.last);
        EXPECT_EQ(clock.reads, c.passes ? 2 : 1);
    }
}

TEST_F(BattleTest, ATickWithin50msDoesNothingAtAllEvenWithASideBeaten) {
    setUpBattle(1);
    battle.SideAlive[1] = 0;
    game.LastFrameTick = 5000;
    // Whole copies, so that a write to any compared field shows, not just one to the tick.
    const battle::BattleState before = battle;
    const state::GameState gameBefore = game;
    testing_support::ScriptedRandom draws;
    // 5050 - 5000 is exactly 50, which is still too soon.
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
