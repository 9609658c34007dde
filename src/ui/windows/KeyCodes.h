#pragma once

#include "services/KeyCodes.h"

class QKeyEvent;

namespace ui {

// The game's code for a Qt key event; 0 for a key the game has no code for.
int keyCode(const QKeyEvent& event);

} // namespace ui
