#pragma once

#include "services/MessageBox.h"

namespace ui {

// The message box the player sees: a QMessageBox over the game's window in front.
class QtMessageBox final : public services::MessageBox {
public:
    services::MsgAnswer show(const QString& text, services::MsgButtons buttons,
                             services::MsgIcon icon, services::MsgDefault defaultButton) override;
};

// Puts the Qt box, the real beep, the font stand-ins and the style in place; main calls it
// once.
void installQtPlatform();

} // namespace ui
