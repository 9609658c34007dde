/*
 * Carries out one use of a battle item, from the item's text key to its effect on the armies and
 * the inventory. The key's kind picks a table row, and one digit of the key times that row's
 * multiplier gives the amount. For those kinds SIYOU calls the picture routines, changes the
 * battle state and then tells the player, reaching the windows only through the drawing, host and
 * box it is handed. Whatever the kind, it ends by taking the item from stock, forcing lives back
 * into range and turning the report over twice.
 */
#include "battle/Items.h"

#include "battle/BattleSetUp.h"
#include "battle/Curse.h"
#include "state/GameState.h"
#include "state/ItemKey.h"
#include "ui/services/MessageBox.h"
#include "ui/services/Numbers.h"
#include "ui/services/Random.h"

namespace battle {

namespace {

struct ItemRow {
    char16_t kind;
    // Counted from 1, as PotencyAt expects.
    int32_t potencyAt; // the character after the blank that follows the shop name
    int32_t multiplier;
};

// In the order the use tests them.
constexpr ItemRow kItems[] = {
    {u'ラ', 8, 600},  // ライフガード
    {u'ナ', 8, 300},  // ナースコール
    {u'ゴ', 8, 1000}, // ゴッドボイス
    {u'プ', 7, 20},   // プロテイン
    {u'鋼', 8, 20},   // 鋼鉄の首飾り
    {u'ク', 8, 20},   // クイックラン
    {u'爆', 4, 300},  // 爆弾
};

// Gives null for a kind without a row, 呪 among them; EffectAmount turns that into 0.
const ItemRow* rowOf(const QString& kind) {
    for (const ItemRow& row : kItems) {
        if (kind == QString(QChar(row.kind)))
            return &row;
    }
    return nullptr;
}

// Marks the battle busy for as long as one use runs.
class BusyWhileInUse {
public:
    // Create it only after checking that the flag is clear: the destructor resets it
    // unconditionally, so a nested one would end the outer use's protection early.
    explicit BusyWhileInUse(BattleState& battle) : battle_(battle) { battle_.ItemInUse = true; }
    ~BusyWhileInUse() { battle_.ItemInUse = false; }
    BusyWhileInUse(const BusyWhileInUse&) = delete;
    BusyWhileInUse& operator=(const BusyWhileInUse&) = delete;

private:
    BattleState& battle_;
};

int32_t& sideValue(BattleState& battle, QChar which) {
    if (which == u'O')
        return battle.SideOfe[0];
    if (which == u'D')
        return battle.SideDef[0];
    // Every letter other than O and D ends up here.
    return battle.SideQui[0];
}

// One value of the player's side up by the amount, another down by a third of it.
void trade(BattleState& battle, QChar raised, QChar lowered, double amount) {
    int32_t& up = sideValue(battle, raised);
    up = ui::roundHalfEven32(static_cast<double>(up) + amount);
    int32_t& down = sideValue(battle, lowered);
    // With an amount of 40, a raised value of 100 becomes 140 and a lowered one of 100 becomes 87,
    // from 86.67.
    down = ui::roundHalfEven32(static_cast<double>(down) - amount / 3.0);
}

// Adds the whole-numbered amount to a life, saturating.
void gain(int32_t& hp, double amount) {
    hp = ui::roundHalfEven32(static_cast<double>(hp) + amount);
}

} // namespace

int32_t PotencyAt(const QString& itemKey, int32_t position) {
    if (position < 1 || position > itemKey.size())
        return 0;
    // Reads a single character, so the potency is one digit. For "ライフガード 5", position 8 gives 5,
    // and EffectAmount makes it 5 * 600 = 3000.
    return ui::truncToInt32(ui::LeadingNumber(itemKey.mid(position - 1, 1)));
}

double EffectAmount(const QString& itemKey) {
    const ItemRow* row = rowOf(state::ItemKind(itemKey));
    if (row == nullptr)
        return 0.0;
    return static_cast<double>(PotencyAt(itemKey, row->potencyAt)) * row->multiplier;
}

void SIYOU(BattleState& battle, state::GameState& game, ui::Random& random, ui::MessageBox& box,
           Drawing& drawing, ItemHost& host) {
    if (battle.ItemInUse)
        return;
    const BusyWhileInUse busy(battle);
    // Read once: the dialog's timer goes on copying the list inside the boxes below.
    const QString used = game.SelectedItem;
    const QString k = state::ItemKind(used);
    const double amount = EffectAmount(used);
    const QString digits = ui::decimalText(ui::roundHalfEven32(amount));
    const QString& nl = game.NewLine;
    // The last index is inclusive, hence the <= in the loops.
    const int32_t ownLast = LastFieldedSoldier(game, 0);

    if (k == u"ラ") {
        act2(drawing, host);
        for (int32_t n = 0; n <= ownLast; ++n) {
            // Heals only the living. A life may pass its maximum here until HpClamp cuts it: 2500
            // plus 3000 is 5500, which a maximum of 4000 brings down to 4000.
            if (battle.SoldierHp[0][n] > 0)
                gain(battle.SoldierHp[0][n], amount);
        }
        box.tell(QStringLiteral("あなたの兵士はＨＰが") + digits + QStringLiteral("回復した！"));
    } else if (k == u"ナ") {
        ACT4(drawing, host);
        for (int32_t n = 0; n <= ownLast; ++n) {
            const float r = random.next();
            // True for draws from 0.2 to just under 0.4. The draw comes before the life test, so
            // every fielded soldier uses up one random number, fallen or not.
            if (ui::truncToInt32(r * 5.0f) == 1 && battle.SoldierHp[0][n] == 0) {
                gain(battle.SoldierHp[0][n], amount);
                battle.SideAlive[0] = ui::saturatingAdd(battle.SideAlive[0], 1);
                battle.Soldiers[0][n].visible = true;
            }
        }
        host.picturesChanged();
        box.tell(QStringLiteral("運のいい力尽きた兵士はＨＰが") + digits +
                 QStringLiteral("回復した！"));
    } else if (k == u"ゴ") {
        act2(drawing, host);
        ACT3(drawing, host);
        ACT4(drawing, host);
        for (int32_t n = 0; n <= ownLast; ++n) {
            // Has to be tested before the gain, which would lift a fallen soldier above 0 and
            // leave him out of the living count.
            if (battle.SoldierHp[0][n] < 1)
                battle.SideAlive[0] = ui::saturatingAdd(battle.SideAlive[0], 1);
            gain(battle.SoldierHp[0][n], amount);
            battle.Soldiers[0][n].visible = true;
        }
        host.picturesChanged();
        box.tell(QStringLiteral("あなたのすべての兵士はＨＰが") + digits +
                 QStringLiteral("回復した！"));
    } else if (k == u"プ") {
        ACT5(drawing, host);
        trade(battle, u'O', u'D', amount);
        box.tell(QStringLiteral("兵士は攻撃力が") + digits + QStringLiteral("増加した！") + nl +
                 QStringLiteral("が、自信過剰になり多少防御力が落ちた！"));
    } else if (k == u"鋼") {
        act6(drawing, host);
        trade(battle, u'D', u'Q', amount);
        box.tell(QStringLiteral("兵士は防御力が") + digits + QStringLiteral("増加した！") + nl +
                 QStringLiteral("が、重いため多少決断力が鈍った！"));
    } else if (k == u"ク") {
        ACT7(drawing, host);
        trade(battle, u'Q', u'O', amount);
        box.tell(QStringLiteral("兵士は決断力が") + digits + QStringLiteral("増加した！") + nl +
                 QStringLiteral("が、薬物使用してラリッてるため多少攻撃力が下がった！"));
    } else if (k == u"爆") {
        act1(drawing, host, random);
        const int32_t enemyLast = LastFieldedSoldier(game, 1);
        for (int32_t n = 0; n <= enemyLast; ++n) {
            int32_t& hp = battle.SoldierHp[1][n];
            // The fallen have already left SideAlive; hitting them again would subtract them
            // twice.
            if (hp <= 0)
                continue;
            const double r = random.next();
            hp = ui::roundHalfEven32(static_cast<double>(hp) - amount * r);
            // Each soldier has his own draw: with an amount of 900 and a draw of 0.5, a life of
            // 400 drops to -50. He leaves the count and the field here, and HpClamp later sets the
            // life to 0.
            if (hp < 1) {
                battle.SideAlive[1] = ui::saturatingSub(battle.SideAlive[1], 1);
                battle.Soldiers[1][n].visible = false;
            }
        }
        host.picturesChanged();
        box.tell(game.CountryTable[static_cast<size_t>(SideSlot(game, 1))].name +
                 QStringLiteral("兵士は爆風を受け約") + digits + QStringLiteral("ダメージ！"));
    }
    // The curse has no table row, so amount is 0 for it and NOROI works out the effect itself.
    if (k == u"呪")
        NOROI(battle, game, random, box, drawing, host);

    // Runs for every kind, even one that matched no branch. Stock and lives must be settled before
    // the IDO calls, which build the reports from them.
    ItemUpkeep(game, used);
    HpClamp(battle, game);
    host.picturesChanged();
    // Each call switches the panel to the other side, so two show both fresh reports and end on
    // the side that was showing before.
    host.IDO();
    host.IDO();
}

void ItemUpkeep(state::GameState& game, const QString& usedKey) {
    for (int32_t c = state::kFirstItemSlot; c <= state::kLastItemSlot; ++c) {
        state::InventorySlot& slot = game.Inventory[static_cast<size_t>(c)];
        if (slot.itemName == usedKey)
            slot.itemCount = ui::saturatingSub(slot.itemCount, 1);
        // Tested for every slot, not just the used one, so name and count are emptied together. An
        // empty key matches empty slots, whose count goes from 0 to -1 and is put back to 0 here.
        if (slot.itemCount < 1) {
            slot.itemName.clear();
            slot.itemCount = 0;
        }
    }
}

void HpClamp(BattleState& battle, const state::GameState& game) {
    // Both sides are covered, since healing can overshoot on side 0 and the bomb can push lives on
    // side 1 below 0.
    for (int32_t side = 0; side < kSides; ++side) {
        const int32_t last = LastFieldedSoldier(game, side);
        for (int32_t n = 0; n <= last; ++n) {
            int32_t& hp = battle.SoldierHp[side][n];
            if (hp < 0)
                hp = 0;
            // The maximum belongs to the country, so all soldiers of a side share it.
            const int32_t full = game.CountryTable[static_cast<size_t>(SideSlot(game, side))].hp;
            if (hp > full)
                hp = full;
        }
    }
}

void ItemNameShift(state::GameState& game) {
    for (int32_t i = state::kFirstItemSlot; i <= state::kLastItemSlot; ++i) {
        state::InventorySlot& slot = game.Inventory[static_cast<size_t>(i)];
        if (slot.itemName.isEmpty())
            slot.itemName = game.Inventory[static_cast<size_t>(i + 1)].itemName;
    }
}

} // namespace battle
