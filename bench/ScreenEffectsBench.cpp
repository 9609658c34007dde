// How long each of the eight pictures takes to build up on a real battle window, drawn
// element by element through the effect layer, without the hold. Run it on an X server (for
// instance Xvfb); every figure should be long enough to be seen and well under 5 seconds.

#include "battle/BattleState.h"
#include "battle/ScreenEffects.h"
#include "battle/windows/EffectLayer.h"
#include "battle/windows/Form3.h"
#include "services/Random.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "ui/windows/QtMessageBox.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// The battle window without the item dialog, and no hold: only the drawing is timed.
class BenchHost final : public battle::EffectHost {
public:
    explicit BenchHost(battle::Form3* screen) : screen_(screen) {}
    void hideItemDialog() override {}
    void showItemDialog() override {}
    void hidePanel() override { screen_->kab->hide(); }
    void showPanel() override { screen_->kab->show(); }
    void hold() override {}
    battle::OuterSize outerSize() const override { return screen_->outerSize(); }

private:
    battle::Form3* screen_;
};

} // namespace

int main(int argc, char** argv) {
    // As the game starts (see main): each element's repaint takes the plain X path. With
    // --shm the shared-memory path is measured instead, for comparison.
    bool shm = false;
    for (int i = 1; i < argc; ++i)
        shm = shm || QByteArray(argv[i]) == "--shm";
    if (!shm)
        qputenv("QT_XCB_NO_MITSHM", "1");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QDir(config.path()).absolutePath().toUtf8());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installQtPlatform();

    state::GameState& game = state::Module1();
    game.NewLine = QStringLiteral("\r\n");
    state::SetUpNewGame(game, QString());
    game.CountryTable[0].heisi = 60; // a field with soldiers under the drawing
    game.OpponentIndex = 1;
    battle::Form3* screen = ui::windows().show<battle::Form3>();
    screen->Timer1->stop();

    QTimer::singleShot(1000, [&] { // once the window is mapped and painted
        BenchHost host(screen);
        battle::Drawing& drawing = *screen->effects;
        services::Random& random = services::random();
        const std::pair<const char*, std::function<void()>> routines[] = {
            {"act1", [&] { battle::act1(drawing, host, random); }},
            {"act2", [&] { battle::act2(drawing, host); }},
            {"ACT3", [&] { battle::ACT3(drawing, host); }},
            {"ACT4", [&] { battle::ACT4(drawing, host); }},
            {"ACT5", [&] { battle::ACT5(drawing, host); }},
            {"act6", [&] { battle::act6(drawing, host); }},
            {"ACT7", [&] { battle::ACT7(drawing, host); }},
            {"ACT8", [&] { battle::ACT8(drawing, host, random); }},
        };
        const int runs = 3;
        for (const auto& [name, run] : routines) {
            double best = 1e9, worst = 0;
            for (int i = 0; i < runs; ++i) {
                QElapsedTimer t;
                t.start();
                run();
                const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
                best = std::min(best, ms);
                worst = std::max(worst, ms);
                QCoreApplication::processEvents();
            }
            std::printf("%s: %.0f ms (best of %d; worst %.0f ms)\n", name, best, runs, worst);
        }
        ui::windows().destroyAll();
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
