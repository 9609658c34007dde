/*
 * Hands out the installed generator, or else a single Mersenne Twister made on first use, so its
 * callers draw from one shared sequence.
 */
#include "services/Random.h"

#include "services/Installable.h"

#include <chrono>

namespace services {

float MersenneRandom::next() {
    return toUnit(engine_());
}

void MersenneRandom::reseedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // The seed holds 32 bits, so the upper half of the microsecond count is folded in before the
    // cast drops it.
    engine_.seed(static_cast<uint32_t>(us ^ (us >> 32)));
}

namespace {
Random& realRandom() {
    static MersenneRandom generator;
    return generator;
}
Installable<Random> current(realRandom);
} // namespace

Random& random() {
    return current.get();
}

Random* installRandom(Random* generator) {
    return current.install(generator);
}

} // namespace services
