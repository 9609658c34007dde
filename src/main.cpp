#include "state/windows/Form1.h"
#include "ui/windows/QtMessageBox.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The battle's pictures put every element on screen with its own synchronous repaint. On
    // X the shared-memory path waits for the server's answer after each one, about ten times
    // the cost of the plain path for a small region, which would keep the lightning on the
    // thread for seconds. Our windows are small: the plain path costs nothing elsewhere.
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    // The game ends when its last window is unloaded, hidden ones included.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installQtPlatform();
    ui::windows().show<state::Form1>();
    const int rc = QApplication::exec();
    ui::windows().destroyAll();
    return rc;
}
