#include "ui/windows/WindowRegistry.h"
#include "support/Windows.h"
#include "ui/windows/GameWindow.h"
#include "ui/windows/Program.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

int loads = 0;
int unloads = 0;

class CountingWindow final : public ui::GameWindow {
public:
    CountingWindow() {
        setClientSizeTwips(1500, 1500);
        ticker = new QTimer(this);
        ticker->start(1000);
    }
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }
    QTimer* ticker;
};

class OtherWindow final : public ui::GameWindow {};

struct WindowRegistryTest : ::testing::Test {
    void SetUp() override {
        freshRun();
        loads = unloads = 0;
    }
    void TearDown() override { freshRun(); }
};

TEST_F(WindowRegistryTest, ReferringToAWindowLoadsItHiddenOnce) {
    auto* w = ui::windows().get<CountingWindow>();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ui::windows().get<CountingWindow>(), w);
    EXPECT_EQ(ui::windows().show<CountingWindow>(), w);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->client()->size(), QSize(100, 100));

    ui::windows().setEnabled<CountingWindow>(false);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(w->ticker->isActive()); // a disabled window's timers go on
    ui::windows().setEnabled<CountingWindow>(true);
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(WindowRegistryTest, UnloadRunsTheUnloadAndALaterReferenceLoadsAnew) {
    ui::windows().show<OtherWindow>(); // keeps the program alive
    auto* first = ui::windows().show<CountingWindow>();
    ui::windows().unload<CountingWindow>();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(ui::windows().isLoaded<CountingWindow>());
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(first->ticker->isActive());
    settleEvents();
    EXPECT_FALSE(ui::programEnded());

    ui::windows().get<CountingWindow>();
    EXPECT_EQ(loads, 2);
}

TEST_F(WindowRegistryTest, TheProgramEndsOnceTheLastWindowIsGone) {
    ui::windows().show<CountingWindow>();
    ui::windows().unload<CountingWindow>();
    // The handler that unloaded it may still show the next window.
    EXPECT_FALSE(ui::programEnded());
    ui::windows().show<OtherWindow>();
    settleEvents();
    EXPECT_FALSE(ui::programEnded());

    ui::windows().unload<OtherWindow>();
    settleEvents();
    EXPECT_TRUE(ui::programEnded());
}

TEST_F(WindowRegistryTest, EndingTheProgramRunsNoUnloadAndStopsTimers) {
    auto* w = ui::windows().show<CountingWindow>();
    ui::endProgramNow();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_FALSE(w->ticker->isActive());
    EXPECT_FALSE(w->isVisible());
    w->close(); // the close box does nothing any more
    ui::windows().unload<CountingWindow>();
    EXPECT_EQ(unloads, 0);
}

} // namespace
