#pragma once

#include "ui/windows/GameWindow.h"

class QPushButton;

namespace battle {

// The item dialog over the paused battle screen. For now it only hands the battle back:
// either button enables the battle screen again and closes the dialog.
class Form7 final : public ui::GameWindow {
    Q_OBJECT
public:
    Form7();

    void Command1_Click(); // 使う
    void Command2_Click(); // やめとく

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void backToTheBattle();
};

} // namespace battle
