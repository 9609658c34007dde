#include "ui/windows/GameWindow.h"

#include "services/MessageBox.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Program.h"
#include "ui/windows/Screens.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace ui {

namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// The game window a widget or an action lies in. A drop-down or a menu is a window of its
// own but belongs to the window it drops from; a message box or a dialog does not.
const QWidget* windowOf(const QObject* object) {
    while (object && !object->isWidgetType())
        object = object->parent();
    auto* widget = static_cast<const QWidget*>(object);
    while (widget) {
        const QWidget* top = widget->window();
        if (top->windowType() != Qt::Popup)
            return top;
        widget = top->parentWidget();
    }
    return nullptr;
}

// Whether `window` is a dialog or box of `owner` (or of one of its dialogs).
bool isOwnedBy(const QWidget* window, const QWidget* owner) {
    const QWindow* ownerHandle = owner->windowHandle();
    if (!ownerHandle)
        return false;
    for (const QWindow* w = window->windowHandle(); w; w = w->transientParent())
        if (w->transientParent() == ownerHandle)
            return true;
    return false;
}

} // namespace

// While the window is disabled: every input event meant for it, its controls or its menus
// goes no further. Its paint and timer events go on as ever.
class GameWindow::InputBlock final : public QObject {
public:
    explicit InputBlock(GameWindow* window) : QObject(window), window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputBlock() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return isInput(event->type()) && windowOf(watched) == window_;
    }

private:
    GameWindow* window_;
};

GameWindow::GameWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(services::kAppTitle);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    layout_->addWidget(client_);
    setControlBox(true);
}

GameWindow::~GameWindow() = default;

QMenuBar* GameWindow::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // Keeps the bar inside the window even on desktops with a global menu bar.
        menuBar_->setNativeMenuBar(false);
        layout_->setMenuBar(menuBar_);
    }
    return menuBar_;
}

void GameWindow::setClientSizeTwips(int width, int height) {
    client_->setFixedSize(twipsSize(width, height));
}

void GameWindow::setClientColor(const QColor& color) {
    setBackgroundColour(client_, color);
}

void GameWindow::setControlBox(bool present) {
    controlBox_ = present;
    applyWindowFlags();
}

void GameWindow::setMinimizeButton(bool present) {
    minimizeButton_ = present;
    applyWindowFlags();
}

void GameWindow::applyWindowFlags() {
    // Only a dialog is made transient for its owner on X.
    Qt::WindowFlags flags =
        (dialog_ ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox_)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (controlBox_ && minimizeButton_)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

void GameWindow::setFormEnabled(bool enabled) {
    formEnabled_ = enabled;
    if (enabled) {
        delete inputBlock_;
        inputBlock_ = nullptr;
    } else if (!inputBlock_) {
        inputBlock_ = new InputBlock(this);
    }
}

void GameWindow::openOver(GameWindow* owner, std::optional<QPoint> offsetTwips) {
    dialog_ = true;
    applyWindowFlags();
    setWindowModality(Qt::WindowModal);
    // Both native windows must exist for the one to be given the other as its owner.
    winId();
    owner->winId();
    windowHandle()->setTransientParent(owner->windowHandle());

    layout_->activate();
    const QRect ownerFrame = owner->frameGeometry();
    const QRect ownerInner = owner->geometry();
    // Before it is first shown the dialog's own frame is not known; it gets the owner's kind.
    const QSize frame = ownerFrame.size() - ownerInner.size();
    const QPoint inset = ownerInner.topLeft() - ownerFrame.topLeft();
    std::optional<QPoint> offset;
    if (offsetTwips)
        offset = QPoint(twips(offsetTwips->x()), twips(offsetTwips->y()));
    QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QPoint outer =
        dialogPlace(ownerFrame, size() + frame, offset, screen->availableGeometry());
    // Placed by its drawing area: on X a window's outer place means nothing to the window
    // manager before the window has a frame.
    setGeometry(QRect(outer + inset, size()));
}

QPoint dialogPlace(const QRect& ownerFrame, const QSize& size, std::optional<QPoint> offset,
                   const QRect& screen) {
    QPoint place = offset
                       ? ownerFrame.topLeft() + *offset
                       : ownerFrame.topLeft() + QPoint((ownerFrame.width() - size.width()) / 2,
                                                       (ownerFrame.height() - size.height()) / 2);
    const int right = std::max(screen.left(), screen.left() + screen.width() - size.width());
    const int bottom = std::max(screen.top(), screen.top() + screen.height() - size.height());
    place.setX(std::clamp(place.x(), screen.left(), right));
    place.setY(std::clamp(place.y(), screen.top(), bottom));
    return place;
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (!controlBox_ || !formEnabled_ || programEnded()) {
        event->ignore();
        return;
    }
    event->accept();
    screens().closedByPlayer(this);
}

bool GameWindow::event(QEvent* event) {
    // A click on a window behind its dialog makes the window manager activate that window,
    // and the keys would then go nowhere: they belong to the dialog, so it comes forward.
    if (event->type() == QEvent::WindowActivate && (!formEnabled_ || openDialog()))
        QMetaObject::invokeMethod(this, &GameWindow::bringDialogForward, Qt::QueuedConnection);
    return QWidget::event(event);
}

void GameWindow::bringDialogForward() {
    // Looked at afresh: the dialog may have closed, or the player moved on, since.
    if (!isActiveWindow())
        return;
    if (QWidget* dialog = openDialog()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

// The box or dialog that holds this window: a message box over every window, or a dialog
// opened over this one.
QWidget* GameWindow::openDialog() const {
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal != this && modal->isVisible() &&
        (modal->windowModality() == Qt::ApplicationModal || isOwnedBy(modal, this)))
        return modal;
    if (formEnabled_)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && isOwnedBy(w, this))
            return w;
    return nullptr;
}

} // namespace ui
