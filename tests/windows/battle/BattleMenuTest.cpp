/*
 * Checks the pause menu of the battle screen: which keys open it, what it shows for either side,
 * and what each strategy does. A test brings the screen to a running or paused battle, sends it
 * keys or clicks, then compares the controls with texts and portraits worked out afresh from the
 * battle state and the game state. Both states are global, so a test may change them behind the
 * screen's back and see whether the next refresh picks that up. The timers' handlers are called by
 * hand to get past the title, which must come before any pause key can work.
 */
#include "battle/BattleState.h"
#include "battle/StatusReport.h"
#include "battle/windows/Form3.h"
#include "battle/windows/Form7.h"
#include "home/windows/Form2.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "support/Scripted.h"
#include "support/Windows.h"
#include "ui/windows/Screens.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

constexpr int32_t kPanelInView = 3450;    // where sub1 rests at the outer height 5655
constexpr int32_t kPanelOutOfView = 5950; // where sub2 rests from there

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// The keypad modifier is part of the key: Qt sends the same Key_0 for the top row, and that one
// must not pause.
const Key kNumpad0{Qt::Key_0, Qt::KeypadModifier};
const Key kReturn{Qt::Key_Return, Qt::NoModifier};

void press(QWidget* widget, Key k) {
    QTest::keyClick(widget, k.key, k.modifiers);
}

struct BattleMenuTest : NewGameWindowTest {
    // The opponent's index goes into the game state before the window is shown, so the screen
    // opens with it already in place.
    battle::Form3* startBattle(int32_t opponent) {
        state::Module1().OpponentIndex = opponent;
        return ui::windows().show<battle::Form3>();
    }
    // The screen as the end of the title's flash leaves it: the panel out, the steps running.
    battle::Form3* runningBattle(int32_t opponent) {
        battle::Form3* screen = startBattle(opponent);
        // One title tick brings the panel in, sub2 takes it out again. The title timer is then
        // stopped before the step timer starts, as expectRunning wants exactly one of the two
        // active.
        screen->Timer1_Timer();
        screen->sub2();
        screen->Timer1->stop();
        screen->snk->start();
        return screen;
    }
    battle::Form3* pausedBattle(int32_t opponent) {
        battle::Form3* screen = runningBattle(opponent);
        press(screen, kReturn);
        return screen;
    }
    // QPlainTextEdit gives its text back with plain \n line ends, while the report is built with
    // the game's \r\n, so the two could not be equal without the replacement. The report reflects
    // the state at the moment of the call.
    static QString shownReport(int32_t side) {
        return battle::StatusReport(battle::battleState(), state::Module1(), side)
            .replace(u"\r\n"_qs, u"\n"_qs);
    }
    // Asked for at the label's present size, so the images can be compared pixel for pixel.
    static QImage face(int32_t slot, battle::Form3* screen) {
        return ui::screens().homePortrait(slot, screen->HYO->size()).toImage();
    }
    // Side 0 is the player and has portrait slot 0; side 1 takes the opponent's slot, so against
    // opponent 13 its face comes from slot 13. The button's caption names the side a click would
    // switch to, hence the opposite of the report on show.
    void expectMenuOf(battle::Form3* screen, int32_t side) {
        const int32_t slot = side == 0 ? 0 : state::Module1().OpponentIndex;
        EXPECT_FALSE(screen->snk->isActive());
        EXPECT_TRUE(screen->HANDAN->isVisible());
        EXPECT_EQ(screen->kabTop(), kPanelInView);
        EXPECT_EQ(screen->sinti->toPlainText(), shownReport(side));
        EXPECT_EQ(screen->MOMIR->text(), side == 0 ? u"対決国の様子"_qs : u"自分の国"_qs);
        EXPECT_EQ(screen->HYO->pixmap().toImage(), face(slot, screen));
    }
    void expectRunning(battle::Form3* screen) {
        EXPECT_TRUE(screen->snk->isActive());
        EXPECT_FALSE(screen->Timer1->isActive());
        EXPECT_FALSE(screen->HANDAN->isVisible());
        EXPECT_EQ(screen->kabTop(), kPanelOutOfView);
    }

    // Built before SetUp and destroyed after TearDown, so the windows are opened and torn down
    // while this clock is installed.
    FakeClock clock;
};

TEST_F(BattleMenuTest, ThePauseKeysDoNothingWhileTheTalkIsTypedOrTheTitleFlashes) {
    battle::Form3* screen = startBattle(1);
    screen->Timer1_Timer(); // the panel is in, the first character typed
    const QString typed = screen->mes->text();
    // The intro is tried at two points of the talk. The typed text must stay as it was, which
    // shows that a key neither pauses nor hurries the talk along.
    for (const int32_t talkIndex : {0, 2}) {
        battle::battleState().TalkIndex = talkIndex;
        for (const Key k : {kNumpad0, kReturn, Key{Qt::Key_Enter, Qt::KeypadModifier}})
            press(screen, k);
        // Calls the handler directly as well, so the result does not rest on how Qt's keys are
        // translated.
        screen->Form_KeyDown(13, 0);
        EXPECT_TRUE(screen->HANDAN->isHidden());
        EXPECT_TRUE(screen->Timer1->isActive());
        EXPECT_FALSE(screen->snk->isActive());
        EXPECT_EQ(screen->kabTop(), kPanelInView);
        EXPECT_EQ(screen->mes->text(), typed);
    }
}

TEST_F(BattleMenuTest, AnyOtherKeyDoesNothing) {
    battle::Form3* screen = runningBattle(1);
    // The first two differ from numpad 0 in one respect each: the modifier or the digit. Keypad
    // Insert is what that same key sends with Num Lock off.
    for (const Key k : {Key{Qt::Key_0, Qt::NoModifier}, Key{Qt::Key_1, Qt::KeypadModifier},
                        Key{Qt::Key_Space, Qt::NoModifier}, Key{Qt::Key_Escape, Qt::NoModifier},
                        Key{Qt::Key_A, Qt::NoModifier}, Key{Qt::Key_Insert, Qt::KeypadModifier}})
        press(screen, k);
    screen->Form_KeyDown(48, 0);
    expectRunning(screen);
}

TEST_F(BattleMenuTest, Numpad0OrEnterPausesWithThePlayersReportWhateverTheShiftKeys) {
    for (const Key k : {kNumpad0, kReturn, Key{Qt::Key_Enter, Qt::KeypadModifier},
                        Key{Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier}}) {
        battle::Form3* screen = runningBattle(4);
        press(screen, k);
        expectMenuOf(screen, 0);
        EXPECT_EQ(screen->SENPO->currentIndex(), -1);
        // Each key gets a battle of its own. Settling the events carries out the deferred deletion
        // before the next pass opens the screen again.
        ui::windows().unload<battle::Form3>();
        settleEvents();
    }
}

TEST_F(BattleMenuTest, ASecondKeyRefreshesTheMenuFromWhicheverControlHasTheFocus) {
    battle::Form3* screen = pausedBattle(4);
    for (QWidget* focus : std::initializer_list<QWidget*>{screen->sinti, screen->SENPO, screen->II,
                                                          screen->MOMIR, screen->MG}) {
        // Turns to the opponent's report first; otherwise the return to the player's side would
        // not show.
        screen->MOMIR_Click();
        expectMenuOf(screen, 1);
        battle::battleState().SoldierHp[0][3] -= 100; // the report is built afresh
        focus->setFocus();
        press(focus, kNumpad0);
        expectMenuOf(screen, 0);
    }
    // Five controls take 100 each from the fourth soldier, index 3: 736 - 500 = 236.
    EXPECT_TRUE(screen->sinti->toPlainText().contains(u"兵士4\u3000ＨＰ236/736"_qs));
}

TEST_F(BattleMenuTest, TheReportButtonSwitchesToTheOpponentAndBack) {
    battle::Form3* screen = pausedBattle(13);
    screen->MOMIR->click();
    expectMenuOf(screen, 1);
    EXPECT_TRUE(screen->sinti->toPlainText().startsWith(u"今の恐怖の大王国の現状です\n"_qs));
    screen->MOMIR->click();
    expectMenuOf(screen, 0);
}

// Enter belongs to a focused button, unlike numpad 0, which refreshes the menu from there too.
TEST_F(BattleMenuTest, EnterOnAFocusedButtonPressesIt) {
    battle::Form3* screen = pausedBattle(2);
    screen->MOMIR->setFocus();
    press(screen->MOMIR, kReturn);
    expectMenuOf(screen, 1);
    screen->MG->setFocus();
    press(screen->MG, kReturn);
    expectRunning(screen);
}

// With no strategy chosen the index is -1. The refusal must leave both the menu and the stored
// strategy untouched.
TEST_F(BattleMenuTest, CarryingOutNothingChosenIsRefusedAndTheBattleStaysPaused) {
    battle::Form3* screen = pausedBattle(1);
    screen->II->click();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"戦法を決めてください！"_qs);
    expectMenuOf(screen, 0);
    EXPECT_TRUE(battle::battleState().Strategy.isEmpty());
}

TEST_F(BattleMenuTest, FocusOneSendsEverySoldierAfterOneEnemyAndTheChoiceStaysForTheNextPause) {
    battle::Form3* screen = pausedBattle(3);
    battle::BattleState& battle = battle::battleState();
    battle.SoldierHp[1][0] = 0;
    // The count of the living is lowered along with the soldier's strength, so the two agree when
    // a target is chosen.
    battle.SideAlive[1] -= 1;
    ScriptedRandom random({0.5f}); // 0.5 x 19: enemy 9
    screen->SENPO->setCurrentIndex(1);
    screen->II->click();

    // A single draw serves all the soldiers: 9.5 is cut to 9, and they share that target instead
    // of drawing one each.
    EXPECT_EQ(random.drawn, 1);
    EXPECT_EQ(battle.Strategy, u"的"_qs);
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(battle.SoldierTarget[0][n], 9) << n;
    expectRunning(screen);

    press(screen, kReturn);
    EXPECT_EQ(screen->SENPO->currentText(), u"的を一人に絞れ！"_qs);
}

TEST_F(BattleMenuTest, TheItemStrategyOpensTheItemDialogOverADisabledPausedScreen) {
    battle::Form3* screen = pausedBattle(1);
    // The opponent's report is put up on purpose: had the disabled screen taken numpad 0 below, it
    // would have gone back to the player's report and the check for side 1 would fail.
    screen->MOMIR->click();
    screen->SENPO->setCurrentIndex(2);
    screen->II->click();

    battle::Form7* dialog = ui::windows().find<battle::Form7>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(screen->isFormEnabled());
    EXPECT_EQ(battle::battleState().Strategy, u"ア"_qs);
    press(screen, kNumpad0); // a disabled screen takes no keys
    expectMenuOf(screen, 1);

    dialog->Command2->click();
    settleEvents();
    EXPECT_FALSE(ui::windows().isLoaded<battle::Form7>());
    EXPECT_TRUE(screen->isFormEnabled());
    expectMenuOf(screen, 1);
}

// The three pairs stand for nobody beaten, the opponent beaten and the player beaten. The last two
// would settle the battle if a step ran, so an unchanged country table shows that the retreat
// bypasses the outcome.
TEST_F(BattleMenuTest, TheRetreatReturnsToTheHomeScreenSettlingNothingEvenWhenASideIsBeaten) {
    for (const std::array<int32_t, 2> alive :
         {std::array<int32_t, 2>{10, 8}, std::array<int32_t, 2>{10, 0},
          std::array<int32_t, 2>{0, 8}}) {
        battle::Form3* screen = pausedBattle(1);
        home::Form2* home = ui::windows().find<home::Form2>();
        ASSERT_NE(home, nullptr);
        battle::battleState().SideAlive = alive;
        // A copy, not a reference: the comparison below needs the table as it was before the
        // retreat.
        const auto countries = state::Module1().CountryTable;
        // The scripted box lives through all three passes, and the count of 3 below is for one
        // pass.
        box.shown.clear();
        screen->SENPO->setCurrentIndex(3);
        screen->II->click();
        settleEvents();

        ASSERT_EQ(box.shown.size(), 3u);
        EXPECT_EQ(box.shown[2].text, u"退却した\uFF65\uFF65\uFF65"_qs);
        EXPECT_FALSE(ui::windows().isLoaded<battle::Form3>());
        EXPECT_EQ(ui::windows().find<home::Form2>(), home);
        EXPECT_TRUE(home->isVisible());
        EXPECT_TRUE(state::Module1().CountryTable == countries);
        EXPECT_TRUE(store.writes.empty()); // the home screen stayed loaded: nothing saved
        // Hidden again so that the visibility check of the next pass proves something.
        home->hide();
    }
}

} // namespace
