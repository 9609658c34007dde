/*
 * Checks the battle screen from its intro to the outcome: the panel's first slide, the settling of
 * gold and wins, the way back to the home screen or on to the ending, and what a step repaints.
 * Most tests start a battle, empty a side by writing to the global battle state, and let one step
 * tick find it beaten. Steps pass a frame gate that compares the clock with the last frame's tick,
 * so the fake clock must be moved on before a tick counts. Two message boxes with event loops of
 * their own stand in where it matters that timers and quit requests act while a message is open.
 */
#include "battle/BattleState.h"
#include "battle/windows/BattleField.h"
#include "battle/windows/Form3.h"
#include "ending/windows/Form8.h"
#include "home/windows/Form2.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "support/Scripted.h"
#include "support/Windows.h"

#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

struct BattleScreenTest : NewGameWindowTest {
    battle::Form3* startBattle(int32_t opponent) {
        state::Module1().OpponentIndex = opponent;
        return ui::windows().show<battle::Form3>();
    }
    // One tick of the step timer well past the frame gate.
    void tickPastTheGate(battle::Form3* screen) {
        // Set relative to the last frame, so it works wherever the clock stood before. The handler
        // is called directly for exactly one tick, and settling afterwards completes the deletion
        // of windows the step unloaded.
        clock.now = state::Module1().LastFrameTick + 1000;
        screen->snk_Timer();
        settleEvents();
    }

    FakeClock clock;
};

// The first check matters: with no home screen loaded beforehand, the one found after the start
// must have been loaded by the battle itself. Its pointer is kept to show that victory brings back
// the same window and not a new one.
TEST_F(BattleScreenTest, ReadingThePortraitLoadsTheHomeScreenHiddenAndTheSameOneReturns) {
    ASSERT_FALSE(ui::windows().isLoaded<home::Form2>());
    battle::Form3* screen = startBattle(1);
    home::Form2* home = ui::windows().find<home::Form2>();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->isVisible());
    EXPECT_FALSE(screen->HYO->pixmap().isNull());

    // Its day clock runs on through the battle: ordered days pass while the soldiers fight.
    state::GameState& game = state::Module1();
    // Two days are ordered, and a hundred day-clock ticks must use up both and add exactly 2 to
    // the day count.
    game.TrainingKind = 7;
    game.TrainingDaysLeft = 2;
    const int32_t dayBefore = game.DayCount;
    for (int tick = 0; tick < 100; ++tick)
        home->Timer2_Timer();
    EXPECT_EQ(game.DayCount, dayBefore + 2);
    EXPECT_EQ(game.TrainingDaysLeft, 0);

    battle::battleState().SideAlive[1] = 0;
    tickPastTheGate(screen);

    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_TRUE(box.shown[0].text.startsWith(u"勝利！！"_qs));
    EXPECT_FALSE(ui::windows().isLoaded<battle::Form3>());
    EXPECT_EQ(ui::windows().find<home::Form2>(), home);
    EXPECT_TRUE(home->isVisible());
    EXPECT_FALSE(ui::windows().isLoaded<ending::Form8>());
    EXPECT_TRUE(store.writes.empty()); // nothing unloaded the home screen
}

// Opponent 13 is the special case: here victory unloads the home screen, whose unload saves, while
// a win over opponent 1 shows it again and writes nothing.
TEST_F(BattleScreenTest, VictoryOverSlot13SavesThroughTheHomeScreenAndShowsTheEnding) {
    battle::Form3* screen = startBattle(13);
    battle::battleState().SideAlive[1] = 0;
    tickPastTheGate(screen);

    EXPECT_FALSE(ui::windows().isLoaded<battle::Form3>());
    EXPECT_FALSE(ui::windows().isLoaded<home::Form2>());
    EXPECT_FALSE(store.writes.empty()); // the home screen's unload saved the game
    ending::Form8* ending = ui::windows().find<ending::Form8>();
    ASSERT_NE(ending, nullptr);
    EXPECT_TRUE(ending->isVisible());
    EXPECT_EQ(state::Module1().CountryTable[13].win, 1);
}

// A box that waits for its answer in a loop of its own, as QDialog::exec does, and notes
// whether the player answered it or something ended its loop first.
class AnsweredBox final : public services::MessageBox {
public:
    // Takes the place of the fixture's box while it lives. It is a local of the test, so the
    // fixture's box is back before TearDown runs.
    AnsweredBox() : previous_(services::installMessageBox(this)) {}
    ~AnsweredBox() override { services::installMessageBox(previous_); }
    services::MsgAnswer show(const QString& text, services::MsgButtons, services::MsgIcon,
                             services::MsgDefault) override {
        texts << text;
        QEventLoop loop;
        // Only this timer ends the loop with 1. A quit request ends it with another code and the
        // message does not count as answered. With the loop as context, the timer's call is
        // dropped if the loop is gone first.
        QTimer::singleShot(20, &loop, [&loop] { loop.exit(1); });
        if (loop.exec() == 1)
            ++answered;
        return services::MsgAnswer::Ok;
    }
    QStringList texts;
    int answered = 0;

private:
    services::MessageBox* previous_;
};

TEST_F(BattleScreenTest, AFailedSaveBeforeTheEndingIsToldAndTheEndingPlaysToItsEnd) {
    AnsweredBox answers;
    // Must be set before the outcome tick, since the save happens inside it.
    store.syncResult = services::SyncResult::NotWritten;
    battle::Form3* screen = startBattle(13);
    battle::battleState().SideAlive[1] = 0;
    tickPastTheGate(screen);

    ASSERT_EQ(answers.texts.size(), 2);
    EXPECT_TRUE(answers.texts[0].startsWith(u"勝利！！"_qs));
    EXPECT_TRUE(answers.texts[1].startsWith(u"記録を保存できませんでした。"_qs));
    // Both messages were ended by their own timer, so no early program end closed the failure
    // notice under the player.
    EXPECT_EQ(answers.answered, 2);
    EXPECT_FALSE(ui::programEnded());
    ending::Form8* ending = ui::windows().find<ending::Form8>();
    ASSERT_NE(ending, nullptr);
    EXPECT_TRUE(ending->isVisible());

    QString lastShown;
    // The cap of 5000 ticks keeps an ending that never finishes from hanging the run. The last
    // text that is not empty is kept, because the label may be blank by the time the program ends.
    for (int frame = 0; frame < 5000 && !ui::programEnded(); ++frame) {
        clock.now += 51;
        ending->Timer1_Timer();
        if (!ending->Label2->text().isEmpty())
            lastShown = ending->Label2->text();
    }
    EXPECT_EQ(lastShown, u"     THE  END！！"_qs);
    EXPECT_TRUE(ui::programEnded());
}

// The panel's resting places are worked out from this outer height, so a different frame would
// shift them.
TEST_F(BattleScreenTest, TheOuterSizeWithoutAFrameIsTheDrawingAreaPlusTheGamesFrame) {
    battle::Form3* screen = startBattle(1);
    const battle::OuterSize outer = screen->outerSize();
    EXPECT_EQ(outer.width, 7650);
    EXPECT_EQ(outer.height, 5655);
}

// Before any tick the panel stands at 6000 with nothing typed; a single tick takes it to 3450 and
// types one character. The steps must not run yet.
TEST_F(BattleScreenTest, TheFirstIntroTickSlidesThePanelInAndTypes) {
    battle::Form3* screen = startBattle(11);
    EXPECT_EQ(screen->Timer1->interval(), 100);
    EXPECT_TRUE(screen->mes->text().isEmpty());
    EXPECT_EQ(screen->kabTop(), 6000);
    screen->Timer1_Timer();
    EXPECT_EQ(screen->kabTop(), 3450);
    EXPECT_EQ(screen->mes->text(), state::Module1().BattleTalk[0].left(1));
    EXPECT_FALSE(screen->snk->isActive());
}

// Qt's message box runs its own loop, in which the 1 ms step timer goes on ticking.
// The clock runs on meanwhile, so every tick in there would pass the frame gate.
class EventLoopBox final : public services::MessageBox {
public:
    // Does not install itself, so the test has to. It keeps a reference to the clock, which must
    // outlive it.
    explicit EventLoopBox(FakeClock& clock) : clock_(clock) {}
    services::MsgAnswer show(const QString& text, services::MsgButtons, services::MsgIcon,
                             services::MsgDefault) override {
        texts << text;
        // Each message stays open for about 150 ms while the clock gains 1000, giving the step
        // timer many chances to tick past the gate.
        for (int i = 0; i < 10; ++i) {
            clock_.now += 100;
            QTest::qWait(15);
        }
        return services::MsgAnswer::Ok;
    }
    QStringList texts;

private:
    FakeClock& clock_;
};

TEST_F(BattleScreenTest, TheStepTimerTickingInsideTheOutcomeMessageSettlesNothingMore) {
    EventLoopBox loopBox(clock);
    // Put back by hand below, before loopBox goes out of scope. No ASSERT may stand in between, as
    // its early return would leave a dangling box installed.
    services::MessageBox* previous = services::installMessageBox(&loopBox);
    battle::Form3* screen = startBattle(2);
    battle::battleState().SideAlive = {0, 0};
    const int32_t gold = state::Module1().CountryTable[0].gold;
    const int32_t opponentGold = state::Module1().CountryTable[2].gold;
    clock.now = state::Module1().LastFrameTick + 1000;
    // The real timer is started here because the nested ticks have to come from the event loop,
    // not from a direct call.
    screen->snk->start();
    QTest::qWait(100);
    settleEvents();
    services::installMessageBox(previous);

    EXPECT_EQ(loopBox.texts.size(), 2); // the defeat, then the victory: once each
    EXPECT_EQ(state::Module1().CountryTable[2].win, 1);
    // The defeat is settled first and the prize comes from the enlarged sum. With 1000 against 500
    // gold, 200 is lost, the prize is 700 / 3 = 233, and the sides end at 1033 and 467. Settling
    // twice would give other amounts.
    const int32_t prize = (opponentGold + gold / 5) / 3;
    EXPECT_EQ(state::Module1().CountryTable[0].gold, gold - gold / 5 + prize);
    EXPECT_EQ(state::Module1().CountryTable[2].gold, opponentGold + gold / 5 - prize);
    EXPECT_FALSE(ui::windows().isLoaded<battle::Form3>());
}

// A step repaints only where soldiers stood and stand; what the window then shows must be what
// a full repaint would show, so a soldier that ran far leaves no picture behind.
TEST_F(BattleScreenTest, AfterAStepTheScreenShowsWhatAFullRepaintWould) {
    state::GameState& game = state::Module1();
    game.CountryTable[0].heisi = 1;
    game.CountryTable[1].heisi = 1;
    battle::Form3* screen = startBattle(1);
    // The waits below run the event loop, where the intro would otherwise go on ticking and
    // repainting.
    screen->Timer1->stop();
    battle::BattleState& fight = battle::battleState();
    fight.Soldiers[0][0] = {500, 3000, true};
    fight.Soldiers[1][0] = {7000, 3000, true};
    fight.SideQui = {0, 1000}; // the opponent's soldier runs 3000 twips a step
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
    // Paints the whole field with the soldiers at their starting places, so there is an old
    // picture for the step to clear away.
    screen->field->update();
    settleEvents();

    // With an empty list every draw is 0, so the step comes out the same in each run.
    ScriptedRandom draws;
    tickPastTheGate(screen);
    // 7000 - 3000 = 4000. Without this run the comparison below could pass with nothing to clear.
    ASSERT_EQ(fight.Soldiers[1][0].left, 4000);
    settleEvents();

    const QRect field(screen->field->mapTo(screen, QPoint(0, 0)), screen->field->size());
    // Reads the pixels already on the window, whereas grab() has the widgets painted anew. Both
    // are cut to the field so that other controls play no part.
    const QImage shown = screen->screen()->grabWindow(screen->winId()).toImage().copy(field);
    const QImage full = screen->grab().toImage().copy(field);
    // Two null images would compare equal, so an empty capture has to fail here.
    ASSERT_FALSE(shown.isNull());
    // Brought to one pixel format, so a difference in storage does not count as a difference in
    // the picture.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              full.convertToFormat(QImage::Format_RGB32));
}

} // namespace
