/*
 * Follows windows through the registry: loaded by the first reference, shown, disabled, unloaded,
 * and cut off when the program ends. Small window classes report their loads, unloads and timer
 * ticks through file-wide counters, which the fixture sets to zero for each test. Where a test
 * unloads one window and the program must go on, a second one is kept loaded beside it.
 */
#include "ui/windows/WindowRegistry.h"
#include "support/Windows.h"
#include "ui/windows/GameWindow.h"
#include "ui/windows/Program.h"
#include "ui/windows/Screens.h"

#include "support/Scripted.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// Kept outside the windows, so the counts can be read after a window is gone and a second instance
// adds to the same number.
int loads = 0;
int unloads = 0;

class CountingWindow final : public ui::GameWindow {
public:
    CountingWindow() {
        setClientSizeTwips(1500, 1500);
        // Only isActive() is read from it, so the one-second interval does not matter.
        ticker = new QTimer(this);
        ticker->start(1000);
    }
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }
    QTimer* ticker;
};

// A type of its own, because the registry keeps one window per type.
class OtherWindow final : public ui::GameWindow {};

// A message box whose loop lets the other events through for a while, as Qt's does.
class LoopingBox final : public services::MessageBox {
public:
    // Installed for as long as the object lives; the destructor puts the previous box back, so
    // such boxes must be destroyed in the reverse order of their making.
    LoopingBox() : previous_(services::installMessageBox(this)) {}
    ~LoopingBox() override { services::installMessageBox(previous_); }
    services::MsgAnswer show(const QString&, services::MsgButtons, services::MsgIcon,
                             services::MsgDefault) override {
        QElapsedTimer open;
        open.start();
        // 30 ms leaves a 1 ms timer ample time to fire, if it is still running.
        while (open.elapsed() < 30)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return services::MsgAnswer::Ok;
    }

private:
    services::MessageBox* previous_;
};

int ticks = 0;

// Its Unload tells the player something, as a failed save does; its timer loads windows.
class TellingWindow final : public ui::GameWindow {
public:
    TellingWindow() {
        auto* t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [] {
            ++ticks;
            // If the window being unloaded no longer counted as loaded, this would build a second
            // one and raise loads to 2.
            ui::windows().get<TellingWindow>();
        });
        t->start(1);
    }
    void Form_Load() override { ++loads; }
    void Form_Unload() override { services::messageBox().tell(QStringLiteral("x")); }
};

struct WindowRegistryTest : ::testing::Test {
    void SetUp() override {
        freshRun();
        // Zeroed after freshRun(), so nothing the reset does to old windows is counted.
        loads = unloads = ticks = 0;
    }
    void TearDown() override { freshRun(); }
};

TEST_F(WindowRegistryTest, ReferringToAWindowLoadsItHiddenOnce) {
    auto* w = ui::windows().get<CountingWindow>();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ui::windows().get<CountingWindow>(), w);
    // show() takes the window that get() loaded, so Form_Load is not run a second time.
    EXPECT_EQ(ui::windows().show<CountingWindow>(), w);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(w->isVisible());
    // 1500 twips at 15 to the pixel.
    EXPECT_EQ(w->client()->size(), QSize(100, 100));

    ui::windows().setEnabled<CountingWindow>(false);
    EXPECT_FALSE(w->isFormEnabled());
    EXPECT_TRUE(w->ticker->isActive()); // a disabled window's timers go on
    ui::windows().setEnabled<CountingWindow>(true);
    EXPECT_TRUE(w->isFormEnabled());
}

TEST_F(WindowRegistryTest, UnloadRunsTheUnloadAndALaterReferenceLoadsAnew) {
    ui::windows().show<OtherWindow>(); // keeps the program alive
    auto* first = ui::windows().show<CountingWindow>();
    ui::windows().unload<CountingWindow>();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(ui::windows().isLoaded<CountingWindow>());
    // The old pointer is read before settleEvents() only, as the unloaded window may be destroyed
    // once events run.
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(first->ticker->isActive());
    settleEvents();
    EXPECT_FALSE(ui::programEnded());

    ui::windows().get<CountingWindow>();
    // One load from the first show(), one from this reference.
    EXPECT_EQ(loads, 2);
}

// The same close is tried twice: beside a loaded OtherWindow it leaves the program running, and as
// the last window it ends it. Between the two, an unload through screens() empties the registry
// without ending anything.
TEST_F(WindowRegistryTest, TheGameEndsWhenThePlayerClosesTheLastWindow) {
    ui::windows().show<OtherWindow>();
    ui::windows().show<CountingWindow>()->close();
    settleEvents();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(ui::windows().isLoaded<CountingWindow>());
    EXPECT_FALSE(ui::programEnded()); // another window is still loaded

    // Moving on from a screen never ends the game, even when nothing is loaded for a moment.
    ui::screens().unload(ui::windows().find<OtherWindow>());
    settleEvents();
    EXPECT_FALSE(ui::programEnded());

    ui::windows().show<CountingWindow>()->close();
    EXPECT_TRUE(ui::programEnded());
}

TEST_F(WindowRegistryTest, EndingTheProgramRunsNoUnloadAndStopsTimers) {
    auto* w = ui::windows().show<CountingWindow>();
    // Unlike a close or an unload, this stops and hides the window without calling Form_Unload, so
    // unloads stays 0 to the end.
    ui::endProgramNow();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_FALSE(w->ticker->isActive());
    EXPECT_FALSE(w->isVisible());
    w->close(); // the close box does nothing any more
    ui::windows().unload<CountingWindow>();
    EXPECT_EQ(unloads, 0);
}

TEST_F(WindowRegistryTest, NoTimerOfAWindowTicksWhileItsUnloadWaitsOnABox) {
    ui::windows().show<OtherWindow>();
    ui::windows().show<TellingWindow>();
    LoopingBox box;
    // The timer may already have fired while the window was being shown; only ticks during the
    // unload count here.
    ticks = 0;
    ui::windows().unload<TellingWindow>();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(loads, 1); // no second instance was built from a tick
    EXPECT_FALSE(ui::windows().isLoaded<TellingWindow>());
}

TEST_F(WindowRegistryTest, NothingLoadsOrShowsOnceTheProgramHasEnded) {
    ui::windows().show<OtherWindow>();
    ui::endProgramNow();
    // The window is constructed, but its Form_Load is not run and it stays hidden. Its constructor
    // starts the ticker, so that has to be stopped again.
    auto* w = ui::windows().show<CountingWindow>();
    ASSERT_NE(w, nullptr); // a caller still gets a window to read
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->ticker->isActive());
    // The window made after the end is kept, so later references do not build another.
    EXPECT_EQ(ui::windows().get<CountingWindow>(), w);
    EXPECT_EQ(loads, 0);
}

} // namespace
