// One battle step at full strength: 256 soldiers a side, every one standing and in contact
// with its target, so each turn snaps, strikes, beeps and draws. A step must stay far inside
// the 51 ms frame. Each beep goes through the once-a-frame gate the game puts before its bell,
// on the real tick clock; only the bell itself is counted instead of rung.

#include "battle/BattleSetUp.h"
#include "battle/BattleState.h"
#include "battle/BattleStep.h"
#include "services/Beep.h"
#include "services/MessageBox.h"
#include "services/Random.h"
#include "state/GameState.h"
#include "state/NewGame.h"

#include <benchmark/benchmark.h>

namespace {

// The outcome never comes here: nobody falls.
class NoBox final : public services::MessageBox {
public:
    services::MsgAnswer show(const QString&, services::MsgButtons, services::MsgIcon,
                             services::MsgDefault) override {
        return services::MsgAnswer::Ok;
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
    services::MersenneRandom random;
    battle::BattleState battle;
    battle::SetUpBattle(battle, game, random, 5655);
    for (auto& side : battle.Soldiers)
        for (auto& soldier : side)
            soldier = {3000.0f, 3000.0f, true};

    // Every beep is counted on its way through the once-a-frame gate, as in the game.
    class Quiet final : public services::Bell {
    public:
        void ring() override {}
    } quiet;
    services::OncePerFrame gate(quiet);
    class Counting final : public services::Bell {
    public:
        explicit Counting(services::Bell& next) : next_(next) {}
        void ring() override {
            ++beeps;
            next_.ring();
        }
        int beeps = 0;

    private:
        services::Bell& next_;
    } counting(gate);
    services::Bell* previous = services::installBell(&counting);
    NoBox box;
    NoExits exits;
    const battle::OuterSize outer{7680, 5655};
    for (auto _ : bench) {
        battle::BattleStep(battle, game, random, outer, box, exits);
        benchmark::ClobberMemory();
    }
    services::installBell(previous);

    int standing = 0;
    for (const auto& side : battle.SoldierHp)
        for (const int32_t hp : side)
            standing += hp > 0 ? 1 : 0;
    if (standing != 512 || counting.beeps != 512 * static_cast<int>(bench.iterations()))
        bench.SkipWithError("not every soldier stood and struck in every step");
    bench.counters["standing"] = standing;
}

BENCHMARK(FullMelee)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
