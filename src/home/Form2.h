#pragma once

#include "ui/windows/GameWindow.h"

namespace home {

// The home screen. Every unload saves the whole game.
class Form2 final : public ui::GameWindow {
    Q_OBJECT
public:
    Form2();

    void Form_Unload() override;
};

} // namespace home
