// What a full melee costs the machine: 256 soldiers against 256, every one of them in contact
// with its target in every step and none able to fall, on a real battle window with the game's
// own X settings. Beside it, in the same run, a floor: a plain window of the battle field's
// size that repaints 512 soldier pictures 20 times a second, with three 1 ms timers that do
// nothing (the battle's step timer and the hidden home screen's two). Melee and floor rounds
// take turns, each in a fresh process, one after the other, so that the X server's time in a
// round is that round's alone. Both the program's CPU and the X server's are counted.
// Run it on an X server of its own (for instance Xvfb); see WholeProcess.h for how the server
// is found.
//
// Soldiers in contact hold their place, so a melee repaints little of the field. With --march
// the game's rounds are a battle from its start instead, whose armies march (every soldier
// moves and is repainted in every step) until they meet some 8 to 11 s in.
//
//   verdal_battle_cpu [--march] [seconds per round] [rounds]   default 5 s and 5 rounds of each
//   verdal_battle_cpu --child=melee N                (internal) one round; prints its figures
//   verdal_battle_cpu --child=march N, --child=floor N          likewise

#include "WholeProcess.h"

#include "battle/BattleState.h"
#include "battle/windows/Form3.h"
#include "services/Beep.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "ui/windows/Bell.h"
#include "ui/windows/Pictures.h"
#include "ui/windows/QtMessageBox.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSettleMs = 1000;
constexpr int kPairs = battle::kSoldiersPerSide;

// Where pair n stands: player soldier n and opponent soldier n, each the other's target from
// the set-up on, on one spot of a 16 x 16 grid over the field.
QPointF pairSpot(int n) {
    return {200.0 + (n % 16) * 440.0, 1600.0 + (n / 16) * 230.0}; // twips
}

// The floor's window: the field's size, the soldier picture at every soldier's spot.
class FloorField final : public QWidget {
public:
    FloorField() {
        const QSize size = ui::twipsSize(battle::kSoldierSize, battle::kSoldierSize);
        picture_ = ui::picture(ui::soldierName(0), size);
        resize(ui::twipsSize(7560, 5280));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 255, 0));
        for (int n = 0; n < 2 * kPairs; ++n) {
            const QPointF spot = pairSpot(n / 2) / ui::kTwipsPerPixel;
            painter.drawPixmap(spot.toPoint(), picture_);
        }
    }

private:
    QPixmap picture_;
};

struct Round {
    double own = 0, server = 0, seconds = 0; // CPU seconds over `seconds` of wall time
    double steps = 0, contacts = 0, bells = 0;
    long peakKbAtStart = 0;
};

int runChild(const std::string& which, int seconds, int argc, char** argv) {
    // The melee starts as the game does (see main); the floor keeps Qt's defaults, as a plain
    // program would, so the game's own choice of X path counts against it.
    const bool game = which == "melee" || which == "march";
    if (game)
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    bench::NullStore store;
    FloorField floor;
    state::GameState& state = state::Module1();
    long long contacts = 0;
    long long steps = 0;
    long peakKbAtStart = -1;

    // Every contact's beep is counted on its way to the game's own bell.
    class ContactCount final : public services::Bell {
    public:
        explicit ContactCount(long long& contacts) : contacts_(contacts) {}
        void ring() override {
            ++contacts_;
            if (sound)
                sound->ring();
        }
        services::Bell* sound = nullptr;

    private:
        long long& contacts_;
    } contactCount(contacts);
    if (game) {
        ui::installQtPlatform();
        services::installSettingsStore(&store);
        contactCount.sound = services::installBell(&contactCount);
        state.NewLine = QStringLiteral("\r\n");
        state::SetUpNewGame(state, QString());
        for (const int slot : {0, 1}) {
            state.CountryTable[slot].heisi = battle::kLastSoldier;
            // Nobody falls: no step takes more than a few hundred from anyone.
            state.CountryTable[slot].hp = 2000000000;
        }
        state.OpponentIndex = 1;
        battle::Form3* screen = ui::windows().show<battle::Form3>();
        battle::BattleState& fight = battle::battleState();
        for (int n = 0; which == "melee" && n < kPairs; ++n) {
            const QPointF spot = pairSpot(n);
            for (int side = 0; side < battle::kSides; ++side) {
                fight.Soldiers[side][n].left = static_cast<float>(spot.x());
                fight.Soldiers[side][n].top = static_cast<float>(spot.y());
            }
        }
        // Straight into the battle: the talk is not what is measured.
        screen->Timer1->stop();
        screen->snk->start();
        uint32_t lastFrame = state.LastFrameTick;
        QObject::connect(screen->snk, &QTimer::timeout, [&] {
            if (state.LastFrameTick == lastFrame)
                return;
            lastFrame = state.LastFrameTick;
            if (++steps == 1)
                peakKbAtStart = bench::statusKb("VmHWM");
        });
    } else {
        for (int i = 0; i < 3; ++i) {
            auto* timer = new QTimer(&floor);
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer, &QTimer::timeout, [] {});
            timer->start(1);
        }
        auto* frames = new QTimer(&floor);
        frames->setTimerType(Qt::PreciseTimer);
        QObject::connect(frames, &QTimer::timeout, &floor, [&] {
            ++steps;
            floor.update();
        });
        frames->start(50);
        floor.show();
    }

    const pid_t server = bench::xServerPid();
    double ownStart = 0, serverStart = 0;
    long long stepsStart = 0, contactsStart = 0, bellsStart = 0;
    QElapsedTimer wall;
    QTimer::singleShot(kSettleMs, Qt::PreciseTimer, [&] {
        ownStart = bench::ownCpuSeconds();
        serverStart = bench::processCpuSeconds(server);
        stepsStart = steps;
        contactsStart = contacts;
        bellsStart = ui::bellsRung();
        wall.start();
    });
    QTimer::singleShot(kSettleMs + seconds * 1000, Qt::PreciseTimer, [&] {
        const double own = bench::ownCpuSeconds() - ownStart;
        const double serverUsed = bench::processCpuSeconds(server) - serverStart;
        std::printf("%.6f %.6f %.6f %lld %lld %lld %ld\n", own, server > 0 ? serverUsed : -1.0,
                    static_cast<double>(wall.nsecsElapsed()) / 1e9, steps - stepsStart,
                    contacts - contactsStart, ui::bellsRung() - bellsStart, peakKbAtStart);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    const int rc = QApplication::exec();
    ui::windows().destroyAll();
    return rc;
}

bool runRound(const QString& self, const char* which, int seconds, Round& out) {
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(self,
                {QStringLiteral("--child=") + QLatin1String(which), QString::number(seconds)});
    if (!child.waitForFinished((seconds + 30) * 1000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the %s round failed\n%s", which,
                     child.readAllStandardError().constData());
        return false;
    }
    const QByteArray text = child.readAllStandardOutput();
    if (std::sscanf(text.constData(), "%lf %lf %lf %lf %lf %lf %ld", &out.own, &out.server,
                    &out.seconds, &out.steps, &out.contacts, &out.bells, &out.peakKbAtStart) != 7 ||
        out.seconds <= 0) {
        std::fprintf(stderr, "the %s round printed no figures\n", which);
        return false;
    }
    return true;
}

double share(double cpu, double seconds) {
    return 100.0 * cpu / seconds;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<bench::ChildRound> child = bench::childRound(argc, argv))
        return runChild(child->kind, child->seconds, argc, argv);
    bool march = false;
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--march") == 0)
            march = true;
        else if (std::atoi(argv[i]) > 0)
            numbers.push_back(std::atoi(argv[i]));
    }
    const int seconds = numbers.size() > 0 ? numbers[0] : 5;
    const int rounds = numbers.size() > 1 ? numbers[1] : 5;
    const char* kind = march ? "march" : "melee";
    int n = 1;
    QCoreApplication parent(n, argv);
    const QString self = QString::fromLocal8Bit(argv[0]);

    std::printf("%s, 256 v 256 %s, beside a floor window (512 pictures 20 times a second, three "
                "1 ms timers): %d rounds of %d s each, taking turns\n",
                march ? "a battle from its start" : "full melee",
                march ? "marching at each other" : "all in contact", rounds, seconds);
    std::vector<double> meleeOwn, meleeServer, meleeSum, floorOwn, floorServer, floorSum, ratio;
    std::vector<double> stepsPerSecond, contactsPerStep, bellsPerSecond, peakKb;
    bool serverCounted = true;
    for (int r = 0; r < rounds; ++r) {
        Round melee, floor;
        if (!runRound(self, kind, seconds, melee) || !runRound(self, "floor", seconds, floor))
            return 1;
        serverCounted = serverCounted && melee.server >= 0 && floor.server >= 0;
        const double ms = share(melee.own, melee.seconds), mx = share(melee.server, melee.seconds);
        const double fs = share(floor.own, floor.seconds), fx = share(floor.server, floor.seconds);
        meleeOwn.push_back(ms);
        meleeServer.push_back(mx);
        meleeSum.push_back(ms + mx);
        floorOwn.push_back(fs);
        floorServer.push_back(fx);
        floorSum.push_back(fs + fx);
        ratio.push_back(fs + fx > 0 ? (ms + mx) / (fs + fx) : 0.0);
        stepsPerSecond.push_back(melee.steps / melee.seconds);
        contactsPerStep.push_back(melee.steps > 0 ? melee.contacts / melee.steps : 0.0);
        bellsPerSecond.push_back(melee.bells / melee.seconds);
        peakKb.push_back(static_cast<double>(melee.peakKbAtStart));
        std::printf("round %d: %s %.2f%% + X %.2f%% = %.2f%%, %.1f steps/s; floor %.2f%% + X "
                    "%.2f%% = %.2f%%; ratio %.2f\n",
                    r + 1, kind, ms, mx, ms + mx, melee.steps / melee.seconds, fs, fx, fs + fx,
                    ratio.back());
        std::fflush(stdout);
    }
    if (!serverCounted)
        std::printf("the X server's time could not be read (set VERDAL_XSERVER_PID): the sums "
                    "below hold the programs alone\n");
    std::printf("share of one core over %d rounds:\n", rounds);
    const std::string name = kind;
    bench::printSpread((name + ", game").c_str(), meleeOwn, "%");
    bench::printSpread((name + ", X server").c_str(), meleeServer, "%");
    bench::printSpread((name + ", game + X server").c_str(), meleeSum, "%");
    bench::printSpread("floor, program", floorOwn, "%");
    bench::printSpread("floor, X server", floorServer, "%");
    bench::printSpread("floor, program + X server", floorSum, "%");
    bench::printSpread((name + " steps a second").c_str(), stepsPerSecond, "");
    bench::printSpread("contacts a step", contactsPerStep, "");
    bench::printSpread("bells rung a second", bellsPerSecond, "");
    bench::printSpread(
        "peak memory at battle start, MB",
        [&] {
            std::vector<double> mb;
            for (double kb : peakKb)
                mb.push_back(kb / 1024.0);
            return mb;
        }(),
        "");
    bench::printSpread(("ratio " + name + " / floor, each round").c_str(), ratio, "");
    const double median = bench::spreadOf(ratio).median;
    std::printf("%s / floor, game + X server: %.2f (median of %d rounds%s)\n", kind, median, rounds,
                march ? "" : "; goal at most 1.3");
    return 0;
}
