#pragma once

#include "ending/Typewriter.h"
#include "ui/windows/Controls.h"
#include "ui/windows/GameWindow.h"

class QLabel;
class QTimer;

namespace ending {

// The ending screen: the hero, the flashing title, the rank, and the closing lines typed
// out one by one. The program ends by itself after the last line; nothing is saved here.
class Form8 final : public ui::GameWindow {
    Q_OBJECT
public:
    Form8();

    void Form_Load() override;
    void Timer1_Timer();
    void YMI(); // loads the next line
    void RNK(); // appends the rank

    // The controls, under the names the game gives them.
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ui::Label* Label3 = nullptr;
    QTimer* Timer1 = nullptr;

    // LineText, LineIndex, LineEnd and CharPos.
    Typewriter typing;
};

} // namespace ending
