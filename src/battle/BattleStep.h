#pragma once

#include "battle/BattleState.h"

namespace state {
struct GameState;
}
namespace services {
class MessageBox;
class Random;
class TickClock;
} // namespace services

namespace battle {

// Where the battle hands over once it is settled; the windows do the moving.
class BattleExits {
public:
    virtual ~BattleExits() = default;
    virtual void closeBattleWindow() = 0; // unload Form3; nothing if it is already closed
    virtual void showHomeScreen() = 0;    // the Form2 that stayed loaded through the battle
    virtual void closeHomeScreen() = 0;   // unload Form2, which saves the game
    virtual void showEndingScreen() = 0;  // Form8
};

// Contact: the centre of `a` lies on `b`, edges included, compared in single precision.
bool HitTest(const SoldierPicture& a, const SoldierPicture& b);

// Keeps the acting soldier (ActingSoldier of ActingSide) inside the field: left 0, top the
// banner's height, right and bottom the window's outer size.
void HITORI(BattleState& battle, OuterSize outer);

// The turn of soldier ActingSoldier of ActingSide against the other side.
void SoldierTurn(BattleState& battle, const state::GameState& game, services::Random& random,
                 OuterSize outer);

// One step: every standing player soldier, then every standing opponent soldier, then the
// outcome. Does nothing once this battle has been settled, or while an item is in use.
void BattleStep(BattleState& battle, state::GameState& game, services::Random& random,
                OuterSize outer, services::MessageBox& box, BattleExits& exits);

// The step timer's tick: nothing while the battle is being settled or an item is in use, else the
// frame gate and, when it passes, one step. Returns whether a step ran.
bool BattleTick(BattleState& battle, state::GameState& game, services::TickClock& clock,
                services::Random& random, OuterSize outer, services::MessageBox& box,
                BattleExits& exits);

// The two outcomes. Each marks the battle settled before its message is shown.
void DefeatPenalty(BattleState& battle, state::GameState& game, services::MessageBox& box,
                   BattleExits& exits);
void VictoryPrize(BattleState& battle, state::GameState& game, services::MessageBox& box,
                  BattleExits& exits);

} // namespace battle
