#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace battle {

inline constexpr int kSides = 2;             // BattleSide: 0 the player, 1 the opponent
inline constexpr int kSoldiersPerSide = 256; // soldier numbers 0..255
inline constexpr int kLastSoldier = kSoldiersPerSide - 1;

// Places and sizes in twips, as the battle screen lays them out.
inline constexpr float kSoldierSize = 255.0f;  // every soldier picture is 255 x 255
inline constexpr float kFieldTop = 1455.0f;    // the banner's height: the field starts below it
inline constexpr float kPlayerLeft = 7200.0f;  // HEIM(0)
inline constexpr float kOpponentLeft = 120.0f; // HEIT(0)
inline constexpr float kSoldierTop = 1680.0f;  // both soldier 0
inline constexpr int32_t kPanelHeight = 1695;  // kab
inline constexpr int32_t kPanelDesignTop = 6000;

// One soldier picture: HEIM(n) on side 0, HEIT(n) on side 1. The pictures are drawn by the
// field from these values; a picture that does not exist is simply never visible.
struct SoldierPicture {
    float left = 0.0f;
    float top = 0.0f;
    bool visible = false;

    bool operator==(const SoldierPicture&) const = default;
};

// The battle screen's own variables. They outlive the window: the next set-up starts from
// what the last battle left and writes every value a battle reads before reading it.
struct BattleState {
    int32_t BannerTick = 0;              // -1 before the first intro tick, then 0..19
    int32_t BannerFrame = -1;            // FE1 element the banner shows; -1 none yet
    std::array<int32_t, 2> TalkLength{}; // line length + 20
    int32_t TalkCharPos = 0;             // 1-based position of the next character
    int32_t TalkIndex = 0;               // 0, 1 the lines; 2 the title flash
    int32_t FightFlashTicks = 0;
    std::array<std::array<int32_t, kSoldiersPerSide>, kSides> SoldierHp{};
    std::array<std::array<int32_t, kSoldiersPerSide>, kSides> SoldierTarget{};
    std::array<int32_t, kSides> SideOfe{};
    std::array<int32_t, kSides> SideDef{};
    std::array<int32_t, kSides> SideQui{};
    std::array<int32_t, kSides> SideAlive{};
    QString Strategy;
    int32_t ActingSide = 0;
    int32_t ActingSoldier = 0;

    // The soldier pictures of the screen now loaded, and the ICONS element HEIT wears
    // (HEIM always wears ICONS(0)).
    std::array<std::array<SoldierPicture, kSoldiersPerSide>, kSides> Soldiers{};
    std::array<int32_t, kSides> FieldedPictures{}; // HEIM/HEIT elements that exist
    int32_t OpponentIcon = 1;

    // Set once this battle's outcome has begun to be settled. The outcome message runs a
    // nested event loop in which the 1 ms step timer keeps ticking; no step may run there
    // and nothing may be settled twice.
    bool Settled = false;
    // Set while an item is being used. Its pictures and boxes keep the thread, and the boxes'
    // loops let timers tick: no step may run and no second use may start meanwhile.
    bool ItemInUse = false;

    bool operator==(const BattleState&) const = default;
};

// The one battle state of the program.
BattleState& battleState();

// The battle window's outer size in twips, frame and title bar included.
struct OuterSize {
    int32_t width = 0;
    int32_t height = 0;
};

// HAI: the banner's next tick; it changes picture at 0 and at 10.
void HAI(BattleState& battle);

} // namespace battle
