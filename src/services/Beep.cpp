#include "services/Beep.h"

namespace services {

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

} // namespace services
