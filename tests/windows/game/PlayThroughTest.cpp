// The whole game through its real windows and handlers, from the title screen to the end:
// a new game, a training order, a purchase, a victory over each of the twelve, the thirteenth
// unlocked at the next load of the home screen, its defeat, and the ending. The timers are
// driven by the test, one tick at a time; the clock is the test's.
#include "battle/BattleState.h"
#include "battle/windows/Form3.h"
#include "ending/windows/Form8.h"
#include "ending/Rank.h"
#include "home/windows/Form2.h"
#include "home/windows/Form4.h"
#include "home/windows/Form6.h"
#include "home/Shop.h"
#include "services/SettingsStore.h"
#include "state/windows/Form1.h"
#include "state/GameState.h"
#include "state/SavedGame.h"
#include "support/Scripted.h"
#include "support/StoreFile.h"
#include "support/Windows.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

state::GameState& game() {
    return state::Module1();
}

struct PlayThroughTest : ::testing::Test {
    void SetUp() override {
        freshRun();
        clearStore();
        services::installSettingsStore(nullptr); // the real store, in the test run's own folder
    }
    void TearDown() override {
        freshRun();
        clearStore();
    }

    home::Form2* homeScreen() {
        auto* home = ui::windows().find<home::Form2>();
        EXPECT_NE(home, nullptr);
        // Its one-shot status refresh and the follow-up the selector brings.
        for (int i = 0; i < 4 && home && home->Timer1->isActive(); ++i)
            home->Timer1_Timer();
        return home;
    }

    // Fights the opponent on display to its end: the opening exchange, then steps.
    void fight(home::Form2* home, int32_t slot) {
        home->KKAze->setValue(slot);
        home = homeScreen();
        ASSERT_EQ(home->ShownCountry, slot);
        home->N3->trigger();
        settleEvents();
        auto* battle = ui::windows().find<battle::Form3>();
        ASSERT_NE(battle, nullptr) << slot;
        for (int tick = 0; tick < 1000 && !battle->snk->isActive(); ++tick)
            battle->Timer1_Timer();
        ASSERT_TRUE(battle->snk->isActive()) << slot;
        for (int step = 0; step < 5000 && ui::windows().isLoaded<battle::Form3>(); ++step) {
            clock.now = game().LastFrameTick + 51;
            battle->snk_Timer();
        }
        settleEvents();
        ASSERT_FALSE(ui::windows().isLoaded<battle::Form3>()) << slot;
    }

    ScriptedMessageBox box;
    FakeClock clock;
};

TEST_F(PlayThroughTest, FromTheTitleScreenToTheEnd) {
    // The title screen: a name, a new game.
    auto* title = ui::windows().show<state::Form1>();
    title->NAM->setText(u"ヴェルダ"_qs);
    box.answer(services::MsgAnswer::Yes);
    title->N1->trigger();
    settleEvents();
    home::Form2* home = homeScreen();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(game().CountryTable[0].name, u"ヴェルダ"_qs);

    // Three days of life training.
    home->N1->trigger();
    auto* order = ui::windows().find<home::Form4>();
    ASSERT_NE(order, nullptr);
    EXPECT_FALSE(home->isFormEnabled());
    order->NAIYO->setCurrentIndex(order->NAIYO->findText(u"1生命力中心"_qs));
    order->Text1->setText(u"3"_qs);
    order->OK->click();
    settleEvents();
    EXPECT_TRUE(home->isFormEnabled());
    const int32_t lifeBefore = game().CountryTable[0].hp;
    for (int tick = 0; tick < 200 && game().TrainingDaysLeft > 0; ++tick)
        home->Timer2_Timer();
    EXPECT_EQ(game().DayCount, 3);
    EXPECT_GT(game().CountryTable[0].hp, lifeBefore);

    // The shop: two life guards.
    home->N2->trigger();
    settleEvents();
    auto* shop = ui::windows().find<home::Form6>();
    ASSERT_NE(shop, nullptr);
    shop->NAIYO->setCurrentIndex(4); // ライフガード
    shop->Text2->setText(u"1"_qs);
    shop->Text1->setText(u"2"_qs);
    shop->Timer1_Timer();
    ASSERT_TRUE(shop->OK->isVisibleTo(shop));
    shop->OK->click();
    EXPECT_EQ(game().Inventory[1].itemCount, 7);
    EXPECT_EQ(game().CountryTable[0].gold, 1000000 - 10000);
    shop->NO->click();
    settleEvents();
    home = homeScreen();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->KKAze->maximum(), 12);

    // An army no one can stand against.
    state::Country& player = game().CountryTable[0];
    player.hp = 2000000000;
    player.ofe = 100000000;
    player.def = 100000000;
    player.qui = 4000;
    player.heisi = 255;

    for (int32_t slot = 1; slot <= 12; ++slot) {
        fight(home, slot);
        if (HasFatalFailure())
            return;
        home = ui::windows().find<home::Form2>();
        ASSERT_NE(home, nullptr);
        EXPECT_TRUE(home->isVisible());
        EXPECT_EQ(game().CountryTable[slot].win, 1);
    }
    EXPECT_EQ(home->KKAze->maximum(), 12); // not before the next load

    // Out to the shop and back: the next load unlocks the thirteenth.
    home->N2->trigger();
    settleEvents();
    ui::windows().find<home::Form6>()->NO->click();
    settleEvents();
    home = homeScreen();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->KKAze->maximum(), 13);

    fight(home, 13);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(game().CountryTable[13].win, 1);
    EXPECT_FALSE(ui::windows().isLoaded<home::Form2>()); // unloaded, which saved
    auto* ending = ui::windows().find<ending::Form8>();
    ASSERT_NE(ending, nullptr);
    EXPECT_TRUE(ending->isVisible());
    EXPECT_EQ(game().DayCount, 3 + 13); // the training and one day a battle
    EXPECT_EQ(ending->Label3->text(), u"RANK"_qs + ending::RankText(game().DayCount));

    // What the ending starts from is on disk; the ending itself writes nothing.
    const QByteArray savedBeforeTheEnding = readStoreFile();
    ASSERT_FALSE(savedBeforeTheEnding.isEmpty());
    for (int frame = 0; frame < 3000 && !ui::programEnded(); ++frame) {
        clock.now = game().LastFrameTick + 51;
        ending->Timer1_Timer();
    }
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(readStoreFile(), savedBeforeTheEnding);

    // The saved game is the game as it was played.
    services::QtSettingsStore disk;
    state::GameState reread;
    ASSERT_EQ(state::LoadGame(reread, disk), state::LoadResult::Loaded);
    EXPECT_EQ(reread.CountryTable, game().CountryTable);
    for (int k = 0; k < state::kSavedInventorySlots; ++k)
        EXPECT_EQ(reread.Inventory[k], game().Inventory[k]) << k;
    EXPECT_EQ(reread.DayCount, 16);
    EXPECT_EQ(reread.MessageSpeed, game().MessageSpeed);
    for (int32_t slot = 1; slot <= 13; ++slot)
        EXPECT_EQ(reread.CountryTable[slot].win, 1) << slot;
}

} // namespace
