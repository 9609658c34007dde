#pragma once

#include "ui/windows/GameWindow.h"

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace state {

// The title screen: the player names the country, then starts anew, continues or quits.
class Form1 final : public ui::GameWindow {
    Q_OBJECT
public:
    Form1();

    void Form_Load() override;
    void N1_Click();  // はじめから: new game
    void N2_Click();  // 続きから: continue
    void YA0_Click(); // もうやめる: quit

    // The controls, under the names the game gives them.
    std::array<QLabel*, 3> Label1{};
    QLabel* Label2 = nullptr;
    QLineEdit* NAM = nullptr;
    QLabel* Image1 = nullptr;
    QMenu* N0 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* YA0 = nullptr;
};

// Room in the name box: ten full-width or twenty half-width characters.
inline constexpr int kNameUnits = 20;

} // namespace state
