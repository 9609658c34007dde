#pragma once

class QKeyEvent;

namespace ui {

// Key codes as the game's handlers know them.
inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyMenu = 18; // Alt
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyA = 65;       // letters run from 65 (A) to 90 (Z)
inline constexpr int kKeyNumpad0 = 96; // numpad digits run from 96 to 105
inline constexpr int kKeyF1 = 112;     // F1 to F12 run from 112 to 123

// The game's code for a Qt key event; 0 for a key the game has no code for.
int keyCode(const QKeyEvent& event);

} // namespace ui
