// A full battle, 256 soldiers against 256 that never fall, on a real window: prints how much
// of one core the whole process uses over 10 seconds, with the steps and contacts counted.
// Run it on an X server (for instance Xvfb).

#include "battle/BattleState.h"
#include "battle/windows/Form3.h"
#include "services/Beep.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "ui/windows/QtMessageBox.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installQtPlatform();
    long long beeps = 0;
    services::installBeep([&beeps] {
        ++beeps;
        QApplication::beep();
    });

    state::GameState& game = state::Module1();
    game.NewLine = QStringLiteral("\r\n");
    state::SetUpNewGame(game, QString());
    for (const int slot : {0, 1}) {
        game.CountryTable[slot].heisi = 255;
        game.CountryTable[slot].hp = 2000000000;
    }
    game.OpponentIndex = 1;
    battle::Form3* screen = ui::windows().show<battle::Form3>();
    // With --contact every soldier starts on one spot, so all 512 strike in every step.
    if (QCoreApplication::arguments().contains(QStringLiteral("--contact"))) {
        for (auto& side : battle::battleState().Soldiers)
            for (auto& soldier : side)
                soldier.left = 3000.0f, soldier.top = 3000.0f;
    }
    // Straight into the battle: the talk is not what is measured.
    if (!QCoreApplication::arguments().contains(QStringLiteral("--intro"))) {
        screen->Timer1->stop();
        screen->snk->start();
    }

    long long steps = 0;
    uint32_t lastFrame = game.LastFrameTick;
    QObject::connect(screen->snk, &QTimer::timeout, [&] {
        if (game.LastFrameTick != lastFrame) {
            lastFrame = game.LastFrameTick;
            ++steps;
        }
    });

    double cpuStart = 0;
    long long stepsStart = 0, beepsStart = 0;
    QElapsedTimer wall;
    QTimer::singleShot(2000, [&] { // once the armies have met
        cpuStart = cpuSeconds();
        stepsStart = steps;
        beepsStart = beeps;
        wall.start();
    });
    const bool intro = QCoreApplication::arguments().contains(QStringLiteral("--intro"));
    QTimer::singleShot(intro ? 30000 : 12000, [&] {
        const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        const double cpu = cpuSeconds() - cpuStart;
        const battle::OuterSize outer = screen->outerSize();
        std::printf("wall %.2f s, cpu %.2f s: %.1f %% of one core; %lld steps, %lld contacts; "
                    "outer size %d x %d twips\n",
                    seconds, cpu, 100.0 * cpu / seconds, steps - stepsStart, beeps - beepsStart,
                    outer.width, outer.height);
        QCoreApplication::exit(0);
    });
    const int rc = QApplication::exec();
    ui::windows().destroyAll();
    return rc;
}
