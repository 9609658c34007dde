#include "ui/windows/QtMessageBox.h"

#include "services/Beep.h"
#include "ui/windows/Bell.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/GameStyle.h"
#include "ui/windows/Pictures.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace ui {

namespace {
constexpr int kMinimumWidth = 240; // px: room for the title beside the window manager's buttons
}

services::MsgAnswer QtMessageBox::show(const QString& text, services::MsgButtons buttons,
                                       services::MsgIcon icon, services::MsgDefault defaultButton) {
    // The rules cannot say which window asks: the box opens over the window in front, centred
    // on it and transient for it. Never over a window that is being unloaded: it is about to
    // go, and would take the box with it.
    GameWindow* owner = windows().frontWindow();
    // The box's loop may still unload its owner, which then takes the box with it.
    const QPointer<QMessageBox> box = new QMessageBox(owner);
    // A window on its way out (a box from its own Unload) is still where the player looks:
    // the box opens over it and is kept above it, without belonging to it.
    if (!owner)
        if (QWidget* going = QApplication::activeWindow(); going && going->windowHandle()) {
            box->winId();
            box->windowHandle()->setTransientParent(going->windowHandle());
        }
    box->setWindowTitle(services::kAppTitle);
    box->setText(text);
    box->setTextFormat(Qt::PlainText);
    switch (icon) {
    case services::MsgIcon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case services::MsgIcon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case services::MsgIcon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case services::MsgIcon::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case services::MsgIcon::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    // A short text makes a narrow box, whose title bar would cut the game's name short.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(kMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    services::MsgAnswer answer = services::MsgAnswer::Ok;
    if (buttons == services::MsgButtons::Ok) {
        QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
        box->exec();
    } else {
        QPushButton* yes = box->addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
        QPushButton* no = box->addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
        box->setDefaultButton(defaultButton == services::MsgDefault::First ? yes : no);
        box->setEscapeButton(no);
        box->exec();
        // A box gone with its owner was answered with nothing, which is No.
        answer =
            box && box->clickedButton() == yes ? services::MsgAnswer::Yes : services::MsgAnswer::No;
    }
    delete box.data();
    return answer;
}

void installQtPlatform() {
    static QtMessageBox qtBox;
    services::installMessageBox(&qtBox);
    static services::OncePerFrame bell(windowSystemBell());
    services::installBell(&bell);
    installFontSubstitutions();
    installGameStyle();
    QApplication::setWindowIcon(windowIcon());
}

} // namespace ui
