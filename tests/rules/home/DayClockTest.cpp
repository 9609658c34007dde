/*
 * Drives the day clock tick by tick and checks when a training day runs and what it changes.
 * DayClockStep lowers DayTickCountdown, and once that has run out with days still ordered, a day
 * passes: TrainingDay trains the countries in slot order, counts the day, takes one off the order
 * and sets the countdown to 40. All chance comes from one scripted source, so the order of the
 * draws decides which country gains what. ConfirmStopTime ends an order by clearing
 * TrainingDaysLeft, which the next tick then sees.
 */
#include "home/DayClock.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using testing_support::ScriptedMessageBox;
using testing_support::ScriptedRandom;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct DayClockTest : ::testing::Test {
    void SetUp() override {
        game.NewLine = u"\r\n"_qs;
        state::SetUpNewGame(game, QString());
    }
    // The ticks (counted from 1) at which a training day ran, over `ticks` ticks.
    std::vector<int> daysOver(int ticks) {
        std::vector<int> days;
        for (int t = 1; t <= ticks; ++t)
            if (home::DayClockStep(game, draws))
                days.push_back(t);
        return days;
    }
    state::GameState game;
    // Draws beyond a script also give 0, so a test scripts only the slots it cares about and the
    // later opponents stay as they are.
    ScriptedRandom draws; // every draw 0: the opponents draw kind 0 and gain nothing
};

TEST_F(DayClockTest, WithNoOrderTheCountdownCyclesAndNoDayPasses) {
    game.DayTickCountdown = 35; // left over from a training day
    EXPECT_TRUE(daysOver(100).empty());
    EXPECT_EQ(game.DayCount, 0);
    // Run down to -10, then 20 again.
    std::vector<int32_t> seen;
    // The 100 ticks above have already brought the 35 down into the normal range. 62 ticks are two
    // passes through the 31 values from 20 to -10.
    for (int t = 0; t < 62; ++t) {
        home::DayClockStep(game, draws);
        seen.push_back(game.DayTickCountdown);
    }
    for (int32_t v : seen) {
        EXPECT_GE(v, -10);
        EXPECT_LE(v, 20);
    }
    EXPECT_EQ(draws.drawn, 0);
}

TEST_F(DayClockTest, AnOrderAtMinusOneRunsOnTheNextTick) {
    game.DayTickCountdown = -1;
    game.TrainingKind = 7;
    game.TrainingDaysLeft = 3;
    // The day at tick 1 sets the countdown to 40. It takes 41 ticks to reach -1 again and one more
    // to run the next day, so the days lie 42 ticks apart: 1, 43, 85. The order is then used up
    // and the remaining ticks bring no day.
    EXPECT_EQ(daysOver(200), (std::vector<int>{1, 43, 85}));
    EXPECT_EQ(game.DayCount, 3);
    EXPECT_EQ(game.TrainingDaysLeft, 0);
}

TEST_F(DayClockTest, AnOrderAtTwentyRunsTwentyTwoTicksLaterThenEveryFortyTwo) {
    game.DayTickCountdown = 20;
    game.TrainingKind = 7;
    game.TrainingDaysLeft = 3;
    // From 20 it takes 21 ticks to reach -1, and the 22nd runs the day. After that the countdown
    // starts from 40, which gives the step of 42.
    EXPECT_EQ(daysOver(300), (std::vector<int>{22, 64, 106}));
    EXPECT_EQ(game.DayCount, 3);
}

TEST_F(DayClockTest, KindSevenLeavesThePlayerButTheOthersTrain) {
    // Copies are taken because TrainingDay changes the table in place.
    const state::Country player = game.CountryTable[0];
    const state::Country beforeOne = game.CountryTable[1];
    const state::Country beforeTwo = game.CountryTable[2];
    const state::Country beforeThree = game.CountryTable[3];
    game.TrainingKind = 7;
    game.TrainingDaysLeft = 2;
    // A kind is the draw times 5, cut to a whole number: 0.3 gives 1, 0.7 gives 3 and 0.1 gives 0.
    // How many draws follow depends on the kind, so changing one kind here shifts the draws of all
    // later slots.
    ScriptedRandom scripted({
        0.3f, 0.5f, 0.5f, // slot 1: kind 1, life + 25, defence + 1.5
        0.7f, 0.25f,      // slot 2: kind 3, budget + 5000
        0.1f,             // slot 3: kind 0
    });
    home::TrainingDay(game, scripted);

    EXPECT_EQ(game.CountryTable[0], player);
    EXPECT_EQ(game.CountryTable[1].hp, beforeOne.hp + 25);
    EXPECT_EQ(beforeOne.def, 36);
    EXPECT_EQ(game.CountryTable[1].def, 38); // 37.5 rounds to the even 38
    EXPECT_EQ(game.CountryTable[2].gold, beforeTwo.gold + 5000);
    EXPECT_EQ(game.CountryTable[3], beforeThree);
    // Slot 0 draws nothing; slots 1 to 15 each draw a kind, and their gains.
    EXPECT_EQ(scripted.drawn, 3 + 2 + 13);
    EXPECT_EQ(game.DayCount, 1);
    EXPECT_EQ(game.TrainingDaysLeft, 1);
    EXPECT_EQ(game.DayTickCountdown, 40);
}

TEST_F(DayClockTest, KindSixRedrawsAKindForThePlayerEachDay) {
    game.TrainingKind = 6;
    game.TrainingDaysLeft = 5;
    ScriptedRandom scripted({
        0.9f, 0.5f, 0.5f, // slot 0: kind 4, life + 12.5, decisiveness + 1.5
    });
    home::TrainingDay(game, scripted);
    EXPECT_EQ(game.CountryTable[0].hp, 748); // 748.5 rounds to the even 748
    EXPECT_EQ(game.CountryTable[0].qui, 12); // 12.5 rounds to the even 12
    EXPECT_EQ(game.CountryTable[0].def, 25);
    // Three draws for the player, then one for each of the 15 opponents, who all get kind 0.
    EXPECT_EQ(scripted.drawn, 3 + 15);
    EXPECT_EQ(game.TrainingKind, 6); // the order stays random

    // The largest draw still gives kind 4, never the all-round kind 5.
    const state::Country before = game.CountryTable[0];
    ScriptedRandom largest({0.99999994f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    home::TrainingDay(game, largest);
    EXPECT_EQ(game.CountryTable[0], before); // kind 4 with zero gains
    // With zero gains kind 5 would leave the same country behind, so the number of draws is what
    // tells them apart: kind 5 takes five gains and would make 21 draws, not 18.
    EXPECT_EQ(largest.drawn, 3 + 15);
}

TEST_F(DayClockTest, EachKindGainsInTheOrderOfItsDraws) {
    const struct {
        int32_t kind;
        std::vector<float> draws;
        state::Country after;
    } cases[] = {
        {1, {0.5f, 1.0f / 3.0f}, {761, 102, 42, 26, 11, 1000000, 0, 10, {}}},
        {2, {0.5f, 0.5f}, {751, 102, 50, 25, 11, 1000000, 0, 10, {}}},
        {3, {0.5f}, {736, 102, 42, 25, 11, 1010000, 0, 10, {}}},
        {4, {0.5f, 0.5f}, {748, 102, 42, 25, 12, 1000000, 0, 10, {}}},
        {5, {0.5f, 0.5f, 0.75f, 0.25f, 0.5f}, {746, 102, 46, 26, 12, 1005000, 0, 10, {}}},
        {0, {0.9f}, {736, 102, 42, 25, 11, 1000000, 0, 10, {}}},
        {7, {0.9f}, {736, 102, 42, 25, 11, 1000000, 0, 10, {}}},
        {8, {0.9f}, {736, 102, 42, 25, 11, 1000000, 0, 10, {}}},
    };
    // Each case starts from a fresh copy of the player's country, so gains don't add up from one
    // row to the next. The rows leave the name empty, and it is filled in before the comparison.
    for (const auto& c : cases) {
        state::Country country = game.CountryTable[0];
        ScriptedRandom scripted(c.draws);
        home::ApplyTraining(country, c.kind, scripted);
        state::Country expected = c.after;
        expected.name = country.name;
        EXPECT_EQ(country, expected) << "kind " << c.kind;
        // Kinds outside 1 to 5 must not draw at all, though their rows script a 0.9 that would
        // show in the count.
        const int gains = c.kind >= 1 && c.kind <= 5 ? static_cast<int>(c.draws.size()) : 0;
        EXPECT_EQ(scripted.drawn, gains) << "kind " << c.kind;
    }
}

TEST_F(DayClockTest, TrainedValuesAndTheDayCountSaturate) {
    game.TrainingKind = 5;
    game.TrainingDaysLeft = 1;
    state::Country& player = game.CountryTable[0];
    // Life is 5 and the budget 100 below the maximum, less than the gains from 0.99, so plain
    // 32-bit addition would overflow. The results must stop at the maximum.
    player.hp = kMax - 5;
    player.ofe = kMax;
    player.gold = kMax - 100;
    game.DayCount = kMax;
    ScriptedRandom scripted({0.99f, 0.99f, 0.0f, 0.0f, 0.99f});
    home::TrainingDay(game, scripted);
    EXPECT_EQ(player.hp, kMax);
    EXPECT_EQ(player.ofe, kMax);
    EXPECT_EQ(player.gold, kMax);
    EXPECT_EQ(game.DayCount, kMax);
    EXPECT_EQ(game.TrainingDaysLeft, 0);
}

TEST_F(DayClockTest, StoppingTimeWithYesEndsTheOrder) {
    game.TrainingDaysLeft = 8;
    game.DayTickCountdown = 12;
    ScriptedMessageBox box;
    // The Yes answers the question. The second box is only a notice with an Ok button.
    box.answer(services::MsgAnswer::Yes);
    home::ConfirmStopTime(game, box);
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0].text, u"時間を止めますか？"_qs);
    EXPECT_EQ(box.shown[0].buttons, services::MsgButtons::YesNo);
    EXPECT_EQ(box.shown[0].defaultButton, services::MsgDefault::First);
    EXPECT_EQ(box.shown[0].icon, services::MsgIcon::None);
    EXPECT_EQ(box.shown[1].text, u"時間を止めました"_qs);
    EXPECT_EQ(box.shown[1].buttons, services::MsgButtons::Ok);
    EXPECT_EQ(game.TrainingDaysLeft, 0);
    // Stopping leaves the countdown where it was; the cleared number of days alone keeps further
    // days from running.
    EXPECT_EQ(game.DayTickCountdown, 12);
    EXPECT_TRUE(daysOver(100).empty());
}

TEST_F(DayClockTest, StoppingTimeWithNoLetsTheOrderRunOn) {
    game.TrainingDaysLeft = 8;
    game.TrainingKind = 7;
    game.DayTickCountdown = -1;
    ScriptedMessageBox box;
    box.answer(services::MsgAnswer::No);
    home::ConfirmStopTime(game, box);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(game.TrainingDaysLeft, 8);
    // With the countdown at -1 the very next tick runs a day, which shows that the order is still
    // alive.
    EXPECT_EQ(daysOver(1), std::vector<int>{1});
}

TEST(DayClockLabelsTest, SpeedAndDay) {
    EXPECT_EQ(home::SpeedLabel(100), u"今の速さ\u3000100"_qs);
    EXPECT_EQ(home::DayLabel(0), u"ゲーム開始0日目"_qs);
    EXPECT_EQ(home::DayLabel(1234), u"ゲーム開始1234日目"_qs);
    // The middle of the label is left open. The seconds can be found by "05" because neither the
    // hour 13 nor the minute 04 contains it.
    const QString time = home::TimeOfDayLabel(QTime(13, 4, 5));
    EXPECT_TRUE(time.startsWith(u"現在時刻\u3000"_qs)) << time.toStdString();
    EXPECT_TRUE(time.contains(u"05"_qs)) << time.toStdString(); // the seconds are shown
}

} // namespace
