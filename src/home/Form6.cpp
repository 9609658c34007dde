/*
 * Builds a window without a control box, whose one button unloads it and shows the home screen.
 */
#include "home/Form6.h"

#include "home/Form2.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QPushButton>

namespace home {

Form6::Form6() {
    setWindowTitle(QStringLiteral("お買物"));
    setControlBox(false);
    setClientSizeTwips(3405, 3540);
    setClientColor(QColor(0, 0, 128));
    // The client area is the button's Qt parent and deletes it, so NO must not be deleted here.
    NO = new QPushButton(QStringLiteral("帰る"), client());
    NO->setObjectName(QStringLiteral("NO"));
    NO->setGeometry(ui::twipsRect(1800, 3000, 1335, 375));
    NO->setFont(ui::gameFont(ui::kGothic, 9.75));
    NO->setFocus();
    connect(NO, &QPushButton::clicked, this, &Form6::NO_Click);
}

void Form6::NO_Click() {
    // The home screen loads anew.
    ui::windows().unload(this);
    ui::windows().show<Form2>();
}

} // namespace home
