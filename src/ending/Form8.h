#pragma once

#include "ui/windows/GameWindow.h"

namespace ending {

// The ending screen as far as the battle needs it: the window a victory over the last
// opponent hands over to. Its lines and the rank come with the ending itself.
class Form8 final : public ui::GameWindow {
    Q_OBJECT
public:
    Form8();
};

} // namespace ending
