/*
 * Compares the text report on one side of a battle with Japanese strings written out in full. Each
 * test forms a battle from the country table, may then alter the battle's own values, and asks for
 * side 0 or 1. The report has to follow those altered values, and it only reads them.
 */
#include "battle/StatusReport.h"
#include "BattleFixture.h"

namespace {

using battle_tests::BattleTest;

TEST_F(BattleTest, TheReportOfAFreshBattleListsEverySoldierAtFullLife) {
    setUpBattle(1);

    QString expected = u"今の世界征服をもくろむ会国の現状です\r\n"
                       u"攻撃力42防御力25決断力11\r\n"
                       u"兵士11人\r\n"
                       u"各兵士の様子\r\n"_qs;
    // Entries are numbered from 1 although the soldiers are stored from 0, so soldiers 0 to 10
    // print as 1 to 11.
    for (int n = 1; n <= 11; ++n)
        expected +=
            u"兵士"_qs + QString::number(n) + u"\u3000ＨＰ736/736\r\nまだ生きています\r\n"_qs;
    EXPECT_EQ(battle::StatusReport(battle, game, 0), expected);

    const QString opponent = battle::StatusReport(battle, game, 1);
    EXPECT_TRUE(opponent.startsWith(u"今の単純人間国の現状です\r\n攻撃力35防御力36決断力5\r\n"
                                    u"兵士9人\r\n各兵士の様子\r\n兵士1\u3000ＨＰ529/529\r\n"_qs));
    // Only the start and the end are compared for this side; the end fixes 9 as the last soldier
    // listed.
    EXPECT_TRUE(opponent.endsWith(u"兵士9\u3000ＨＰ529/529\r\nまだ生きています\r\n"_qs));
}

TEST_F(BattleTest, TheReportShowsTheBattleCopiesAndTheFallen) {
    // Must come before setUpBattle, which forms the army from it: heisi 2 gives soldiers 0 to 2,
    // hence three entries below.
    game.CountryTable[3].heisi = 2;
    setUpBattle(3);
    // An item or a curse changed the battle's values, never the country's.
    battle.SideOfe[1] = -7;
    battle.SideDef[1] = 0;
    battle.SideQui[1] = 123456;
    // The lives 5, -3 and 0 cover both sides of the rule: above 0 a soldier lives, at 0 or below
    // he has fallen, and the number is printed unclamped.
    battle.SoldierHp[1][0] = 5;
    battle.SoldierHp[1][1] = -3; // as a curse may leave it before the life is brought back
    battle.SoldierHp[1][2] = 0;
    // The printed head count is SideAlive plus one, so 0 here reads as one soldier.
    battle.SideAlive[1] = 0;

    EXPECT_EQ(battle::StatusReport(battle, game, 1), u"今の男の中の男国の現状です\r\n"
                                                     u"攻撃力-7防御力0決断力123456\r\n"
                                                     u"兵士1人\r\n"
                                                     u"各兵士の様子\r\n"
                                                     u"兵士1\u3000ＨＰ5/1121\r\n"
                                                     u"まだ生きています\r\n"
                                                     u"兵士2\u3000ＨＰ-3/1121\r\n"
                                                     u"力尽きています\uFF65\uFF65\uFF65\r\n"
                                                     u"兵士3\u3000ＨＰ0/1121\r\n"
                                                     u"力尽きています\uFF65\uFF65\uFF65\r\n"_qs);
    EXPECT_EQ(game.CountryTable[3].ofe, 56);
}

TEST_F(BattleTest, TheOneSoldierArmyOfSlot13ReportsTwoSoldiers) {
    setUpBattle(13);

    // The second soldier starts with life 0 yet is both counted and listed.
    EXPECT_EQ(battle::StatusReport(battle, game, 1), u"今の恐怖の大王国の現状です\r\n"
                                                     u"攻撃力1650防御力60決断力35\r\n"
                                                     u"兵士2人\r\n"
                                                     u"各兵士の様子\r\n"
                                                     u"兵士1\u3000ＨＰ1000000/1000000\r\n"
                                                     u"まだ生きています\r\n"
                                                     u"兵士2\u3000ＨＰ0/1000000\r\n"
                                                     u"力尽きています\uFF65\uFF65\uFF65\r\n"_qs);
}

} // namespace
