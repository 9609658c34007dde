/*
 * Puts a battle with known casualties in place, runs one strategy of the own side and checks the
 * targets it writes. Hit points in SoldierHp and counts in SideAlive steer the choice, the result
 * lands in SoldierTarget, and chance comes from a scripted source that counts its draws. The tests
 * therefore pin both the aim and the number of draws it cost. The retreat works differently: it
 * acts through the message box and the exits, and both states must come out unchanged.
 */
#include "battle/Strategies.h"
#include "BattleFixture.h"

namespace {

using battle_tests::BattleTest;
using testing_support::ScriptedRandom;

// The new game's army of 11 (heisi 10) against slot 4's 26 (heisi 25), three of the own
// soldiers fallen: SideAlive(0) is 7, so the strategies reach soldiers 0 to 7.
struct StrategyTest : BattleTest {
    void SetUp() override {
        BattleTest::SetUp();
        setUpBattle(4);
        // Hit points and the count are lowered together so that they agree. The reach goes by
        // index, not by who stands: the fallen 2 and 5 still get a target.
        for (int n : {2, 5, 9}) {
            battle.SoldierHp[0][n] = 0;
            battle.SideAlive[0] -= 1;
        }
        // Targets from 100 up lie outside the enemy's 0 to 25, so a slot that a strategy wrote can
        // be told from one it left alone.
        for (int n = 0; n <= 10; ++n)
            battle.SoldierTarget[0][n] = 100 + n;
    }
    void expectKeptFrom8To10() {
        for (int n = 8; n <= 10; ++n)
            EXPECT_EQ(battle.SoldierTarget[0][n], 100 + n) << n;
    }
};

TEST_F(StrategyTest, LeaveItToThemDrawsATargetForSoldiers0To7AmongTheStandingCount) {
    battle.SideAlive[1] = 20;
    ScriptedRandom random({0.0f, 0.5f, 0.99f, 0.05f, 0.1f, 0.25f, 0.75f, 0.999f});
    battle::StrategyLeaveItToThem(battle, random);

    EXPECT_EQ(random.drawn, 8);
    // Each value is the draw times 20, cut to a whole number: 0.99 gives 19.8 and so 19, 0.25
    // gives 5.
    const std::array<int32_t, 8> expected{0, 10, 19, 1, 2, 5, 15, 19};
    for (int n = 0; n <= 7; ++n)
        EXPECT_EQ(battle.SoldierTarget[0][n], expected[n]) << n;
    expectKeptFrom8To10();
}

TEST_F(StrategyTest, LeaveItToThemAgainstABeatenSideAimsAtSoldier0) {
    for (const int32_t alive : {0, -1}) {
        battle.SideAlive[1] = alive;
        ScriptedRandom random({0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f});
        battle::StrategyLeaveItToThem(battle, random);
        for (int n = 0; n <= 7; ++n)
            EXPECT_EQ(battle.SoldierTarget[0][n], 0) << alive << " " << n;
    }
}

TEST_F(StrategyTest, FocusOneTakesTheLivingSoldier0WithoutADraw) {
    ScriptedRandom random({0.5f});
    EXPECT_EQ(battle::StrategyFocusOne(battle, game, random), 0);

    EXPECT_EQ(random.drawn, 0);
    for (int n = 0; n <= 7; ++n)
        EXPECT_EQ(battle.SoldierTarget[0][n], 0) << n;
    expectKeptFrom8To10();
}

TEST_F(StrategyTest, FocusOneDrawsAmongHeisiUntilItFindsOneStanding) {
    // 0.5 x 25 gives 12 (fallen), 0.1 x 25 gives 2 (fallen), 0.3 x 25 gives 7 (standing).
    for (int n : {0, 12, 2}) {
        battle.SoldierHp[1][n] = 0;
        battle.SideAlive[1] -= 1;
    }
    // The factor is heisi, not the 22 still standing: 0.5 x 22 would give 11, who stands, and end
    // the search after one draw. The 0.9 is left over to show that the search stops at 7.
    ScriptedRandom random({0.5f, 0.1f, 0.3f, 0.9f});
    EXPECT_EQ(battle::StrategyFocusOne(battle, game, random), 7);

    EXPECT_EQ(random.drawn, 3);
    for (int n = 0; n <= 7; ++n)
        EXPECT_EQ(battle.SoldierTarget[0][n], 7) << n;
    expectKeptFrom8To10();
}

TEST_F(StrategyTest, FocusOneOnABeatenSideDrawsNothingAndAimsAtSoldier0) {
    battle.SoldierHp[1][0] = 0;
    battle.SideAlive[1] = 0;
    ScriptedRandom random({0.5f});
    EXPECT_EQ(battle::StrategyFocusOne(battle, game, random), 0);
    EXPECT_EQ(random.drawn, 0);
    for (int n = 0; n <= 7; ++n)
        EXPECT_EQ(battle.SoldierTarget[0][n], 0) << n;
}

TEST_F(StrategyTest, FocusOneWhereNoDrawCouldFindAnyoneStopsAtSoldier0) {
    // Only the soldier no draw can reach stands, yet the count says the side fights.
    for (int n = 0; n <= 24; ++n)
        battle.SoldierHp[1][n] = 0;
    // A draw stays below 1, so a draw times 25 reaches 24 at most and soldier 25 is never found.
    // Drawing until someone stands would not end here, hence the expected 0 without a draw.
    battle.SideAlive[1] = 1;
    ScriptedRandom random;
    EXPECT_EQ(battle::StrategyFocusOne(battle, game, random), 0);
    EXPECT_EQ(random.drawn, 0);
}

TEST_F(BattleTest, TheRetreatSettlesNothingWhateverStateEitherSideIsIn) {
    for (const std::array<int32_t, 2> alive :
         {std::array<int32_t, 2>{10, 8}, std::array<int32_t, 2>{10, 0}, // an item beat them
          std::array<int32_t, 2>{0, 8},                                 // a curse beat us
          std::array<int32_t, 2>{-1, -1}}) {
        setUpBattle(1);
        battle.SideAlive = alive;
        // The fixture's box and exits collect across the rounds, so both are emptied before each
        // one.
        box.shown.clear();
        exits.calls.clear();
        const state::GameState gameBefore = game;
        const battle::BattleState battleBefore = battle;

        battle::StrategyRetreat(box, exits);

        ASSERT_EQ(box.shown.size(), 3u);
        EXPECT_EQ(box.shown[0].text, u"こりゃかなわん。逃げよう。"_qs);
        EXPECT_EQ(box.shown[1].text, u"すたこらさっさー"_qs);
        EXPECT_EQ(box.shown[2].text, u"退却した\uFF65\uFF65\uFF65"_qs);
        for (const auto& shown : box.shown) {
            EXPECT_EQ(shown.buttons, services::MsgButtons::Ok);
            EXPECT_EQ(shown.icon, services::MsgIcon::None);
        }
        EXPECT_EQ(exits.calls, (QStringList{u"close Form3"_qs, u"show Form2"_qs}));
        EXPECT_TRUE(game == gameBefore);
        EXPECT_TRUE(battle == battleBefore);
    }
}

} // namespace
