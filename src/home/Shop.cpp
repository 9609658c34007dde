/*
 * Turns the shop's three texts into an order, prices it and carries the purchase out on the
 * player's own country, slot 0. The order from ReadOrder and the total from TotalFor both go to
 * Purchase, which checks them again before it touches the game. Past those checks, goods and gold
 * change together or not at all.
 */
#include "home/Shop.h"

#include "services/Numbers.h"
#include "state/ItemKey.h"

#include <cmath>
#include <limits>

namespace home {

const QStringList& ShopEntries() {
    static const QStringList entries{
        QStringLiteral("クイックラン"),
        QStringLiteral("ゴッドボイス"),
        QStringLiteral("ナースコール"),
        QStringLiteral("プロテイン"),
        QStringLiteral("ライフガード"),
        QStringLiteral("鋼鉄の首飾り"),
        QStringLiteral("呪いの笑い袋"),
        QStringLiteral("爆弾"),
        kSoldiersEntry,
        QStringLiteral("   "),
    };
    return entries;
}

int32_t UnitPrice(const QString& entry) {
    struct Row {
        char16_t kind;
        int32_t price;
    };
    // Exact: 5000 for ラ, not 50000; ナ and 爆 both 40000.
    static constexpr Row kPrices[] = {
        {u'ク', 50000}, {u'ゴ', 300000}, {u'ナ', 40000}, {u'プ', 50000},  {u'ラ', 5000},
        {u'鋼', 50000}, {u'呪', 100000}, {u'爆', 40000}, {u'兵', 600000}, {u' ', 0},
    };
    const QString kind = state::ItemKind(entry);
    // An entry without a first character has to leave here, because the loop reads kind[0].
    if (kind.size() != 1)
        return 0;
    for (const Row& row : kPrices)
        if (kind[0] == QChar(row.kind))
            return row.price;
    return 0;
}

ShopOrder ReadOrder(const QString& entry, const QString& countText, const QString& strengthText) {
    return {entry, services::LeadingNumber(countText), services::LeadingNumber(strengthText)};
}

bool ShopTotal::fits() const {
    // Both 32-bit limits are exact in double, so the comparison loses nothing at the edges.
    return exact >= std::numeric_limits<int32_t>::min() &&
           exact <= std::numeric_limits<int32_t>::max();
}

QString ShopTotal::text() const {
    if (fits())
        return services::decimalText(price);
    // A price of 50000 with count 1e9 and strength 1 prints as 50000000000000; the 'f' format
    // keeps it from turning into an exponent.
    return QString::number(exact, 'f', 0);
}

ShopTotal TotalFor(int32_t unitPrice, double count, double strength) {
    // In this order, in double precision: the rounding of the whole product is what counts.
    const double product = static_cast<double>(unitPrice) * count * strength;
    ShopTotal total;
    total.exact = std::nearbyint(product) + 0.0; // + 0.0 makes -0 plain 0
    total.price = services::roundHalfEven32(product);
    return total;
}

bool OverBudget(const ShopTotal& total, int32_t gold) {
    return total.exact > 0 && total.exact > static_cast<double>(gold);
}

bool MayBuy(const ShopOrder& order) {
    return UnitPrice(order.entry) != 0 && order.strength != 0 && order.count >= 0;
}

QString ShopItemKey(const QString& entry, int32_t strength) {
    return entry + services::signedDigitText(strength);
}

int FindShopSlot(const state::GameState& game, const QString& itemKey) {
    for (int i = state::kFirstItemSlot; i <= state::kLastItemSlot; ++i) {
        const state::InventorySlot& slot = game.Inventory[i];
        const bool holdsKey = slot.itemName == itemKey;
        const bool empty = slot.itemCount <= 0;
        // Comparing the two flags for inequality is an exclusive or. The key with 3 left, or
        // another item with 0 left, is taken; the key with 0 left, or another item still in stock,
        // is passed over. The lowest index wins, so an empty slot comes before a later one that
        // holds the key.
        if (holdsKey != empty)
            return i;
    }
    return -1;
}

PurchaseResult Purchase(state::GameState& game, const ShopOrder& order, const ShopTotal& total,
                        services::MessageBox& box) {
    state::Country& own = game.CountryTable[0];
    // Whatever happened to the boxes, a purchase never sells anything back and never pays
    // more than the budget holds.
    if (!MayBuy(order) || total.exact < 0 || !total.fits() || OverBudget(total, own.gold))
        return PurchaseResult::Refused;

    if (order.entry != kSoldiersEntry) {
        // The strength box holds one character, so a buyable strength is one digit, 1 to 9.
        const QString itemKey = ShopItemKey(order.entry, services::roundHalfEven32(order.strength));
        const int i = FindShopSlot(game, itemKey);
        if (i < 0) {
            box.tell(QStringLiteral("持ち物が多すぎます"));
            return PurchaseResult::NoRoom;
        }
        box.tell(QStringLiteral("毎度あり！！"));
        state::InventorySlot& slot = game.Inventory[i];
        // The sum is formed in double, so it cannot overflow before rounding: 2 held plus a count
        // of 1.5 gives 3.5, stored as 4.
        slot.itemCount =
            services::roundHalfEven32(static_cast<double>(slot.itemCount) + order.count);
        slot.itemName = itemKey;
        // The budget check above guarantees that a positive price is at most the gold held, so
        // this cannot push the purse below 0.
        own.gold = services::saturatingSub(own.gold, total.price);
        return PurchaseResult::Bought;
    }

    // heisi counts soldiers less one: 255 is 256 soldiers, the most a side can field.
    if (static_cast<double>(own.heisi) + order.count > state::kMaxHeisi) {
        // With heisi at 250, an order for 5 reaches 255 and passes, while 6 ends here with gold
        // and heisi untouched.
        box.tell(QStringLiteral("仲間は２５６人までです！"));
        return PurchaseResult::TooManySoldiers;
    }
    box.tell(QStringLiteral("大切にしてやって下せいよ"));
    own.heisi = services::roundHalfEven32(static_cast<double>(own.heisi) + order.count);
    own.gold = services::saturatingSub(own.gold, total.price);
    return PurchaseResult::Bought;
}

} // namespace home
