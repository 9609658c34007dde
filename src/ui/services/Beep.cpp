/*
 * Routes beep requests to one replaceable handler, silent while it is empty, and can wrap a bell
 * so that requests close together ring it once.
 */
#include "ui/services/Beep.h"

#include "ui/services/TickClock.h"

#include <memory>
#include <utility>

namespace ui {

namespace {
std::function<void()>& handler() {
    static std::function<void()> h;
    return h;
}
} // namespace

void beep() {
    if (handler())
        handler()();
}

std::function<void()> installBeep(std::function<void()> h) {
    auto previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

std::function<void()> oncePerFrame(std::function<void()> bell) {
    struct Gate {
        std::function<void()> bell;
        bool rung = false; // nothing has rung yet: the first request rings whatever the tick
        uint32_t lastBell = 0;
    };
    // Copies of the returned function share this gate, so they keep one common last bell.
    auto gate = std::make_shared<Gate>(Gate{std::move(bell)});
    return [gate] {
        const uint32_t now = tickClock().ticks();
        // A swallowed request leaves lastBell alone: requests every 10 ms ring at 0, 50 and 100.
        if (gate->rung && ticksBetween(gate->lastBell, now) < kBellFrameMs)
            return;
        gate->rung = true;
        gate->lastBell = now;
        if (gate->bell)
            gate->bell();
    };
}

} // namespace ui
