#include "ui/windows/Bell.h"

#include "ui/services/Beep.h"

#include <QApplication>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace ui {

namespace {

long long rung = 0;

void ring() {
    ++rung;
#if QT_CONFIG(xcb)
    // Asked each time, so that a bell can never reach a connection that is gone.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        xcb_bell(connection, 0); // the keyboard's own volume
        return;
    }
#endif
    QApplication::beep();
}

} // namespace

std::function<void()> windowSystemBell() {
    return oncePerFrame(ring);
}

long long bellsRung() {
    return rung;
}

} // namespace ui
