#pragma once

#include <functional>

namespace ui {

// The window system's bell, as the beep service's handler: it rings at once, and at most once
// a bell frame (see oncePerFrame). On X the bell request goes out with the flush that follows
// the frame's paint, or, with nothing to paint, at the event loop's next turn, instead of with
// a flush of its own as QApplication::beep sends it: that costs a system call and a wake-up of
// the server per bell. Elsewhere it is QApplication::beep.
std::function<void()> windowSystemBell();

// How many bells have gone to the window system so far.
long long bellsRung();

} // namespace ui
