#pragma once

#include <cstdint>
#include <random>

namespace services {

// The game's one random generator: uniform draws in [0, 1), never 1.
class Random {
public:
    virtual ~Random() = default;
    virtual float next() = 0;
    virtual void reseedFromClock() = 0;

    // A pick among n possibilities: the integer part of a draw times n.
    int32_t pick(int32_t n) { return static_cast<int32_t>(next() * static_cast<float>(n)); }
};

// A 32-bit Mersenne Twister with a fixed seed at start, so a run that has not yet reseeded
// draws the same numbers every time.
class MersenneRandom final : public Random {
public:
    static constexpr uint32_t kStartSeed = 5489u;
    MersenneRandom() : engine_(kStartSeed) {}
    float next() override;
    void reseedFromClock() override;
    // 24 bits fit a float's mantissa exactly, so the largest draw is 1 - 2^-24.
    static float toUnit(uint32_t bits) {
        return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
    }
    void seed(uint32_t s) { engine_.seed(s); }

private:
    std::mt19937 engine_;
};

Random& random();
Random* installRandom(Random* generator);

} // namespace services
