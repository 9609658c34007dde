// What the home screen costs while it sits idle with training running, beside two floors:
// a bare window with two 1 ms timers that do nothing, and a window that does the home
// screen's visible work the plain Qt way, with the same two timers: a 36-line text box with
// the status text, and the day label, two lines of the box and the label changed 21 times a
// second. The three take turns, each in a fresh process, one after the other, for several
// rounds; each counts the CPU its whole process used (every thread, user and system) after a
// second of settling in, and the X server's over the same stretch (see WholeProcess.h).
//
//   verdal_home_idle_bench [seconds per round] [rounds]   default 5 s and 5 rounds of each
//   verdal_home_idle_bench --child=home N                 (internal) one round, prints figures
//                          --child=bare N, --child=same-work N, --child=home-still N likewise

#include "WholeProcess.h"

#include "home/DayClock.h"
#include "home/StatusPanel.h"
#include "home/windows/Form2.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Program.h"
#include "ui/windows/QtMessageBox.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSettleMs = 1000;
constexpr int kDaysPerSecond = 21; // what the home screen's training shows

// The home screen's visible work, done as a plain Qt program would do it: the status text in a
// read-only box, the day label sized to its text, each changed line replaced in place.
class SameWork final : public QWidget {
public:
    SameWork() {
        resize(ui::twipsSize(6225, 3495));
        QFont face(ui::kGothicStandIn);
        face.setPointSizeF(11.25);
        face.setBold(true);
        box_ = new QPlainTextEdit(this);
        box_->setGeometry(ui::twipsRect(1680, 0, 4575, 1935));
        box_->setReadOnly(true);
        box_->setLineWrapMode(QPlainTextEdit::NoWrap);
        box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box_->setFont(face);
        game_.NewLine = QStringLiteral("\n");
        state::SetUpNewGame(game_, QString());
        QString text = home::StatusPanel(game_, 0);
        text.chop(1); // no empty line after the last
        box_->setPlainText(text);
        day_ = new QLabel(home::DayLabel(0), this);
        day_->setFont(QFont(ui::kGothicStandIn, 14));
        day_->move(0, ui::twips(2640));
        day_->adjustSize();
    }

    int lines() const { return box_->document()->blockCount(); }

    // One day: life and defence grow, so the box's second and third value lines change.
    void nextDay() {
        state::Country& own = game_.CountryTable[0];
        own.hp += 37;
        own.def += 2;
        ++game_.DayCount;
        const QStringList text = home::StatusPanel(game_, 0).split(u'\n');
        for (const int line : {2, 3}) {
            const QTextBlock block = box_->document()->findBlockByNumber(line);
            QTextCursor edit(block);
            edit.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            edit.insertText(text.value(line));
        }
        day_->setText(home::DayLabel(game_.DayCount));
        day_->adjustSize();
    }
    int32_t days() const { return game_.DayCount; }

private:
    state::GameState game_;
    QPlainTextEdit* box_ = nullptr;
    QLabel* day_ = nullptr;
};

int runChild(const std::string& which, int seconds, int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    bench::NullStore store;
    QWidget bare;
    std::unique_ptr<SameWork> same;
    std::function<int32_t()> days = [] { return state::Module1().DayCount; };
    if (which == "home" || which == "home-still") {
        ui::installQtPlatform();
        services::installSettingsStore(&store);
        state::GameState& game = state::Module1();
        game.NewLine = QStringLiteral("\r\n");
        state::SetUpNewGame(game, QString());
        game.TrainingKind = 1; // the player's own life grows, so the status text changes daily
        game.TrainingDaysLeft = which == "home" ? 1000000 : 0;
        ui::windows().show<home::Form2>();
    } else {
        QWidget* window = &bare;
        if (which == "same-work") {
            same = std::make_unique<SameWork>();
            if (same->lines() != 36) {
                std::fprintf(stderr, "the same-work floor shows %d lines\n", same->lines());
                return 1;
            }
            window = same.get();
            days = [&same] { return same->days(); };
        } else {
            bare.resize(415, 253);
        }
        auto* clock = new QElapsedTimer;
        clock->start();
        for (int i = 0; i < 2; ++i) {
            auto* timer = new QTimer(window);
            timer->setTimerType(Qt::PreciseTimer);
            if (i == 0 && same)
                QObject::connect(timer, &QTimer::timeout, [clock, &same] {
                    while (same->days() < clock->elapsed() * kDaysPerSecond / 1000)
                        same->nextDay();
                });
            else
                QObject::connect(timer, &QTimer::timeout, [] {});
            timer->start(1);
        }
        window->show();
    }
    const pid_t server = bench::xServerPid();
    double start = 0, serverStart = 0;
    int daysStart = 0;
    QElapsedTimer wall;
    QTimer::singleShot(kSettleMs, Qt::PreciseTimer, [&] {
        start = bench::ownCpuSeconds();
        serverStart = bench::processCpuSeconds(server);
        daysStart = days();
        wall.start();
    });
    QTimer::singleShot(kSettleMs + seconds * 1000, Qt::PreciseTimer, [&] {
        const double used = bench::ownCpuSeconds() - start;
        const double serverUsed = bench::processCpuSeconds(server) - serverStart;
        std::printf("%.6f %.6f %.6f %d\n", used, server > 0 ? serverUsed : -1.0,
                    static_cast<double>(wall.nsecsElapsed()) / 1e9, days() - daysStart);
        std::fflush(stdout);
        if (which == "home" || which == "home-still")
            ui::endProgramNow();
        else
            QCoreApplication::exit(0);
    });
    const int rc = QApplication::exec();
    ui::windows().destroyAll();
    return rc;
}

struct Round {
    double own = 0, server = 0, seconds = 0; // CPU seconds over `seconds` of wall time
    int days = 0;
};

bool runRound(const QString& self, const QString& which, int seconds, Round& out) {
    QProcess child;
    child.start(self, {QStringLiteral("--child=") + which, QString::number(seconds)});
    if (!child.waitForFinished((seconds + 30) * 1000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the %s round failed\n%s", qPrintable(which),
                     child.readAllStandardError().constData());
        return false;
    }
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lf %d", &out.own,
                    &out.server, &out.seconds, &out.days) != 4 ||
        out.seconds <= 0) {
        std::fprintf(stderr, "the %s round printed no figures\n", qPrintable(which));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<bench::ChildRound> child = bench::childRound(argc, argv))
        return runChild(child->kind, child->seconds, argc, argv);
    const int seconds = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 5;
    const int rounds = argc > 2 && std::atoi(argv[2]) > 0 ? std::atoi(argv[2]) : 5;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int n = 1;
    QCoreApplication parent(n, argv);
    const QString self = QString::fromLocal8Bit(argv[0]);

    std::printf("home screen with training running, beside a bare window (two 1 ms timers) and a "
                "same-work window (the same timers, a 36-line text box and the day label, two "
                "lines and the label changed %d times a second): %d rounds of %d s each, taking "
                "turns (platform %s)\n",
                kDaysPerSecond, rounds, seconds,
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                    ? "default"
                    : qgetenv("QT_QPA_PLATFORM").constData());
    const QStringList kinds = {QStringLiteral("home"), QStringLiteral("bare"),
                               QStringLiteral("same-work")};
    std::vector<double> own[3], sum[3], server[3], daysPerSecond[3];
    std::vector<double> toBare, toSame, toBareWithServer, toSameWithServer;
    bool serverCounted = true;
    for (int r = 0; r < rounds; ++r) {
        Round got[3];
        // The order turns round from one round to the next, so that the machine's drift
        // weighs on each alike.
        for (int k = 0; k < 3; ++k) {
            const int kind = (k + r) % 3;
            if (!runRound(self, kinds[kind], seconds, got[kind]))
                return 1;
        }
        for (int kind = 0; kind < 3; ++kind) {
            serverCounted = serverCounted && got[kind].server >= 0;
            const double span = got[kind].seconds;
            own[kind].push_back(100.0 * got[kind].own / span);
            server[kind].push_back(100.0 * got[kind].server / span);
            sum[kind].push_back(100.0 * (got[kind].own + got[kind].server) / span);
            daysPerSecond[kind].push_back(static_cast<double>(got[kind].days) / span);
        }
        auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        toBare.push_back(ratio(own[0].back(), own[1].back()));
        toSame.push_back(ratio(own[0].back(), own[2].back()));
        toBareWithServer.push_back(ratio(sum[0].back(), sum[1].back()));
        toSameWithServer.push_back(ratio(sum[0].back(), sum[2].back()));
        std::printf("round %d: home %.2f%% + X %.2f%%, bare %.2f%% + X %.2f%%, same-work %.2f%% + "
                    "X %.2f%%; home / bare %.2f, home / same-work %.2f\n",
                    r + 1, own[0].back(), server[0].back(), own[1].back(), server[1].back(),
                    own[2].back(), server[2].back(), toBare.back(), toSame.back());
        std::fflush(stdout);
    }
    if (!serverCounted)
        std::printf("the X server's time could not be read (set VERDAL_XSERVER_PID)\n");
    std::printf("share of one core over %d rounds:\n", rounds);
    const char* names[3] = {"home screen", "bare window", "same-work window"};
    for (int kind = 0; kind < 3; ++kind) {
        bench::printSpread((std::string(names[kind]) + ", program").c_str(), own[kind], "%");
        bench::printSpread((std::string(names[kind]) + ", program + X server").c_str(), sum[kind],
                           "%");
    }
    bench::printSpread("home screen days a second", daysPerSecond[0], "");
    bench::printSpread("same-work days a second", daysPerSecond[2], "");
    bench::printSpread("home / bare, programs", toBare, "");
    bench::printSpread("home / bare, with X server", toBareWithServer, "");
    bench::printSpread("home / same-work, programs", toSame, "");
    bench::printSpread("home / same-work, with X server", toSameWithServer, "");
    std::printf("home / bare: %.2f (programs, median; goal: home at most 3%% of a core and at most "
                "1.5x bare)\n",
                bench::spreadOf(toBare).median);
    std::printf("home / same-work: %.2f (programs, median; goal at most 1.0), %.2f with the X "
                "server\n",
                bench::spreadOf(toSame).median, bench::spreadOf(toSameWithServer).median);
    return 0;
}
