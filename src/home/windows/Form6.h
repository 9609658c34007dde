#pragma once

#include "ui/windows/GameWindow.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace home {

// The shop: items and soldiers for the national budget. It has no Load of its own; it opens
// as designed and its first tick fills in the budget.
class Form6 final : public ui::GameWindow {
    Q_OBJECT
public:
    Form6();

    void Timer1_Timer(); // the ticker: total, budget, buy button, over-budget warning
    void NAIYO_Change(); // another entry: count and strength start again
    void OK_Click();     // 買う
    void NO_Click();     // 帰る

    // The controls, under the names the game gives them.
    std::array<QLabel*, 7> Label1{};
    QComboBox* NAIYO = nullptr;
    QLineEdit* Text1 = nullptr; // count
    QLineEdit* Text2 = nullptr; // strength
    QLineEdit* Text3 = nullptr; // total price
    QLineEdit* Text4 = nullptr; // budget
    QPushButton* OK = nullptr;
    QPushButton* NO = nullptr;
    QTimer* Timer1 = nullptr;

    // The unit price during a tick, the total between ticks.
    int32_t TotalPrice = 0;

private:
    void resetBoxes();
    // The ticker keeps ticking inside a message box's own event loop; while one of the
    // shop's boxes is open it leaves everything alone.
    bool boxOpen_ = false;
};

} // namespace home
