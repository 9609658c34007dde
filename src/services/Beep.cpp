/*
 * Looks up the installed bell afresh at each beep, so a newly installed one takes effect with the
 * next request.
 */
#include "services/Beep.h"

#include "services/Installable.h"
#include "services/TickClock.h"

namespace services {

namespace {

class QuietBell final : public Bell {
public:
    void ring() override {}
};

Bell& quietBell() {
    static QuietBell quiet;
    return quiet;
}

Installable<Bell> current(quietBell);

} // namespace

Bell& bell() {
    return current.get();
}

Bell* installBell(Bell* next) {
    return current.install(next);
}

void beep() {
    bell().ring();
}

void OncePerFrame::ring() {
    const uint32_t now = tickClock().ticks();
    if (rung_ && ticksBetween(lastBell_, now) < kBellFrameMs)
        return;
    rung_ = true;
    // A request that is dropped leaves the mark alone: requests at 0, 30 and 60 ms ring at 0 and
    // 60.
    lastBell_ = now;
    inner_.ring();
}

} // namespace services
