/*
 * Checks how a new game fills GameState and how item names are taken apart. StartNewGame first
 * asks a yes/no question through the scripted box; only Yes leads to the starting countries,
 * inventory and counters, and No must leave the whole state equal to its earlier copy. The item
 * key tests stand apart and work on plain strings.
 */
#include "state/NewGame.h"
#include "state/GameState.h"
#include "state/ItemKey.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedMessageBox;

// NewLine is set after the reset because the expected question breaks its line with \r\n.
struct NewGameTest : ::testing::Test {
    void SetUp() override {
        game.resetToStartOfRun();
        game.NewLine = u"\r\n"_qs;
    }
    state::GameState game;
    ScriptedMessageBox box;
};

TEST_F(NewGameTest, YesSetsUpEveryStartingValue) {
    box.answer(services::MsgAnswer::Yes);
    // An empty name selects the built-in one, which is checked in slot 0 below.
    ASSERT_TRUE(state::StartNewGame(game, QString(), box));

    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"今までの記録が消えます\r\nよろしいですか？"_qs);
    EXPECT_EQ(box.shown[0].buttons, services::MsgButtons::YesNo);
    EXPECT_EQ(box.shown[0].icon, services::MsgIcon::Question);
    EXPECT_EQ(box.shown[0].defaultButton, services::MsgDefault::First);

    const state::Country player{736, 102, 42, 25, 11, 1000000, 0, 10, u"世界征服をもくろむ会"_qs};
    EXPECT_EQ(game.CountryTable[0], player);
    const state::Country salaryman{
        850, 100, 70, 40, 10, 1500000, 0, 25, u"企業戦士\u3000\uFF0Dサラリーマン\uFF0D"_qs};
    EXPECT_EQ(game.CountryTable[4], salaryman);
    EXPECT_EQ(game.CountryTable[1].gold, 255000);
    EXPECT_EQ(game.CountryTable[10].name, u"く\u30CE\u4E00"_qs);
    EXPECT_EQ(game.CountryTable[11].hp, 100600);
    EXPECT_EQ(game.CountryTable[12].name, u"\uFF1F\uFF1F\uFF1F"_qs);
    const state::Country king{1000000, 9999, 1650, 60, 35, 100000000, 0, 1, u"恐怖の大王"_qs};
    EXPECT_EQ(game.CountryTable[13], king);

    for (int slot = 0; slot < state::kCountrySlots; ++slot)
        EXPECT_EQ(game.CountryTable[slot].win, 0) << slot;
    // The last two country slots take no starting values and stay equal to a default Country.
    EXPECT_EQ(game.CountryTable[14], state::Country{});
    EXPECT_EQ(game.CountryTable[15], state::Country{});

    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{u"ライフガード 1"_qs, 5}));
    EXPECT_EQ(game.Inventory[2], (state::InventorySlot{u"爆弾 1"_qs, 5}));
    // Slot 0 stays empty too: the starting items begin at slot 1.
    for (int slot = 0; slot < state::kInventorySlots; ++slot) {
        if (slot != 1 && slot != 2) {
            EXPECT_EQ(game.Inventory[slot], state::InventorySlot{}) << slot;
        }
    }

    EXPECT_EQ(game.MessageSpeed, 100);
    EXPECT_EQ(game.DayCount, 0);
    EXPECT_EQ(game.OpponentIndex, 0);
    EXPECT_EQ(game.TrainingDaysLeft, 0);
    EXPECT_TRUE(game.SelectedItem.isEmpty());
}

// Nothing is trimmed or converted: a lone full-width space counts as a typed name and does not
// bring in the built-in one, and outer blanks and half-width kana survive. Only slot 0 takes the
// name.
TEST_F(NewGameTest, TypedNameIsTakenExactlyAsTyped) {
    const QString names[] = {u"\u3000"_qs, u"  ﾍﾟﾝｷﾞﾝ  "_qs, u"我が国"_qs};
    for (const QString& name : names) {
        game.resetToStartOfRun();
        // StartNewGame asks on each call, so each pass supplies its own answer.
        box.answer(services::MsgAnswer::Yes);
        ASSERT_TRUE(state::StartNewGame(game, name, box));
        EXPECT_EQ(game.CountryTable[0].name, name);
        EXPECT_EQ(game.CountryTable[1].name, u"単純人間"_qs);
    }
}

TEST_F(NewGameTest, AnythingButYesChangesNothing) {
    const state::GameState before = game;
    box.answer(services::MsgAnswer::No);
    EXPECT_FALSE(state::StartNewGame(game, u"名前"_qs, box));
    EXPECT_EQ(game, before);
    EXPECT_EQ(box.shown.size(), 1u);
}

// Potency looks at the end of the name, so "爆弾" without a digit gives 0. A null string gives an
// empty kind and potency 0, so callers may pass an empty slot's name.
TEST(ItemKey, KindIsTheFirstCharacterAndPotencyTheLastDigit) {
    EXPECT_EQ(state::ItemKind(u"爆弾 1"_qs), u"爆"_qs);
    EXPECT_EQ(state::Potency(u"爆弾 1"_qs), 1);
    EXPECT_EQ(state::ItemKind(u"ライフガード 1"_qs), u"ラ"_qs);
    EXPECT_EQ(state::Potency(u"ライフガード 1"_qs), 1);
    EXPECT_EQ(state::Potency(u"呪い 9"_qs), 9);
    EXPECT_EQ(state::ItemKind(QString()), QString());
    EXPECT_EQ(state::Potency(QString()), 0);
    EXPECT_EQ(state::Potency(u"爆弾"_qs), 0);
}

} // namespace
