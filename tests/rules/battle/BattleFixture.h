#pragma once

// What every battle rules test stands on: a new game, a fresh battle state, and stand-ins
// for the windows a settled battle hands over to.

#include "battle/BattleSetUp.h"
#include "battle/BattleState.h"
#include "battle/BattleStep.h"
#include "services/Beep.h"
#include "services/TickClock.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "support/Scripted.h"

#include <QStringList>
#include <array>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace battle_tests {

// The windows' side of the outcome, as a list of what was asked of them.
class RecordedExits final : public battle::BattleExits {
public:
    void closeBattleWindow() override { calls << QStringLiteral("close Form3"); }
    void showHomeScreen() override { calls << QStringLiteral("show Form2"); }
    void closeHomeScreen() override { calls << QStringLiteral("close Form2"); }
    void showEndingScreen() override { calls << QStringLiteral("show Form8"); }
    QStringList calls;
};

// A tick count that gives the listed readings in turn, then stays at the last one.
class ReadingsClock final : public services::TickClock {
public:
    explicit ReadingsClock(std::vector<uint32_t> readings)
        : readings_(readings.begin(), readings.end()) {}
    uint32_t ticks() override {
        ++reads;
        if (readings_.size() > 1) {
            const uint32_t now = readings_.front();
            readings_.pop_front();
            return now;
        }
        return readings_.empty() ? 0u : readings_.front();
    }
    QTime timeOfDay() override { return QTime(12, 0); }
    int reads = 0;

private:
    std::deque<uint32_t> readings_;
};

// `count` draws of 0 (a screen effect's own), then the ones a test is about.
inline std::vector<float> afterDraws(size_t count, const std::vector<float>& after) {
    std::vector<float> d(count, 0.0f);
    d.insert(d.end(), after.begin(), after.end());
    return d;
}

inline constexpr int32_t kOuterWidth = 7680;  // 7560 + 120
inline constexpr int32_t kOuterHeight = 5655; // 5280 + 375
inline constexpr battle::OuterSize kOuter{kOuterWidth, kOuterHeight};

struct BattleTest : ::testing::Test {
    void SetUp() override {
        game.resetToStartOfRun();
        game.NewLine = QStringLiteral("\r\n");
        state::SetUpNewGame(game, QString());
        battle = battle::BattleState{};
    }
    void setUpBattle(int32_t opponent) {
        game.OpponentIndex = opponent;
        testing_support::ScriptedRandom draws;
        battle::SetUpBattle(battle, game, draws, kOuterHeight);
    }
    void step(services::Random& random) {
        battle::BattleStep(battle, game, random, kOuter, box, exits);
    }

    // The lives of a side's first three soldiers; a soldier with no life is hidden.
    void setLives(int side, std::array<int32_t, 3> lives) {
        for (int n = 0; n < 3; ++n) {
            battle.SoldierHp[side][n] = lives[n];
            battle.Soldiers[side][n].visible = lives[n] > 0;
        }
    }
    std::array<int32_t, 3> lives(int side) const {
        return {battle.SoldierHp[side][0], battle.SoldierHp[side][1], battle.SoldierHp[side][2]};
    }

    state::GameState game;
    battle::BattleState battle;
    testing_support::ScriptedMessageBox box;
    RecordedExits exits;
    testing_support::CountingBell beeps;
};

} // namespace battle_tests
