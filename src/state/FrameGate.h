#pragma once

namespace services {
class TickClock;
}

namespace state {

struct GameState;

// The one frame rule of the battle and the ending: a frame runs only when more than 50 ms
// have passed since the last one. The last frame's time is a second reading of the clock,
// taken after the test, so two frames are at least 51 ms apart. Ticks are compared as an
// unsigned difference, so the gate keeps working when the tick count passes 2^31 and when
// it wraps. Returns whether this frame runs.
bool FrameGate(GameState& game, services::TickClock& clock);

} // namespace state
