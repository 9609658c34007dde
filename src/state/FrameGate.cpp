/*
 * Paces frames by the tick kept in the game state.
 */
#include "state/FrameGate.h"

#include "services/TickClock.h"
#include "state/GameState.h"

namespace state {

namespace {
constexpr uint32_t kFrameMs = 50;
}

bool FrameGate(GameState& game, services::TickClock& clock) {
    const uint32_t now = clock.ticks();
    // A refused call leaves LastFrameTick alone, so the wait keeps growing.
    if (services::ticksBetween(game.LastFrameTick, now) <= kFrameMs)
        return false;
    game.LastFrameTick = clock.ticks();
    return true;
}

} // namespace state
