/*
 * Maps a key event to the game's integer code by testing the digit, letter and function-key ranges
 * first, where the code is a base plus an offset, and leaving single keys to a switch.
 */
#include "ui/windows/KeyCodes.h"

#include <QKeyEvent>

namespace ui {

int keyCode(const QKeyEvent& event) {
    const int k = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // The same digit has two codes: 5 on the keypad gives kKeyNumpad0 + 5, while 5 on the main row
    // gives '0' + 5, which is 53.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? services::kKeyNumpad0 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return services::kKeyA + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return services::kKeyF1 + (k - Qt::Key_F1);
    // The keypad flag plays no part from here on, so an arrow or Home pressed on the keypad gives
    // the same code as its twin elsewhere.
    switch (k) {
    case Qt::Key_Backspace:
        return services::kKeyBack;
    case Qt::Key_Tab:
        return services::kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return services::kKeyReturn;
    case Qt::Key_Shift:
        return services::kKeyShift;
    case Qt::Key_Control:
        return services::kKeyControl;
    case Qt::Key_Alt:
        return services::kKeyMenu;
    case Qt::Key_Escape:
        return services::kKeyEscape;
    case Qt::Key_Space:
        return services::kKeySpace;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return services::kKeyLeft;
    case Qt::Key_Up:
        return services::kKeyUp;
    case Qt::Key_Right:
        return services::kKeyRight;
    case Qt::Key_Down:
        return services::kKeyDown;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

} // namespace ui
