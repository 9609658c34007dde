#pragma once

#include "services/MessageBox.h"
#include "state/GameState.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace home {

// The shop's goods as its list offers them, in this order. The last entry, three blanks,
// has no price and cannot be bought.
const QStringList& ShopEntries();

// The entry that buys soldiers rather than an item.
inline const QString kSoldiersEntry = QStringLiteral("兵士一人");

// The price of one item or soldier, by the first character of the entry alone (the same letters
// tell the items apart in battle). Any other first character, and no entry, cost 0.
int32_t UnitPrice(const QString& entry);

// What the three boxes ask for: the list's text and the numbers the count and strength
// boxes begin with.
struct ShopOrder {
    QString entry;
    double count = 0;
    double strength = 0;
};
ShopOrder ReadOrder(const QString& entry, const QString& countText, const QString& strengthText);

// Unit price × count × strength in double precision, rounded half to even.
struct ShopTotal {
    double exact = 0;  // the rounded product, whatever its size
    int32_t price = 0; // the same, held in 32 bits; only meaningful when it fits
    bool fits() const;
    // Its digits, also for a total that leaves 32 bits (1e9 typed as the count), so the
    // player sees what was asked for rather than a clipped number.
    QString text() const;
};
ShopTotal TotalFor(int32_t unitPrice, double count, double strength);

// The total asks for more than the budget holds. A total beyond 32 bits is always more.
// Nothing over an empty purse is over the budget: a budget below 0 would otherwise warn
// again on every tick after each reset and the player could never leave.
bool OverBudget(const ShopTotal& total, int32_t gold);

// Whether the buy button shows for this order: the entry has a price, the strength does not
// read 0, and the count does not read below 0 (a negative count would sell back what the
// player does not have and fill the purse).
bool MayBuy(const ShopOrder& order);

enum class PurchaseResult {
    Bought,          // an item went into a slot, or soldiers joined
    NoRoom,          // "持ち物が多すぎます"
    TooManySoldiers, // "仲間は２５６人までです！"
    Refused,         // the order cannot be bought as it stands; nothing told, nothing changed
};

// The item key of an entry at a strength: the name, the strength written with a sign
// position (a blank before a number that is not negative) - "爆弾 1".
QString ShopItemKey(const QString& entry, int32_t strength);

// The first of slots 1 to 30 at which exactly one of these holds: it holds the key; its
// count is 0 or less. A slot with the key and nothing left in it is passed over. -1: none.
int FindShopSlot(const state::GameState& game, const QString& itemKey);

// Buys the order for the total the shop worked out: an item into the first qualifying slot,
// or soldiers up to 256 (heisi 255). The box comes before the change it announces. An order
// the buy button would not show for, or a total over the budget, is refused.
PurchaseResult Purchase(state::GameState& game, const ShopOrder& order, const ShopTotal& total,
                        services::MessageBox& box);

} // namespace home
