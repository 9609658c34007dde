#pragma once

#include "ui/windows/GameWindow.h"

class QPushButton;

namespace battle {

// The battle screen. For now only its way back to the home screen.
class Form3 final : public ui::GameWindow {
    Q_OBJECT
public:
    Form3();

    void Back_Click();

    QPushButton* Back = nullptr;
};

} // namespace battle
