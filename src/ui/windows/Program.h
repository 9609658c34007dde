#pragma once

namespace ui {

// Ends the program at once: no window's Unload runs after it, no timer ticks, nothing is
// saved again. The event loop is left, so destructors still run.
void endProgramNow();

// Whether the program has been ended (the windows are then only waiting to be destroyed).
bool programEnded();

// Lets a test start over after a program end.
void resetProgramEnded();

} // namespace ui
