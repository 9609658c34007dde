/*
 * Shows the ending window over a game state and settings store of the test's own and steps it by
 * hand, checking its opening look, the time gate on its frames and the typing of its lines up to
 * the end of the program. Frames depend on the gap between the fake clock and the shared
 * LastFrameTick, so a test moves the clock and then calls the timer handler itself. Random draws
 * are scripted and store writes recorded, which lets colours and saving be checked exactly.
 */
#include "ending/EndingLines.h"
#include "ending/windows/Form8.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "support/Scripted.h"
#include "support/Windows.h"
#include "ui/windows/Fonts.h"

#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

constexpr uint32_t kBattlesLastFrame = 900000;

struct EndingScreenTest : ::testing::Test {
    void SetUp() override {
        freshRun();
        previousStore = services::installSettingsStore(&store);
        // The battle's last step left its frame time; the clock stands there until a test
        // moves it, so the window's own timer runs no frame meanwhile.
        state::Module1().LastFrameTick = kBattlesLastFrame;
        // The lowest day of the rank band 1500 to 2999 that the opening test expects. It is set
        // before the window shows, since that test reads the rank without running a frame.
        state::Module1().DayCount = 1500;
        clock.now = kBattlesLastFrame;
        form = ui::windows().show<ending::Form8>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void TearDown() override {
        freshRun();
        // Only now is the earlier store put back; whatever the reset above might write lands in
        // the memory store.
        services::installSettingsStore(previousStore);
    }

    // One frame: the clock moves on past the gate, then the timer ticks.
    void frame() {
        // The smallest step that opens the gate: a gap of 50 still runs nothing, 51 does.
        clock.now += 51;
        form->Timer1_Timer();
    }

    FakeClock clock;
    ScriptedRandom draws;
    MemoryStore store;
    services::SettingsStore* previousStore = nullptr;
    ending::Form8* form = nullptr;
};

QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

TEST_F(EndingScreenTest, OpensWithThePictureTheTitleAndTheRankAndAnEmptyPanel) {
    EXPECT_EQ(form->windowTitle(), u"Ｅｎｄｉｎｇ"_qs);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form->client()->size(), QSize(437, 396));
    EXPECT_EQ(form->client()->palette().color(QPalette::Window), QColor(0, 0, 255));

    EXPECT_FALSE(form->Image1->pixmap().isNull());
    EXPECT_EQ(form->Image1->pixmap().size(), form->Image1->contentsRect().size());
    EXPECT_EQ(form->Label1->text(), u"ＹＯＵＲ　ＷＩＮＮＥＲ！！"_qs);
    EXPECT_EQ(textColour(form->Label1), QColor(255, 0, 0));
    EXPECT_TRUE(form->Label2->text().isEmpty()); // never its design caption
    EXPECT_TRUE(form->Label2->isVisible());
    EXPECT_EQ(form->Label2->textFormat(), Qt::PlainText); // runs of spaces are kept
    EXPECT_TRUE(form->Label2->wordWrap());
    EXPECT_EQ(form->Label2->palette().color(QPalette::Window), QColor(128, 128, 255));
    EXPECT_EQ(form->Label3->text(), u"RANK   C　１５００－２９９９日"_qs);
    EXPECT_EQ(textColour(form->Label3), QColor(255, 0, 0));
    EXPECT_GE(form->Label3->width(), form->Label3->sizeHint().width()); // grew with the rank

    // The braced list needs a single element type, hence the cast on Label3.
    for (QLabel* label : {form->Label1, form->Label2, static_cast<QLabel*>(form->Label3)}) {
        const QFontInfo font(label->font());
        EXPECT_EQ(font.family(), ui::kGothicStandIn) << label->objectName().toStdString();
        EXPECT_TRUE(font.bold());
    }
    // Points become pixels at 96 per inch: 24 × 96 / 72 = 32, and 20.25 × 96 / 72 = 27.
    EXPECT_EQ(form->Label1->font().pixelSize(), 32); // 24 pt
    EXPECT_EQ(form->Label2->font().pixelSize(), 27); // 20.25 pt
    EXPECT_TRUE(form->Label1->font().underline());
    EXPECT_TRUE(form->Label3->font().underline());
    EXPECT_FALSE(form->Label2->font().underline());

    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 20);
}

TEST_F(EndingScreenTest, FirstFrameRunsOnceMoreThanFiftyMsHavePassedSinceTheBattlesLastFrame) {
    // One draw each for red, green and blue, scaled by 255 and cut down: 127.5 gives 127, 63.75
    // gives 63, 0 gives 0.
    draws.add(0.5f);
    draws.add(0.25f);
    draws.add(0.0f);

    clock.now = kBattlesLastFrame + 50;
    form->Timer1_Timer();
    EXPECT_TRUE(form->Label2->text().isEmpty());
    EXPECT_EQ(draws.drawn, 0);
    // A tick refused by the gate leaves the frame time alone, so waiting adds up across ticks.
    EXPECT_EQ(state::Module1().LastFrameTick, kBattlesLastFrame);

    clock.now = kBattlesLastFrame + 51;
    form->Timer1_Timer();
    EXPECT_EQ(form->Label2->text(), u"「"_qs);
    EXPECT_EQ(draws.drawn, 3);
    EXPECT_EQ(textColour(form->Label1), QColor(127, 63, 0));
    EXPECT_EQ(state::Module1().LastFrameTick, kBattlesLastFrame + 51);
}

TEST_F(EndingScreenTest, TypesEveryLineAndEndsTheProgramRightAfterTheLastHoldSavingNothing) {
    int allFrames = 0;
    // A line takes one frame per character and 40 more of holding, so a line of 10 characters
    // takes 50 frames.
    for (const QString& line : ending::EndingLines())
        allFrames += static_cast<int>(line.size()) + 40;

    // Stops one frame short of the total, so that the last hold is still showing the final line.
    for (int f = 1; f < allFrames; ++f) {
        frame();
        ASSERT_FALSE(ui::programEnded()) << "frame " << f;
    }
    EXPECT_EQ(form->Label2->text(), u"     THE  END！！"_qs);

    frame();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_TRUE(form->Label2->text().isEmpty());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(ui::windows().isLoaded<ending::Form8>()); // ended, not unloaded
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(store.syncs, 0);
}

} // namespace
