/*
 * Drives the home screen with simulated keys, clicks and running timers, and checks what it shows,
 * what it writes to the shared game state and how often it saves. The fixture opens the window
 * through the window registry and waits for its status refresh; keys, menu actions and the page
 * selector then change the shown country, open the battle, the shop or the training order, or end
 * the program. Message boxes are recorded in box.shown and saves counted in store.syncs, so a test
 * can tell one from two. The registry owns the windows: after a command that unloads the home
 * screen, a test has to look it up again before using it.
 */
#include "battle/windows/Form3.h"
#include "home/DayClock.h"
#include "home/StatusPanel.h"
#include "home/TrainingOrder.h"
#include "home/windows/Form2.h"
#include "home/windows/Form4.h"
#include "home/windows/Form6.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "support/Scripted.h"
#include "support/Windows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// Brings the expected status into the form the text box gives back. toPlainText() ends lines with
// a bare line feed, so "a\r\nb" has to become "a\nb" before the two can be compared.
QString shownText(const QString& status) {
    QString plain = status;
    plain.remove(u'\r');
    return plain;
}

// Tests set the shared state directly. What the screen reads while loading, such as OpponentIndex
// for the country it opens on, has to be set before openHome(); a later change of it waits for the
// next load.
struct HomeScreenTest : NewGameWindowTest {
    static state::GameState& game() { return state::Module1(); }

    // Shows the window and returns once its first status refresh has run, so a test starts from a
    // quiet screen. The pointer belongs to the registry and dangles once the form is unloaded.
    home::Form2* openHome() {
        auto* home = ui::windows().show<home::Form2>();
        settle(home);
        return home;
    }
    // Lets the status refresh, and the follow-up one a change of the selector brings, run.
    static void settle(home::Form2* home) {
        // Timer1 going inactive marks the refresh as done. The wait gives up after 2000 ms, and
        // since this is an EXPECT the test then records a failure and goes on. The events handled
        // afterwards are those the refresh itself queued.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !home->Timer1->isActive(); }, 2000));
        settleEvents();
    }
};

TEST_F(HomeScreenTest, ANewGameOpensOnThePlayersFaceAndStatus) {
    auto* home = openHome();
    EXPECT_EQ(home->ShownCountry, 0);
    EXPECT_EQ(home->ST->toPlainText(), shownText(home::StatusPanel(game(), 0)));
    const QStringList lines = home->ST->toPlainText().split(u'\n');
    // Splitting at each line break leaves an empty piece after the last one, hence 37 for 36
    // lines. Entry 5 is the heading of the spoils and entries 6 to 35 are the thirty inventory
    // slots, so slot n stands at lines[n + 5]: slot 1 at 6, slot 30 at 35.
    ASSERT_EQ(lines.size(), 37); // 36 lines, each ended by a line break
    EXPECT_EQ(lines[5], u"戦利品\u3000３０種"_qs);
    EXPECT_EQ(lines[6], u"1  ライフガード 1\u30005個"_qs);
    EXPECT_EQ(lines[35], u"30  \u30000個"_qs);
    ASSERT_FALSE(home->KAO[0]->pixmap().isNull());
    // Equal cache keys mean that the large portrait shares the pixmap of KAO[0], a stronger check
    // than two pictures that look alike. The KAO labels serve as a hidden store of portraits,
    // which is why further down they must hold a picture and yet stay invisible.
    EXPECT_EQ(home->HYO->pixmap().cacheKey(), home->KAO[0]->pixmap().cacheKey());
    EXPECT_EQ(home->KKAze->value(), 0);
    EXPECT_EQ(home->KKAze->maximum(), 12);
    EXPECT_EQ(home->MSP->value(), 100);
    EXPECT_FALSE(home->Timer1->isActive());
    EXPECT_TRUE(home->Timer2->isActive());
    EXPECT_EQ(QApplication::focusWidget(), home->ST);
    EXPECT_EQ(home->BUN[1]->text(), u"ゲーム開始0日目"_qs);
    EXPECT_EQ(home->BUN[2]->text(), u"今の速さ\u3000100"_qs);
    EXPECT_TRUE(home->BUN[3]->text().startsWith(u"現在時刻\u3000"_qs));
    for (QLabel* face : home->KAO) {
        EXPECT_FALSE(face->pixmap().isNull());
        EXPECT_FALSE(face->isVisible());
    }
}

TEST_F(HomeScreenTest, LayoutFontsAndMenus) {
    auto* home = openHome();
    EXPECT_EQ(home->windowTitle(), u"ヴェルダ"_qs);
    EXPECT_EQ(home->client()->size(), QSize(415, 233));
    EXPECT_EQ(home->client()->palette().color(QPalette::Window), QColor(128, 128, 255));
    EXPECT_EQ(home->MY->geometry(), QRect(0, 0, 417, 145));
    EXPECT_EQ(home->HYO->geometry(), QRect(0, 0, 113, 129));
    EXPECT_EQ(home->ST->geometry(), QRect(112, 0, 305, 129));
    EXPECT_EQ(home->KKAze->geometry(), QRect(0, 128, 417, 17));
    EXPECT_EQ(home->MSP->geometry(), QRect(224, 176, 185, 17));
    EXPECT_EQ(home->MSP->minimum(), 1);
    EXPECT_EQ(home->MSP->maximum(), 300);
    EXPECT_EQ(home->BUN[0]->pos(), QPoint(0, 152));
    EXPECT_EQ(home->BUN[1]->pos(), QPoint(0, 176));
    EXPECT_EQ(home->BUN[2]->pos(), QPoint(256, 200));
    EXPECT_EQ(home->BUN[3]->pos(), QPoint(0, 200));
    EXPECT_EQ(home->BUN[0]->text(), u"メニューを選んで下さい       メッセージスピード"_qs);
    EXPECT_EQ(home->BUN[0]->font().pixelSize(), 19);
    EXPECT_EQ(QFontInfo(home->BUN[0]->font()).family(), u"IPAPGothic"_qs);
    EXPECT_EQ(home->ST->font().pixelSize(), 15);
    EXPECT_TRUE(home->ST->font().bold());
    EXPECT_TRUE(home->ST->isReadOnly());
    EXPECT_EQ(home->ST->palette().color(QPalette::Base), QColor(192, 192, 255));

    EXPECT_EQ(home->N0->title(), u"メニュー"_qs);
    const struct {
        QAction* item;
        const char16_t* text;
        QKeySequence keys;
    } items[] = {
        {home->N1, u"命令", QKeySequence(Qt::Key_F1)},
        {home->N2, u"仕入", QKeySequence(Qt::Key_F2)},
        {home->N3, u"決戦", QKeySequence(Qt::Key_F3)},
        {home->N6, u"育成中断", QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {home->Z1, u"お助けヘルプ", QKeySequence(Qt::CTRL | Qt::Key_F2)},
        {home->Z3, u"ヴェルダ\u3000Ｖｅｒ．１．００", QKeySequence()},
    };
    // The shortcut comparison prints the item's text on failure, since otherwise the six rows
    // could not be told apart. The last row expects an empty key sequence: the version line must
    // not take a shortcut.
    for (const auto& i : items) {
        EXPECT_EQ(i.item->text(), QString::fromUtf16(i.text));
        EXPECT_EQ(i.item->shortcut(), i.keys) << QString::fromUtf16(i.text).toStdString();
    }
    EXPECT_TRUE(home->N4->isSeparator());
    EXPECT_EQ(home->Z0->title(), u"育成情報"_qs);
    EXPECT_EQ(home->Z2->title(), u"バージョン情報"_qs);
    EXPECT_FALSE(home->Z4->text().isEmpty());
}

TEST_F(HomeScreenTest, KeysStepInTheStatusTextAndTheSelectorPages) {
    auto* home = openHome();
    // A letter key typed into the read-only status text moves on to the next country, here from 0
    // to 1, and the selector, the text and the large portrait have to follow together.
    QTest::keyClick(home->ST, Qt::Key_A);
    settle(home);
    EXPECT_EQ(home->ShownCountry, 1);
    EXPECT_EQ(home->KKAze->value(), 1);
    EXPECT_TRUE(home->ST->toPlainText().startsWith(u"国名－－単純人間国\n"_qs));
    EXPECT_EQ(home->HYO->pixmap().cacheKey(), home->KAO[1]->pixmap().cacheKey());

    // Down and Right have to stay with the text box for moving through the text, so two presses
    // leave the country at 1. Shift on its own does count as a step and brings it to 2.
    QTest::keyClick(home->ST, Qt::Key_Down);
    QTest::keyClick(home->ST, Qt::Key_Right);
    settle(home);
    EXPECT_EQ(home->ShownCountry, 1);
    QTest::keyClick(home->ST, Qt::Key_Shift);
    settle(home);
    EXPECT_EQ(home->ShownCountry, 2);

    // With the focus in the selector the keys are the scroll bar's own: Right goes from 2 to 3, Up
    // goes back to 2 and End jumps to the maximum, 12. The page follows the bar's value.
    QTest::keyClick(home->KKAze, Qt::Key_Right);
    settle(home);
    EXPECT_EQ(home->ShownCountry, 3);
    EXPECT_TRUE(home->ST->toPlainText().startsWith(u"国名－－男の中の男国\n"_qs));
    QTest::keyClick(home->KKAze, Qt::Key_Up);
    settle(home);
    EXPECT_EQ(home->ShownCountry, 2);
    QTest::keyClick(home->KKAze, Qt::Key_End);
    settle(home);
    EXPECT_EQ(home->ShownCountry, 12);
    settle(home);
    // Stepping on from the last page wraps round to the player's own country, and the selector has
    // to return to 0 with it.
    QTest::keyClick(home->ST, Qt::Key_Z);
    settle(home);
    EXPECT_EQ(home->ShownCountry, 0);
    EXPECT_EQ(home->KKAze->value(), 0);
    EXPECT_TRUE(box.shown.empty()); // no training: nothing to stop
}

TEST_F(HomeScreenTest, TheThirteenthUnlocksAtLoadOnly) {
    auto* home = openHome();
    for (int k = 1; k <= 12; ++k)
        game().CountryTable[k].win = 1;
    // The twelve wins were entered after the window had loaded, so its selector still ends at 12
    // and a step from there wraps to 0.
    home->KKAze->setValue(12);
    settle(home);
    QTest::keyClick(home->ST, Qt::Key_A);
    settle(home);
    EXPECT_EQ(home->ShownCountry, 0); // still stops at 12 until the next load

    ui::windows().unload<home::Form2>();
    // The opponent index decides the page a newly loaded screen opens on. With 12 here, one step
    // is enough to show that 13 can now be reached instead of wrapping to 0.
    game().OpponentIndex = 12;
    home = openHome();
    EXPECT_EQ(home->KKAze->maximum(), 13);
    EXPECT_EQ(home->ShownCountry, 12);
    QTest::keyClick(home->ST, Qt::Key_A);
    settle(home);
    EXPECT_EQ(home->ShownCountry, 13);
    EXPECT_TRUE(home->ST->toPlainText().startsWith(u"国名－－恐怖の大王国\n"_qs));
}

TEST_F(HomeScreenTest, AKeyOffersToStopTimeExceptInTheSpeedBar) {
    auto* home = openHome();
    home->Timer2->stop(); // no day passes while the keys are tried
    game().TrainingKind = 7;
    game().TrainingDaysLeft = 5;

    // The answer is put in place before the key, because the question is asked inside keyClick()
    // and the call does not return until it has been answered.
    box.answer(services::MsgAnswer::No);
    QTest::keyClick(home->ST, Qt::Key_A);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"時間を止めますか？"_qs);
    EXPECT_EQ(home->ShownCountry, 1); // the step came first
    EXPECT_EQ(game().TrainingDaysLeft, 5);

    // Neither a letter nor an arrow key in the message speed bar may raise the question, so the
    // count stays at 1. The page selector has no such exception: the Right key there brings it to
    // 2.
    QTest::keyClick(home->MSP, Qt::Key_A);
    QTest::keyClick(home->MSP, Qt::Key_Right);
    EXPECT_EQ(box.shown.size(), 1u);

    box.answer(services::MsgAnswer::No);
    QTest::keyClick(home->KKAze, Qt::Key_Right);
    EXPECT_EQ(box.shown.size(), 2u);

    box.answer(services::MsgAnswer::Yes);
    QTest::keyClick(home, Qt::Key_Space); // a key no control took
    // Yes brings two boxes, the question and then the confirmation, so the count goes from 2 to 4
    // and the confirmation is entry 3. The order ends by its remaining days going to 0, after
    // which a further key asks nothing.
    ASSERT_EQ(box.shown.size(), 4u);
    EXPECT_EQ(box.shown[3].text, u"時間を止めました"_qs);
    EXPECT_EQ(game().TrainingDaysLeft, 0);

    QTest::keyClick(home->ST, Qt::Key_A);
    EXPECT_EQ(box.shown.size(), 4u);
}

TEST_F(HomeScreenTest, TheBattleCommandRefusesTheOwnCountry) {
    auto* home = openHome();
    // Page 0 is the player's own country, so F3 has to stop at the message before doing anything
    // else: no day is counted, no opponent is stored, nothing is saved and the home screen stays
    // loaded.
    QTest::keyClick(home, Qt::Key_F3);
    settleEvents();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"対戦したい相手を表示させてから押してください。"_qs);
    EXPECT_TRUE(ui::windows().isLoaded<home::Form2>());
    EXPECT_FALSE(ui::windows().isLoaded<battle::Form3>());
    EXPECT_EQ(game().DayCount, 0);
    EXPECT_EQ(game().OpponentIndex, 0);
    EXPECT_EQ(store.syncs, 0);
}

TEST_F(HomeScreenTest, ABattleCountsItsDaySavesOnceAndComesBack) {
    game().DayCount = 41;
    auto* home = openHome();
    // Choosing the opponent means showing its page: F3 takes the country on display, so the
    // selector goes to 4 and the refresh is allowed to finish before the command.
    home->KKAze->setValue(4);
    settle(home);
    QTest::keyClick(home, Qt::Key_F3);
    settleEvents();
    auto* battle = ui::windows().find<battle::Form3>();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isVisible());
    EXPECT_EQ(game().OpponentIndex, 4);
    EXPECT_EQ(store.syncs, 1);
    EXPECT_EQ(store.values[u"day"_qs], u"42"_qs); // counted before the save
    // The battle read the portraits, which loaded the home screen again, hidden.
    auto* during = ui::windows().find<home::Form2>();
    // This is a new instance, as F3 unloaded the one that `home` still points to. That pointer
    // must not be used again until it is assigned further down.
    ASSERT_NE(during, nullptr);
    EXPECT_FALSE(during->isVisible());
    settle(during); // its status refresh runs unseen

    // Win it at once: the next frame settles and shows the home screen that stayed loaded.
    battle::battleState().SideAlive[1] = 0;
    // The frame handler is called directly with the clock set 51 past the last frame, so that the
    // frame is due at once and the test need not wait in real time.
    FakeClock clock;
    clock.now = game().LastFrameTick + 51;
    battle->snk_Timer();
    settleEvents();
    EXPECT_FALSE(ui::windows().isLoaded<battle::Form3>());
    home = ui::windows().find<home::Form2>();
    // The same address as during the battle shows that the hidden window was merely made visible
    // and not loaded a second time. That explains the stale text checked below: the win is already
    // 1 in the table while the status still ends in 0 wins.
    EXPECT_EQ(home, during);
    EXPECT_TRUE(home->isVisible());
    EXPECT_EQ(game().CountryTable[4].win, 1);
    EXPECT_EQ(home->ShownCountry, 4); // the last opponent
    // No new Load: it shows what its last refresh, at the battle's set-up, wrote.
    EXPECT_FALSE(home->Timer1->isActive());
    EXPECT_TRUE(home->ST->toPlainText().endsWith(u"対戦勝利数0\n"_qs));
    // Still the one save made on the way into the battle; coming back from it adds none.
    EXPECT_EQ(store.syncs, 1);
    EXPECT_FALSE(ui::programEnded());
}

TEST_F(HomeScreenTest, TheShopSavesOnceAndComesBack) {
    auto* home = openHome();
    QTest::keyClick(home, Qt::Key_F2);
    settleEvents();
    EXPECT_FALSE(ui::windows().isLoaded<home::Form2>());
    auto* shop = ui::windows().find<home::Form6>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_EQ(shop->windowTitle(), u"お買物"_qs);
    // The save belongs to leaving the home screen. The count is checked again after the way back,
    // where it has to be 1 still, so neither closing the shop nor loading the home screen saves.
    EXPECT_EQ(store.syncs, 1);

    QTest::mouseClick(shop->NO, Qt::LeftButton);
    settleEvents();
    EXPECT_FALSE(ui::windows().isLoaded<home::Form6>());
    home = ui::windows().find<home::Form2>();
    ASSERT_NE(home, nullptr);
    settle(home);
    EXPECT_EQ(home->ShownCountry, 0);
    EXPECT_EQ(store.syncs, 1);
    EXPECT_FALSE(ui::programEnded());
}

TEST_F(HomeScreenTest, SuspendSavesEveryValueAndEnds) {
    auto* home = openHome();
    QTest::keyClick(home, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(store.syncs, 1);
    for (const QString& key : state::SavedKeys())
        EXPECT_TRUE(store.values.count(key)) << key.toStdString();
    // Looking up each key shows that no value was left out, but a value written twice would go
    // unnoticed there. The number of writes catches that.
    EXPECT_EQ(store.writes.size(), static_cast<size_t>(state::kSavedValueCount));
    // Destroying the windows closes the home screen as well, after the suspend command has already
    // saved. The count must stay at 1, or the save would run again during shutdown.
    ui::windows().destroyAll(); // no second save
    EXPECT_EQ(store.syncs, 1);
}

TEST_F(HomeScreenTest, TheCloseBoxSavesEveryValueAndEnds) {
    auto* home = openHome();
    home->close();
    settleEvents();
    EXPECT_FALSE(ui::windows().isLoaded<home::Form2>());
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(store.syncs, 1);
    EXPECT_EQ(store.writes.size(), static_cast<size_t>(state::kSavedValueCount));
}

// A save that fails on the way out is told with the system's reason, and the player chooses:
// staying keeps the home screen running as it was, and a later try that saves ends the game.
TEST_F(HomeScreenTest, AFailedSaveOnTheWayOutAsksAndNoStays) {
    auto* home = openHome();
    game().DayCount = 17;
    store.syncResult = services::SyncResult::NotWritten;
    store.error = u"No space left on device"_qs;
    // The two ways out, the suspend command and the close box, have to behave alike when saving
    // fails. Each runs once in the loop, with the recorded boxes cleared first so that the indices
    // 0 and 1 fit both rounds.
    const std::function<void()> ways[] = {
        [&] { QTest::keyClick(home, Qt::Key_F1, Qt::ControlModifier); },
        [&] { home->close(); },
    };
    for (const auto& quit : ways) {
        box.shown.clear();
        box.answer(services::MsgAnswer::No);
        quit();
        settleEvents();
        // First comes the report, whose text ends with the store's own error, and then the
        // question whether to quit without saving. After No the very same window has to be there,
        // visible and with its clock running.
        ASSERT_EQ(box.shown.size(), 2u);
        EXPECT_EQ(box.shown[0].text,
                  u"記録を保存できませんでした。\r\nmemory\r\nNo space left on device"_qs);
        EXPECT_EQ(box.shown[1].text, u"記録を保存できないまま終了しますか？"_qs);
        EXPECT_EQ(box.shown[1].buttons, services::MsgButtons::YesNo);
        EXPECT_EQ(box.shown[1].icon, services::MsgIcon::Question);
        EXPECT_FALSE(ui::programEnded());
        EXPECT_EQ(ui::windows().find<home::Form2>(), home);
        EXPECT_TRUE(home->isVisible());
        EXPECT_TRUE(home->Timer2->isActive());
        EXPECT_EQ(game().DayCount, 17);
    }
    // One attempt for each way out: answering No must not try the save again by itself. The
    // successful third attempt below brings the count to 3 and shows no box.
    EXPECT_EQ(store.syncs, 2);

    store.syncResult = services::SyncResult::Written; // room again
    box.shown.clear();
    QTest::keyClick(home, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(store.syncs, 3);
}

TEST_F(HomeScreenTest, AFailedSaveOnTheWayOutAnsweredYesQuitsWithoutASecondSave) {
    auto* home = openHome();
    store.syncResult = services::SyncResult::NotWritten;
    box.answer(services::MsgAnswer::Yes);
    home->close();
    settleEvents();
    // The same two boxes as with No, but now the window goes away. A single sync proves that
    // closing it after Yes does not run into another save, which would fail and ask again.
    EXPECT_EQ(box.shown.size(), 2u);
    EXPECT_FALSE(ui::windows().isLoaded<home::Form2>());
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(store.syncs, 1);
}

TEST_F(HomeScreenTest, TheTrainingOrderDialog) {
    auto* home = openHome();
    QTest::keyClick(home, Qt::Key_F1);
    auto* dialog = ui::windows().find<home::Form4>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(home->isFormEnabled());
    // Over the middle of the home screen, transient for it and holding it.
    EXPECT_EQ(dialog->windowHandle()->transientParent(), home->windowHandle());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    // The distance is taken as horizontal plus vertical offset between the two centres. Two pixels
    // are allowed for rounding when a dialog of odd size is centred.
    EXPECT_LE((dialog->frameGeometry().center() - home->frameGeometry().center()).manhattanLength(),
              2);
    EXPECT_TRUE(home->Timer2->isActive()); // days go on passing behind it
    home->Timer2->stop();                  // but not while the order is checked
    EXPECT_EQ(dialog->windowTitle(), u"育成内容"_qs);
    EXPECT_EQ(dialog->client()->size(), QSize(229, 112));
    ASSERT_EQ(dialog->NAIYO->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dialog->NAIYO->itemText(i), home::kTrainingEntries[i]);
    EXPECT_EQ(dialog->NAIYO->currentIndex(), -1);
    EXPECT_EQ(dialog->Text1->text(), u"1"_qs);
    // Selecting the preset "1" lets the typing replace it. Seven digits are typed and six arrive,
    // so the field's limit cuts off the 7.
    dialog->Text1->selectAll();
    QTest::keyClicks(dialog->Text1, "1234567");
    EXPECT_EQ(dialog->Text1->text(), u"123456"_qs);

    const int syncsBefore = store.syncs;
    home->close(); // a disabled window takes no close either, and saves nothing for it
    settleEvents();
    EXPECT_TRUE(ui::windows().isLoaded<home::Form2>());
    EXPECT_EQ(store.syncs, syncsBefore);

    // With no entry chosen the index is -1, which names no training. OK then has to complain and
    // leave the dialog open, with the home screen still disabled.
    QTest::mouseClick(dialog->OK, Qt::LeftButton);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"内容を決めましょう"_qs);
    EXPECT_TRUE(ui::windows().isLoaded<home::Form4>());
    EXPECT_FALSE(home->isFormEnabled());

    // The stored kind is the list index plus one, so index 2 becomes kind 3. From "-12日" the order
    // takes 12 days: the sign is dropped and the text after the digits is ignored.
    dialog->NAIYO->setCurrentIndex(2);
    dialog->Text1->setText(u"-12日"_qs);
    QTest::mouseClick(dialog->OK, Qt::LeftButton);
    settleEvents();
    EXPECT_FALSE(ui::windows().isLoaded<home::Form4>());
    EXPECT_TRUE(home->isFormEnabled());
    EXPECT_EQ(game().TrainingKind, 3);
    EXPECT_EQ(game().TrainingDaysLeft, 12);

    // A fresh dialog each time; cancelling leaves the running order alone.
    home->N1->trigger();
    dialog = ui::windows().find<home::Form4>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->NAIYO->currentIndex(), -1);
    EXPECT_EQ(dialog->Text1->text(), u"1"_qs);
    // Another entry is chosen before cancelling, so that a dialog which stored its choice too
    // early would show up as kind 1 instead of 3. The days are checked for at least 1, not for
    // exactly 12, which leaves room for days that pass.
    dialog->NAIYO->setCurrentIndex(0);
    QTest::mouseClick(dialog->NO, Qt::LeftButton);
    settleEvents();
    EXPECT_FALSE(ui::windows().isLoaded<home::Form4>());
    EXPECT_TRUE(home->isFormEnabled());
    EXPECT_EQ(game().TrainingKind, 3);
    EXPECT_GE(game().TrainingDaysLeft, 1);
    EXPECT_EQ(box.shown.size(), 1u);
}

// Behind the training-order dialog the home screen takes no input, and looks as it did.
TEST_F(HomeScreenTest, BehindTheTrainingDialogTheHomeScreenTakesNoInputAndLooksAsBefore) {
    auto* home = openHome();
    home->Timer2->stop(); // the clock's labels stand still
    home->N1->trigger();
    auto* dialog = ui::windows().find<home::Form4>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(home->isFormEnabled());
    settleEvents();
    // The picture taken while disabled is compared with one taken while enabled. Pending events
    // are handled first so that both show a finished repaint, and the window is disabled again
    // afterwards because the input checks below depend on it.
    const QImage disabled = home->grab().toImage();
    ui::windows().setEnabled<home::Form2>(true); // the dialog still in front
    EXPECT_TRUE(home->grab().toImage() == disabled);
    ui::windows().setEnabled<home::Form2>(false);

    // The window manager may hand it the keyboard: its keys and shortcuts still go nowhere,
    // and the dialog comes forward.
    QApplication::setActiveWindow(home);
    QTest::keyClick(home, Qt::Key_F3); // would refuse a battle against the player's own
    EXPECT_TRUE(box.shown.empty());
    QTest::keyClick(home->ST, Qt::Key_A); // would show the next country
    EXPECT_EQ(home->ShownCountry, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, 1000));
    // A point 4 pixels from the right edge, halfway down, lies on the scroll bar's arrow button.
    // The same click is used twice: behind the dialog the value stays 0, afterwards it becomes 1.
    const QPoint rightArrow(home->KKAze->width() - 4, home->KKAze->height() / 2);
    QTest::mouseClick(home->KKAze, Qt::LeftButton, {}, rightArrow);
    EXPECT_EQ(home->KKAze->value(), 0);
    home->close();
    settleEvents();
    EXPECT_TRUE(ui::windows().isLoaded<home::Form2>());
    EXPECT_TRUE(home->isVisible());

    // The dialog gone, the same input reaches it again.
    QTest::mouseClick(dialog->NO, Qt::LeftButton);
    settleEvents();
    ASSERT_TRUE(home->isFormEnabled());
    QApplication::setActiveWindow(home);
    QTest::mouseClick(home->KKAze, Qt::LeftButton, {}, rightArrow);
    EXPECT_EQ(home->KKAze->value(), 1);
    QTest::keyClick(home->ST, Qt::Key_A);
    EXPECT_EQ(home->ShownCountry, 2);
    // The click and the letter key have led to page 2, so F3 stores opponent 2. That opens a
    // battle and takes the home screen away, so `home` is not used after this.
    QTest::keyClick(home, Qt::Key_F3);
    EXPECT_EQ(game().OpponentIndex, 2);
}

TEST_F(HomeScreenTest, TenDaysOfLifeTrainingPassOnTheClock) {
    auto* home = openHome();
    // Read before the order is placed, since the clock is already running and a day of life
    // training could otherwise raise the value first.
    const int32_t life = game().CountryTable[0].hp;
    game().TrainingKind = 1;
    game().TrainingDaysLeft = 10;
    ASSERT_TRUE(QTest::qWaitFor([] { return game().TrainingDaysLeft == 0; }, 10000));
    // The days reach 0 before the text has caught up. Waiting for the refresh makes the comparison
    // with a newly built status meaningful. The labels and the message speed get waits of their
    // own, because they too change some time after the value behind them.
    settle(home);
    EXPECT_EQ(game().DayCount, 10);
    EXPECT_GT(game().CountryTable[0].hp, life);
    EXPECT_EQ(home->ST->toPlainText(), shownText(home::StatusPanel(game(), 0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->BUN[1]->text() == u"ゲーム開始10日目"_qs; }));
    // The speed bar is the message speed.
    home->MSP->setValue(250);
    ASSERT_TRUE(QTest::qWaitFor([] { return game().MessageSpeed == 250; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->BUN[2]->text() == u"今の速さ\u3000250"_qs; }));
}

TEST_F(HomeScreenTest, LoadedHiddenForTheBattleItsClockRunsOn) {
    game().OpponentIndex = 7;
    game().TrainingKind = 7;
    game().TrainingDaysLeft = 2;
    // get() loads the form without showing it, unlike show(). Opening on country 7 and counting
    // two days of training prove that neither the load nor the clock depends on the window being
    // visible.
    auto* home = ui::windows().get<home::Form2>();
    settle(home);
    EXPECT_FALSE(home->isVisible());
    EXPECT_EQ(home->ShownCountry, 7);
    EXPECT_TRUE(home->ST->toPlainText().startsWith(u"国名－－チャネラー国\n"_qs));
    ASSERT_TRUE(QTest::qWaitFor([] { return game().DayCount == 2; }, 10000));
}

TEST_F(HomeScreenTest, TheHelpCommandIsOfferedAgainAfterTheDocumentOpens) {
    RecordingHelpViewer viewer;
    auto* home = openHome();
    // The second round is the point of the loop: if the container kept its help state after the
    // first, the command could not be relied on to work again. The notification is called by hand
    // here, whenever the document itself opens.
    for (int time = 1; time <= 2; ++time) {
        QTest::keyClick(home, Qt::Key_F2, Qt::ControlModifier);
        ASSERT_EQ(box.shown.size(), static_cast<size_t>(time));
        EXPECT_EQ(box.shown.back().text, u"ヘルプ.htmをご覧下さい。(^_^;)"_qs);
        EXPECT_EQ(box.shown.back().buttons, services::MsgButtons::Ok);
        EXPECT_EQ(box.shown.back().icon, services::MsgIcon::None);
        // The container now holds the document out to the player, or has opened it already.
        EXPECT_TRUE(home->OLE1.helpState() || viewer.opened.size() == static_cast<size_t>(time));
        // Its notification after the document opened puts the state back.
        ASSERT_TRUE(home->OLE1.onUpdated);
        home->OLE1.onUpdated(0);
        EXPECT_FALSE(home->OLE1.helpState());
    }
}

// The whole road through the container, which writes the document and opens it.
TEST_F(HomeScreenTest, TheHelpCommandOpensTheDocumentEachTime) {
    RecordingHelpViewer viewer;
    const std::vector<QString>& opened = viewer.opened;
    auto* home = openHome();
    home->Z1->trigger();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"ヘルプ.htmをご覧下さい。(^_^;)"_qs);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].endsWith(u"ヘルプ.htm"_qs));
    // Here nothing calls the notification from outside, so the container has to put its state back
    // by itself. One document has been opened by the time trigger() returns, and the second
    // trigger has to bring both counts to 2.
    EXPECT_FALSE(home->OLE1.helpState());
    home->Z1->trigger();
    EXPECT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(opened.size(), 2u);
}

} // namespace
