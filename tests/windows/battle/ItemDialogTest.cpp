#include "battle/BattleState.h"
#include "battle/windows/EffectLayer.h"
#include "battle/windows/Form3.h"
#include "battle/windows/Form7.h"
#include "home/windows/Form2.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "support/Scripted.h"
#include "support/Windows.h"
#include "ui/windows/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// A paused battle against opponent 1 with the item dialog open over it, as the battle menu's
// item strategy leaves it: the step timer off, the battle screen disabled.
struct ItemDialogTest : NewGameWindowTest {
    void SetUp() override {
        NewGameWindowTest::SetUp();
        state::GameState& game = state::Module1();
        game.OpponentIndex = 1;
        screen = ui::windows().show<battle::Form3>();
        screen->Timer1->stop(); // past the talk
        screen->snk->stop();
        // The home screen the battle loaded stays hidden; its day clock is not under test here.
        ui::windows().find<home::Form2>()->Timer2->stop();
    }
    battle::Form7* openDialog() {
        battle::Form7* dialog = ui::windows().show<battle::Form7>();
        ui::windows().setEnabled<battle::Form3>(false);
        return dialog;
    }
    void choose(battle::Form7* dialog, int row) {
        dialog->AITEM->setCurrentIndex(row);
        dialog->Timer1_Timer();
    }
    // One tick of the step timer well past the frame gate.
    void tickPastTheGate() {
        clock.now = state::Module1().LastFrameTick + 1000;
        screen->snk_Timer();
        settleEvents();
    }

    FakeClock clock;
    battle::Form3* screen = nullptr;
};

TEST_F(ItemDialogTest, OpensWithThirtyRowsEmptyOnesInTheirSlotsPlaceAndNothingChosen) {
    state::Module1().Inventory[4] = {u"プロテイン 2"_qs, 1};
    battle::Form7* dialog = openDialog();
    EXPECT_EQ(dialog->windowTitle(), u"アイテム欄"_qs);
    EXPECT_EQ(dialog->client()->size(), QSize(275, 107));
    ASSERT_EQ(dialog->AITEM->count(), 30);
    EXPECT_EQ(dialog->AITEM->itemText(0), u"ライフガード 1"_qs);
    EXPECT_EQ(dialog->AITEM->itemText(1), u"爆弾 1"_qs);
    EXPECT_EQ(dialog->AITEM->itemText(2), QString());
    EXPECT_EQ(dialog->AITEM->itemText(3), u"プロテイン 2"_qs);
    EXPECT_EQ(dialog->AITEM->currentIndex(), -1);
    EXPECT_EQ(dialog->ITE->text(), u"0"_qs);
    EXPECT_FALSE(dialog->ITE->isEnabled());
    EXPECT_EQ(dialog->Timer1->interval(), 100);
    EXPECT_TRUE(dialog->Timer1->isActive());
    EXPECT_FALSE(screen->isFormEnabled());
}

// The dialog opens at its design offset from the battle screen's outer corner, transient for
// the screen and holding it, and never off the screen.
TEST_F(ItemDialogTest, OpensAtItsDesignOffsetFromTheBattleScreenAndStaysOnTheScreen) {
    const QRect desk = screen->screen()->availableGeometry();
    ASSERT_EQ(desk.topLeft(), QPoint(0, 0));
    const QPoint offset(ui::twips(3195), ui::twips(3615));
    struct Row {
        QPoint owner;
        QPoint dialog; // its outer corner; -1: as near the far edge as it fits
    };
    const Row rows[] = {
        {{40, 30}, QPoint(40, 30) + offset},
        {{desk.width() - 200, desk.height() - 100}, {-1, -1}},
        {{-400, -300}, {0, 0}},
    };
    for (const Row& r : rows) {
        screen->move(r.owner);
        settleEvents();
        battle::Form7* dialog = openDialog();
        settleEvents();
        const QRect frame = dialog->frameGeometry();
        const QPoint expected(r.dialog.x() < 0 ? desk.width() - frame.width() : r.dialog.x(),
                              r.dialog.y() < 0 ? desk.height() - frame.height() : r.dialog.y());
        EXPECT_EQ(frame.topLeft(), expected) << r.owner.x() << ", " << r.owner.y();
        EXPECT_EQ(dialog->windowHandle()->transientParent(), screen->windowHandle());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Dialog));
        QTest::mouseClick(dialog->Command2, Qt::LeftButton);
        settleEvents();
        ASSERT_FALSE(ui::windows().isLoaded<battle::Form7>());
    }
}

// The registry alone owns its windows: the battle screen unloaded under its dialog takes
// nothing with it, and each window is destroyed once.
TEST_F(ItemDialogTest, TheBattleScreenUnloadedUnderItsDialogTakesNothingWithIt) {
    const QPointer<battle::Form7> dialog = openDialog();
    ui::windows().unload<battle::Form3>();
    settleEvents();
    ASSERT_FALSE(ui::windows().isLoaded<battle::Form3>());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(ui::windows().isLoaded<battle::Form7>());
    ui::windows().unload<battle::Form7>();
    settleEvents();
    EXPECT_FALSE(dialog);
}

TEST_F(ItemDialogTest, TheTimerCopiesTheChoiceAndTheLastMatchingSlotsCount) {
    state::GameState& game = state::Module1();
    game.Inventory[1] = {u"爆弾 1"_qs, 1};
    game.Inventory[2] = {u"爆弾 1"_qs, 5};
    battle::Form7* dialog = openDialog();
    choose(dialog, 0);
    EXPECT_EQ(game.SelectedItem, u"爆弾 1"_qs);
    EXPECT_EQ(dialog->ITE->text(), u"5個"_qs);
    choose(dialog, 5); // an empty row matches the empty slots, which hold 0
    EXPECT_EQ(game.SelectedItem, QString());
    EXPECT_EQ(dialog->ITE->text(), u"0個"_qs);
}

// The box's ten characters limit what a player could type; what the game writes shows whole.
TEST_F(ItemDialogTest, ATenDigitCountShowsWithItsUnit) {
    state::Module1().Inventory[3] = {u"プロテイン 2"_qs, 2147483647};
    battle::Form7* dialog = openDialog();
    choose(dialog, 2);
    EXPECT_EQ(dialog->ITE->text(), u"2147483647個"_qs);
}

TEST_F(ItemDialogTest, AUseRightAfterOpeningAppliesThePreviousSelectedItem) {
    state::GameState& game = state::Module1();
    game.SelectedItem = u"ライフガード 1"_qs; // left from the last opening
    game.Inventory[1] = {};
    battle::Form7* dialog = openDialog();
    dialog->AITEM->setCurrentIndex(1); // the bomb, chosen before the timer's next tick
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    settleEvents();

    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"あなたの兵士はＨＰが600回復した！"_qs);
    EXPECT_EQ(game.Inventory[2], (state::InventorySlot{u"爆弾 1"_qs, 5}));
    // The emptied first slot took the next one's name.
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{u"爆弾 1"_qs, 0}));
    EXPECT_FALSE(ui::windows().isLoaded<battle::Form7>());
    EXPECT_TRUE(screen->isFormEnabled());
}

TEST_F(ItemDialogTest, CancelChangesNothing) {
    state::GameState& game = state::Module1();
    battle::Form7* dialog = openDialog();
    dialog->AITEM->setCurrentIndex(1);
    const state::GameState gameBefore = game;
    const battle::BattleState battleBefore = battle::battleState();
    QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    settleEvents();

    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(game, gameBefore);
    EXPECT_EQ(battle::battleState(), battleBefore);
    EXPECT_FALSE(ui::windows().isLoaded<battle::Form7>());
    EXPECT_TRUE(screen->isFormEnabled());
    EXPECT_FALSE(screen->snk->isActive()); // still paused
}

TEST_F(ItemDialogTest, ABombThatFellsEveryEnemyCountsDownAndTheVictoryComesOnlyAfterResuming) {
    state::GameState& game = state::Module1();
    battle::BattleState& battle = battle::battleState();
    for (auto& hp : battle.SoldierHp[1])
        hp = hp > 0 ? 100 : hp;
    std::vector<float> draws(25005, 0.5f);
    draws.insert(draws.end(), 256, 0.9f);
    ScriptedRandom random(draws);

    battle::Form7* dialog = openDialog();
    choose(dialog, 1);
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    settleEvents();

    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, game.CountryTable[1].name + u"兵士は爆風を受け約300ダメージ！"_qs);
    EXPECT_EQ(game.Inventory[2], (state::InventorySlot{u"爆弾 1"_qs, 4}));
    EXPECT_LT(battle.SideAlive[1], 1);
    for (int n = 0; n < battle.FieldedPictures[1]; ++n)
        EXPECT_FALSE(battle.Soldiers[1][n].visible) << n;
    EXPECT_TRUE(screen->effects->blank()); // the picture is gone and the field shows again
    EXPECT_TRUE(screen->kab->isVisible());
    EXPECT_FALSE(ui::windows().isLoaded<battle::Form7>());
    EXPECT_TRUE(ui::windows().isLoaded<battle::Form3>()); // nothing settled while paused

    tickPastTheGate(); // the battle resumes
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_TRUE(box.shown[1].text.startsWith(u"勝利！！"_qs));
    EXPECT_FALSE(ui::windows().isLoaded<battle::Form3>());
}

// Qt's message box runs its own loop: the step timer and the dialog's timer go on ticking,
// and the player could click again.
class LoopingBox final : public services::MessageBox {
public:
    LoopingBox(FakeClock& clock, std::function<void()> inside)
        : clock_(clock), inside_(std::move(inside)) {}
    services::MsgAnswer show(const QString& text, services::MsgButtons, services::MsgIcon,
                             services::MsgDefault) override {
        texts << text;
        for (int i = 0; i < 5; ++i) {
            clock_.now += 100;
            QTest::qWait(20);
        }
        inside_();
        return services::MsgAnswer::Ok;
    }
    QStringList texts;

private:
    FakeClock& clock_;
    std::function<void()> inside_;
};

TEST_F(ItemDialogTest, InsideTheUsesBoxNoStepRunsAndNoSecondUseOrCancelGoesThrough) {
    state::GameState& game = state::Module1();
    battle::Form7* dialog = openDialog();
    choose(dialog, 0); // ライフガード 1, five of them
    const uint32_t lastStep = game.LastFrameTick;
    bool stillOpen = false;
    LoopingBox looping(clock, [&] {
        dialog->AITEM->setCurrentIndex(1); // the bomb now, while the box is up
        dialog->Command1_Click();
        dialog->Command2_Click();
        stillOpen = ui::windows().isLoaded<battle::Form7>();
    });
    services::MessageBox* previous = services::installMessageBox(&looping);
    screen->snk->start(); // as if a step timer were running meanwhile
    dialog->Command1_Click();
    screen->snk->stop();
    settleEvents();
    services::installMessageBox(previous);

    EXPECT_EQ(looping.texts, (QStringList{u"あなたの兵士はＨＰが600回復した！"_qs}));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(game.LastFrameTick, lastStep); // no step passed the gate
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{u"ライフガード 1"_qs, 4}));
    EXPECT_EQ(game.Inventory[2], (state::InventorySlot{u"爆弾 1"_qs, 5}));
    EXPECT_EQ(game.SelectedItem, u"ライフガード 1"_qs);
    EXPECT_FALSE(ui::windows().isLoaded<battle::Form7>());
}

} // namespace
