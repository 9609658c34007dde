// Painting the whole battle field with all 512 soldiers visible into an offscreen image, the
// way every frame of a full battle paints it.

#include "battle/BattleState.h"
#include "battle/windows/BattleField.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Setup and the final check stay outside the timed loop, so the figure covers filling the image,
// opening and closing the painter, and paintField. The check looks at the last frame painted.
void PaintFullField(benchmark::State& bench) {
    battle::BattleState battle;
    battle.BannerFrame = 0;
    battle.OpponentIcon = 5;
    battle.FieldedPictures = {256, 256};
    // Each side stands in a 16 x 16 block with 225 twips between neighbours, and side 1 starts
    // 3600 twips further right. Soldier 255 of side 1 gets left 3600 + 15 * 225 = 6975 and top
    // 4830, or pixel 465, 322, so its square fits in the 504 x 352 image.
    for (int side = 0; side < battle::kSides; ++side)
        for (int n = 0; n < battle::kSoldiersPerSide; ++n)
            battle.Soldiers[side][n] = {static_cast<float>(side * 3600 + (n % 16) * 225),
                                        static_cast<float>(1455 + (n / 16) * 225), true};
    battle::BattleField field(battle);
    field.resize(504, 352);
    // Must come before the loop: null pixmaps draw nothing.
    field.loadPictures();
    QImage image(field.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        image.fill(QColor(0, 255, 0));
        QPainter painter(&image);
        field.paintField(painter);
        // Ends painting before the pixels are read or the next fill starts.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // Every soldier must really have been drawn: no soldier's square may be all field green.
    const QRgb green = QColor(0, 255, 0).rgb();
    for (int side = 0; side < battle::kSides; ++side)
        for (int n = 0; n < battle::kSoldiersPerSide; ++n) {
            const battle::SoldierPicture& p = battle.Soldiers[side][n];
            const QImage square =
                image.copy(static_cast<int>(p.left / 15), static_cast<int>(p.top / 15), 17, 17);
            bool drawn = false;
            for (int y = 0; y < square.height() && !drawn; ++y)
                for (int x = 0; x < square.width() && !drawn; ++x)
                    drawn = square.pixel(x, y) != green;
            if (!drawn) {
                bench.SkipWithError("a soldier was not painted");
                return;
            }
        }
}

BENCHMARK(PaintFullField)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // Pixmaps need a live application object, so it comes before the benchmarks run.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
