/*
 * Checks how a typed day count and a chosen entry become the running training order in GameState.
 * The text reading is tested alone first, then through TakeTrainingOrder, which either refuses
 * with one message and leaves kind and days as they were, or overwrites both. ScriptedMessageBox
 * records what the player would be told, so a silent success shows as an empty list.
 */
#include "home/TrainingOrder.h"
#include "state/GameState.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using testing_support::ScriptedMessageBox;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The result is a magnitude cut to a whole number: "-2.9" loses its sign and its fraction and
// gives 2, while text with no leading number gives 0.
TEST(TrainingOrderTest, DaysBoxReadings) {
    const struct {
        const char16_t* text;
        int32_t days;
    } cases[] = {
        {u"5", 5},
        {u"-3", 3},
        {u"2.9", 2},
        {u"-2.9", 2},
        {u"12日", 12},
        {u"abc", 0},
        {u"", 0},
        {u" 1 2", 12},
        {u"&H10", 16},
        {u"1e10", kMax},
        {u"-1e10", kMax},
        {u"2147483647", kMax},
        {u"-2147483648", kMax}, // beyond the largest positive count: saturates, never wraps
    };
    for (const auto& c : cases)
        EXPECT_EQ(home::TrainingDaysFromText(QString::fromUtf16(c.text)), c.days)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(TrainingOrderTest, NoKindChosenIsRefusedAndChangesNothing) {
    state::GameState game;
    game.TrainingKind = 2;
    game.TrainingDaysLeft = 4;
    ScriptedMessageBox box;
    EXPECT_FALSE(home::TakeTrainingOrder(game, QString(), u"10"_qs, box));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"内容を決めましょう"_qs);
    EXPECT_EQ(box.shown[0].buttons, services::MsgButtons::Ok);
    EXPECT_EQ(box.shown[0].icon, services::MsgIcon::None);
    EXPECT_EQ(game.TrainingKind, 2);
    EXPECT_EQ(game.TrainingDaysLeft, 4);
}

TEST(TrainingOrderTest, AnOrderReplacesTheRunningOneAtOnce) {
    state::GameState game;
    game.TrainingKind = 2;
    game.TrainingDaysLeft = 4;
    game.DayTickCountdown = 17;
    ScriptedMessageBox box;
    for (const QString& entry : home::kTrainingEntries) {
        ASSERT_TRUE(home::TakeTrainingOrder(game, entry, u"-3"_qs, box));
        // The entry's first character is the digit of its kind, so the expected value comes from
        // the entry itself.
        EXPECT_EQ(game.TrainingKind, entry.left(1).toInt());
        EXPECT_EQ(game.TrainingDaysLeft, 3);
    }
    // Zero days stops an order; the clock's rhythm is not touched.
    ASSERT_TRUE(home::TakeTrainingOrder(game, home::kTrainingEntries[0], u"abc"_qs, box));
    EXPECT_EQ(game.TrainingKind, 1);
    EXPECT_EQ(game.TrainingDaysLeft, 0);
    EXPECT_EQ(game.DayTickCountdown, 17);
    EXPECT_TRUE(box.shown.empty());
}

} // namespace
