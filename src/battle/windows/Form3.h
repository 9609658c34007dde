#pragma once

#include "battle/BattleIntro.h"
#include "battle/BattleState.h"
#include "ui/windows/GameWindow.h"

#include <QPixmap>

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace battle {

class BattleField;
class EffectLayer;

// The battle screen. Its variables (both armies, the talk's progress) live in the battle
// state, which outlives the window; the window holds the controls and wires the rules.
class Form3 final : public ui::GameWindow, private IntroControls {
    Q_OBJECT
public:
    Form3();
    ~Form3() override;

    void Form_Load() override;
    void Timer1_Timer(); // the opening exchange
    void snk_Timer();    // the battle step

    // The pause menu. Numpad 0 and Enter reach the window's own key event whichever of its
    // controls has the focus; Enter on a focused button of the menu presses that button.
    void Form_KeyDown(int keyCode, int shift);
    void II_Click();    // 作戦決行: carry out the strategy chosen in SENPO
    void MOMIR_Click(); // the other side's report
    void MG_Click();    // resume the battle
    // Slides the panel out, shows the report of the side MOMIR's caption names, turns the
    // caption over and slides the panel back in. The item use calls it twice in a row.
    void IDO();

    // Slide the panel kab into view and out of it, showing every place on the way.
    void sub1() override;
    void sub2() override;

    // The outer size the rules measure the field by, in twips: frame and title bar included.
    OuterSize outerSize() const;

    // The controls, under the names the game gives them.
    BattleField* field = nullptr; // paints Image1(0), Image1(1) and the soldiers HEIM, HEIT
    QFrame* kab = nullptr;
    QTimer* Timer1 = nullptr;
    QFrame* HANDAN = nullptr;
    QComboBox* SENPO = nullptr;
    QPushButton* II = nullptr;
    QPushButton* MOMIR = nullptr;
    QPushButton* MG = nullptr;
    QPlainTextEdit* sinti = nullptr;
    QLabel* mes = nullptr;
    QLabel* HYO = nullptr;
    QLabel* FIGHT = nullptr;
    QTimer* snk = nullptr;
    EffectLayer* effects = nullptr; // what the items draw: over the field, below kab

    int32_t kabTop() const { return kabTop_; } // twips

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void appendToMessage(const QString& ch) override;
    void clearMessage() override;
    void showFace(int32_t slot) override;
    void setIntroInterval(int32_t ms) override;
    void setFightVisible(bool visible) override;
    void setFightColour(state::Colour colour) override;
    void stopIntroTimer() override;
    void startBattleTimer() override;

    void showReport(int32_t side);
    void showMenuOf(int32_t side);
    void placeKab(int32_t top);
    void repaintField();

    int32_t kabTop_ = kPanelDesignTop;
    int32_t shownBanner_ = -1;
};

} // namespace battle
