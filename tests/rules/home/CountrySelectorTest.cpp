/*
 * Checks the rules for browsing the countries and for picking one to fight. A key press steps the
 * shown number up to a maximum, that maximum depends on the victories in CountryTable, and the
 * chosen number becomes OpponentIndex at the cost of a day. Number 0 is the own country: it can be
 * shown but not fought.
 */
#include "home/CountrySelector.h"
#include "state/GameState.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using testing_support::ScriptedMessageBox;

TEST(CountrySelectorTest, KeysInTheStatusTextStepAndWrap) {
    constexpr int kLetterA = 65, kShift = 16, kControl = 17, kReturn = 13, kNoCode = 0;
    const struct {
        int32_t shown;
        int key;
        int32_t maximum;
        int32_t next;
        bool refresh;
    } cases[] = {
        {12, kLetterA, 12, 0, true}, {12, kLetterA, 13, 13, true}, {13, kLetterA, 13, 0, true},
        {0, kLetterA, 12, 1, true},  {3, kShift, 12, 4, true},     {3, kControl, 12, 4, true},
        {3, kReturn, 12, 4, true},   {3, kNoCode, 12, 4, true},    {5, 37, 12, 5, false},
        {5, 38, 12, 5, false},       {5, 39, 12, 5, false},        {5, 40, 12, 5, false},
        {12, 39, 12, 12, false},     {13, 37, 12, 0, false}, // the wrap holds for every key
        {5, 36, 12, 6, true},        {5, 41, 12, 6, true},   // next to the arrows
    };
    // The step comes first and the wrap after it: 12 goes to 13, which is 0 under a maximum of 12
    // but stays 13 under 13. Codes 37 to 40 skip the step and the refresh, yet 13 under 12 still
    // falls back to 0.
    for (const auto& c : cases) {
        const home::StatusStep step = home::StepShownCountry(c.shown, c.key, c.maximum);
        EXPECT_EQ(step.shown, c.next) << c.shown << " key " << c.key << " max " << c.maximum;
        EXPECT_EQ(step.refresh, c.refresh) << c.shown << " key " << c.key;
    }
}

TEST(CountrySelectorTest, TheThirteenthUnlocksOnceTwelveAreBeaten) {
    state::GameState game;
    for (int k = 1; k <= 11; ++k)
        game.CountryTable[k].win = 1;
    game.CountryTable[13].win = 5; // its own victories play no part
    game.CountryTable[0].win = 9;
    EXPECT_EQ(home::SelectorMaximum(game), 12);
    // A win must be above 0 to count as beaten, so -1 keeps the thirteenth locked.
    game.CountryTable[12].win = -1;
    EXPECT_EQ(home::SelectorMaximum(game), 12);
    game.CountryTable[12].win = 1;
    EXPECT_EQ(home::SelectorMaximum(game), 13);
    game.CountryTable[3].win = 0;
    EXPECT_EQ(home::SelectorMaximum(game), 12);
}

TEST(CountrySelectorTest, TheBattleCommandRefusesTheOwnCountry) {
    state::GameState game;
    game.DayCount = 7;
    game.OpponentIndex = 4;
    ScriptedMessageBox box;
    EXPECT_FALSE(home::ChooseOpponent(game, 0, box));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"対戦したい相手を表示させてから押してください。"_qs);
    EXPECT_EQ(box.shown[0].buttons, services::MsgButtons::Ok);
    EXPECT_EQ(box.shown[0].icon, services::MsgIcon::None);
    EXPECT_EQ(game.DayCount, 7);
    EXPECT_EQ(game.OpponentIndex, 4);

    // An accepted choice opens no box, so the one from the refusal remains the only one.
    EXPECT_TRUE(home::ChooseOpponent(game, 9, box));
    EXPECT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(game.OpponentIndex, 9);
    EXPECT_EQ(game.DayCount, 8);

    // One more day would overflow the signed count, so it stays at the largest value while the
    // choice still succeeds.
    game.DayCount = std::numeric_limits<int32_t>::max();
    EXPECT_TRUE(home::ChooseOpponent(game, 13, box));
    EXPECT_EQ(game.DayCount, std::numeric_limits<int32_t>::max());
}

} // namespace
