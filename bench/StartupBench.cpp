// How long the title screen takes from the start of the application object to its first
// paint, beside two floors: a bare window that draws one line of Japanese in each of the two
// stand-in faces (the fonts are a cost any window of this game pays), and a bare window with
// one Latin label and no Japanese text. Every sample is a fresh process, so font and picture
// caches start cold as they do for a player.
//
//   verdal_startup_bench                 runs all three in turns and prints the ratios of medians
//   verdal_startup_bench --child=title   (internal) one start-up, prints nanoseconds
//                       --child=floor, --child=bare likewise

#include "state/windows/Form1.h"
#include "ui/windows/Fonts.h"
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

// The window's own paint comes first in its first frame, before its children draw their
// text; the clock is read once the whole frame, children included, has been drawn.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [this] {
                std::printf("%lld\n", static_cast<long long>(clock_.nsecsElapsed()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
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
    } else if (which == "floor") {
        // The faces asked for by their own names, as a plain Qt program would.
        auto* gothic = new QLabel(QStringLiteral("制作：ヴェルダ開発室"), &bare);
        gothic->setFont(QFont(ui::kGothicStandIn, 16));
        gothic->move(10, 10);
        auto* mincho = new QLabel(QStringLiteral("名前決定（全角１０字迄）"), &bare);
        mincho->setFont(QFont(ui::kMinchoStandIn, 11));
        mincho->move(10, 60);
        gothic->adjustSize();
        mincho->adjustSize();
        bare.resize(450, 338);
        window = &bare;
    } else {
        auto* label = new QLabel(QStringLiteral("Verdal"), &bare);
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

std::vector<double> bareSamples, floorSamples, titleSamples;

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Each iteration starts all three, the order turning round from one iteration to the next,
// so that the machine's drift weighs on each alike. The iteration time is the title screen's.
void titleBesideFloors(benchmark::State& state) {
    static const char* const kinds[3] = {"bare", "floor", "title"};
    int first = 0;
    for (auto _ : state) {
        double took[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const int which = (first + k) % 3;
            took[which] = startUpOnce(kinds[which]);
        }
        first = (first + 1) % 3;
        if (took[0] < 0 || took[1] < 0 || took[2] < 0) {
            state.SkipWithError("a start-up child failed");
            return;
        }
        state.SetIterationTime(took[2] / 1e9);
        bareSamples.push_back(took[0]);
        floorSamples.push_back(took[1]);
        titleSamples.push_back(took[2]);
    }
    state.counters["bare_median_ms"] = median(bareSamples) / 1e6;
    state.counters["floor_median_ms"] = median(floorSamples) / 1e6;
    state.counters["title_median_ms"] = median(titleSamples) / 1e6;
}

} // namespace

BENCHMARK(titleBesideFloors)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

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
    const double japanese = median(floorSamples);
    const double title = median(titleSamples);
    if (bare > 0 && japanese > 0)
        std::printf("median first paint: bare window %.1f ms, Japanese floor %.1f ms, title screen "
                    "%.1f ms\nratio title/floor %.2f, title/bare %.2f\n",
                    bare / 1e6, japanese / 1e6, title / 1e6, title / japanese, title / bare);
    return 0;
}
