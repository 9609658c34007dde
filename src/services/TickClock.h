#pragma once

#include <QTime>
#include <cstdint>

namespace services {

// The system's millisecond tick count (32 bits, wraps after about 49.7 days) and the time of day.
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual uint32_t ticks() = 0;
    virtual QTime timeOfDay() = 0;
};

// Milliseconds of the monotonic clock.
class MonotonicClock final : public TickClock {
public:
    uint32_t ticks() override;
    QTime timeOfDay() override;
};

// Milliseconds from `since` to `now`, right across a wrap of the tick count.
inline uint32_t ticksBetween(uint32_t since, uint32_t now) {
    return now - since;
}

TickClock& tickClock();
TickClock* installTickClock(TickClock* clock);

} // namespace services
