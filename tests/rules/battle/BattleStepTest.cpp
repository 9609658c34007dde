/*
 * Runs whole steps of a battle and checks what they leave behind: places, lives, money, messages
 * and window changes. One step gives the player's soldiers their turns, then the opponent's, and
 * settles when a side's alive count is 0, the defeat before the victory. Several tests force an
 * outcome by writing SideAlive after the set-up, which would otherwise overwrite it. Others open a
 * message box that ticks the battle while it is showing, when the battle must neither step nor
 * settle a second time.
 */
#include "BattleFixture.h"

#include <limits>

namespace {

using battle_tests::BattleTest;
using battle_tests::kOuter;
using battle_tests::ReadingsClock;
using testing_support::ScriptedRandom;

const QString kDefeat =
    u"こてんぱんにされちゃいました\uFF65\uFF65\uFF65\uFF65とほほ\uFF65\uFF65\uFF65\r\n"
    u"国家予算の１／５取られてしまった！！"_qs;

QString victory(const QString& prize) {
    return u"勝利！！\r\n"_qs + prize + u"\uFFE5もぎ取った！！"_qs;
}

TEST_F(BattleTest, PlayerSoldiersActInOrderBeforeAnyOpponentAndTheFallenDoNotAct) {
    game.CountryTable[0].heisi = 2;
    game.CountryTable[1].heisi = 2;
    setUpBattle(1);
    // Fixed values make the strides easy to follow: the player's soldiers run draw * 10 * 3, the
    // opponent's a flat 3 * 5 = 15 with no draw.
    battle.SideQui = {10, 5};
    // Opponent soldier 0 stands under player soldier 0 with 1 life left; the other two player
    // soldiers run at theirs from far off.
    battle.Soldiers[1][0] = {2000, 2000, true};
    battle.Soldiers[0][0] = {2000, 2000, true};
    battle.SoldierHp[1][0] = 1;
    battle.Soldiers[1][1] = {1000, 3000, true};
    battle.Soldiers[0][1] = {6000, 3000, true};
    battle.Soldiers[1][2] = {1000, 4000, true};
    battle.Soldiers[0][2] = {6000, 4000, true};
    const int32_t hp0 = battle.SoldierHp[0][0];

    // 0.5 is soldier 0's strike; it already stands on its target, so moving costs no draw. The
    // tops match for the other two, so each draws just for its left, and being out of reach they
    // draw no strike.
    ScriptedRandom random({0.5f, 0.2f, 0.3f});
    step(random);

    EXPECT_EQ(random.drawn, 3);
    EXPECT_EQ(battle.SoldierHp[1][0], 0);
    EXPECT_EQ(battle.Soldiers[0][1].left, 6000 - 0.2f * 10 * 3); // soldier 1 drew second
    EXPECT_EQ(battle.Soldiers[0][2].left, 6000 - 0.3f * 10 * 3); // soldier 2 third
    // The fallen opponent soldier 0 neither moved nor struck; 1 and 2 each took one life.
    EXPECT_EQ(battle.Soldiers[1][0], (battle::SoldierPicture{2000, 2000, false}));
    EXPECT_EQ(battle.SoldierHp[0][0], hp0);
    EXPECT_EQ(battle.SoldierHp[0][1], hp0 - 1);
    EXPECT_EQ(battle.SoldierHp[0][2], hp0 - 1);
    EXPECT_EQ(battle.Soldiers[1][1].left, 1015);
    EXPECT_EQ(battle.SideAlive, (std::array<int32_t, 2>{2, 1}));
    EXPECT_EQ(battle.BannerTick, 2);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_TRUE(exits.calls.isEmpty());
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(BattleTest, ADefeatWithABudgetOf4MovesNothingAndStillTells) {
    setUpBattle(2);
    game.CountryTable[0].gold = 4;
    const int32_t opponentGold = game.CountryTable[2].gold;
    battle.SideAlive[0] = 0;
    ScriptedRandom random;
    step(random);

    EXPECT_EQ(game.CountryTable[0].gold, 4);
    EXPECT_EQ(game.CountryTable[2].gold, opponentGold);
    EXPECT_EQ(game.CountryTable[2].win, 0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, kDefeat);
    EXPECT_EQ(box.shown[0].buttons, services::MsgButtons::Ok);
    EXPECT_EQ(box.shown[0].icon, services::MsgIcon::None);
    EXPECT_EQ(exits.calls, (QStringList{u"close Form3"_qs, u"show Form2"_qs}));
}

TEST_F(BattleTest, ADefeatTakesAFifthTowardZero) {
    setUpBattle(2);
    game.CountryTable[0].gold = 1000004;
    game.CountryTable[2].gold = 10;
    battle.SideAlive[0] = 0;
    ScriptedRandom random;
    step(random);
    // 1000004 / 5 is 200000.8, cut to 200000: the player keeps 800004 and the opponent's 10 grow
    // to 200010.
    EXPECT_EQ(game.CountryTable[0].gold, 800004);
    EXPECT_EQ(game.CountryTable[2].gold, 200010);
}

TEST_F(BattleTest, VictoryOverSlot12ReturnsHomeAndOverSlot13HandsOverToTheEnding) {
    for (const int32_t slot : {12, 13}) {
        SCOPED_TRACE(slot);
        // The framework calls SetUp once for the whole test, so the second slot needs its own call
        // to start from a fresh game.
        SetUp();
        setUpBattle(slot);
        game.CountryTable[slot].gold = 1000000;
        game.CountryTable[0].gold = 5;
        battle.SideAlive[1] = 0;
        ScriptedRandom random;
        step(random);

        EXPECT_EQ(game.CountryTable[slot].gold, 666667);
        EXPECT_EQ(game.CountryTable[0].gold, 333338);
        EXPECT_EQ(game.CountryTable[slot].win, 1);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, victory(u"333333"_qs));
        QStringList expected{u"close Form3"_qs, u"show Form2"_qs};
        if (slot == 13)
            expected << u"close Form2"_qs << u"show Form8"_qs;
        EXPECT_EQ(exits.calls, expected);
        box.shown.clear();
        exits.calls.clear();
    }
}

TEST_F(BattleTest, BothSidesBeatenInOneStepSettleDefeatFirst) {
    game.CountryTable[0].heisi = 1;
    game.CountryTable[5].heisi = 2;
    setUpBattle(5);
    // The opponent's soldier 2 fell earlier; soldier 0 is one strike from falling.
    battle.SoldierHp[1][2] = 0;
    battle.SideAlive[1] = 1;
    battle.SoldierHp[1][0] = 1;
    battle.SoldierHp[0][0] = 1;
    battle.Soldiers[0][0] = battle.Soldiers[1][0] = {3000, 3000, true};
    battle.Soldiers[1][1] = {200, 2000, true};
    game.CountryTable[0].gold = 1000;
    game.CountryTable[5].gold = 3000;

    // The player's strike; the opponent soldier 1's re-target (its target 1 was never fielded).
    ScriptedRandom random({0.5f, 0.0f});
    // Soldier 0's strike brings the opponent's count to 0, but the turns go on: soldier 1 still
    // stands, re-aims at player soldier 0 and takes its last life. Both counts are therefore 0
    // before anything is settled.
    step(random);

    EXPECT_EQ(battle.SideAlive, (std::array<int32_t, 2>{0, 0}));
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0].text, kDefeat);
    EXPECT_EQ(box.shown[1].text, victory(u"1066"_qs)); // a third of 3000 + 200
    // The defeat moves 1000 / 5 = 200 first, making 800 and 3200, and the prize is then 3200 / 3 =
    // 1066; the other order would give a prize of 1000.
    EXPECT_EQ(game.CountryTable[0].gold, 800 + 1066);
    EXPECT_EQ(game.CountryTable[5].gold, 3200 - 1066);
    EXPECT_EQ(game.CountryTable[5].win, 1);
    EXPECT_EQ(exits.calls, (QStringList{u"close Form3"_qs, u"show Form2"_qs, u"close Form3"_qs,
                                        u"show Form2"_qs}));
}

TEST_F(BattleTest, SettlementsSaturateAtTheEdgesOf32Bits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    setUpBattle(3);
    game.CountryTable[0].gold = 1000;
    // A fifth of 1000 is 200, 100 more than there is room for, so the sum stops at kMax instead of
    // wrapping round to a negative amount.
    game.CountryTable[3].gold = kMax - 100;
    game.CountryTable[3].win = kMax;
    battle.SideAlive = {0, 0};
    ScriptedRandom random;
    step(random);
    // The defeat would carry the opponent past the top; the prize then comes out of kMax.
    const int32_t prize = kMax / 3;
    EXPECT_EQ(game.CountryTable[3].gold, kMax - prize);
    EXPECT_EQ(game.CountryTable[0].gold, 800 + prize);
    EXPECT_EQ(game.CountryTable[3].win, kMax);
}

// A message box whose loop lets the step timer tick, as Qt's does.
class TickingBox final : public services::MessageBox {
public:
    explicit TickingBox(const std::function<void()>& tick) : tick_(tick) {}
    services::MsgAnswer show(const QString& text, services::MsgButtons, services::MsgIcon,
                             services::MsgDefault) override {
        texts << text;
        for (int i = 0; i < 5; ++i)
            tick_();
        return services::MsgAnswer::Ok;
    }
    QStringList texts;

private:
    std::function<void()> tick_;
};

TEST_F(BattleTest, TicksInsideTheOutcomeMessageNeitherStepNorSettleAgain) {
    game.CountryTable[0].heisi = 1;
    game.CountryTable[5].heisi = 2;
    setUpBattle(5);
    battle.SideAlive = {0, 0};
    game.CountryTable[0].gold = 1000;
    game.CountryTable[5].gold = 3000;

    ScriptedRandom random;
    std::vector<uint32_t> readings;
    for (uint32_t t = 1000; t < 3000; t += 100)
        readings.push_back(t); // every reading far enough on to pass the gate
    ReadingsClock clock(readings);
    uint32_t lastFrameInBox = 0;
    // The tick needs the box and the box needs the tick. An empty pointer captured by reference
    // breaks the circle; it is filled before the first tick runs.
    std::unique_ptr<TickingBox> ticking;
    const auto tick = [&] {
        battle::BattleTick(battle, game, clock, random, kOuter, *ticking, exits);
    };
    ticking = std::make_unique<TickingBox>([&] {
        tick();
        lastFrameInBox = game.LastFrameTick;
    });
    tick();

    EXPECT_EQ(ticking->texts, (QStringList{kDefeat, victory(u"1066"_qs)}));
    EXPECT_EQ(game.CountryTable[0].gold, 1866);
    EXPECT_EQ(game.CountryTable[5].win, 1);
    EXPECT_EQ(battle.BannerTick, 2); // one step's three banner ticks
    EXPECT_EQ(clock.reads, 2);       // the nested ticks did not even read the clock
    // The first tick read 1000 at the gate and then 1100, which it stored before stepping; the
    // ticks in the box find that value unchanged.
    EXPECT_EQ(lastFrameInBox, 1100u);
    EXPECT_EQ(exits.calls.size(), 4);

    tick(); // and later ticks of the same battle do nothing either
    EXPECT_EQ(ticking->texts.size(), 2);
    EXPECT_EQ(battle.BannerTick, 2);

    setUpBattle(5); // the next battle can be settled again
    EXPECT_FALSE(battle.Settled);
}

// BattleStep is called straight, without going through BattleTick and its time gate, so the
// refusal has to come from the step itself.
TEST_F(BattleTest, AStepRunFromInsideTheOutcomeMessageDoesNothing) {
    setUpBattle(4);
    battle.SideAlive[1] = 0;
    ScriptedRandom random;
    std::unique_ptr<TickingBox> ticking;
    ticking = std::make_unique<TickingBox>([&] {
        const battle::BattleState before = battle;
        battle::BattleStep(battle, game, random, kOuter, *ticking, exits);
        EXPECT_EQ(battle, before);
    });
    const int32_t gold = game.CountryTable[4].gold;
    battle::BattleStep(battle, game, random, kOuter, *ticking, exits);
    EXPECT_EQ(ticking->texts.size(), 1);
    // One outer and five nested calls, but one third paid: a second settlement would have taken a
    // third of the rest and raised win to 2.
    EXPECT_EQ(game.CountryTable[4].gold, gold - gold / 3);
    EXPECT_EQ(game.CountryTable[4].win, 1);
}

} // namespace

namespace {

// Every soldier of 256 against 256 stands on its target: each step asks for 512 beeps, and
// the bell rings once for them.
TEST_F(BattleTest, AMeleeStepAsksForABeepAtEveryContactAndRingsOneBell) {
    game.CountryTable[0].heisi = battle::kLastSoldier;
    game.CountryTable[1].heisi = battle::kLastSoldier;
    // Lives so high that nobody falls in two steps; a fall would end contacts and lower the count
    // of 512.
    game.CountryTable[0].hp = 1000000;
    game.CountryTable[1].hp = 1000000;
    setUpBattle(1);
    // Soldier n of both sides shares one point on a grid of 16 a row, 17 for example at (1020,
    // 2100). As targets start at the soldier's own number, each one meets its enemy without
    // moving.
    for (int n = 0; n < battle::kSoldiersPerSide; ++n)
        for (int side = 0; side < battle::kSides; ++side)
            battle.Soldiers[side][n] = {1000.0f + 20.0f * (n % 16), 2000.0f + 100.0f * (n / 16),
                                        true};
    testing_support::FakeClock clock;
    testing_support::TallyBell rung;
    services::OncePerFrame gate(rung);
    testing_support::CountingBell asked(&gate);
    ScriptedRandom random;
    clock.now = 1000;
    step(random);
    EXPECT_EQ(asked.count(), 512);
    EXPECT_EQ(rung.count, 1);
    // With the clock held at 1000 the first 512 requests ring once; 51 ms later the gate lets one
    // more through, so the total is 2 and not 1.
    clock.now = 1051;
    step(random);
    EXPECT_EQ(asked.count(), 1024);
    EXPECT_EQ(rung.count, 2);
}

} // namespace
