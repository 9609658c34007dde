/*
 * Checks how ui::keyCode turns a Qt key event into the integer key code used by the game, one
 * table row per key.
 */
#include "ui/windows/KeyCodes.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// The modifiers matter for digits: 0 gives 48 on the main row but 96 on the keypad. Return and
// keypad Enter share 13, Shift leaves a letter's code alone, and an unknown key gives 0.
TEST(KeyCodes, QtKeysMapToTheGamesCodes) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F2, Qt::NoModifier, 113},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        // Built by hand and passed directly, so no window or focus is involved.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(ui::keyCode(event), c.code) << std::hex << c.key;
    }
}

} // namespace
