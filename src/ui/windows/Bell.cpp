#include "ui/windows/Bell.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace ui {

namespace {

long long rung = 0;

#if QT_CONFIG(xcb)
// Asked each time, so that a bell can never reach a connection that is gone.
xcb_connection_t* xConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Makes sure a bell leaves at the event loop's next turn even when nothing else is sent, as a
// lone beep. It is posted below the repaints' priority: after a battle frame the paint's own
// flush has already carried the bell, and this flush finds nothing left to write.
class BellFlush final : public QObject {
public:
    static void post() {
        static QPointer<BellFlush> flush;
        if (!flush)
            flush = new BellFlush(qApp);
        if (flush->pending_)
            return;
        flush->pending_ = true;
        QCoreApplication::postEvent(flush, new QEvent(type()),
                                    static_cast<int>(Qt::LowEventPriority) - 1);
    }

protected:
    void customEvent(QEvent* event) override {
        if (event->type() != type())
            return;
        pending_ = false;
        if (xcb_connection_t* connection = xConnection())
            xcb_flush(connection);
    }

private:
    using QObject::QObject;
    static QEvent::Type type() {
        static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
        return t;
    }
    bool pending_ = false;
};
#endif

class WindowSystemBell final : public services::Bell {
public:
    void ring() override;
};

void WindowSystemBell::ring() {
    ++rung;
#if QT_CONFIG(xcb)
    if (xcb_connection_t* connection = xConnection()) {
        xcb_bell(connection, 0); // the keyboard's own volume
        BellFlush::post();
        return;
    }
#endif
    QApplication::beep();
}

} // namespace

services::Bell& windowSystemBell() {
    static WindowSystemBell bell;
    return bell;
}

long long bellsRung() {
    return rung;
}

} // namespace ui
