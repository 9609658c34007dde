#pragma once

#include "ui/services/MessageBox.h"

namespace ui {

// The message box the player sees: a QMessageBox over the game's window in front.
class QtMessageBox final : public MessageBox {
public:
    MsgAnswer show(const QString& text, MsgButtons buttons, MsgIcon icon,
                   MsgDefault defaultButton) override;
};

// Puts the Qt box, the real beep, the font stand-ins and the style in place; main calls it
// once.
void installQtPlatform();

} // namespace ui
