#include "state/Form1.h"
#include "ui/windows/QtMessageBox.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The game ends when its last window is unloaded, hidden ones included.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installQtPlatform();
    ui::windows().show<state::Form1>();
    const int rc = QApplication::exec();
    ui::windows().destroyAll();
    return rc;
}
