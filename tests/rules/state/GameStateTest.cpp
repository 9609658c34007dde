#include "state/GameState.h"
#include "services/TickClock.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

// The frame gates of the battle and the ending compare ticks only as unsigned differences;
// a signed field would invite a subtraction that overflows at the wrap.
static_assert(std::is_same_v<decltype(state::GameState::LastFrameTick), uint32_t>);

TEST(GameState, TheLastFrameTickKeepsTheClocksPatternAcrossTheWrap) {
    testing_support::FakeClock clock;
    state::GameState game;
    clock.now = 0xFFFFFFF0u;
    game.LastFrameTick = services::tickClock().ticks();
    EXPECT_EQ(game.LastFrameTick, 0xFFFFFFF0u);
    clock.now = 0x22u;
    EXPECT_EQ(services::ticksBetween(game.LastFrameTick, services::tickClock().ticks()), 0x32u);
    game.resetToStartOfRun();
    EXPECT_EQ(game.LastFrameTick, 0u);
}

} // namespace
