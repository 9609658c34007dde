#pragma once

#include "ui/windows/GameWindow.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace home {

// The training-order dialog: what to train and for how many days. It opens modeless over the
// home screen, which stays disabled until one of the two buttons closes the dialog.
class Form4 final : public ui::GameWindow {
    Q_OBJECT
public:
    Form4();

    void Form_Load() override;
    void OK_Click(); // 実施
    void NO_Click(); // 取り消し

    // The controls, under the names the game gives them.
    std::array<QLabel*, 3> Label1{};
    QComboBox* NAIYO = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* NO = nullptr;
};

} // namespace home
