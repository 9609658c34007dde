#include "battle/windows/Form7.h"

#include "battle/BattleState.h"
#include "battle/Items.h"
#include "battle/windows/BattleField.h"
#include "battle/windows/EffectLayer.h"
#include "battle/windows/Form3.h"
#include "services/MessageBox.h"
#include "services/Numbers.h"
#include "services/Random.h"
#include "state/GameState.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace battle {

namespace {

constexpr int32_t kDesignLeft = 3195;
constexpr int32_t kDesignTop = 3615;
// The finished picture stays this long; nothing is handled meanwhile.
constexpr unsigned long kHoldMs = 400;

// The battle screen's effect layer, looked up for every element: a window pointer is not
// held across the use's message boxes. Where the screen is not loaded nothing is drawn.
class BattleWindowDrawing final : public Drawing {
public:
    void fillColour(Colour colour) override {
        if (EffectLayer* layer = find())
            layer->fillColour(colour);
    }
    void clear() override {
        if (EffectLayer* layer = find())
            layer->clear();
    }
    void circle(float x, float y, float radius, Colour colour) override {
        if (EffectLayer* layer = find())
            layer->circle(x, y, radius, colour);
    }
    void line(float x0, float y0, float x1, float y1, Colour colour) override {
        if (EffectLayer* layer = find())
            layer->line(x0, y0, x1, y1, colour);
    }
    void box(float x0, float y0, float x1, float y1, Colour colour) override {
        if (EffectLayer* layer = find())
            layer->box(x0, y0, x1, y1, colour);
    }

private:
    static EffectLayer* find() {
        Form3* screen = ui::windows().find<Form3>();
        return screen != nullptr ? screen->effects : nullptr;
    }
};

// The battle window and this dialog as the item use sees them. Every call looks the windows
// up afresh: a message box's loop may have unloaded one meanwhile.
class BattleWindowHost final : public ItemHost {
public:
    void hideItemDialog() override { ui::windows().hide<Form7>(); }
    void showItemDialog() override {
        if (auto* dialog = ui::windows().find<Form7>())
            dialog->show();
    }
    void hidePanel() override {
        if (auto* screen = ui::windows().find<Form3>())
            screen->kab->hide();
    }
    void showPanel() override {
        if (auto* screen = ui::windows().find<Form3>()) {
            screen->kab->show();
            screen->kab->repaint();
        }
    }
    void hold() override { QThread::msleep(kHoldMs); }
    OuterSize outerSize() const override {
        if (auto* screen = ui::windows().find<Form3>())
            return screen->outerSize();
        return {};
    }
    void picturesChanged() override {
        if (auto* screen = ui::windows().find<Form3>())
            screen->field->update();
    }
    void IDO() override {
        if (auto* screen = ui::windows().find<Form3>())
            screen->IDO();
    }
};

} // namespace

Form7::Form7() {
    setWindowTitle(QStringLiteral("アイテム欄"));
    setControlBox(false);
    setClientSizeTwips(4125, 1605);
    setClientColor(QColor(128, 0, 128));
    QWidget* area = client();

    // Sized to its text, on the dialog's own colour.
    Label1 = ui::makeLabel(area, QStringLiteral("Label1"),
                           QStringLiteral("なんのアイテムを使いますか？"), {120, 120},
                           ui::gameFont(ui::kGothic, 9.0), ui::LabelFit::ToText, Qt::white);

    ITE = new QLineEdit(QStringLiteral("0"), area);
    ITE->setObjectName(QStringLiteral("ITE"));
    ITE->setGeometry(ui::twipsRect(2640, 120, 1215, 285));
    ITE->setFont(ui::gameFont(ui::kGothic, 9.75));
    ui::limitTyping(ITE, 10);
    ITE->setEnabled(false);
    ui::setDisabledLook(ITE); // the count the player chooses by: readable

    AITEM = new QComboBox(area);
    AITEM->setObjectName(QStringLiteral("AITEM"));
    AITEM->setGeometry(ui::twipsRect(120, 600, 3855, 300));
    AITEM->setFont(ui::gameFont(ui::kGothic, 9.0));
    AITEM->setEditable(false);
    AITEM->setMaxVisibleItems(15);

    Command1 = ui::makeButton(area, QStringLiteral("Command1"), QStringLiteral("使う"),
                              ui::twipsRect(120, 1200, 1335, 375), ui::gameFont(ui::kGothic, 9.0));
    Command2 = ui::makeButton(area, QStringLiteral("Command2"), QStringLiteral("やめとく"),
                              ui::twipsRect(2640, 1200, 1335, 375), ui::gameFont(ui::kGothic, 9.0));

    Timer1 = ui::makeTimer(this, QStringLiteral("Timer1"), 100);

    connect(Timer1, &QTimer::timeout, this, &Form7::Timer1_Timer);
    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);

    AITEM->setFocus(); // the choice comes first
}

void Form7::Form_Load() {
    // At its design place, measured from the battle screen's outer corner rather than the
    // screen's: kept above the battle and holding it.
    if (auto* screen = ui::windows().find<Form3>())
        openOver(screen, QPoint(kDesignLeft, kDesignTop));
    const state::GameState& game = state::Module1();
    AITEM->clear();
    for (int32_t i = state::kFirstItemSlot; i <= state::kLastItemSlot; ++i)
        AITEM->addItem(game.Inventory[static_cast<size_t>(i)].itemName);
    AITEM->setCurrentIndex(-1); // nothing chosen at first
    Timer1->start();
}

void Form7::Timer1_Timer() {
    if (battleState().ItemInUse)
        return; // the use read its item at the click; the list stays as it was meanwhile
    state::GameState& game = state::Module1();
    game.SelectedItem = AITEM->currentText();
    for (int32_t i = state::kFirstItemSlot; i <= state::kLastItemSlot; ++i) {
        const state::InventorySlot& slot = game.Inventory[static_cast<size_t>(i)];
        if (slot.itemName == game.SelectedItem) {
            const QString count = services::decimalText(slot.itemCount) + QStringLiteral("個");
            if (ITE->text() != count)
                ITE->setText(count);
        }
    }
}

void Form7::Command1_Click() {
    if (battleState().ItemInUse)
        return; // a click that waited inside one of the use's own boxes
    BattleWindowHost host;
    BattleWindowDrawing drawing;
    SIYOU(battleState(), state::Module1(), services::random(), services::messageBox(), drawing,
          host);
    ui::windows().setEnabled<Form3>(true);
    ui::windows().unload<Form7>();
    ItemNameShift(state::Module1());
}

void Form7::Command2_Click() {
    if (battleState().ItemInUse)
        return;
    ui::windows().setEnabled<Form3>(true);
    ui::windows().unload<Form7>();
}

} // namespace battle
