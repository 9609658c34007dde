#pragma once

#include <functional>

namespace services {

// The system beep. The windows route it to QApplication::beep(); tests count it.
void beep();
std::function<void()> installBeep(std::function<void()> handler);

} // namespace services
