#include "battle/Form3.h"

#include "home/Form2.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QPushButton>

namespace battle {

Form3::Form3() {
    setWindowTitle(QStringLiteral("バトル テンキーの０かenterでメニュー"));
    setControlBox(false);
    setClientSizeTwips(7560, 5280);
    setClientColor(QColor(0, 255, 0));
    Back = new QPushButton(QStringLiteral("戻る"), client());
    Back->setObjectName(QStringLiteral("Back"));
    Back->setGeometry(ui::twipsRect(3112, 2452, 1335, 375));
    Back->setFont(ui::gameFont(ui::kGothic, 9.75));
    Back->setFocus();
    connect(Back, &QPushButton::clicked, this, &Form3::Back_Click);
}

void Form3::Back_Click() {
    ui::windows().unload(this);
    ui::windows().show<home::Form2>();
}

} // namespace battle
