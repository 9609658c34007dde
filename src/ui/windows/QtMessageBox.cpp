#include "ui/windows/QtMessageBox.h"

#include "ui/services/Beep.h"
#include "ui/windows/Bell.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Pictures.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {
constexpr int kMinimumWidth = 240; // px: room for the title beside the window manager's buttons
}

MsgAnswer QtMessageBox::show(const QString& text, MsgButtons buttons, MsgIcon icon,
                             MsgDefault defaultButton) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(kAppTitle);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    // A short text makes a narrow box, whose title bar would cut the game's name short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(kMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    if (buttons == MsgButtons::Ok) {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return MsgAnswer::Ok;
    }
    QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(defaultButton == MsgDefault::First ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void installQtPlatform() {
    static QtMessageBox qtBox;
    installMessageBox(&qtBox);
    installBeep(windowSystemBell());
    installFontSubstitutions();
    QApplication::setWindowIcon(windowIcon());
}

} // namespace ui
