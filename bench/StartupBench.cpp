// How long the title screen takes from the start of the application object to its first
// paint, beside a bare window holding one label. Every sample is a fresh process, so font
// and picture caches start cold as they do for a player.
//
//   verdal_startup_bench                 runs both, side by side, and prints their ratio
//   verdal_startup_bench --child=title   (internal) one start-up, prints nanoseconds

#include "state/Form1.h"
#include "ui/QtMessageBox.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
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

std::map<std::string, std::vector<double>> samples;

void startUp(benchmark::State& state, const char* which) {
    for (auto _ : state) {
        QProcess child;
        child.start(QString::fromStdString(selfPath),
                    {QStringLiteral("--child=") + QString::fromLatin1(which)});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the start-up child failed");
            return;
        }
        const double ns = child.readAllStandardOutput().trimmed().toDouble();
        state.SetIterationTime(ns / 1e9);
        samples[which].push_back(ns);
    }
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

BENCHMARK_CAPTURE(startUp, bare_window, "bare")
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUp, title_screen, "title")
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            return runChild(argv[i] + 8, argc, argv);
    selfPath = argv[0];
    {
        // QProcess wants an application object of its own in the parent.
        int n = 1;
        QCoreApplication parent(n, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    const double bare = median(samples["bare"]);
    const double title = median(samples["title"]);
    if (bare > 0)
        std::printf("median first paint: bare window %.1f ms, title screen %.1f ms, ratio %.2f\n",
                    bare / 1e6, title / 1e6, title / bare);
    return 0;
}
