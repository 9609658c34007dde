// How long the title screen takes from the start of the application object to its first
// paint, beside a bare window holding one label. Every sample is a fresh process, so font
// and picture caches start cold as they do for a player.
//
//   verdal_startup_bench                 runs both in turns and prints the ratio of medians
//   verdal_startup_bench --child=title   (internal) one start-up, prints nanoseconds

#include "state/Form1.h"
#include "ui/windows/QtMessageBox.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string selfPath;

class FirstPaint final : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            std::printf("%lld\n", static_cast<long long>(clock_.nsecsElapsed()));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& clock_;
    bool done_ = false;
};

int runChild(const std::string& which, int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    FirstPaint watcher(clock);
    QWidget* window = nullptr;
    QWidget bare;
    if (which == "title") {
        QApplication::setQuitOnLastWindowClosed(false);
        ui::installQtPlatform();
        window = ui::windows().get<state::Form1>();
    } else {
        auto* label = new QLabel(QStringLiteral("ヴェルダ"), &bare);
        label->move(10, 10);
        bare.resize(450, 338);
        window = &bare;
    }
    window->installEventFilter(&watcher);
    window->show();
    const int rc = QApplication::exec();
    ui::windows().destroyAll();
    return rc;
}

// One start-up of the given kind in a fresh process; nanoseconds, or a negative on failure.
double startUpOnce(const char* which) {
    QProcess child;
    child.start(QString::fromStdString(selfPath),
                {QStringLiteral("--child=") + QString::fromLatin1(which)});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

std::vector<double> bareSamples, titleSamples;

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Each iteration starts both, in turns of which goes first, so that the machine's drift
// weighs on both alike. The iteration time is the title screen's.
void titleBesideBare(benchmark::State& state) {
    bool bareFirst = true;
    for (auto _ : state) {
        double bare = 0, title = 0;
        if (bareFirst) {
            bare = startUpOnce("bare");
            title = startUpOnce("title");
        } else {
            title = startUpOnce("title");
            bare = startUpOnce("bare");
        }
        bareFirst = !bareFirst;
        if (bare < 0 || title < 0) {
            state.SkipWithError("a start-up child failed");
            return;
        }
        state.SetIterationTime(title / 1e9);
        bareSamples.push_back(bare);
        titleSamples.push_back(title);
    }
    state.counters["bare_median_ms"] = median(bareSamples) / 1e6;
    state.counters["title_median_ms"] = median(titleSamples) / 1e6;
}

} // namespace

BENCHMARK(titleBesideBare)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            return runChild(argv[i] + 8, argc, argv);
    selfPath = argv[0];
    // Without a display the children start on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        // QProcess wants an application object of its own in the parent.
        int n = 1;
        QCoreApplication parent(n, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    const double bare = median(bareSamples);
    const double title = median(titleSamples);
    if (bare > 0)
        std::printf("median first paint: bare window %.1f ms, title screen %.1f ms, ratio %.2f\n",
                    bare / 1e6, title / 1e6, title / bare);
    return 0;
}
