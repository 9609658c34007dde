#include "battle/Items.h"

#include "battle/BattleSetUp.h"
#include "battle/Curse.h"
#include "battle/SoldierFate.h"
#include "services/MessageBox.h"
#include "services/Numbers.h"
#include "services/Random.h"
#include "state/GameState.h"
#include "state/ItemKey.h"

#include <array>

namespace battle {

namespace {

// What one use works on. The player's last fielded soldier is read once, as the use begins.
struct ItemUse {
    BattleState& battle;
    state::GameState& game;
    services::Random& random;
    services::MessageBox& box;
    Drawing& drawing;
    ItemHost& host;
    double amount;
    int32_t ownLast;
};

// A picture in the shape the table holds it; most of them draw no random numbers.
using Picture = void (*)(Drawing&, EffectHost&, services::Random&);
template <void (*picture)(Drawing&, EffectHost&)>
void withoutDraws(Drawing& drawing, EffectHost& host, services::Random&) {
    picture(drawing, host);
}

// The box that tells what the item did: the opponent's name where it leads, the text before
// the amount, the amount in whole numbers, the text after it and, where there is one, a second
// line.
struct ItemMessage {
    bool opponentFirst;
    const char16_t* before;
    const char16_t* after;
    const char16_t* secondLine;
};

struct ItemRow {
    char16_t kind;
    int32_t potencyAt;               // the character after the blank that follows the shop name
    int32_t multiplier;              // 0 for a kind with no amount of its own
    std::array<Picture, 3> pictures; // drawn in this order before the effect
    void (*effect)(ItemUse&);
    ItemMessage message; // none where `before` is null: the effect tells its own
};

// Adds the whole-numbered amount to a life, saturating.
int32_t gained(int32_t hp, double amount) {
    return services::roundHalfEven32(static_cast<double>(hp) + amount);
}

// Every living own soldier gains the amount; the fallen stay down.
void healTheLiving(ItemUse& use) {
    for (int32_t n = 0; n <= use.ownLast; ++n) {
        int32_t& hp = use.battle.SoldierHp[0][n];
        if (hp > 0)
            hp = gained(hp, use.amount);
    }
}

// One draw per own soldier; a fallen one (life exactly 0) whose draw gives 1 of 0..4 rises
// with the amount.
void reviveTheLucky(ItemUse& use) {
    for (int32_t n = 0; n <= use.ownLast; ++n) {
        const float r = use.random.next();
        const int32_t hp = use.battle.SoldierHp[0][n];
        if (services::truncToInt32(r * 5.0f) == 1 && hp == 0)
            Revive(use.battle, 0, n, gained(hp, use.amount));
    }
    use.host.picturesChanged();
}

// Every own soldier, living or fallen, gains the amount and stands.
void reviveAll(ItemUse& use) {
    for (int32_t n = 0; n <= use.ownLast; ++n)
        Revive(use.battle, 0, n, gained(use.battle.SoldierHp[0][n], use.amount));
    use.host.picturesChanged();
}

// One value of the player's side up by the amount, another down by a third of it.
using SideValues = std::array<int32_t, kSides> BattleState::*;
template <SideValues raised, SideValues lowered> void trade(ItemUse& use) {
    int32_t& up = (use.battle.*raised)[0];
    up = services::roundHalfEven32(static_cast<double>(up) + use.amount);
    int32_t& down = (use.battle.*lowered)[0];
    down = services::roundHalfEven32(static_cast<double>(down) - use.amount / 3.0);
}

// Every living enemy loses up to the amount, one draw each; the fallen keep their life as
// struck until the use brings it into range.
void blast(ItemUse& use) {
    const int32_t enemyLast = LastFieldedSoldier(use.game, 1);
    for (int32_t n = 0; n <= enemyLast; ++n) {
        int32_t& hp = use.battle.SoldierHp[1][n];
        if (hp <= 0)
            continue;
        const double r = use.random.next();
        hp = services::roundHalfEven32(static_cast<double>(hp) - use.amount * r);
        FallIfDown(use.battle, 1, n, FallenLife::AsStruck);
    }
    use.host.picturesChanged();
}

void curse(ItemUse& use) {
    NOROI(use.battle, use.game, use.random, use.box, use.drawing, use.host);
}

constexpr ItemRow kItems[] = {
    // ライフガード
    {u'ラ',
     8,
     600,
     {withoutDraws<act2>},
     healTheLiving,
     {false, u"あなたの兵士はＨＰが", u"回復した！", nullptr}},
    // ナースコール
    {u'ナ',
     8,
     300,
     {withoutDraws<ACT4>},
     reviveTheLucky,
     {false, u"運のいい力尽きた兵士はＨＰが", u"回復した！", nullptr}},
    // ゴッドボイス
    {u'ゴ',
     8,
     1000,
     {withoutDraws<act2>, withoutDraws<ACT3>, withoutDraws<ACT4>},
     reviveAll,
     {false, u"あなたのすべての兵士はＨＰが", u"回復した！", nullptr}},
    // プロテイン
    {u'プ',
     7,
     20,
     {withoutDraws<ACT5>},
     trade<&BattleState::SideOfe, &BattleState::SideDef>,
     {false, u"兵士は攻撃力が", u"増加した！", u"が、自信過剰になり多少防御力が落ちた！"}},
    // 鋼鉄の首飾り
    {u'鋼',
     8,
     20,
     {withoutDraws<act6>},
     trade<&BattleState::SideDef, &BattleState::SideQui>,
     {false, u"兵士は防御力が", u"増加した！", u"が、重いため多少決断力が鈍った！"}},
    // クイックラン
    {u'ク',
     8,
     20,
     {withoutDraws<ACT7>},
     trade<&BattleState::SideQui, &BattleState::SideOfe>,
     {false, u"兵士は決断力が", u"増加した！",
      u"が、薬物使用してラリッてるため多少攻撃力が下がった！"}},
    // 爆弾
    {u'爆', 4, 300, {act1}, blast, {true, u"兵士は爆風を受け約", u"ダメージ！", nullptr}},
    // 呪いの笑い袋: its outcome tells its own boxes
    {u'呪', 0, 0, {}, curse, {false, nullptr, nullptr, nullptr}},
};

// Gives null for a kind without a row, 呪 among them; EffectAmount turns that into 0.
const ItemRow* rowOf(const QString& kind) {
    for (const ItemRow& row : kItems) {
        if (kind == QString(QChar(row.kind)))
            return &row;
    }
    return nullptr;
}

QString messageText(const ItemMessage& message, const ItemUse& use) {
    QString text;
    if (message.opponentFirst)
        text += use.game.CountryTable[static_cast<size_t>(SideSlot(use.game, 1))].name;
    text += QString::fromUtf16(message.before) +
            services::decimalText(services::roundHalfEven32(use.amount)) +
            QString::fromUtf16(message.after);
    if (message.secondLine != nullptr)
        text += use.game.NewLine + QString::fromUtf16(message.secondLine);
    return text;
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

} // namespace

int32_t PotencyAt(const QString& itemKey, int32_t position) {
    if (position < 1 || position > itemKey.size())
        return 0;
    return services::truncToInt32(services::LeadingNumber(itemKey.mid(position - 1, 1)));
}

double EffectAmount(const QString& itemKey) {
    const ItemRow* row = rowOf(state::ItemKind(itemKey));
    if (row == nullptr)
        return 0.0;
    return static_cast<double>(PotencyAt(itemKey, row->potencyAt)) * row->multiplier;
}

void SIYOU(BattleState& battle, state::GameState& game, services::Random& random,
           services::MessageBox& box, Drawing& drawing, ItemHost& host) {
    if (battle.ItemInUse)
        return;
    const BusyWhileInUse busy(battle);
    // Read once: the dialog's timer goes on copying the list inside the boxes below.
    const QString used = game.SelectedItem;
    const ItemRow* row = rowOf(state::ItemKind(used));
    if (row != nullptr) {
        const double amount = EffectAmount(used);
        ItemUse use{battle, game, random, box, drawing, host, amount, LastFieldedSoldier(game, 0)};
        for (const Picture picture : row->pictures) {
            if (picture != nullptr)
                picture(drawing, host, random);
        }
        row->effect(use);
        if (row->message.before != nullptr)
            box.tell(messageText(row->message, use));
    }

    ItemUpkeep(game, used);
    HpClamp(battle, game);
    host.picturesChanged();
    host.IDO();
    host.IDO();
}

void ItemUpkeep(state::GameState& game, const QString& usedKey) {
    for (int32_t c = state::kFirstItemSlot; c <= state::kLastItemSlot; ++c) {
        state::InventorySlot& slot = game.Inventory[static_cast<size_t>(c)];
        if (slot.itemName == usedKey)
            slot.itemCount = services::saturatingSub(slot.itemCount, 1);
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
