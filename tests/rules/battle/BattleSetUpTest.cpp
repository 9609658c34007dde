/*
 * Checks how SetUpBattle turns two countries of a game into a fresh battle: starting places,
 * lives, targets, counts and talk. Side 0 is filled from CountryTable[0] and side 1 from the entry
 * that OpponentIndex names, while random draws place the soldiers after soldier 0. The battle
 * state outlives a set-up, so the tests also look for leftovers of an earlier battle. The last
 * test pins the table of talk lines and pictures, slot by slot.
 */
#include "BattleFixture.h"
#include "battle/OpponentTalk.h"

#include <QCryptographicHash>

namespace {

using battle_tests::BattleTest;
using battle_tests::kOuterHeight;

// Remembers the order of reseeds and draws.
class LoggedRandom final : public services::Random {
public:
    explicit LoggedRandom(std::vector<float> draws) : draws_(draws.begin(), draws.end()) {}
    // Draws past the end of the script give 0 and still reach the log, so a set-up that draws too
    // often fails on the log's length.
    float next() override {
        log.push_back("draw");
        const float d = draws_.empty() ? 0.0f : draws_.front();
        if (!draws_.empty())
            draws_.pop_front();
        return d;
    }
    void reseedFromClock() override { log.push_back("reseed"); }
    std::vector<std::string> log;

private:
    std::deque<float> draws_;
};

TEST_F(BattleTest, ReseedsFirstThenDrawsLeftAndTopOfEachCreatedSoldierInOrder) {
    game.CountryTable[0].heisi = 3;
    game.CountryTable[1].heisi = 2;
    game.OpponentIndex = 1;
    LoggedRandom random({0.5f, 0.25f, 0.75f, 0.125f, 0.0f, 0.625f, // player 1..3
                         0.5f, 0.5f, 0.75f, 0.0f});                // opponent 1..2
    battle::SetUpBattle(battle, game, random, kOuterHeight);

    // 3 player and 2 opponent soldiers after soldier 0, two draws each, make 10; a reseed later
    // than the first draw would break the order.
    std::vector<std::string> expected{"reseed"};
    expected.insert(expected.end(), 10, "draw");
    EXPECT_EQ(random.log, expected);

    // Top = (H - 1680) * r2 + 1680 - 200, with H - 1680 = 3975.
    const battle::SoldierPicture player[] = {{7200.0f, 1680.0f, true},
                                             {7100.0f, 2473.75f, true},
                                             {7050.0f, 1976.875f, true},
                                             {7200.0f, 3964.375f, true}};
    // Left is measured from each side's own starting edge: the player's is 7200 - 200 * r1, so
    // 0.75 gives 7050, and the opponent's is 120 + 200 * r1, so 0.75 gives 270.
    const battle::SoldierPicture opponent[] = {
        {120.0f, 1680.0f, true}, {220.0f, 3467.5f, true}, {270.0f, 1480.0f, true}};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(battle.Soldiers[0][n], player[n]) << n;
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(battle.Soldiers[1][n], opponent[n]) << n;
    EXPECT_FALSE(battle.Soldiers[0][4].visible);
    EXPECT_FALSE(battle.Soldiers[1][3].visible);
}

TEST_F(BattleTest, SetUpCopiesTheSidesAndTheTalk) {
    battle.Strategy = QStringLiteral("的");
    battle.Settled = true;
    const state::Country opponentBefore = game.CountryTable[11];
    setUpBattle(11);

    EXPECT_TRUE(battle.Strategy.isEmpty());
    EXPECT_FALSE(battle.Settled);
    EXPECT_EQ(battle.SideOfe, (std::array<int32_t, 2>{42, 590}));
    EXPECT_EQ(battle.SideDef, (std::array<int32_t, 2>{25, 82}));
    EXPECT_EQ(battle.SideQui, (std::array<int32_t, 2>{11, 20}));
    EXPECT_EQ(battle.SoldierHp[1][0], 100600);
    EXPECT_EQ(game.BattleTalk[0], u"\uFF65\uFF65\uFF65\uFF65\uFF65\uFF65ゴジラさん？"_qs);
    // Both lengths are the talk line's own length plus 20: slot 11 has lines of 12 and 40
    // characters, giving 32 and 60.
    EXPECT_EQ(battle.TalkLength, (std::array<int32_t, 2>{32, 60}));
    EXPECT_EQ(battle.TalkCharPos, 1);
    EXPECT_EQ(battle.TalkIndex, 0);
    EXPECT_EQ(battle.FightFlashTicks, 0);
    EXPECT_EQ(battle.BannerTick, -1);
    EXPECT_EQ(battle.OpponentIcon, 5);
    EXPECT_EQ(game.CountryTable[11], opponentBefore); // a battle changes only its copies
}

// heisi of 1 or less fields soldier 0 alone; 2 or more fields heisi + 1.
TEST_F(BattleTest, ArmiesFollowTheSoldierCount) {
    for (const int32_t heisi : {0, 1, 2, 10, 255}) {
        SCOPED_TRACE(heisi);
        game.CountryTable[0].heisi = heisi;
        game.CountryTable[3].heisi = heisi;
        game.OpponentIndex = 3;
        testing_support::ScriptedRandom draws;
        battle::SetUpBattle(battle, game, draws, kOuterHeight);

        const int32_t fielded = heisi < 2 ? 1 : heisi + 1;
        EXPECT_EQ(draws.drawn, 4 * (fielded - 1));
        const int32_t hp[] = {game.CountryTable[0].hp, game.CountryTable[3].hp};
        for (int side = 0; side < 2; ++side) {
            // The alive count starts at heisi, not at the number fielded. From heisi 2 up, one
            // soldier more stands than is counted, so the count reaches 0 while one is still on
            // the field; with heisi 0 it is 0 from the start.
            EXPECT_EQ(battle.SideAlive[side], heisi);
            EXPECT_EQ(battle.FieldedPictures[side], fielded);
            for (int n = 0; n < battle::kSoldiersPerSide; ++n) {
                const bool inArmy = n < fielded;
                EXPECT_EQ(battle.SoldierHp[side][n], inArmy ? hp[side] : 0) << side << "," << n;
                EXPECT_EQ(battle.Soldiers[side][n].visible, inArmy) << side << "," << n;
                if (inArmy) {
                    // Soldiers first aim at their own number, even where the enemy army is too
                    // small to have it; their turn replaces such a target later.
                    EXPECT_EQ(battle.SoldierTarget[side][n], n);
                }
            }
        }
    }
}

TEST_F(BattleTest, ASecondBattleAgainstASmallerArmyLeavesNothingOfTheFirst) {
    game.CountryTable[0].heisi = 10;
    game.CountryTable[8].heisi = 10;
    setUpBattle(8);
    battle.SoldierHp[1][4] = 7; // as the first battle left them
    game.CountryTable[0].heisi = 1;
    game.CountryTable[1].heisi = 2;
    setUpBattle(1);

    // The first battle filled places 0 to 10 on both sides. The second fields soldier 0 against 0
    // to 2, so the places above must be back to 0 and hidden, the 7 in place 4 included.
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(battle.SoldierHp[0][n], 0) << n;
        EXPECT_FALSE(battle.Soldiers[0][n].visible) << n;
    }
    for (int n = 3; n <= 10; ++n) {
        EXPECT_EQ(battle.SoldierHp[1][n], 0) << n;
        EXPECT_FALSE(battle.Soldiers[1][n].visible) << n;
    }
    EXPECT_EQ(battle.SoldierHp[1][2], 529);
    EXPECT_EQ(battle.SideAlive, (std::array<int32_t, 2>{1, 2}));
    EXPECT_EQ(battle.FieldedPictures, (std::array<int32_t, 2>{1, 3}));
}

TEST(OpponentTalk, EveryLineAndPictureAsWritten) {
    struct Row {
        int line0;
        int line1;
        int icon;
    };
    const Row rows[13] = {{60, 44, 1}, {54, 66, 2}, {42, 55, 1}, {48, 51, 1}, {56, 48, 1},
                          {34, 38, 3}, {55, 60, 1}, {52, 61, 2}, {48, 45, 3}, {70, 49, 2},
                          {12, 40, 5}, {17, 54, 4}, {59, 59, 4}};
    QStringList all;
    for (int slot = 1; slot <= 13; ++slot) {
        const battle::OpponentTalkRow& talk = battle::OpponentTalk(slot);
        const QString a = QString::fromUtf16(talk.playerLine);
        const QString b = QString::fromUtf16(talk.opponentLine);
        EXPECT_EQ(a.size(), rows[slot - 1].line0) << slot;
        EXPECT_EQ(b.size(), rows[slot - 1].line1) << slot;
        EXPECT_EQ(talk.icon, rows[slot - 1].icon) << slot;
        // Order matters: the lines are joined by line feeds and hashed as UTF-8, so swapping two
        // lines of equal length would pass the size checks but change the digest.
        all << a << b;
    }
    // Every character of the 26 lines, taken down from the game's own table.
    EXPECT_EQ(
        QCryptographicHash::hash(all.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex(),
        QByteArray("95e9c0ad256d833f9da04f4a51f040f8bc8f33aef7456462d97301132cbcef8d"));

    EXPECT_TRUE(QString::fromUtf16(battle::OpponentTalk(1).playerLine)
                    .contains(u"言っておこう。 こいつは"_qs));
    const QString seven = QString::fromUtf16(battle::OpponentTalk(7).playerLine);
    EXPECT_TRUE(
        seven.endsWith(u"\u30FB\u30FB\u30FB\u3000"_qs + QString(16, u' ') + u"変なの。"_qs));
}

} // namespace
