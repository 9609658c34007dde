#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace state {

inline constexpr int kCountrySlots = 16; // 0 the player, 1..13 the opponents, 14 and 15 nobody's
inline constexpr int kOpponentCount = 13;
inline constexpr int kInventorySlots = 32; // 1..30 used, 0..30 saved, 31 always empty
inline constexpr int kFirstItemSlot = 1;
inline constexpr int kLastItemSlot = 30;
inline constexpr int kMaxHeisi = 255; // 256 soldiers
inline constexpr int32_t kMinMessageSpeed = 1;
inline constexpr int32_t kMaxMessageSpeed = 300;

struct Country {
    int32_t hp = 0;    // life of each soldier at the start of a battle
    int32_t wp = 0;    // set by a new game and saved; nothing reads it
    int32_t ofe = 0;   // attack
    int32_t def = 0;   // defence
    int32_t qui = 0;   // decisiveness
    int32_t gold = 0;  // national budget in yen
    int32_t win = 0;   // how often the player has beaten this country
    int32_t heisi = 0; // soldiers less one, 0..255
    QString name;

    bool operator==(const Country&) const = default;
};

struct InventorySlot {
    QString itemName; // an item key such as "爆弾 1"; empty for a free slot
    int32_t itemCount = 0;

    bool operator==(const InventorySlot&) const = default;
};

// Everything the whole game shares, from the start of the program to its end.
struct GameState {
    std::array<Country, kCountrySlots> CountryTable{};
    std::array<InventorySlot, kInventorySlots> Inventory{};

    QString NewLine;                     // CR LF, built by the title screen
    int32_t OpponentIndex = 0;           // slot of the current or last opponent
    std::array<QString, 2> BattleTalk{}; // the opening exchange of the current battle
    int32_t MessageSpeed = 0;            // ms per typed character, 1..300 once a game is set up
    int32_t DayCount = 0;                // game days since the new game
    int32_t DayTickCountdown = 0;
    int32_t TrainingDaysLeft = 0;
    int32_t TrainingKind = 0;
    QString SelectedItem;
    uint32_t LastFrameTick = 0; // the tick count as the clock gives it; compare with ticksBetween

    // Every number 0 and every text empty, as at the start of a run.
    void resetToStartOfRun() { *this = GameState{}; }

    bool operator==(const GameState&) const = default;
};

// The one game state of the program.
GameState& Module1();

} // namespace state
