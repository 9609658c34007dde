#include "ui/windows/Bell.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

namespace {

// The window system hears one bell for a frame's worth of beeps, and the first at once.
TEST(WindowSystemBell, RingsOnceAFrame) {
    testing_support::FakeClock clock;
    services::OncePerFrame bell(ui::windowSystemBell());
    const long long before = ui::bellsRung();
    clock.now = 500;
    bell.ring();
    EXPECT_EQ(ui::bellsRung() - before, 1);
    for (int i = 0; i < 511; ++i)
        bell.ring();
    clock.now = 549;
    bell.ring();
    EXPECT_EQ(ui::bellsRung() - before, 1);
    clock.now = 551;
    bell.ring();
    EXPECT_EQ(ui::bellsRung() - before, 2);
}

} // namespace
