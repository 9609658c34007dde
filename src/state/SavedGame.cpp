#include "state/SavedGame.h"

#include "services/MessageBox.h"
#include "services/Numbers.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"

#include <QStringList>
#include <algorithm>
#include <type_traits>

namespace state {

namespace {

QString slotKey(const char16_t* prefix, int slot) {
    return QString::fromUtf16(prefix) + QString::number(slot);
}

// Walks the saved values in their one order; save, load and the key list all use it,
// so the three can never drift apart. `visit` gets (key, number&) or (key, text&).
template <class State, class Visit> void forEachSavedValue(State& game, Visit&& visit) {
    // With 16 country slots the walk makes 16 * 9 + 31 * 2 + 2 = 208 visits, the number in
    // kSavedValueCount; a value added here changes that sum.
    for (int i = 0; i < kCountrySlots; ++i) {
        auto& c = game.CountryTable[i];
        visit(slotKey(u"hp", i), c.hp);
        visit(slotKey(u"wp", i), c.wp);
        visit(slotKey(u"OFE", i), c.ofe);
        visit(slotKey(u"DEF", i), c.def);
        visit(slotKey(u"qui", i), c.qui);
        visit(slotKey(u"gold", i), c.gold);
        visit(slotKey(u"win", i), c.win);
        visit(slotKey(u"heisi", i), c.heisi);
        visit(slotKey(u"name", i), c.name);
    }
    for (int i = 0; i < kSavedInventorySlots; ++i) {
        auto& slot = game.Inventory[i];
        visit(slotKey(u"item", i), slot.itemName);
        visit(slotKey(u"kosuu", i), slot.itemCount);
    }
    visit(QStringLiteral("speed"), game.MessageSpeed);
    visit(QStringLiteral("day"), game.DayCount);
}

} // namespace

QStringList SavedKeys() {
    QStringList keys;
    keys.reserve(kSavedValueCount);
    // Only the keys are wanted, so a default state will do; being const, it makes the walk hand
    // out const references.
    const GameState none;
    forEachSavedValue(none, [&](const QString& key, const auto&) { keys.append(key); });
    return keys;
}

bool SaveGame(const GameState& game, services::SettingsStore& store, services::MessageBox& box) {
    forEachSavedValue(game, [&](const QString& key, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QString>)
            store.write(key, value);
        else
            store.write(key, services::decimalText(value));
    });
    // The suspend command ends the program right after saving: the values must be on disk.
    switch (store.sync()) {
    case services::SyncResult::Written:
        return true;
    case services::SyncResult::DamagedFileKept:
        box.tell(QStringLiteral("記録ファイルが壊れていて、その写しを作れませんでした。") +
                     game.NewLine +
                     QStringLiteral("元のファイルはそのまま残し、今回の記録は保存していません。") +
                     game.NewLine + StoreFailureDetail(game, store),
                 services::MsgIcon::Exclamation);
        return false;
    case services::SyncResult::NotWritten:
        break;
    }
    box.tell(QStringLiteral("記録を保存できませんでした。") + game.NewLine +
                 StoreFailureDetail(game, store),
             services::MsgIcon::Exclamation);
    return false;
}

bool SaveBeforeQuitting(const GameState& game, services::SettingsStore& store,
                        services::MessageBox& box) {
    if (SaveGame(game, store, box))
        return true;
    // Everything since the last good save would go: staying is the safe answer.
    return box.ask(QStringLiteral("記録を保存できないまま終了しますか？"),
                   services::MsgIcon::Question, services::MsgDefault::Second);
}

QString StoreFailureDetail(const GameState& game, const services::SettingsStore& store) {
    const QString reason = store.lastError();
    return reason.isEmpty() ? store.location() : store.location() + game.NewLine + reason;
}

LoadResult LoadGame(GameState& game, services::SettingsStore& store) {
    // A file that is there but cannot be read is not the same as no saved game: the player
    // hears of it, and nothing is loaded from a read that may have stopped half way.
    if (!store.readable())
        return LoadResult::Unreadable;
    GameState loaded = game;
    int found = 0;
    forEachSavedValue(loaded, [&](const QString& key, auto& value) {
        const std::optional<QString> text = store.read(key);
        if (!text)
            return;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QString>) {
            value = *text;
            ++found;
        } else if (services::parseDecimalInt32(*text, value)) {
            ++found;
        }
    });
    if (found == 0)
        return LoadResult::NoSavedGame;

    // The home screen's speed bar and the battle's soldier arrays hold only these ranges.
    loaded.MessageSpeed = std::clamp(loaded.MessageSpeed, kMinMessageSpeed, kMaxMessageSpeed);
    for (Country& c : loaded.CountryTable)
        c.heisi = std::clamp(c.heisi, 0, kMaxHeisi);
    game = loaded;
    return LoadResult::Loaded;
}

} // namespace state
