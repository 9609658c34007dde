/*
 * Runs the item use of a battle, SIYOU, and its helper steps against recorded windows and scripted
 * draws. A typical use draws its picture, changes the battle, shows its message, then takes one
 * item from the inventory, clamps the lives and refreshes twice. The fixture sets known lives and
 * side values, so the expected numbers follow from an item's strength and multiplier. Separate
 * tests take the inventory upkeep, the name shift and the life clamp on their own, and the last
 * one calls back into the battle from inside an open message box.
 */
#include "battle/Items.h"
#include "BattleFixture.h"
#include "EffectRecorder.h"

#include <functional>
#include <limits>

namespace {

using battle_tests::EffectRecorder;
using battle_tests::Ev;

// Three fielded soldiers a side (heisi 2): the player's soldier 1 and the opponent's soldier
// 2 are down. The used item lies in slot 1, two of it.
struct ItemsTest : battle_tests::BattleTest {
    void SetUp() override {
        BattleTest::SetUp();
        // heisi is the last fielded index, so 2 puts soldiers 0 to 2 on the field. hp is the cap
        // on the life of each of them.
        game.CountryTable[0].heisi = 2;
        game.CountryTable[0].hp = 5000;
        game.CountryTable[1].heisi = 2;
        game.CountryTable[1].hp = 3000;
        game.CountryTable[1].name = u"ＦＡＫＥ"_qs;
        // The lives and side values are written after the battle is set up, so the numbers below
        // hold whatever the setup put there.
        setUpBattle(1);
        battle.SoldierHp[0] = {};
        battle.SoldierHp[1] = {};
        setLives(0, {4500, 0, 100});
        setLives(1, {3000, 100, 0});
        // With two soldiers living on each side the count is 1, one below the living. Raising the
        // third makes it 2.
        battle.SideAlive = {1, 1};
        battle.SideOfe = {100, 90};
        battle.SideDef = {80, 70};
        battle.SideQui = {50, 60};
        for (auto& slot : game.Inventory)
            slot = {};
    }
    // The recorder serves as drawing, windows and message boxes at once, so its log keeps the
    // order across all three. The random source is local, so its count is copied to drawn before
    // it goes out of scope.
    void use(const QString& key, std::vector<float> draws = {}) {
        game.SelectedItem = key;
        testing_support::ScriptedRandom random(std::move(draws));
        battle::SIYOU(battle, game, random, rec, rec, rec);
        drawn = random.drawn;
    }

    EffectRecorder rec;
    int drawn = 0;
};

// One use and what it must leave behind: the pictures and the message in the order seen, the
// number of draws taken, and a check on the battle afterwards. The draws stand in the order the
// item takes them.
struct ItemRow {
    const char16_t* key;
    std::vector<float> draws;
    QStringList pictures;
    const char16_t* message;
    int drawn;
    std::function<void(ItemsTest&)> check;
};

// The bomb's picture takes 25005 draws, five for each of 5001 circles, before any damage is drawn,
// so the damage draws have to sit behind that many.
std::vector<float> bombDraws(const std::vector<float>& after) {
    return battle_tests::afterDraws(25005, after);
}

std::vector<ItemRow> rows() {
    std::vector<ItemRow> r;
    // The living gain the whole amount, the life cap takes the excess back; the fallen stay.
    r.push_back({u"ライフガード 1",
                 {},
                 {u"act2"_qs},
                 u"あなたの兵士はＨＰが600回復した！",
                 0,
                 [](ItemsTest& t) {
                     // 4500 + 600 is 5100, cut to the hp of 5000. 100 becomes 700, and the fallen
                     // soldier stays at 0.
                     EXPECT_EQ(t.lives(0), (std::array<int32_t, 3>{5000, 0, 700}));
                     EXPECT_EQ(t.battle.SideAlive[0], 1);
                 }});
    // One draw per fielded soldier; only a fallen one drawn into [0.2, 0.4) rises.
    r.push_back({u"ナースコール 2",
                 {0.3f, 0.3f, 0.3f},
                 {u"ACT4"_qs},
                 u"運のいい力尽きた兵士はＨＰが600回復した！",
                 3,
                 [](ItemsTest& t) {
                     // Strength 2 gives 2 x 300 = 600. All three draws are in range, yet 4500 and
                     // 100 stay as they are: a living soldier's draw is spent without effect.
                     EXPECT_EQ(t.lives(0), (std::array<int32_t, 3>{4500, 600, 100}));
                     EXPECT_EQ(t.battle.SideAlive[0], 2);
                     EXPECT_TRUE(t.battle.Soldiers[0][1].visible);
                 }});
    // The fallen soldier's 0.1 lies below the range, so he stays down, though the picture and the
    // message are the same.
    r.push_back({u"ナースコール 2",
                 {0.3f, 0.1f, 0.3f},
                 {u"ACT4"_qs},
                 u"運のいい力尽きた兵士はＨＰが600回復した！",
                 3,
                 [](ItemsTest& t) {
                     EXPECT_EQ(t.lives(0), (std::array<int32_t, 3>{4500, 0, 100}));
                     EXPECT_EQ(t.battle.SideAlive[0], 1);
                 }});
    r.push_back({u"ゴッドボイス 1",
                 {},
                 {u"act2"_qs, u"ACT3"_qs, u"ACT4"_qs},
                 u"あなたのすべての兵士はＨＰが1000回復した！",
                 0,
                 [](ItemsTest& t) {
                     // The fallen soldier rises here without a draw, from 0 to 1000. 4500 + 1000
                     // is cut to 5000.
                     EXPECT_EQ(t.lives(0), (std::array<int32_t, 3>{5000, 1000, 1100}));
                     EXPECT_EQ(t.battle.SideAlive[0], 2);
                     EXPECT_TRUE(t.battle.Soldiers[0][1].visible);
                 }});
    r.push_back({u"プロテイン 3",
                 {},
                 {u"ACT5"_qs},
                 u"兵士は攻撃力が60増加した！\r\nが、自信過剰になり多少防御力が落ちた！",
                 0,
                 [](ItemsTest& t) {
                     // 3 x 20 = 60 goes on SideOfe, and a third of it, 20, comes off SideDef. The
                     // opponent's values stay.
                     EXPECT_EQ(t.battle.SideOfe, (std::array<int32_t, 2>{160, 90}));
                     EXPECT_EQ(t.battle.SideDef, (std::array<int32_t, 2>{60, 70}));
                 }});
    r.push_back({u"鋼鉄の首飾り 9",
                 {},
                 {u"act6"_qs},
                 u"兵士は防御力が180増加した！\r\nが、重いため多少決断力が鈍った！",
                 0,
                 [](ItemsTest& t) {
                     // 9 x 20 = 180 is added, and a third of it, 60, takes 50 down to -10: side
                     // values are not held at 0.
                     EXPECT_EQ(t.battle.SideDef, (std::array<int32_t, 2>{260, 70}));
                     EXPECT_EQ(t.battle.SideQui, (std::array<int32_t, 2>{-10, 60}));
                 }});
    r.push_back(
        {u"クイックラン 1",
         {},
         {u"ACT7"_qs},
         u"兵士は決断力が20増加した！\r\nが、薬物使用してラリッてるため多少攻撃力が下がった！",
         0,
         [](ItemsTest& t) {
             // A third of 20 is 6.67, and 100 less that is 93.33, kept as 93.
             EXPECT_EQ(t.battle.SideQui, (std::array<int32_t, 2>{70, 60}));
             EXPECT_EQ(t.battle.SideOfe, (std::array<int32_t, 2>{93, 90}));
         }});
    // After the circles' draws, one per living enemy; a felled one is hidden and counted off,
    // and its life below 0 is brought to 0 afterwards.
    r.push_back({u"爆弾 9",
                 bombDraws({0.5f, 0.25f}),
                 {u"act1"_qs},
                 u"ＦＡＫＥ兵士は爆風を受け約2700ダメージ！",
                 25007,
                 [](ItemsTest& t) {
                     // The 0.5 draw takes 1350 of the 2700 and leaves 1650. The second soldier has
                     // only 100, so he falls. The third is down already and takes no draw, hence
                     // 25005 + 2 draws in all.
                     EXPECT_EQ(t.lives(1), (std::array<int32_t, 3>{1650, 0, 0}));
                     EXPECT_EQ(t.battle.SideAlive[1], 0);
                     EXPECT_FALSE(t.battle.Soldiers[1][1].visible);
                     EXPECT_EQ(t.lives(0), (std::array<int32_t, 3>{4500, 0, 100}));
                 }});
    return r;
}

TEST_F(ItemsTest, EachItemDrawsChangesTellsThenTakesOneClampsAndRefreshesTwice) {
    const battle::BattleState freshBattle = battle;
    const state::GameState freshGame = game;
    for (const ItemRow& r : rows()) {
        const QString key = QString::fromUtf16(r.key);
        SCOPED_TRACE(key.toStdString());
        // A use changes both the battle and the inventory, so each row starts from the same state
        // and an empty log. Without this, gains would pile up from row to row.
        battle = freshBattle;
        game = freshGame;
        game.Inventory[1] = {key, 2};
        rec.log.clear();
        use(key, r.draws);
        EXPECT_EQ(drawn, r.drawn);
        QStringList expected = r.pictures;
        expected << QString::fromUtf16(r.message) << u"IDO"_qs << u"IDO"_qs;
        // Pictures are told apart by their elements and boxes by their text, so this one
        // comparison covers what was shown, how often and in which order.
        EXPECT_EQ(rec.seen(), expected);
        EXPECT_EQ(game.Inventory[1], (state::InventorySlot{key, 1}));
        EXPECT_FALSE(battle.ItemInUse);
        r.check(*this);
    }
}

// The multiplier is a single character at a place fixed by the item's name, not a parsed number,
// so a 12 counts as 1 x 300. A character that is no digit, or a missing one, gives 0, and so does
// the curse item, which has no amount.
TEST(EffectAmountTable, StrengthAtTheItemsOwnCharacterTimesItsMultiplier) {
    const std::pair<const char16_t*, double> cases[] = {
        {u"ライフガード 8", 4800},
        {u"ナースコール 1", 300},
        {u"ゴッドボイス 9", 9000},
        {u"プロテイン 3", 60},
        {u"鋼鉄の首飾り 2", 40},
        {u"クイックラン 5", 100},
        {u"爆弾 9", 2700},
        {u"爆弾 12", 300}, // the character after the blank counts
        {u"爆弾 x", 0},
        {u"爆弾", 0},
        {u"呪いの笑い袋 5", 0},
        {u"", 0},
    };
    for (const auto& [key, amount] : cases)
        EXPECT_EQ(battle::EffectAmount(QString::fromUtf16(key)), amount)
            << QString::fromUtf16(key).toStdString();
}

TEST_F(ItemsTest, TheCurseItemRunsItsOutcomeAndIsTakenWhateverTheOutcome) {
    const QString curse = u"呪いの笑い袋 1"_qs;
    game.Inventory[1] = {curse, 1};
    game.Inventory[3] = {curse, 3};
    // Two slots hold the key and both lose one. Slot 1 goes from 1 to 0 and is cleared with its
    // name, while slot 3 keeps 2. No picture is drawn, so only boxes and refreshes are seen.
    use(curse, {0.0f}); // outcome 0: nothing happens
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(rec.seen(), (QStringList{u"呪いの笑い袋の攻撃！\r\nいくよ、笑い袋恒例の必殺技"_qs,
                                       u"あら？失敗しちゃった。\r\nなんにも起こらなかった！"_qs,
                                       u"IDO"_qs, u"IDO"_qs}));
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{}));
    EXPECT_EQ(game.Inventory[3], (state::InventorySlot{curse, 2}));
}

TEST_F(ItemsTest, NothingChosenUsesNothingButStillEmptiesAndClamps) {
    game.Inventory[1] = {u"爆弾 1"_qs, 0}; // a name-only copy
    game.Inventory[2] = {u"爆弾 1"_qs, 4};
    battle.SoldierHp[1][0] = 4000; // above the opponent's hp
    use(QString());
    EXPECT_EQ(rec.seen(), (QStringList{u"IDO"_qs, u"IDO"_qs}));
    // Slot 1 stays empty although slot 2 has a name to copy, which shows that the name shift is
    // not part of a use.
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{}));
    EXPECT_EQ(game.Inventory[2], (state::InventorySlot{u"爆弾 1"_qs, 4}));
    // A slot that was empty ends empty, without a count below 0.
    EXPECT_EQ(game.Inventory[5], (state::InventorySlot{}));
    EXPECT_EQ(battle.SoldierHp[1][0], 3000);
}

TEST_F(ItemsTest, UpkeepAndNameShiftTwoSlotsWithOneKey) {
    const QString bomb = u"爆弾 1"_qs;
    game.Inventory[1] = {bomb, 1};
    game.Inventory[2] = {bomb, 5};
    // Upkeep takes one from both matching slots and clears the one that reaches 0. The shift then
    // gives that empty slot the next slot's name with a count of 0, so the copy names an item
    // without holding any.
    battle::ItemUpkeep(game, bomb);
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{}));
    EXPECT_EQ(game.Inventory[2], (state::InventorySlot{bomb, 4}));
    battle::ItemNameShift(game);
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{bomb, 0}));
    EXPECT_EQ(game.Inventory[2], (state::InventorySlot{bomb, 4}));
    EXPECT_EQ(game.Inventory[3], (state::InventorySlot{}));
}

TEST_F(ItemsTest, NameShiftAfterAGapCopiesOnlyTheLastEmptySlotsNameAndUpkeepEmptiesItAgain) {
    const QString guard = u"ライフガード 1"_qs;
    game.Inventory[4] = {u"プロテイン 1"_qs, 1};
    game.Inventory[5] = {guard, 3};
    game.Inventory[30] = {};
    game.Inventory[31] = {};
    battle::ItemUpkeep(game, u"プロテイン 1"_qs);
    // The shift works upwards. When slot 3 is looked at, slot 4 is still empty and gives nothing,
    // and only then does slot 4 take the name from slot 5. Working downwards would carry the name
    // all the way to slot 1.
    battle::ItemNameShift(game);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(game.Inventory[i], (state::InventorySlot{})) << i;
    EXPECT_EQ(game.Inventory[4], (state::InventorySlot{guard, 0}));
    EXPECT_EQ(game.Inventory[5], (state::InventorySlot{guard, 3}));

    battle::ItemUpkeep(game, guard); // either row: one from slot 5, slot 4 emptied again
    // The name-only copy matches the key too, but with nothing to take it is cleared rather than
    // left at -1.
    EXPECT_EQ(game.Inventory[4], (state::InventorySlot{}));
    EXPECT_EQ(game.Inventory[5], (state::InventorySlot{guard, 2}));
    battle::ItemNameShift(game);
    EXPECT_EQ(game.Inventory[4], (state::InventorySlot{guard, 0}));
    EXPECT_EQ(game.Inventory[31], (state::InventorySlot{}));
}

TEST_F(ItemsTest, UpkeepLeavesSlotsZeroAndThirtyOneAlone) {
    game.Inventory[0] = {u"爆弾 1"_qs, 0};
    game.Inventory[31] = {u"爆弾 1"_qs, 0};
    // The same row, a name with a count of 0, is cleared when it lies in slot 1, so the two end
    // slots are outside the range upkeep walks.
    battle::ItemUpkeep(game, u"爆弾 1"_qs);
    EXPECT_EQ(game.Inventory[0], (state::InventorySlot{u"爆弾 1"_qs, 0}));
    EXPECT_EQ(game.Inventory[31], (state::InventorySlot{u"爆弾 1"_qs, 0}));
}

TEST_F(ItemsTest, HpClampBoundsFieldedLivesByTheirSidesHpOfTheMoment) {
    setLives(0, {-5, 7000, 10});
    setLives(1, {3500, -1, 20});
    battle.SoldierHp[1][3] = -50;   // not fielded: never touched
    game.CountryTable[1].hp = 3200; // raised by a training day since the battle began
    // The cap is read from the country table when the clamp runs, so 3500 is cut to 3200 and not
    // to the 3000 of the fixture. 7000 is cut to 5000, and lives below 0 come up to 0.
    battle::HpClamp(battle, game);
    EXPECT_EQ(lives(0), (std::array<int32_t, 3>{0, 5000, 10}));
    EXPECT_EQ(lives(1), (std::array<int32_t, 3>{3200, 0, 20}));
    EXPECT_EQ(battle.SoldierHp[1][3], -50);
}

TEST_F(ItemsTest, AStrengthNineItemOnHugeValuesSaturates) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // With hp at the top of the range the life cap cannot hide an overflow: kMax - 10 + 9000 has
    // to stop at kMax by itself. The count is tested the same way, as the fallen soldier rises and
    // adds one.
    game.CountryTable[0].hp = kMax;
    setLives(0, {kMax - 10, 0, kMax});
    battle.SideAlive[0] = kMax;
    use(u"ゴッドボイス 9"_qs);
    EXPECT_EQ(lives(0), (std::array<int32_t, 3>{kMax, 9000, kMax}));
    EXPECT_EQ(battle.SideAlive[0], kMax);

    battle.SideOfe[0] = kMax - 5;
    battle.SideDef[0] = kMin + 5;
    // Strength 9 adds 180 and takes 60, so both values would cross their limits.
    use(u"プロテイン 9"_qs);
    EXPECT_EQ(battle.SideOfe[0], kMax);
    EXPECT_EQ(battle.SideDef[0], kMin);

    setLives(1, {100, 100, 0});
    battle.SideAlive[1] = kMin;
    // Each hit is 1350 against a life of 100, so two soldiers are counted off. From kMin the count
    // has to stay there, not wrap to a large positive one.
    use(u"爆弾 9"_qs, bombDraws({0.5f, 0.5f}));
    EXPECT_EQ(battle.SideAlive[1], kMin);
}

TEST_F(ItemsTest, WhileAnItemIsInUseNoStepRunsAndNoSecondUseStarts) {
    game.Inventory[1] = {u"爆弾 1"_qs, 3};
    battle.SideAlive[1] = 0; // a step now would settle the victory
    battle_tests::ReadingsClock clock({1000000});
    testing_support::ScriptedRandom inner;
    int inside = 0;
    // This runs while SIYOU still waits in its message box. All three calls have to return without
    // effect. A second use that got as far as a box would run this callback again and raise the
    // count past 1.
    rec.onShow = [&] {
        ++inside;
        EXPECT_FALSE(
            battle::BattleTick(battle, game, clock, inner, battle_tests::kOuter, box, exits));
        battle::BattleStep(battle, game, inner, battle_tests::kOuter, box, exits);
        battle::SIYOU(battle, game, inner, rec, rec, rec);
    };
    // Draws of 0 lie below the lucky range, so no soldier rises.
    use(u"ナースコール 1"_qs, {0, 0, 0});
    EXPECT_EQ(inside, 1); // the second use showed no box of its own
    EXPECT_TRUE(exits.calls.isEmpty());
    EXPECT_FALSE(battle.Settled);
    // With no draw taken, neither the step nor the second use reached its random part.
    EXPECT_EQ(inner.drawn, 0);
    EXPECT_EQ(game.Inventory[1].itemCount, 3); // nothing of the bomb; the nurse call was not held
    // Both refreshes belong to the outer use.
    EXPECT_EQ(rec.elements(Ev::IDO).size(), 2u);

    // Once the use is over, the first step settles what the item left.
    EXPECT_TRUE(battle::BattleTick(battle, game, clock, inner, battle_tests::kOuter, box, exits));
    EXPECT_TRUE(battle.Settled);
    EXPECT_EQ(exits.calls, (QStringList{u"close Form3"_qs, u"show Form2"_qs}));
}

} // namespace
