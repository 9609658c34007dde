/*
 * Supplies tick counts from the system's monotonic clock and the time of day from Qt, through one
 * replaceable clock.
 */
#include "services/TickClock.h"

#include "services/Installable.h"

#include <time.h>

namespace services {

uint32_t MonotonicClock::ticks() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const uint64_t ms =
        static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    // The cast keeps the low 32 bits: 4294967301 ms reads as 5, which ticksBetween's unsigned
    // subtraction allows for.
    return static_cast<uint32_t>(ms);
}

QTime MonotonicClock::timeOfDay() {
    return QTime::currentTime();
}

namespace {
TickClock& realClock() {
    static MonotonicClock clock;
    return clock;
}
Installable<TickClock> current(realClock);
} // namespace

TickClock& tickClock() {
    return current.get();
}

TickClock* installTickClock(TickClock* clock) {
    return current.install(clock);
}

} // namespace services
