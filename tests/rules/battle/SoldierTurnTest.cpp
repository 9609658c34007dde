#include "BattleFixture.h"

#include <cmath>
#include <limits>

namespace {

using battle_tests::BattleTest;
using battle_tests::kOuter;
using testing_support::ScriptedRandom;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// One soldier a side (heisi 1), soldier 0 against soldier 0.
struct TurnTest : BattleTest {
    void SetUp() override {
        BattleTest::SetUp();
        game.CountryTable[0].heisi = 1;
        game.CountryTable[1].heisi = 1;
        setUpBattle(1);
    }
    battle::SoldierPicture& soldier(int side, int n = 0) { return battle.Soldiers[side][n]; }
    int turn(int32_t side, std::vector<float> draws, int32_t n = 0) {
        ScriptedRandom random(std::move(draws));
        battle.ActingSide = side;
        battle.ActingSoldier = n;
        battle::SoldierTurn(battle, game, random, kOuter);
        return random.drawn;
    }
};

struct ChaseCase {
    int32_t side;
    int32_t qui;
    float aLeft;
    float bLeft;
    std::vector<float> draws;
    float left; // A's left after the turn
    float top;  // A's top after the turn (both started at 2000)
    int drawn;
};

TEST_F(TurnTest, ChaseThresholdsAndStepsOfEachSide) {
    const ChaseCase cases[] = {
        // The player's side snaps at exactly 3 x qui, no draw for that axis, then strikes.
        {0, 10, 1030, 1000, {0.5f}, 1000, 2000, 1},
        {0, 10, 1031, 1000, {0.5f, 0.0f}, 1016, 2000, 2}, // left by 0.5 * 10 * 3
        {0, 10, 969, 1000, {0.5f, 0.0f}, 994, 2000, 2},   // right by 0.5 * 10 * 5
        // The opponent's moves at exactly 3 x qui, by 3 x qui, without a draw.
        {1, 10, 1030, 1000, {0.0f}, 1000, 2000, 1},
        {1, 10, 1029, 1000, {0.0f}, 1000, 2000, 1},
        {1, 10, 970, 1000, {0.0f}, 1000, 2000, 1},
        // qui 0: a step of 0; the player's side still draws for it.
        {0, 0, 2000, 1000, {0.5f}, 2000, 2000, 1},
        {1, 0, 2000, 1000, {}, 2000, 2000, 0},
        // A negative qui runs away, on both axes, until the field's edge holds it.
        {0, -10, 2000, 1000, {0.5f, 0.5f}, 2015, 2015, 2},
        {1, -10, 2000, 1000, {}, 2030, 2030, 0},
        {1, -10, 7400, 1000, {}, kOuter.width - 255.0f, 2030, 0},
    };
    for (const ChaseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " qui " << c.qui << " from " << c.aLeft);
        SetUp();
        const int32_t e = 1 - c.side;
        battle.SideQui[c.side] = c.qui;
        soldier(c.side) = {c.aLeft, 2000, true};
        soldier(e) = {c.bLeft, 2000, true};
        EXPECT_EQ(turn(c.side, c.draws), c.drawn);
        EXPECT_EQ(soldier(c.side).left, c.left);
        EXPECT_EQ(soldier(c.side).top, c.top);
        EXPECT_EQ(soldier(e), (battle::SoldierPicture{c.bLeft, 2000, true})); // untouched
    }
}

TEST_F(TurnTest, HitTestCountsEveryEdgeAndComparesInSinglePrecision) {
    const float below = std::nextafter(127.5f, 0.0f);
    struct Case {
        float aLeft, aTop, bLeft, bTop;
        bool contact;
    };
    const Case cases[] = {
        {1127.5f, 2000, 1000, 2000, true}, // centre on the right edge
        {std::nextafter(1127.5f, 2000.0f), 2000, 1000, 2000, false},
        {872.5f, 2000, 1000, 2000, true}, // on the left edge
        {1000 - 127.5f - 0.001f, 2000, 1000, 2000, false},
        {1000, 2127.5f, 1000, 2000, true}, // on the bottom edge
        {1000, std::nextafter(2127.5f, 3000.0f), 1000, 2000, false},
        {1000, 1872.5f, 1000, 2000, true}, // on the top edge
        {1000, 1872.0f, 1000, 2000, false},
        // A centre 2^-16 past the right edge rounds onto it in single precision.
        {std::nextafter(128.5f, 1000.0f), 2000, 1.0f, 2000, true},
        {below, 2000, 0.0f, 2000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aLeft << "," << c.aTop);
        EXPECT_EQ(battle::HitTest({c.aLeft, c.aTop, true}, {c.bLeft, c.bTop, true}), c.contact);
    }
}

struct DamageCase {
    int32_t side;
    int32_t ofe; // of the acting side
    int32_t def; // of the target's side
    float draw;
    int32_t hpBefore;
    int32_t hpAfter;
};

TEST_F(TurnTest, DamageOnContactWithEachSidesClamp) {
    const DamageCase cases[] = {
        {0, 10, 30, 0.5f, 100, 99},  // a negative product takes exactly 1
        {0, 10, 30, 0.0f, 100, 100}, // a draw of exactly 0 takes none
        {0, 10, 30, 0.05f, 100, 99}, // so does one of -0.5
        {0, 1, 1, 0.25f, 100, 100},  // below 0.5 takes none
        {0, 1, 1, 0.5f, 100, 100},   // 99.5 rounds to the even 100
        {0, 1, 1, 0.5f, 101, 100},   // 100.5 too
        {0, 100, 0, 0.5f, 1000, 900},
        {1, 1, 1, 0.5f, 100, 99}, // the opponent's side takes at least 1
        {1, 10, 30, 0.0f, 100, 99},
        {1, 100, 0, 0.5f, 1000, 900},
        {0, kMax, -5, 0.5f, 100, 0}, // 2 x ofe - def saturates instead of overflowing
        {1, 0, std::numeric_limits<int32_t>::min(), 0.0f, 100, 99},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.ofe << "-" << c.def << " r " << c.draw
                                        << " hp " << c.hpBefore);
        SetUp();
        const int32_t e = 1 - c.side;
        battle.SideOfe[c.side] = c.ofe;
        battle.SideDef[e] = c.def;
        battle.SoldierHp[e][0] = c.hpBefore;
        soldier(c.side) = soldier(e) = {3000, 3000, true};
        const int beepsBefore = beeps.count();
        EXPECT_EQ(turn(c.side, {c.draw}), 1);
        EXPECT_EQ(beeps.count() - beepsBefore, 1);
        EXPECT_EQ(battle.SoldierHp[e][0], c.hpAfter);
    }
}

TEST_F(TurnTest, WithoutContactOnlyTheOpponentsSideTakesLife) {
    soldier(0) = {5000, 3000, true};
    soldier(1) = {200, 3000, true};
    const int32_t playerHp = battle.SoldierHp[0][0];
    const int32_t opponentHp = battle.SoldierHp[1][0];
    turn(0, {0.5f});
    EXPECT_EQ(battle.SoldierHp[1][0], opponentHp);
    turn(1, {});
    EXPECT_EQ(battle.SoldierHp[0][0], playerHp - 1);
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(TurnTest, AFallenTargetIsHiddenAndCountedOnce) {
    battle.SoldierHp[1][0] = 1;
    soldier(0) = soldier(1) = {3000, 3000, true};
    turn(0, {0.5f});
    EXPECT_EQ(battle.SoldierHp[1][0], 0);
    EXPECT_FALSE(soldier(1).visible);
    EXPECT_EQ(battle.SideAlive[1], 0);
    turn(0, {0.5f}); // nothing left to draw: the turn passes and nothing is counted again
    EXPECT_EQ(battle.SideAlive[1], 0);
}

TEST_F(BattleTest, RetargetsUntilTheDrawFindsAStandingEnemy) {
    game.CountryTable[1].heisi = 10;
    setUpBattle(1);
    battle.SoldierHp[1][0] = 0;
    battle.SoldierHp[1][5] = 0;
    battle.Soldiers[0][0] = battle.Soldiers[1][3];
    ScriptedRandom random({0.0f, 0.55f, 0.35f, 0.0f});
    battle.ActingSide = 0;
    battle.ActingSoldier = 0;
    battle::SoldierTurn(battle, game, random, kOuter);
    EXPECT_EQ(battle.SoldierTarget[0][0], 3);
    EXPECT_EQ(random.drawn, 4); // three tries, then the strike
}

TEST_F(BattleTest, ATargetNeverFieldedIsReplacedBeforeAnyPictureMoves) {
    game.CountryTable[0].heisi = 30;
    game.CountryTable[1].heisi = 8;
    setUpBattle(1);
    ASSERT_EQ(battle.SoldierTarget[0][30], 30);
    battle.Soldiers[0][30] = {4000, 3000, true};
    battle.Soldiers[1][4] = {1000, 3000, true};
    ScriptedRandom random({0.5f, 0.25f});
    battle.ActingSide = 0;
    battle.ActingSoldier = 30;
    battle::SoldierTurn(battle, game, random, kOuter);
    EXPECT_EQ(battle.SoldierTarget[0][30], 4);                     // 0.5 x 8
    EXPECT_EQ(battle.Soldiers[0][30].left, 4000 - 0.25f * 11 * 3); // towards soldier 4
    EXPECT_EQ(battle.Soldiers[0][30].top, 3000);
}

TEST_F(TurnTest, HugeDecisivenessSaturatesTheThreshold) {
    battle.SideQui = {kMax / 2 + 1, kMax / 2 + 1};
    soldier(0) = {5000, 3000, true};
    soldier(1) = {200, 2000, true};
    EXPECT_EQ(turn(1, {}), 1); // both distances are below the saturated threshold: it snaps
                               // onto its target and strikes
    EXPECT_EQ(soldier(1), (battle::SoldierPicture{5000, 3000, true}));
}

TEST_F(TurnTest, HitoriKeepsOnlyTheActingSoldierInsideTheOuterSize) {
    struct Case {
        int32_t side;
        battle::SoldierPicture from, to;
    };
    const float right = kOuter.width - 255.0f;
    const float bottom = kOuter.height - 255.0f;
    const Case cases[] = {
        {0, {-5, 100, true}, {0, 1455, true}},
        {1, {7500, 5500, true}, {right, bottom, true}},
        {0, {right, bottom, true}, {right, bottom, true}},
        {1, {100, 2000, true}, {100, 2000, true}},
        {2, {-5, 100, true}, {-5, 100, true}}, // no side: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const int32_t side = c.side == 2 ? 0 : c.side;
        soldier(side) = c.from;
        soldier(1 - side) = {-7, -7, true};
        battle.ActingSide = c.side;
        battle.ActingSoldier = 0;
        battle::HITORI(battle, kOuter);
        EXPECT_EQ(soldier(side), c.to);
        EXPECT_EQ(soldier(1 - side), (battle::SoldierPicture{-7, -7, true}));
    }
}

} // namespace
