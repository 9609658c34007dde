#pragma once

#include "home/windows/HelpContainer.h"
#include "ui/windows/GameWindow.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollBar;
class QTimer;

namespace home {

// The home screen: the status of one country at a time, the time of day, the message speed
// and the day count, and the menu from which everything else starts. Its day clock runs on
// Timer2 whenever it is loaded, hidden during a battle included. Every unload saves the game.
class Form2 final : public ui::GameWindow {
    Q_OBJECT
public:
    Form2();

    void Form_Load() override;
    void Form_Unload() override;
    void Form_KeyDown(int keyCode);
    void KKAze_Change();
    void KKAze_KeyDown(int keyCode);
    void ST_KeyDown(int keyCode);
    void Timer1_Timer();
    void Timer2_Timer();
    void N1_Click(); // 命令: the training-order dialog
    void N2_Click(); // 仕入: the shop
    void N3_Click(); // 決戦: the battle
    void N6_Click(); // 育成中断: save and end
    void Z1_Click(); // お助けヘルプ
    void OLE1_Updated(int);

    // The controls, under the names the game gives them.
    QFrame* MY = nullptr;
    QLabel* HYO = nullptr;
    QPlainTextEdit* ST = nullptr;
    QScrollBar* KKAze = nullptr;
    std::array<QLabel*, 4> BUN{};
    QScrollBar* MSP = nullptr;
    // The faces of slots 0 to 13, never shown in place; the battle screen reads them too.
    std::array<QLabel*, 14> KAO{};
    HelpContainer OLE1;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QMenu* N0 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N6 = nullptr;
    QMenu* Z0 = nullptr;
    QAction* Z1 = nullptr;
    QMenu* Z2 = nullptr;
    QAction* Z3 = nullptr;
    QAction* Z4 = nullptr;

    // The country slot on display, 0 to 13.
    int32_t ShownCountry = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showStatusText(const QString& text);
    void setCaption(QLabel* label, const QString& text);
    QHash<QChar, int> captionAdvances_; // every clock label has the same font
    // What the clock's labels show, so that a tick sets a label only when its text changes.
    int shownSecond_ = -1;
    bool timeRead_ = false;
    uint32_t timeReadTick_ = 0;
    uint32_t msUntilNextSecond_ = 0;
    int32_t shownSpeed_ = 0;
    int32_t shownDay_ = 0;
    bool labelsWritten_ = false;
    QString statusText_;
    bool savedForClosing_ = false;
};

} // namespace home
