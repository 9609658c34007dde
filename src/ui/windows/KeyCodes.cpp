/*
 * Maps Qt key events to the game's codes, by offset for digits, letters and function keys, and one
 * by one for the rest.
 */
#include "ui/windows/KeyCodes.h"

#include <QKeyEvent>

namespace ui {

int keyCode(const QKeyEvent& event) {
    const int k = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // Only the keypad modifier tells the two sets of digits apart: 7 gives 96 + 7 = 103 on the
    // keypad and 48 + 7 = 55 on the main row.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? kKeyNumpad0 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return kKeyA + (k - Qt::Key_A);
    // F5 gives 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return kKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return kKeyBack;
    case Qt::Key_Tab:
        return kKeyTab;
    case Qt::Key_Return:
    // Qt's name for the keypad's Enter, which shares the code of the main one.
    case Qt::Key_Enter:
        return kKeyReturn;
    case Qt::Key_Shift:
        return kKeyShift;
    case Qt::Key_Control:
        return kKeyControl;
    case Qt::Key_Alt:
        return kKeyMenu;
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Space:
        return kKeySpace;
    // With Num Lock off the keypad sends these navigation keys too, and they get the same codes.
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Right:
        return kKeyRight;
    case Qt::Key_Down:
        return kKeyDown;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

} // namespace ui
