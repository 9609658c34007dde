/*
 * Gives a window its frame, its fixed drawing area and its way of closing. The layout stacks an
 * optional menu bar above the client widget and sizes the window from them. The two button
 * switches only record a choice, and applyWindowFlags() rebuilds all the flags from both.
 */
#include "ui/windows/GameWindow.h"

#include "ui/services/MessageBox.h"
#include "ui/windows/Program.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace ui {

GameWindow::GameWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(kAppTitle);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // Ties the window to the layout's size hint, so it follows the client area and menu bar and
    // the user cannot resize it.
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
    QPalette p = client_->palette();
    p.setColor(QPalette::Window, color);
    client_->setPalette(p);
    client_->setAutoFillBackground(true);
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
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox_)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (controlBox_ && minimizeButton_)
        flags |= Qt::WindowMinimizeButtonHint;
    // Qt hides a visible window when its flags change, so it must be shown again afterwards.
    setWindowFlags(flags);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Once the program has ended, a close request must not reach unload() either.
    if (!controlBox_ || programEnded()) {
        event->ignore();
        return;
    }
    event->accept();
    windows().unload(this);
}

} // namespace ui
