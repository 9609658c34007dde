/*
 * Checks that a burst of beeps rings at most one bell per 50 ms frame. A beep travels through the
 * installed CountingBell to the OncePerFrame gate, and what the gate lets through raises the
 * TallyBell's count, which is noted after each request at a scripted tick.
 */
#include "services/Beep.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using testing_support::FakeClock;

TEST(OncePerFrame, RingsAtOnceThenOnceAFrameCountedFromTheBell) {
    const struct {
        const char* what;
        std::vector<uint32_t> requests; // the tick of each beep asked for
        std::vector<int> rung;          // the bells rung after each of them
    } cases[] = {
        {"a lone beep, early in the clock's life", {7}, {1}},
        {"a step's contacts in one millisecond", {1000, 1000, 1000, 1001}, {1, 1, 1, 1}},
        {"49 ms later: still the same frame", {1000, 1049}, {1, 1}},
        {"50 ms later: the next frame", {1000, 1050}, {1, 2}},
        {"steps 51 ms apart", {1000, 1000, 1051, 1051, 1102}, {1, 1, 2, 2, 3}},
        {"the frame runs from the bell, not from the last request",
         {1000, 1030, 1060, 1090, 1110},
         {1, 1, 2, 2, 3}},
        {"across the wrap of the tick count", {0xFFFFFFF0u, 0x21u, 0x22u}, {1, 1, 2}},
    };
    // In the wrap case 0xFFFFFFF0 to 0x21 is 49 ms modulo 2^32 and stays silent; 0x22 makes it 50
    // and rings.
    for (const auto& c : cases) {
        FakeClock clock;
        testing_support::TallyBell rung;
        services::OncePerFrame gate(rung);
        testing_support::CountingBell installed(&gate); // the rules' beep reaches the gate
        std::vector<int> seen;
        for (const uint32_t tick : c.requests) {
            clock.now = tick;
            services::beep();
            seen.push_back(rung.count);
        }
        EXPECT_EQ(seen, c.rung) << c.what;
    }
}

} // namespace
