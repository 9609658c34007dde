#pragma once

#include <cstdint>

namespace services {

// The system bell. The windows install the window system's, once a frame at most; tests
// install one that counts.
class Bell {
public:
    virtual ~Bell() = default;
    virtual void ring() = 0;
};

// The bell installed (until the windows install theirs, one that keeps quiet).
Bell& bell();
Bell* installBell(Bell* bell);

// The system beep: the rules ask for one at every contact of a battle, and tests count those
// requests.
void beep();

// Beeps asked for within this many milliseconds of the bell that last sounded are heard in
// that bell. A melee asks for hundreds within the millisecond its step takes, one frame (at
// least 51 ms) after the last: the player hears one bell a step while soldiers are in contact.
inline constexpr uint32_t kBellFrameMs = 50;

// A bell that rings `inner` at once on a request, unless a bell already rang less than
// kBellFrameMs before on the tick clock; that request is then part of it.
class OncePerFrame final : public Bell {
public:
    explicit OncePerFrame(Bell& inner) : inner_(inner) {}
    void ring() override;

private:
    Bell& inner_;
    bool rung_ = false; // nothing has rung yet: the first request rings whatever the tick
    uint32_t lastBell_ = 0;
};

} // namespace services
