// What the home screen costs while it sits idle with training running, beside a bare window
// with two 1 ms timers that do nothing. Both run at the same time, each in a process of its
// own, for the same stretch; each reports the CPU time its whole process used (every thread,
// user and system) after a second of settling in.
//
//   verdal_home_idle_bench [seconds]       runs both side by side and prints the figures
//   verdal_home_idle_bench --child=home N  (internal) one process, prints CPU seconds

#include "home/windows/Form2.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "ui/windows/Program.h"
#include "ui/windows/QtMessageBox.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <sys/resource.h>

namespace {

constexpr int kSettleMs = 1000;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Keeps the bench's game out of the player's saved game.
class NullStore final : public services::SettingsStore {
public:
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    void write(const QString&, const QString&) override {}
    services::SyncResult sync() override { return services::SyncResult::Written; }
    QString location() const override { return QStringLiteral("nowhere"); }
};

int runChild(const std::string& which, int seconds, int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    NullStore store;
    QWidget bare;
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
        bare.resize(415, 253);
        for (int i = 0; i < 2; ++i) {
            auto* timer = new QTimer(&bare);
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer, &QTimer::timeout, [] {});
            timer->start(1);
        }
        bare.show();
    }
    double start = 0;
    int days = 0;
    QTimer::singleShot(kSettleMs, [&] {
        start = cpuSeconds();
        days = state::Module1().DayCount;
    });
    QTimer::singleShot(kSettleMs + seconds * 1000, [&] {
        const double used = cpuSeconds() - start;
        std::printf("%.6f %d\n", used, state::Module1().DayCount - days);
        std::fflush(stdout);
        if (which != "bare")
            ui::endProgramNow();
        else
            QCoreApplication::exit(0);
    });
    const int rc = QApplication::exec();
    ui::windows().destroyAll();
    return rc;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--child=", 8) == 0) {
            const int seconds = i + 1 < argc ? std::atoi(argv[i + 1]) : 10;
            return runChild(argv[i] + 8, seconds > 0 ? seconds : 10, argc, argv);
        }
    const int seconds = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 10;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int n = 1;
    QCoreApplication parent(n, argv);
    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString span = QString::number(seconds);
    QProcess home, bare;
    home.start(self, {QStringLiteral("--child=home"), span});
    bare.start(self, {QStringLiteral("--child=bare"), span});
    const int waitMs = (seconds + 30) * 1000;
    if (!home.waitForFinished(waitMs) || !bare.waitForFinished(waitMs) || home.exitCode() != 0 ||
        bare.exitCode() != 0) {
        std::fprintf(stderr, "a child failed\n%s%s", home.readAllStandardError().constData(),
                     bare.readAllStandardError().constData());
        return 1;
    }
    double homeCpu = 0, bareCpu = 0;
    int homeDays = 0, bareDays = 0;
    if (std::sscanf(home.readAllStandardOutput().constData(), "%lf %d", &homeCpu, &homeDays) != 2 ||
        std::sscanf(bare.readAllStandardOutput().constData(), "%lf %d", &bareCpu, &bareDays) != 2) {
        std::fprintf(stderr, "a child printed no figures\n");
        return 1;
    }
    const double homeShare = 100.0 * homeCpu / seconds;
    const double bareShare = 100.0 * bareCpu / seconds;
    std::printf("over %d s side by side (platform %s):\n", seconds,
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                    ? "default"
                    : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  home screen, training running: %.3f s CPU = %.2f%% of one core, %d days\n",
                homeCpu, homeShare, homeDays);
    std::printf("  bare window, two 1 ms timers:  %.3f s CPU = %.2f%% of one core\n", bareCpu,
                bareShare);
    std::printf("  ratio home / bare: %.2f (goal: home at most 3%% and at most 1.5x bare)\n",
                bareCpu > 0 ? homeCpu / bareCpu : 0.0);
    return 0;
}
