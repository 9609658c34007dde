#pragma once

#include "services/Beep.h"

namespace ui {

// The window system's bell, which the game installs once a frame at most (see OncePerFrame).
// It rings at once. On X the bell request goes out with the flush that follows
// the frame's paint, or, with nothing to paint, at the event loop's next turn, instead of with
// a flush of its own as QApplication::beep sends it: that costs a system call and a wake-up of
// the server per bell. Elsewhere it is QApplication::beep.
services::Bell& windowSystemBell();

// How many bells have gone to the window system so far.
long long bellsRung();

} // namespace ui
