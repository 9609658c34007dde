/*
 * Compares the status text of a country with the full text expected. Each test starts from a new
 * game with the default name and asks for one slot of the country table: slot 0 lists the
 * inventory, slot 5 shows its victories instead, and an index outside the table gives an empty
 * text.
 */
#include "home/StatusPanel.h"
#include "state/GameState.h"
#include "state/NewGame.h"

#include <gtest/gtest.h>

namespace {

struct StatusPanelTest : ::testing::Test {
    void SetUp() override {
        game.NewLine = u"\r\n"_qs;
        state::SetUpNewGame(game, QString());
    }
    state::GameState game;
};

TEST_F(StatusPanelTest, PlayersCountryAfterANewGame) {
    const QString expected = u"国名－－世界征服をもくろむ会国\r\n"
                             u"兵士11人\r\n"
                             u"生命力736\r\n"
                             u"戦闘力 42\u3000\u3000防御力 25\u3000  決断力 11\r\n"
                             u"国家予算   1000000\uFFE5\r\n"
                             u"戦利品\u3000３０種\r\n"
                             u"1  ライフガード 1\u30005個\r\n"
                             u"2  爆弾 1\u30005個\r\n"
                             u"3  \u30000個\r\n"
                             u"4  \u30000個\r\n"
                             u"5  \u30000個\r\n"
                             u"6  \u30000個\r\n"
                             u"7  \u30000個\r\n"
                             u"8  \u30000個\r\n"
                             u"9  \u30000個\r\n"
                             u"10  \u30000個\r\n"
                             u"11  \u30000個\r\n"
                             u"12  \u30000個\r\n"
                             u"13  \u30000個\r\n"
                             u"14  \u30000個\r\n"
                             u"15  \u30000個\r\n"
                             u"16  \u30000個\r\n"
                             u"17  \u30000個\r\n"
                             u"18  \u30000個\r\n"
                             u"19  \u30000個\r\n"
                             u"20  \u30000個\r\n"
                             u"21  \u30000個\r\n"
                             u"22  \u30000個\r\n"
                             u"23  \u30000個\r\n"
                             u"24  \u30000個\r\n"
                             u"25  \u30000個\r\n"
                             u"26  \u30000個\r\n"
                             u"27  \u30000個\r\n"
                             u"28  \u30000個\r\n"
                             u"29  \u30000個\r\n"
                             u"30  \u30000個\r\n"_qs;
    EXPECT_EQ(home::StatusPanel(game, 0), expected);
}

// The values are changed after the new game is set up, which would overwrite them. A negative
// budget is printed with its sign.
TEST_F(StatusPanelTest, OpponentShowsItsVictoriesAndNoItems) {
    game.CountryTable[5].win = 3;
    game.CountryTable[5].gold = -250;
    const QString expected = u"国名－－ヤーさん国\r\n"
                             u"兵士23人\r\n"
                             u"生命力1000\r\n"
                             u"戦闘力 82\u3000\u3000防御力 51\u3000  決断力 16\r\n"
                             u"国家予算   -250\uFFE5\r\n"
                             u"対戦勝利数3\r\n"_qs;
    EXPECT_EQ(home::StatusPanel(game, 5), expected);
}

// The two indexes lie just outside either end: one before the first slot and one past the last.
TEST_F(StatusPanelTest, ASlotOutsideTheTableHasNoStatus) {
    EXPECT_TRUE(home::StatusPanel(game, -1).isEmpty());
    EXPECT_TRUE(home::StatusPanel(game, state::kCountrySlots).isEmpty());
}

} // namespace
