/*
 * Tests the shop by filling its boxes, running its ticker by hand and clicking its buttons. A tick
 * prices the order from entry, strength and count, shows total and budget, and either shows the
 * buy button, hides it, or warns and resets the boxes when the budget is exceeded. A click on the
 * buy button prices the boxes once more and then changes the inventory or the soldiers, and the
 * gold. The ticker must stay stopped between steps, because its interval is 1 ms and a stray tick
 * could change the boxes in the middle of a check.
 */
#include "home/windows/Form2.h"
#include "home/windows/Form6.h"
#include "state/GameState.h"
#include "support/Scripted.h"
#include "support/Windows.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace testing_support;

// Entries of the list by their place in it.
constexpr int kQuickRun = 0, kNurseCall = 2, kLifeGuard = 4, kBomb = 7, kSoldiers = 8, kBlank = 9;

// Each test starts with 1000000 gold, 10 soldiers and 5 pieces in each of two inventory slots; the
// expected results are worked out from these numbers. Tests that need another budget overwrite the
// gold before the next tick.
struct ShopWindowTest : ::testing::Test {
    void SetUp() override {
        freshRun();
        state::GameState& game = state::Module1();
        game.NewLine = u"\r\n"_qs;
        game.CountryTable[0].gold = 1000000;
        game.CountryTable[0].heisi = 10;
        game.Inventory[1] = {u"ライフガード 1"_qs, 5};
        game.Inventory[2] = {u"爆弾 1"_qs, 5};

        // It opens ticking; the tests tick it themselves, one tick at a time. The timer stops
        // before any event is handled, so the boxes still hold what they were built with.
        shop = ui::windows().get<home::Form6>();
        EXPECT_TRUE(shop->Timer1->isActive());
        EXPECT_EQ(shop->Timer1->interval(), 1);
        shop->Timer1->stop();
        ui::windows().show<home::Form6>();
        // Simulated keys and focus checks need a window that is on screen and active, so both are
        // waited for. ASSERT ends the set-up here if the window system does not deliver.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shop));
        shop->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shop));
    }
    void TearDown() override { freshRun(); }

    // The entry goes first: moving to another one puts the count back to 0 and the strength to 1,
    // which would wipe out boxes filled before it.
    void order(int entry, const QString& strength, const QString& count) {
        shop->NAIYO->setCurrentIndex(entry);
        shop->Text2->setText(strength);
        shop->Text1->setText(count);
    }
    // Runs the handler once without the timer, so a test knows exactly how many ticks have passed.
    void tick() { shop->Timer1_Timer(); }

    // Owned by the window registry, not by the fixture; it dangles as soon as a test leaves the
    // shop.
    home::Form6* shop = nullptr;
    ScriptedMessageBox box;
};

TEST_F(ShopWindowTest, LooksAsDesigned) {
    EXPECT_EQ(shop->windowTitle(), u"お買物"_qs);
    EXPECT_FALSE(shop->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(shop->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(shop->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(shop->client()->size(), ui::twipsSize(3405, 3540));
    EXPECT_EQ(shop->client()->palette().color(QPalette::Window), QColor(0, 0, 128));

    struct LabelRow {
        int index;
        QString text;
        int left, top;
        double points;
        bool bold;
    };
    const std::vector<LabelRow> labels{
        {2, u"へい\u3000らっしゃい\u3000何に致しやすかい？"_qs, 0, 0, 9.75, false},
        {4, u"どれぐらい効くので？"_qs, 120, 720, 9.75, false},
        {3, u"倍"_qs, 2520, 720, 11.25, true},
        {0, u"何個買いやす？"_qs, 120, 1080, 9.75, false},
        {1, u"個"_qs, 2160, 1080, 11.25, true},
        {5, u"全部しめて"_qs, 0, 2160, 9.75, false},
        {6, u"国家予算"_qs, 0, 2520, 9.75, false},
    };
    for (const LabelRow& r : labels) {
        QLabel* l = shop->Label1[r.index];
        ASSERT_NE(l, nullptr) << r.index;
        EXPECT_EQ(l->text(), r.text) << r.index;
        EXPECT_EQ(l->pos(), QPoint(ui::twips(r.left), ui::twips(r.top))) << r.index;
        EXPECT_EQ(l->size(), l->sizeHint()) << r.index; // sized to its text
        EXPECT_EQ(l->font(), ui::gameFont(ui::kGothic, r.points, {.bold = r.bold})) << r.index;
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::white)) << r.index;
        EXPECT_FALSE(l->autoFillBackground()) << r.index;
    }

    struct BoxRow {
        QLineEdit* box;
        QRect place;
        QString text;
        int maxLength; // of what the player types
        bool centred, enabled;
    };
    const int unlimited = -1;
    // Strength takes one typed character and the count three, so typing reaches at most 9 and 999.
    // Total and budget are output: disabled, read-only and without a limit that could cut a long
    // amount.
    const std::vector<BoxRow> boxes{
        {shop->Text2, ui::twipsRect(2160, 720, 255, 285), u"1"_qs, 1, true, true},
        {shop->Text1, ui::twipsRect(1560, 1080, 495, 285), u"0"_qs, 3, true, true},
        {shop->Text3, ui::twipsRect(1080, 2160, 2175, 285), u"0"_qs, unlimited, true, false},
        {shop->Text4, ui::twipsRect(1080, 2520, 2175, 285), u"0"_qs, unlimited, false, false},
    };
    for (const BoxRow& r : boxes) {
        const std::string name = r.box->objectName().toStdString();
        EXPECT_EQ(r.box->geometry(), r.place) << name;
        EXPECT_EQ(r.box->text(), r.text) << name;
        EXPECT_EQ(ui::typingLimit(r.box), r.maxLength) << name;
        EXPECT_EQ(bool(r.box->alignment() & Qt::AlignHCenter), r.centred) << name;
        EXPECT_EQ(r.box->isEnabled(), r.enabled) << name;
        EXPECT_EQ(r.box->isReadOnly(), !r.enabled) << name;
        EXPECT_EQ(r.box->font(), ui::gameFont(ui::kGothic, 9.75)) << name;
    }

    EXPECT_EQ(shop->NAIYO->geometry(), ui::twipsRect(0, 240, 3135, 300));
    EXPECT_FALSE(shop->NAIYO->isEditable());
    // Nothing is chosen at the start. A first Down key therefore lands on entry 0, which the
    // purchase by keyboard further down counts on.
    EXPECT_EQ(shop->NAIYO->currentIndex(), -1);
    const QStringList entries{u"クイックラン"_qs, u"ゴッドボイス"_qs, u"ナースコール"_qs,
                              u"プロテイン"_qs,   u"ライフガード"_qs, u"鋼鉄の首飾り"_qs,
                              u"呪いの笑い袋"_qs, u"爆弾"_qs,         u"兵士一人"_qs,
                              u"   "_qs};
    ASSERT_EQ(shop->NAIYO->count(), entries.size());
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(shop->NAIYO->itemText(i), entries[i]) << i;

    EXPECT_EQ(shop->OK->geometry(), ui::twipsRect(120, 3000, 1335, 375));
    EXPECT_EQ(shop->OK->text(), u"買う"_qs);
    // The button stays hidden until a tick has found an order that can be bought, and no tick has
    // run yet.
    EXPECT_FALSE(shop->OK->isVisible());
    EXPECT_EQ(shop->NO->geometry(), ui::twipsRect(1800, 3000, 1335, 375));
    EXPECT_EQ(shop->NO->text(), u"帰る"_qs);
    EXPECT_TRUE(shop->NO->isVisible());
    EXPECT_TRUE(shop->NAIYO->hasFocus());

    // No control box: closing is not a way out.
    shop->close();
    settleEvents();
    EXPECT_TRUE(ui::windows().isLoaded<home::Form6>());
}

TEST_F(ShopWindowTest, TheTickerTotalsAndShowsTheBuyButton) {
    // Enough for the dearest row, 1200000, so that no row runs into the budget warning and its
    // reset of the boxes.
    state::Module1().CountryTable[0].gold = 100000000;
    struct Row {
        int entry;
        QString strength, count;
        QString total;
        bool ok;
    };
    // The total is price times strength times count: bombs cost 40000, so strength 2 and count 3
    // make 240000. Text that starts with a number counts up to where the number ends, so "12x" is
    // 12, while "x" and an empty box are 0. A strength of 0 or the blank entry hides the button,
    // but a count of 0 leaves it shown.
    const std::vector<Row> rows{
        {-1, u"1"_qs, u"0"_qs, u"0￥"_qs, false}, // as it opens
        {kLifeGuard, u"1"_qs, u"3"_qs, u"15000￥"_qs, true},
        {kLifeGuard, u"1"_qs, u"0"_qs, u"0￥"_qs, true},
        {kBlank, u"1"_qs, u"3"_qs, u"0￥"_qs, false},
        {kLifeGuard, u"0"_qs, u"3"_qs, u"0￥"_qs, false},
        {kSoldiers, u"0"_qs, u"1"_qs, u"0￥"_qs, false},
        {kSoldiers, u"2"_qs, u"1"_qs, u"1200000￥"_qs, true},
        {kBomb, u"2"_qs, u"3"_qs, u"240000￥"_qs, true},
        {kNurseCall, u"1"_qs, u"1.5"_qs, u"60000￥"_qs, true},
        {kQuickRun, u"x"_qs, u"1"_qs, u"0￥"_qs, false},
        {kQuickRun, u"1"_qs, u"12x"_qs, u"600000￥"_qs, true},
        {kQuickRun, u"1"_qs, QString(), u"0￥"_qs, true},
        {kLifeGuard, u"1"_qs, u"-3"_qs, u"-15000￥"_qs, false}, // refused: nothing to sell back
    };
    for (const Row& r : rows) {
        order(r.entry, r.strength, r.count);
        tick();
        const std::string what =
            std::to_string(r.entry) + " " + r.strength.toStdString() + " " + r.count.toStdString();
        EXPECT_EQ(shop->Text3->text(), r.total) << what;
        EXPECT_EQ(shop->OK->isVisible(), r.ok) << what;
        EXPECT_EQ(shop->Text4->text(), u"100000000￥"_qs) << what;
    }
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(ShopWindowTest, AnotherEntryStartsCountAndStrengthAgain) {
    order(kLifeGuard, u"3"_qs, u"5"_qs);
    // The key moves from entry 4 to 5. Count and strength typed for the old entry must not carry
    // over to the new one, so 5 and 3 go back to 0 and 1.
    QTest::keyClick(shop->NAIYO, Qt::Key_Down);
    EXPECT_EQ(shop->NAIYO->currentIndex(), kLifeGuard + 1);
    EXPECT_EQ(shop->Text1->text(), u"0"_qs);
    EXPECT_EQ(shop->Text2->text(), u"1"_qs);
}

TEST_F(ShopWindowTest, OverTheBudgetWarnsOnceAndResetsBothBoxes) {
    state::Module1().CountryTable[0].gold = 10000;
    order(kLifeGuard, u"1"_qs, u"3"_qs);
    // Three life guards cost 15000 against a budget of 10000. The tick writes the total before it
    // warns, and resets the boxes without pricing them again, so the total stays at 15000 until
    // the next tick brings it to 0.
    tick();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"おい、金足りねえぞ！！"_qs);
    EXPECT_EQ(box.shown[0].buttons, services::MsgButtons::Ok);
    EXPECT_EQ(shop->Text3->text(), u"15000￥"_qs); // what was asked for, under the warning
    EXPECT_EQ(shop->Text1->text(), u"0"_qs);
    EXPECT_EQ(shop->Text2->text(), u"1"_qs);

    tick();
    EXPECT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(shop->Text3->text(), u"0￥"_qs);
    EXPECT_TRUE(shop->OK->isVisible());
    EXPECT_EQ(state::Module1().CountryTable[0].gold, 10000);
}

// Qt's box runs an event loop of its own in which the ticker goes on ticking.
TEST_F(ShopWindowTest, TheTickerLeavesEverythingAloneWhileTheWarningIsOpen) {
    // A message box that keeps the shop's timer running while it is open. It installs itself when
    // built and puts the previous box back when destroyed, so the fixture's own box is in use
    // again after the test.
    struct NestedLoopBox final : services::MessageBox {
        NestedLoopBox() : previous(services::installMessageBox(this)) {}
        ~NestedLoopBox() override { services::installMessageBox(previous); }
        services::MsgAnswer show(const QString& text, services::MsgButtons, services::MsgIcon,
                                 services::MsgDefault) override {
            shown.push_back(text);
            if (open)
                return services::MsgAnswer::Ok; // a second box: the test fails on the count
            open = true;
            const QStringList before = boxes();
            // The spy is attached before the timer starts, so that the first tick is counted too.
            // The loop ends at five ticks, or when a single wait of 5000 ms passes without one, so
            // a dead timer cannot hang the test.
            QSignalSpy ticks(shop->Timer1, &QTimer::timeout);
            shop->Timer1->start();
            while (ticks.count() < 5 && ticks.wait(5000)) {
            }
            // Stopped before returning, so that the outer tick finishes its reset with no further
            // tick from the timer.
            shop->Timer1->stop();
            ticksInside = static_cast<int>(ticks.count());
            unchangedInside = boxes() == before;
            open = false;
            return services::MsgAnswer::Ok;
        }
        QStringList boxes() const {
            return {shop->Text1->text(), shop->Text2->text(), shop->Text3->text(),
                    shop->Text4->text()};
        }
        services::MessageBox* previous;
        home::Form6* shop = nullptr;
        std::vector<QString> shown;
        bool open = false;
        int ticksInside = 0;
        bool unchangedInside = false;
    } nested;
    // Has to be set before the tick below, because show() reads the boxes and the timer through
    // this pointer.
    nested.shop = shop;

    state::Module1().CountryTable[0].gold = 10000;
    order(kBomb, u"1"_qs, u"3"_qs);
    tick();
    ASSERT_EQ(nested.shown.size(), 1u);
    // Without this check the next one would prove nothing: boxes also stay unchanged when no tick
    // ran at all.
    EXPECT_GE(nested.ticksInside, 5);
    EXPECT_TRUE(nested.unchangedInside);
    EXPECT_EQ(shop->Text1->text(), u"0"_qs);
    EXPECT_EQ(shop->Text2->text(), u"1"_qs);

    tick(); // the first tick after it closed sees the reset boxes
    EXPECT_EQ(nested.shown.size(), 1u);
    EXPECT_EQ(shop->Text3->text(), u"0￥"_qs);
}

// 999 soldiers at strength 9, or 1e9 typed as the count, leave 32 bits: over any budget.
TEST_F(ShopWindowTest, ATotalBeyond32BitsIsOverTheBudget) {
    state::Module1().CountryTable[0].gold = std::numeric_limits<int32_t>::max();
    struct Row {
        int entry;
        QString strength, count, total;
    };
    // Cut to 32 bits, both totals would look affordable: 5394600000 would become 1099632704 and
    // 5000000000000 would become 658067456, each below the budget of 2147483647. The warning
    // therefore shows that the comparison is made in a wider type, and the total is expected in
    // full.
    const std::vector<Row> rows{
        {kSoldiers, u"9"_qs, u"999"_qs, u"5394600000￥"_qs},
        {kLifeGuard, u"1"_qs, u"1e9"_qs, u"5000000000000￥"_qs},
    };
    for (const Row& r : rows) {
        box.shown.clear();
        order(r.entry, r.strength, r.count);
        tick();
        ASSERT_EQ(box.shown.size(), 1u) << r.count.toStdString();
        EXPECT_EQ(box.shown[0].text, u"おい、金足りねえぞ！！"_qs);
        EXPECT_EQ(shop->Text3->text(), r.total);
        EXPECT_EQ(shop->Text1->text(), u"0"_qs);
        EXPECT_EQ(shop->Text2->text(), u"1"_qs);
    }
    EXPECT_EQ(state::Module1().CountryTable[0].gold, std::numeric_limits<int32_t>::max());
}

TEST_F(ShopWindowTest, BuyingThreeLifeGuards) {
    shop->NAIYO->setFocus();
    // Five presses, from no choice at -1 to entry 4. The key goes to the closed list, as a player
    // would use it.
    for (int i = 0; i <= kLifeGuard; ++i)
        QTest::keyClick(shop->NAIYO, Qt::Key_Down);
    ASSERT_EQ(shop->NAIYO->currentText(), u"ライフガード"_qs);
    shop->Text1->selectAll();
    QTest::keyClicks(shop->Text1, u"3"_qs);
    tick();
    EXPECT_EQ(shop->Text3->text(), u"15000￥"_qs);
    ASSERT_TRUE(shop->OK->isVisible());

    QTest::mouseClick(shop->OK, Qt::LeftButton);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"毎度あり！！"_qs);
    // The slot's name is the entry followed by the strength, so this purchase goes into the slot
    // that already holds 5 and makes it 8. The price of 3 times 5000 leaves 985000 of the 1000000
    // gold.
    EXPECT_EQ(state::Module1().Inventory[1], (state::InventorySlot{u"ライフガード 1"_qs, 8}));
    EXPECT_EQ(state::Module1().CountryTable[0].gold, 985000);
    EXPECT_EQ(shop->Text1->text(), u"0"_qs);
    EXPECT_EQ(shop->Text2->text(), u"1"_qs);
    // The purchase itself does not promise a new budget display; the tick writes it.
    tick();
    EXPECT_EQ(shop->Text4->text(), u"985000￥"_qs);
}

TEST_F(ShopWindowTest, BuyingSoldiers) {
    state::Module1().CountryTable[0].gold = 2000000;
    // Soldiers are added to the head count and not to the inventory: 10 and 2 make 12. Two at
    // 600000 leave 800000 of the 2000000 gold, and the shopkeeper has a different message for
    // them.
    order(kSoldiers, u"1"_qs, u"2"_qs);
    tick();
    QTest::mouseClick(shop->OK, Qt::LeftButton);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"大切にしてやって下せいよ"_qs);
    EXPECT_EQ(state::Module1().CountryTable[0].heisi, 12);
    EXPECT_EQ(state::Module1().CountryTable[0].gold, 800000);
    EXPECT_EQ(shop->Text1->text(), u"0"_qs);
}

// A click can come before the tick that would have answered what was just typed: the
// purchase prices the boxes as they stand and refuses what the ticker would not allow.
TEST_F(ShopWindowTest, AClickBeforeTheTickNeitherSellsBackNorOverdraws) {
    state::Module1().CountryTable[0].gold = 100000;
    // A copy of the whole state, so that the comparison after the refused clicks notices a change
    // in any value and not just in gold or inventory.
    const state::GameState before = state::Module1();
    order(kBomb, u"1"_qs, u"1"_qs);
    tick();
    ASSERT_TRUE(shop->OK->isVisible());

    // Two counts below zero, then two that cost too much: 3 bombs at 40000 are 120000 for a budget
    // of 100000. The handler is called directly, with no tick in between, and a refusal shows no
    // message and leaves the typed count as it was.
    for (const QString& count : {u"-3"_qs, u"-.5"_qs, u"3"_qs, u"1e9"_qs}) {
        shop->Text1->setText(count);
        shop->OK_Click();
        EXPECT_EQ(shop->Text1->text(), count);
    }
    shop->Text1->setText(u"1"_qs);
    shop->Text2->setText(u"9"_qs); // 360000 for a budget of 100000
    shop->OK_Click();
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(state::Module1(), before);

    // The same negative count seen by the ticker: a total of -120000 is not over the budget, so
    // there is no warning, and hiding the button is the whole answer.
    shop->Text2->setText(u"1"_qs);
    shop->Text1->setText(u"-3"_qs);
    tick();
    EXPECT_FALSE(shop->OK->isVisible());
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(ShopWindowTest, GoingBackShowsTheHomeScreenLoadedAnew) {
    QTest::mouseClick(shop->NO, Qt::LeftButton);
    // The shop is unloaded while these events are handled, so from here on the test goes through
    // the registry and no longer uses `shop`.
    settleEvents();
    EXPECT_FALSE(ui::windows().isLoaded<home::Form6>());
    ASSERT_TRUE(ui::windows().isLoaded<home::Form2>());
    EXPECT_TRUE(ui::windows().find<home::Form2>()->isVisible());
    EXPECT_FALSE(ui::programEnded());
}

} // namespace
