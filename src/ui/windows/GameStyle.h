#pragma once

namespace ui {

// Installs the look of the game's controls, the same on every desktop: Qt's Fusion, with the
// keyboard focus always shown by a dotted rectangle, as the desktop the game was made for
// showed it. Fusion alone marks a focused button or list only once the player has pressed
// Tab, and a multi-line text box or a scroll bar never.
void installGameStyle();

} // namespace ui
