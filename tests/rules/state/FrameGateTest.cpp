#include "state/FrameGate.h"
#include "state/GameState.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

namespace {

using testing_support::FakeClock;

TEST(FrameGate, PassesOnlyAfterMoreThanFiftyMsAndTakesTheSecondReading) {
    const struct {
        uint32_t last, now;
        bool passes;
    } cases[] = {
        {1000, 1050, false},               // exactly 50 ms: not yet
        {1000, 1051, true},                // 51 ms
        {1000, 1000, false},               //
        {0xFFFFFFF0u, 0x00000022u, false}, // 50 ms across the wrap
        {0xFFFFFFF0u, 0x00000023u, true},
        {0x7FFFFFF0u, 0x80000022u, false}, // across the sign change of a signed reading
        {0x7FFFFFF0u, 0x80000023u, true},
        {0, 0x90000000u, true}, // the first frame of a run with a large tick count
    };
    for (const auto& c : cases) {
        FakeClock clock;
        clock.now = c.now;
        clock.advancePerRead = 3;
        state::GameState game;
        game.LastFrameTick = c.last;
        EXPECT_EQ(state::FrameGate(game, clock), c.passes) << c.last << " " << c.now;
        // A frame that runs remembers the clock as read after the test, 3 ms later here.
        EXPECT_EQ(game.LastFrameTick, c.passes ? c.now + 3 : c.last);
    }
}

TEST(FrameGate, FramesComeAtMostOnePerFiftyOneMs) {
    FakeClock clock;
    state::GameState game;
    clock.now = 5000;
    int frames = 0;
    for (int ms = 0; ms < 510; ++ms, ++clock.now)
        frames += state::FrameGate(game, clock);
    EXPECT_EQ(frames, 10); // at 5000, 5051, ..., 5459
}

} // namespace
