#pragma once

namespace services {

// Key codes as the game's handlers know them. The rules read them too, so they stand here,
// apart from the windows' translation of Qt's keys into them.
inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyMenu = 18; // Alt
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37; // the four arrows run from 37 to 40
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyA = 65;       // letters run from 65 (A) to 90 (Z)
inline constexpr int kKeyNumpad0 = 96; // numpad digits run from 96 to 105
inline constexpr int kKeyF1 = 112;     // F1 to F12 run from 112 to 123

} // namespace services
