/*
 * Builds the item dialog with its two buttons, both of which lead to backToTheBattle, where the
 * battle screen is enabled again and the dialog unloaded.
 */
#include "battle/Form7.h"

#include "battle/Form3.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QPushButton>

namespace battle {

Form7::Form7() {
    setWindowTitle(QStringLiteral("アイテム欄"));
    setControlBox(false);
    setClientSizeTwips(4125, 1605);
    setClientColor(QColor(128, 0, 128));

    Command1 = new QPushButton(QStringLiteral("使う"), client());
    Command1->setGeometry(ui::twipsRect(120, 1200, 1335, 375));
    Command2 = new QPushButton(QStringLiteral("やめとく"), client());
    Command2->setGeometry(ui::twipsRect(2640, 1200, 1335, 375));
    for (QPushButton* b : {Command1, Command2}) {
        b->setFont(ui::gameFont(ui::kGothic, 9));
        b->setAutoDefault(true); // Enter presses the button that has the focus
    }
    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
    // Enter therefore presses the declining button unless the player moves the focus first.
    Command2->setFocus();
}

void Form7::Command1_Click() {
    backToTheBattle();
}

void Form7::Command2_Click() {
    backToTheBattle();
}

void Form7::backToTheBattle() {
    // A disabled window takes no input, so the battle screen is enabled before the dialog goes.
    // The unload comes last, and nothing here touches the dialog after it.
    ui::windows().setEnabled<Form3>(true);
    ui::windows().unload<Form7>();
}

} // namespace battle
