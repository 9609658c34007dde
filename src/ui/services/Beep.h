#pragma once

#include <cstdint>
#include <functional>

namespace ui {

// The system beep. The rules ask for one at every contact of a battle, and tests count those
// requests; the windows put the window system's bell behind it, once a frame at most.
void beep();
std::function<void()> installBeep(std::function<void()> handler);

// Beeps asked for within this many milliseconds of the bell that last sounded are heard in
// that bell. A melee asks for hundreds within the millisecond its step takes, one frame (at
// least 51 ms) after the last: the player hears one bell a step while soldiers are in contact.
inline constexpr uint32_t kBellFrameMs = 50;

// A beep handler that rings `bell` at once on a request, unless a bell already rang less than
// kBellFrameMs before on the tick clock; that request is then part of it.
std::function<void()> oncePerFrame(std::function<void()> bell);

} // namespace ui
