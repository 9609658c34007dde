#pragma once

#include "ui/windows/GameWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace battle {

// The item dialog over the paused battle screen: the inventory's thirty slots, the count of
// the chosen one, use and cancel. It has no variables of its own.
class Form7 final : public ui::GameWindow {
    Q_OBJECT
public:
    Form7();

    void Form_Load() override;
    void Timer1_Timer();   // copies the chosen row into SelectedItem and shows its count
    void Command1_Click(); // 使う
    void Command2_Click(); // やめとく

    // The controls, under the names the game gives them.
    QLabel* Label1 = nullptr;
    QLineEdit* ITE = nullptr;
    QComboBox* AITEM = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace battle
