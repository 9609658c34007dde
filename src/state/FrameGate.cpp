/*
 * Paces frames by the last frame's tick, kept in the shared game state.
 */
#include "state/FrameGate.h"

#include "state/GameState.h"
#include "ui/services/TickClock.h"

namespace state {

namespace {
constexpr uint32_t kFrameMs = 50;
}

bool FrameGate(GameState& game, ui::TickClock& clock) {
    const uint32_t now = clock.ticks();
    // A refusal leaves LastFrameTick alone, so the wait still counts from the last frame that ran.
    if (ui::ticksBetween(game.LastFrameTick, now) <= kFrameMs)
        return false;
    game.LastFrameTick = clock.ticks();
    return true;
}

} // namespace state
