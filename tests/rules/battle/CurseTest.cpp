/*
 * Checks each of the nine outcomes of NOROI, the curse, with every random draw scripted. The first
 * draw picks the outcome and the rest feed its effect, so a row fixes the draws, the boxes and
 * pictures in order, the number of draws used and the state afterwards. One recorder serves as all
 * three of the curse's output parameters, which keeps everything shown in a single sequence.
 * Further tests cover rounding, an opponent with one soldier, and values at the limits of 32 bits.
 */
#include "battle/Curse.h"
#include "BattleFixture.h"
#include "EffectRecorder.h"

#include <functional>
#include <limits>

namespace {

using battle_tests::EffectRecorder;

// 1 - 2^-24 is the largest float below 1, so it stands for the highest draw possible.
constexpr float kJustBelowOne = 1.0f - 1.0f / 16777216.0f;
const QString kOpening = u"呪いの笑い袋の攻撃！\r\nいくよ、笑い袋恒例の必殺技"_qs;

// Aims at the middle of the outcome's ninth, well away from the borders where rounding could
// matter: outcome 4 gives 4.5 / 9 = 0.5.
float drawFor(int outcome) {
    return (static_cast<float>(outcome) + 0.5f) / 9.0f;
}

// Three fielded soldiers a side (heisi 2): the player's soldier 1 and the opponent's soldier
// 2 are down.
struct CurseTest : battle_tests::BattleTest {
    // The order matters: the base resets the game, the table is filled next because setUpBattle
    // copies from it, and the lives and side values are overwritten last.
    void SetUp() override {
        BattleTest::SetUp();
        game.CountryTable[0].heisi = 2;
        game.CountryTable[0].hp = 1000;
        game.CountryTable[1].heisi = 2;
        game.CountryTable[1].hp = 1200;
        setUpBattle(1);
        // Clears the whole side first, as setLives writes only the first three soldiers.
        battle.SoldierHp[0] = {};
        battle.SoldierHp[1] = {};
        setLives(0, {500, 0, 200});
        setLives(1, {1000, 250, 0});
        // Two of each side's three soldiers live, yet the count is 1: like the set-up, it runs one
        // below the number standing.
        battle.SideAlive = {1, 1};
        battle.SideOfe = {100, 90};
        battle.SideDef = {80, 70};
        battle.SideQui = {7, -5};
    }
    std::array<bool, 3> shown(int side) const {
        return {battle.Soldiers[side][0].visible, battle.Soldiers[side][1].visible,
                battle.Soldiers[side][2].visible};
    }
    void curse(std::vector<float> draws) {
        testing_support::ScriptedRandom random(std::move(draws));
        battle::NOROI(battle, game, random, rec, rec, rec);
        // Kept so that a test can check how many draws the curse used, the outcome's own included.
        drawn = random.drawn;
    }

    EffectRecorder rec;
    int drawn = 0;
};

struct CurseRow {
    int outcome;
    std::vector<float> draws; // after the outcome's own
    QStringList seen;         // after the opening box
    int drawn;
    std::function<void(CurseTest&)> check;
};

// The lightning picture uses up 1113 draws before the damage is rolled; they are all 0 here, and
// the given ones follow.
std::vector<float> lightning(const std::vector<float>& after) {
    return battle_tests::afterDraws(1113, after);
}

std::vector<CurseRow> rows() {
    std::vector<CurseRow> r;
    r.push_back(
        {0, {}, {u"あら？失敗しちゃった。\r\nなんにも起こらなかった！"_qs}, 1, [](CurseTest& t) {
             EXPECT_EQ(t.lives(0), (std::array<int32_t, 3>{500, 0, 200}));
             EXPECT_EQ(t.battle.SideAlive, (std::array<int32_t, 2>{1, 1}));
         }});
    // A: the living of both sides, side 0 first; soldiers that are down use no draw.
    r.push_back(
        {1,
         {0.5f, kJustBelowOne, 0.25f, 0.9f},
         {u"必殺！！\r\n呪いの真空切り！！"_qs, u"全ての兵士は旋風を受け約３００ダメージ！"_qs},
         5,
         [](CurseTest& t) {
             // The loss is 300 times the draw: 150, 300, 75 and 270. Lives may go below 0 and are
             // kept that way.
             EXPECT_EQ(t.lives(0), (std::array<int32_t, 3>{350, 0, -100}));
             EXPECT_EQ(t.lives(1), (std::array<int32_t, 3>{925, -20, 0}));
             EXPECT_EQ(t.battle.SideAlive, (std::array<int32_t, 2>{0, 0}));
             EXPECT_EQ(t.shown(0), (std::array<bool, 3>{true, false, false}));
             EXPECT_EQ(t.shown(1), (std::array<bool, 3>{true, false, false}));
         }});
    // B: the player's living gain up to the player's full hp; the fallen stay down.
    r.push_back({2,
                 {0.5f, 0.25f},
                 {u"きえーーー！\r\n回復のしずくーーー！！"_qs, u"act2"_qs,
                  u"あなたの兵士はＨＰが回復した！"_qs},
                 3,
                 [](CurseTest& t) {
                     // Draws of 0.5 and 0.25 give back 500 and 250, so soldier 0 lands exactly on
                     // the full 1000 and soldier 2 reaches 450.
                     EXPECT_EQ(t.lives(0), (std::array<int32_t, 3>{1000, 0, 450}));
                     EXPECT_EQ(t.lives(1), (std::array<int32_t, 3>{1000, 250, 0}));
                     EXPECT_EQ(t.shown(0), (std::array<bool, 3>{true, false, true}));
                 }});
    r.push_back({3,
                 {},
                 {u"泣く子も黙る！\r\n驚異の攻撃力アーップ！"_qs, u"ACT5"_qs,
                  u"兵士は攻撃力が４０増加した！"_qs},
                 1,
                 [](CurseTest& t) {
                     EXPECT_EQ(t.battle.SideOfe, (std::array<int32_t, 2>{140, 90}));
                 }});
    // C: after the lightning's own 1,113 draws, one per living opponent soldier.
    r.push_back({4,
                 lightning({0.5f, 0.0f}),
                 {u"特技！！\r\n恐怖の雷攻撃ー！"_qs, u"ACT8"_qs,
                  u"ＦＡＫＥ兵士は雷撃を受け約1000ダメージ！"_qs},
                 1116,
                 [](CurseTest& t) {
                     // A draw of 0.5 costs 1000 lives and a draw of 0 costs 800. Exactly 0 lives
                     // left counts as fallen.
                     EXPECT_EQ(t.lives(1), (std::array<int32_t, 3>{0, -550, 0}));
                     // Two soldiers fall from a count of 1, so it ends at -1; it is not held at 0.
                     EXPECT_EQ(t.battle.SideAlive, (std::array<int32_t, 2>{1, -1}));
                     EXPECT_EQ(t.shown(1), (std::array<bool, 3>{false, false, false}));
                     EXPECT_EQ(t.lives(0), (std::array<int32_t, 3>{500, 0, 200}));
                 }});
    r.push_back({5,
                 {},
                 {u"禁呪！！\r\n地獄の精神ダメージ！"_qs, u"ACT5"_qs,
                  u"がびーん！\r\n皆の兵士は落ち込んだ！\u3000素早さダウン！！"_qs},
                 1,
                 [](CurseTest& t) {
                     // 3.5 goes to 4 and -2.5 to -2, each to the even neighbour.
                     EXPECT_EQ(t.battle.SideQui, (std::array<int32_t, 2>{4, -2}));
                 }});
    r.push_back({6,
                 {},
                 {u"一撃！！\r\n最悪な防御力ダウーン！！"_qs, u"ACT5"_qs,
                  u"兵士は防御力が４０低下した！"_qs},
                 1,
                 [](CurseTest& t) {
                     EXPECT_EQ(t.battle.SideDef, (std::array<int32_t, 2>{40, 70}));
                 }});
    // E: every fielded soldier of both sides, living or down; the down are counted back in.
    r.push_back({7,
                 {0.0f, 0.5f, kJustBelowOne, 0.0f, 0.25f, 0.5f},
                 {u"すんばらしいよ！！\r\n奇跡のステータス全回復ー！！"_qs, u"act2"_qs, u"ACT3"_qs,
                  u"ACT4"_qs, u"すべての兵士はＳＴ約3000回復した！"_qs},
                 7,
                 [](CurseTest& t) {
                     // Each gains 2500 plus 500 times its draw, on top of what it had: 500 + 2500,
                     // 0 + 2750, 200 + 3000. There is no cap at the country's hp here, unlike in
                     // outcome 2.
                     EXPECT_EQ(t.lives(0), (std::array<int32_t, 3>{3000, 2750, 3200}));
                     EXPECT_EQ(t.lives(1), (std::array<int32_t, 3>{3500, 2875, 2750}));
                     // One soldier a side was down, so each count rises from 1 to 2.
                     EXPECT_EQ(t.battle.SideAlive, (std::array<int32_t, 2>{2, 2}));
                     EXPECT_EQ(t.shown(0), (std::array<bool, 3>{true, true, true}));
                     EXPECT_EQ(t.shown(1), (std::array<bool, 3>{true, true, true}));
                 }});
    // F: two draws per fielded picture, top edge first; hidden pictures stay hidden.
    r.push_back({8,
                 {0.5f, 0.25f, 0.0f, kJustBelowOne, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 0.9f},
                 {u"！？\r\n皆飛んでけー！"_qs, u"act6"_qs, u"ACT7"_qs,
                  u"すべての兵士はどこかに飛んでった！！"_qs},
                 13,
                 [](CurseTest& t) {
                     const battle::SoldierPicture& first = t.battle.Soldiers[0][0];
                     // The first draw, 0.5, sets the top and the second the left; taken the other
                     // way round, both values would be off.
                     EXPECT_EQ(first.top, 0.5f * 5655.0f);
                     EXPECT_EQ(first.left, 0.25f * 7680.0f);
                     // A hidden picture still uses its two draws and is moved; only its visibility
                     // stays as it was.
                     EXPECT_EQ(t.battle.Soldiers[0][1].left, kJustBelowOne * 7680.0f);
                     EXPECT_FALSE(t.battle.Soldiers[0][1].visible);
                     const battle::SoldierPicture& last = t.battle.Soldiers[1][2];
                     EXPECT_EQ(last.top, 0.8f * 5655.0f);
                     EXPECT_EQ(last.left, 0.9f * 7680.0f);
                     EXPECT_FALSE(last.visible);
                 }});
    return r;
}

TEST_F(CurseTest, EachOutcomeShowsItsBoxesAndPicturesAndChangesWhatItSays) {
    // The lightning's message names the opponent from the table, so the name has to be known.
    game.CountryTable[1].name = u"ＦＡＫＥ"_qs;
    const battle::BattleState fresh = battle; // every row starts from the same battle
    for (const CurseRow& r : rows()) {
        SCOPED_TRACE(r.outcome);
        // Without this, lives and counts changed by one outcome would carry over into the next
        // row.
        battle = fresh;
        rec.log.clear();
        std::vector<float> draws{drawFor(r.outcome)};
        draws.insert(draws.end(), r.draws.begin(), r.draws.end());
        curse(draws);
        EXPECT_EQ(drawn, r.drawn);
        QStringList expected{kOpening};
        expected << r.seen;
        EXPECT_EQ(rec.seen(), expected);
        r.check(*this);
    }
}

TEST(CurseOutcomeDraw, NineEqualOutcomesAndNeverNine) {
    // The outcome is the draw times 9 with the fraction dropped: 0.111 gives 0.999 and so 0, 0.112
    // gives 1.008 and so 1, and the highest draw still stays below 9.
    EXPECT_EQ(battle::CurseOutcome(0.0f), 0);
    EXPECT_EQ(battle::CurseOutcome(0.111f), 0);
    EXPECT_EQ(battle::CurseOutcome(0.112f), 1);
    EXPECT_EQ(battle::CurseOutcome(0.5f), 4);
    EXPECT_EQ(battle::CurseOutcome(kJustBelowOne), 8);
}

TEST_F(CurseTest, Outcome5HalvesDecisivenessWithHalvesToTheEvenNeighbour) {
    // The odd values tell the rounding rules apart: cutting off the fraction would make 7 into 3,
    // and rounding halves upward would make 5 into 3.
    const std::pair<int32_t, int32_t> cases[] = {{7, 4}, {5, 2},   {3, 2},  {1, 0},
                                                 {0, 0}, {-3, -2}, {-5, -2}};
    for (const auto& [before, after] : cases) {
        battle.SideQui = {before, before};
        curse({drawFor(5)});
        EXPECT_EQ(battle.SideQui, (std::array<int32_t, 2>{after, after})) << before;
    }
}

TEST_F(CurseTest, Slot13FieldsOneSoldierOnlyThatOneIsRevivedCountedAndMoved) {
    // No new set-up is run, so the battle still holds the three pictures fielded for slot 1. The
    // opponent's army size must therefore follow the table entry chosen here.
    game.OpponentIndex = 13;
    game.CountryTable[13].heisi = 1;
    battle.SoldierHp[1] = {};
    battle.SideAlive[1] = 0;
    // An odd place for the second picture, so that any move of it would show.
    battle.Soldiers[1][1] = {50.0f, 60.0f, false};

    curse({drawFor(7), 0, 0, 0, 0.5f});
    EXPECT_EQ(drawn, 5); // three own soldiers, then soldier 0 of the opponent
    EXPECT_EQ(battle.SoldierHp[1][0], 2750);
    EXPECT_EQ(battle.SoldierHp[1][1], 0);
    EXPECT_EQ(battle.SideAlive[1], 1);
    EXPECT_FALSE(battle.Soldiers[1][1].visible);

    curse({drawFor(8), 0, 0, 0, 0, 0, 0, 0.5f, 0.5f});
    // One draw for the outcome, six for the player's three pictures and two for the opponent's
    // single one.
    EXPECT_EQ(drawn, 9);
    EXPECT_EQ(battle.Soldiers[1][0].left, 0.5f * 7680.0f);
    EXPECT_EQ(battle.Soldiers[1][1], (battle::SoldierPicture{50.0f, 60.0f, false}));
}

TEST_F(CurseTest, ChangesSaturateOnHugeValues) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    battle.SideOfe[0] = kMax - 5;
    curse({drawFor(3)});
    // 40 more would pass the top by 35; the value stops at the limit instead of wrapping to a
    // negative one.
    EXPECT_EQ(battle.SideOfe[0], kMax);

    battle.SideDef[0] = kMin + 5;
    curse({drawFor(6)});
    EXPECT_EQ(battle.SideDef[0], kMin);

    // Soldier 0 would pass the top by nearly 3000 and soldier 2 is already there. Soldier 1 is
    // down, so its revival also tries to raise a count that is at the limit.
    setLives(0, {kMax - 10, 0, kMax});
    battle.SideAlive[0] = kMax;
    curse({drawFor(7), kJustBelowOne, 0, 0});
    EXPECT_EQ(lives(0), (std::array<int32_t, 3>{kMax, 2500, kMax}));
    EXPECT_EQ(battle.SideAlive[0], kMax);

    // With full hp at the limit too, the cap cannot hide an overflow: the sum itself has to stop
    // at the top.
    game.CountryTable[0].hp = kMax;
    setLives(0, {kMax - 1, 0, 0});
    curse({drawFor(2), kJustBelowOne});
    EXPECT_EQ(battle.SoldierHp[0][0], kMax);
}

} // namespace
