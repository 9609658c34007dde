/*
 * Builds the status text of one country slot as a single string and changes nothing in the game.
 * Lines common to all countries come first; slot 0 then lists the inventory, and the other slots
 * show their victories instead.
 */
#include "home/StatusPanel.h"

#include "services/Numbers.h"
#include "state/GameState.h"

namespace home {

QString StatusPanel(const state::GameState& game, int32_t slot) {
    // This must come before the cast below, which would turn -1 into a huge index.
    if (slot < 0 || slot >= state::kCountrySlots)
        return {};
    const state::Country& c = game.CountryTable[static_cast<size_t>(slot)];
    const QString& nl = game.NewLine;
    using services::decimalText;

    // The blanks are part of the look: ASCII and ideographic spaces line the values up
    // in the proportional face.
    QString text;
    // Room for 24 characters per item slot plus 128 limits reallocation while appending; a longer
    // text still grows by itself.
    text.reserve(state::kLastItemSlot * 24 + 128);
    text += QStringLiteral("国名－－") + c.name + QStringLiteral("国") + nl;
    // heisi is one less than the number of soldiers, so 0 shows as 1.
    text += QStringLiteral("兵士") + decimalText(services::saturatingAdd(c.heisi, 1)) +
            QStringLiteral("人") + nl;
    text += QStringLiteral("生命力") + decimalText(c.hp) + nl;
    text += QStringLiteral("戦闘力 ") + decimalText(c.ofe) + QStringLiteral("　　防御力 ") +
            decimalText(c.def) + QStringLiteral("　  決断力 ") + decimalText(c.qui) + nl;
    text += QStringLiteral("国家予算   ") + decimalText(c.gold) + QStringLiteral("￥") + nl;
    if (slot == 0) {
        text += QStringLiteral("戦利品　３０種") + nl;
        for (int k = state::kFirstItemSlot; k <= state::kLastItemSlot; ++k) {
            const state::InventorySlot& item = game.Inventory[static_cast<size_t>(k)];
            text += decimalText(k) + QStringLiteral("  ") + item.itemName + QStringLiteral("　") +
                    decimalText(item.itemCount) + QStringLiteral("個") + nl;
        }
    } else {
        text += QStringLiteral("対戦勝利数") + decimalText(c.win) + nl;
    }
    return text;
}

} // namespace home
