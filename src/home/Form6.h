#pragma once

#include "ui/windows/GameWindow.h"

class QPushButton;

namespace home {

// The shop. For now only its way back to the home screen.
class Form6 final : public ui::GameWindow {
    Q_OBJECT
public:
    Form6();

    void NO_Click(); // 帰る

    QPushButton* NO = nullptr;
};

} // namespace home
