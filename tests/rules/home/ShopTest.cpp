/*
 * Checks the shop from the price list to the finished purchase. The first character of an entry
 * gives the unit price, TotalFor multiplies it by count and strength, and MayBuy and OverBudget
 * judge the order before Purchase carries it out. Items go into Inventory under a key made of
 * name, space and strength, while soldiers raise heisi; both are paid from the gold of country 0.
 * Purchase applies the limits again itself, so a bad order changes nothing even if it gets that
 * far. Fractions are kept in double precision and rounded half to even at the end.
 */
#include "home/Shop.h"
#include "state/GameState.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using home::PurchaseResult;
using testing_support::ScriptedMessageBox;

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

TEST(ShopPrices, TheTenEntriesInTheirOrderAndTheirPrices) {
    struct Row {
        QString entry;
        int32_t price;
    };
    const std::vector<Row> rows{
        {u"クイックラン"_qs, 50000},  {u"ゴッドボイス"_qs, 300000},
        {u"ナースコール"_qs, 40000},  {u"プロテイン"_qs, 50000},
        {u"ライフガード"_qs, 5000},   {u"鋼鉄の首飾り"_qs, 50000},
        {u"呪いの笑い袋"_qs, 100000}, {u"爆弾"_qs, 40000},
        {u"兵士一人"_qs, 600000},     {u"   "_qs, 0},
    };
    // The sizes must match before the loop reads both lists by the same index, so a difference
    // ends the test here.
    ASSERT_EQ(home::ShopEntries().size(), static_cast<qsizetype>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(home::ShopEntries()[i], rows[i].entry) << i;
        EXPECT_EQ(home::UnitPrice(rows[i].entry), rows[i].price) << i;
    }
}

TEST(ShopPrices, OnlyTheFirstCharacterCounts) {
    EXPECT_EQ(home::UnitPrice(u"ラ"_qs), 5000);
    EXPECT_EQ(home::UnitPrice(u"爆竹"_qs), 40000);
    EXPECT_EQ(home::UnitPrice(u"兵"_qs), 600000);
    EXPECT_EQ(home::UnitPrice(QString()), 0); // nothing chosen
    // This shares no first character with an entry and costs 0, the same as nothing chosen.
    EXPECT_EQ(home::UnitPrice(u"リンゴ"_qs), 0);
    EXPECT_EQ(home::UnitPrice(u"X"_qs), 0);
}

TEST(ShopTotal, ProductRoundedHalfToEvenWhateverItsSize) {
    struct Row {
        int32_t unit;
        double count, strength;
        double exact;
        QString text;
        bool fits;
    };
    const std::vector<Row> rows{
        {5000, 3, 1, 15000, u"15000"_qs, true},
        {600000, 1, 2, 1200000, u"1200000"_qs, true},
        {5000, 3, 0, 0, u"0"_qs, true},
        {1, 2.5, 1, 2, u"2"_qs, true},
        {1, 3.5, 1, 4, u"4"_qs, true},
        {1, 0.5, 1, 0, u"0"_qs, true},
        {40000, 1.5, 1, 60000, u"60000"_qs, true},
        {5000, -3, 1, -15000, u"-15000"_qs, true},
        {1, -0.4, 1, 0, u"0"_qs, true},
        {600000, 999, 9, 5394600000.0, u"5394600000"_qs, false},
        {5000, 1e9, 1, 5e12, u"5000000000000"_qs, false},
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0. For -0.4 the
    // comparison of numbers can't tell -0 from 0, so the text is what shows that no minus sign is
    // left. 600000 x 999 x 9 is 5394600000, above the 32-bit maximum of 2147483647, so it keeps
    // its exact value but doesn't fit.
    for (const Row& r : rows) {
        const home::ShopTotal t = home::TotalFor(r.unit, r.count, r.strength);
        EXPECT_EQ(t.exact, r.exact) << r.unit << " " << r.count << " " << r.strength;
        EXPECT_EQ(t.text(), r.text) << r.unit << " " << r.count << " " << r.strength;
        EXPECT_EQ(t.fits(), r.fits) << r.unit << " " << r.count << " " << r.strength;
    }
}

TEST(ShopTotal, OverTheBudget) {
    // The limit itself is allowed: 15000 passes with a budget of 15000 and fails with 14999.
    EXPECT_TRUE(home::OverBudget(home::TotalFor(5000, 3, 1), 14999));
    EXPECT_FALSE(home::OverBudget(home::TotalFor(5000, 3, 1), 15000));
    // Beyond 32 bits it is more than any budget, even the largest.
    EXPECT_TRUE(home::OverBudget(home::TotalFor(600000, 999, 9), kMaxInt));
    EXPECT_TRUE(home::OverBudget(home::TotalFor(5000, 1e9, 1), kMaxInt));
    EXPECT_FALSE(home::OverBudget(home::TotalFor(5000, -3, 1), 0));
    // An empty or overdrawn purse warns about nothing that costs nothing.
    EXPECT_FALSE(home::OverBudget(home::TotalFor(5000, 0, 1), -5));
    EXPECT_TRUE(home::OverBudget(home::TotalFor(5000, 1, 1), -5));
}

TEST(ShopTotal, TheBuyButtonShowsForAPricedEntryAtAStrengthAndNoNegativeCount) {
    struct Row {
        QString entry, count, strength;
        bool mayBuy;
    };
    const std::vector<Row> rows{
        {u"ライフガード"_qs, u"3"_qs, u"1"_qs, true},
        {u"ライフガード"_qs, u"0"_qs, u"1"_qs, true},
        {u"兵士一人"_qs, u"1"_qs, u"9"_qs, true},
        {u"ライフガード"_qs, u"3"_qs, u"0"_qs, false},
        {u"ライフガード"_qs, u"3"_qs, u"x"_qs, false},
        {u"   "_qs, u"3"_qs, u"1"_qs, false},
        {QString(), u"3"_qs, u"1"_qs, false},
        {u"ライフガード"_qs, u"-1"_qs, u"1"_qs, false},
        {u"兵士一人"_qs, u"-.5"_qs, u"1"_qs, false},
    };
    // The count is judged by its sign before any rounding, so -.5 is refused while 0 is allowed. A
    // strength that isn't a number counts as none.
    for (const Row& r : rows)
        EXPECT_EQ(home::MayBuy(home::ReadOrder(r.entry, r.count, r.strength)), r.mayBuy)
            << r.entry.toStdString() << " " << r.count.toStdString() << " "
            << r.strength.toStdString();
}

struct ShopPurchase : ::testing::Test {
    void SetUp() override { game.CountryTable[0].gold = 1000000; }

    // Derives the total from the order itself, so the two agree. Tests for a total that doesn't
    // match must call Purchase directly.
    PurchaseResult buy(const QString& entry, double count, double strength) {
        const home::ShopOrder order{entry, count, strength};
        return home::Purchase(game, order, home::TotalFor(home::UnitPrice(entry), count, strength),
                              box);
    }
    void expectOneBox(const QString& text) {
        // A failed ASSERT leaves only this helper, not the test that called it, but it does keep
        // the lines below from reading an empty list.
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, text);
        EXPECT_EQ(box.shown[0].buttons, services::MsgButtons::Ok);
        EXPECT_EQ(box.shown[0].icon, services::MsgIcon::None);
    }
    int32_t gold() const { return game.CountryTable[0].gold; }

    state::GameState game;
    ScriptedMessageBox box;
};

TEST_F(ShopPurchase, AFreeSlotBeforeTheKeyTakesThePurchase) {
    // The slots are searched upward from 1 and the first usable one wins. Slot 1 is free, so the
    // purchase goes there although slot 2 already holds the same key.
    game.Inventory[2] = {u"爆弾 1"_qs, 5};
    EXPECT_EQ(buy(u"爆弾"_qs, 2, 1), PurchaseResult::Bought);
    expectOneBox(u"毎度あり！！"_qs);
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{u"爆弾 1"_qs, 2}));
    EXPECT_EQ(game.Inventory[2], (state::InventorySlot{u"爆弾 1"_qs, 5}));
    EXPECT_EQ(gold(), 1000000 - 80000);
}

TEST_F(ShopPurchase, TheSameKeyWithItemsLeftIsAddedTo) {
    game.Inventory[1] = {u"爆弾 1"_qs, 5};
    EXPECT_EQ(buy(u"爆弾"_qs, 2, 1), PurchaseResult::Bought);
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{u"爆弾 1"_qs, 7}));
    EXPECT_EQ(game.Inventory[2], state::InventorySlot{});
}

TEST_F(ShopPurchase, StrengthThreeMakesAnotherKey) {
    game.Inventory[1] = {u"爆弾 1"_qs, 5};
    EXPECT_EQ(buy(u"爆弾"_qs, 1, 3), PurchaseResult::Bought);
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{u"爆弾 1"_qs, 5}));
    // The escape is a plain space and takes exactly four digits, so the 3 after it is the
    // strength.
    EXPECT_EQ(game.Inventory[2], (state::InventorySlot{u"爆弾\u00203"_qs, 1}));
    EXPECT_EQ(gold(), 1000000 - 120000); // the strength multiplies the price
}

TEST_F(ShopPurchase, TheKeyWithNothingLeftIsPassedOverAndAnotherNameWithNothingLeftIsTaken) {
    game.Inventory[1] = {u"爆弾 1"_qs, 0};
    // A slot under another name counts as free at 0 or below. It takes the new key, and the count
    // is added to what is there: -2 + 1 gives -1.
    game.Inventory[2] = {u"プロテイン 1"_qs, -2};
    EXPECT_EQ(buy(u"爆弾"_qs, 1, 1), PurchaseResult::Bought);
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{u"爆弾 1"_qs, 0}));
    EXPECT_EQ(game.Inventory[2], (state::InventorySlot{u"爆弾 1"_qs, -1}));
}

TEST_F(ShopPurchase, ThirtyFullSlotsLeaveNoRoom) {
    // Strength 2 gives a key other than the one ordered, so these slots can neither be added to
    // nor taken.
    for (int i = 1; i <= 30; ++i)
        game.Inventory[i] = {u"プロテイン 2"_qs, 1};
    const state::GameState before = game;
    EXPECT_EQ(buy(u"プロテイン"_qs, 1, 1), PurchaseResult::NoRoom);
    expectOneBox(u"持ち物が多すぎます"_qs);
    EXPECT_EQ(game, before);
}

TEST_F(ShopPurchase, ACountOfOneAndAHalfRoundsToTwoIntoAFreeSlotAndOntoOne) {
    game.Inventory[2] = {u"ライフガード 1"_qs, 1};
    game.Inventory[3] = {u"爆弾 1"_qs, 4};
    EXPECT_EQ(buy(u"ライフガード"_qs, 1.5, 1), PurchaseResult::Bought); // into free slot 1
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{u"ライフガード 1"_qs, 2}));
    EXPECT_EQ(buy(u"ライフガード"_qs, 1.5, 1), PurchaseResult::Bought); // 2 + 1.5 = 3.5 -> 4
    EXPECT_EQ(game.Inventory[1].itemCount, 4);

    // Slot 1 is filled with another key so that the search moves on to slot 2. The sum is rounded,
    // not the count: rounding 1.5 to 2 first would give 3 here.
    game.Inventory[1] = {u"爆弾 2"_qs, 1};
    game.Inventory[2] = {u"ライフガード 1"_qs, 1};
    EXPECT_EQ(buy(u"ライフガード"_qs, 1.5, 1), PurchaseResult::Bought); // 1 + 1.5 = 2.5 -> 2
    EXPECT_EQ(game.Inventory[2].itemCount, 2);
    // The price follows the unrounded count: 1.5 x 5000 is 7500 for each of the three purchases.
    EXPECT_EQ(gold(), 1000000 - 3 * 7500);
}

TEST_F(ShopPurchase, NoItemsAtAllStillTakeASlotAndCostNothing) {
    EXPECT_EQ(buy(u"鋼鉄の首飾り"_qs, 0, 1), PurchaseResult::Bought);
    expectOneBox(u"毎度あり！！"_qs);
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{u"鋼鉄の首飾り 1"_qs, 0}));
    EXPECT_EQ(gold(), 1000000);
}

TEST_F(ShopPurchase, SoldiersUpTo256) {
    // The budget is raised so that the soldier limit decides and not the price: six soldiers cost
    // 3600000.
    game.CountryTable[0].gold = 10000000;
    game.CountryTable[0].heisi = 250;
    // Soldiers are numbered from 0, so heisi 255 already means 256 of them. 250 + 6 is 256 and one
    // too many, while 250 + 5 just fits.
    EXPECT_EQ(buy(u"兵士一人"_qs, 6, 1), PurchaseResult::TooManySoldiers);
    expectOneBox(u"仲間は２５６人までです！"_qs);
    EXPECT_EQ(game.CountryTable[0].heisi, 250);
    EXPECT_EQ(gold(), 10000000);

    box.shown.clear();
    EXPECT_EQ(buy(u"兵士一人"_qs, 5, 1), PurchaseResult::Bought);
    expectOneBox(u"大切にしてやって下せいよ"_qs);
    EXPECT_EQ(game.CountryTable[0].heisi, 255);
    EXPECT_EQ(gold(), 10000000 - 3000000);
    EXPECT_EQ(game.Inventory, state::GameState{}.Inventory);
}

TEST_F(ShopPurchase, SoldiersCappedInDoublePrecisionAndRounded) {
    game.CountryTable[0].gold = 10000000;
    game.CountryTable[0].heisi = 250;
    // The limit is tested on the unrounded sum: 255.5 is above 255 and is refused.
    EXPECT_EQ(buy(u"兵士一人"_qs, 5.5, 1), PurchaseResult::TooManySoldiers);
    EXPECT_EQ(buy(u"兵士一人"_qs, 4.5, 1), PurchaseResult::Bought); // 254.5 -> 254
    EXPECT_EQ(game.CountryTable[0].heisi, 254);
}

TEST_F(ShopPurchase, TheBoxComesBeforeTheChange) {
    // Copies the whole game each time a box opens, which a check after the purchase could not
    // show. Whoever looks at the state while the box is open must still find it as it was before
    // the purchase.
    struct Snapshot final : services::MessageBox {
        state::GameState& game;
        std::vector<state::GameState> seen;
        explicit Snapshot(state::GameState& g) : game(g) {}
        services::MsgAnswer show(const QString&, services::MsgButtons, services::MsgIcon,
                                 services::MsgDefault) override {
            seen.push_back(game);
            return services::MsgAnswer::Ok;
        }
    } snapshot(game);
    const state::GameState before = game;
    home::Purchase(game, {u"爆弾"_qs, 2, 1}, home::TotalFor(40000, 2, 1), snapshot);
    home::Purchase(game, {u"兵士一人"_qs, 1, 1}, home::TotalFor(600000, 1, 1), snapshot);
    ASSERT_EQ(snapshot.seen.size(), 2u);
    EXPECT_EQ(snapshot.seen[0], before);
    EXPECT_EQ(snapshot.seen[1].CountryTable[0].heisi, before.CountryTable[0].heisi);
    // Only the bombs are paid for at this moment; the price of the soldier is still to come off.
    EXPECT_EQ(snapshot.seen[1].CountryTable[0].gold, 1000000 - 80000);
    EXPECT_EQ(game.CountryTable[0].heisi, 1);
}

// What the buy button would not show for is refused outright, whatever reaches the purchase:
// nothing is told, nothing changes, no count falls and the budget never goes below 0.
TEST_F(ShopPurchase, RefusedOrders) {
    game.Inventory[1] = {u"爆弾 1"_qs, 5};
    game.CountryTable[0].heisi = 10;
    const state::GameState before = game;
    struct Row {
        home::ShopOrder order;
        home::ShopTotal total;
    };
    // Every row has to be refused for a reason of its own. 26 bombs cost 1040000, just above the
    // budget of 1000000, where 25 would use it up exactly. The last row pairs a valid order with a
    // total of -40000, which would raise the budget if it were subtracted.
    const std::vector<Row> rows{
        {{u"爆弾"_qs, -3, 1}, home::TotalFor(40000, -3, 1)},
        {{u"兵士一人"_qs, -5, 1}, home::TotalFor(600000, -5, 1)},
        {{u"爆弾"_qs, 3, 0}, home::TotalFor(40000, 3, 0)},
        {{u"   "_qs, 3, 1}, home::TotalFor(0, 3, 1)},
        {{QString(), 3, 1}, home::TotalFor(0, 3, 1)},
        // over the budget, by a little and beyond 32 bits
        {{u"爆弾"_qs, 26, 1}, home::TotalFor(40000, 26, 1)},
        {{u"兵士一人"_qs, 999, 9}, home::TotalFor(600000, 999, 9)},
        // a total that does not belong to the order: never pays out
        {{u"爆弾"_qs, 1, 1}, home::TotalFor(40000, -1, 1)},
    };
    // The rows share one game without a reset, since a refusal must leave it untouched. The
    // comparison after the loop covers them all.
    for (const Row& r : rows) {
        EXPECT_EQ(home::Purchase(game, r.order, r.total, box), PurchaseResult::Refused)
            << r.order.entry.toStdString() << " " << r.order.count;
    }
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(game, before);
}

TEST_F(ShopPurchase, TheWholeBudgetCanBeSpent) {
    game.CountryTable[0].gold = 40000;
    EXPECT_EQ(buy(u"ナースコール"_qs, 1, 1), PurchaseResult::Bought);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(game.Inventory[1], (state::InventorySlot{u"ナースコール 1"_qs, 1}));
}

} // namespace
