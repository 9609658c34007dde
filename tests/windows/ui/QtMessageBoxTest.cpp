#include "ui/windows/QtMessageBox.h"
#include "support/Windows.h"
#include "ui/windows/GameWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// The real box, answered from inside its own loop: `inside` runs there with the box.
struct OpenBox {
    std::function<void(QMessageBox*)> inside;
    const QWidget* parent = nullptr; // only compared: the window may be gone by then
    bool opened = false;

    services::MsgAnswer ask(ui::QtMessageBox& box) {
        QTimer::singleShot(0, [this] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            opened = true;
            parent = shown->parentWidget();
            if (inside)
                inside(shown);
            else
                shown->buttons().first()->click();
        });
        return box.show(QStringLiteral("?"), services::MsgButtons::Ok, services::MsgIcon::None,
                        services::MsgDefault::First);
    }
};

ui::QtMessageBox* realBox = nullptr;

// Its Unload tells the player something, as a failed save does.
template <int N> class TellingWindow final : public ui::GameWindow {
public:
    TellingWindow() { setClientSizeTwips(1500, 1500); }
    void Form_Unload() override {
        OpenBox open;
        open.ask(*realBox);
        seenParent = open.parent;
        opened = open.opened;
    }
    static inline const QWidget* seenParent = nullptr;
    static inline bool opened = false;
};
using Front = TellingWindow<0>;
using Back = TellingWindow<1>;
// Loaded but never shown: it keeps the program going.
class Hidden final : public ui::GameWindow {};

struct QtMessageBoxTest : ::testing::Test {
    void SetUp() override {
        freshRun();
        realBox = &box;
        previous = services::installMessageBox(&box);
    }
    void TearDown() override {
        services::installMessageBox(previous);
        freshRun();
    }
    ui::QtMessageBox box;
    services::MessageBox* previous = nullptr;
};

// The box opens over the window in front, but never over one that is being unloaded: that
// one is about to be destroyed, and would take the box with it.
TEST_F(QtMessageBoxTest, ABoxAskedWhileAWindowUnloadsNeverOpensOverThatWindow) {
    ui::windows().get<Hidden>();
    auto* back = ui::windows().show<Back>();
    auto* front = ui::windows().show<Front>();
    front->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(front));

    OpenBox open;
    open.ask(box);
    EXPECT_TRUE(open.opened);
    EXPECT_EQ(open.parent, front);

    front->activateWindow(); // still the active window as it starts to unload
    ASSERT_TRUE(QTest::qWaitForWindowActive(front));
    ui::windows().unload(front);
    EXPECT_TRUE(Front::opened);
    EXPECT_NE(Front::seenParent, front);
    EXPECT_EQ(Front::seenParent, back);

    ui::windows().unload(back); // the last window that shows: a box over nothing
    EXPECT_TRUE(Back::opened);
    EXPECT_EQ(Back::seenParent, nullptr);
    settleEvents();
}

// A window unloaded while its box is open takes the box with it; the question counts as
// answered No.
TEST_F(QtMessageBoxTest, ABoxWhoseWindowGoesWhileItIsOpenGoesWithIt) {
    ui::windows().get<Hidden>();
    QPointer<Front> front = ui::windows().show<Front>();
    front->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(front));

    QTimer::singleShot(0, [] {
        auto* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        ui::windows().unload<Front>();
        // Should the box outlive its window after all, answer it rather than hang.
        QTimer::singleShot(2000, [shown = QPointer<QWidget>(shown)] {
            if (shown)
                shown->close();
        });
    });
    const services::MsgAnswer answer =
        box.show(QStringLiteral("?"), services::MsgButtons::YesNo, services::MsgIcon::Question,
                 services::MsgDefault::First);
    EXPECT_EQ(front, nullptr); // gone while the box was open
    EXPECT_EQ(answer, services::MsgAnswer::No);
}

} // namespace
