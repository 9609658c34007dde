/*
 * Keeps the flag that marks the program as ended.
 */
#include "ui/windows/Program.h"

#include "ui/windows/WindowRegistry.h"

#include <QCoreApplication>

namespace ui {

namespace {
bool ended = false;
}

void endProgramNow() {
    // Set before anything else, so windows already refuse to close during the freeze.
    ended = true;
    windows().freezeAll();
    QCoreApplication::exit(0);
}

bool programEnded() {
    return ended;
}

void resetProgramEnded() {
    ended = false;
}

} // namespace ui
