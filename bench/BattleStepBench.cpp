// One battle step at full strength: 256 soldiers a side, every one standing and in contact
// with its target, so each turn snaps, strikes, beeps and draws. A step must stay far inside
// the 51 ms frame. Each beep goes through the once-a-frame gate the game puts before its bell,
// on the real tick clock; only the bell itself is counted instead of rung.

#include "battle/BattleSetUp.h"
#include "battle/BattleState.h"
#include "battle/BattleStep.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "ui/services/Beep.h"
#include "ui/services/MessageBox.h"
#include "ui/services/Random.h"

#include <benchmark/benchmark.h>

namespace {

// The outcome never comes here: nobody falls.
class NoBox final : public ui::MessageBox {
public:
    ui::MsgAnswer show(const QString&, ui::MsgButtons, ui::MsgIcon, ui::MsgDefault) override {
        return ui::MsgAnswer::Ok;
    }
};

class NoExits final : public battle::BattleExits {
public:
    void closeBattleWindow() override {}
    void showHomeScreen() override {}
    void closeHomeScreen() override {}
    void showEndingScreen() override {}
};

void FullMelee(benchmark::State& bench) {
    state::GameState game;
    game.NewLine = QStringLiteral("\r\n");
    state::SetUpNewGame(game, QString());
    game.OpponentIndex = 1;
    for (const int slot : {0, 1}) {
        game.CountryTable[slot].heisi = 255;
        game.CountryTable[slot].hp = 2000000000; // enough life never to fall while measured
        game.CountryTable[slot].ofe = 10;
        game.CountryTable[slot].def = 10;
    }
    ui::MersenneRandom random;
    battle::BattleState battle;
    battle::SetUpBattle(battle, game, random, 5655);
    for (auto& side : battle.Soldiers)
        for (auto& soldier : side)
            soldier = {3000.0f, 3000.0f, true};

    int beeps = 0;
    auto gate = ui::oncePerFrame([] {});
    auto previous = ui::installBeep([&beeps, &gate] {
        ++beeps;
        gate();
    });
    NoBox box;
    NoExits exits;
    const battle::OuterSize outer{7680, 5655};
    for (auto _ : bench) {
        battle::BattleStep(battle, game, random, outer, box, exits);
        benchmark::ClobberMemory();
    }
    ui::installBeep(std::move(previous));

    int standing = 0;
    for (const auto& side : battle.SoldierHp)
        for (const int32_t hp : side)
            standing += hp > 0 ? 1 : 0;
    if (standing != 512 || beeps != 512 * static_cast<int>(bench.iterations()))
        bench.SkipWithError("not every soldier stood and struck in every step");
    bench.counters["standing"] = standing;
}

BENCHMARK(FullMelee)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
