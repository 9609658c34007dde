#pragma once

#include "battle/BattleState.h"

#include <QString>

namespace state {
struct GameState;
}
namespace services {
class MessageBox;
class Random;
} // namespace services

namespace battle {

class BattleExits;

// The pause menu's strategies, told apart by the first character of the chosen entry.
inline constexpr char16_t kLeaveItToThem = u'あ';
inline constexpr char16_t kFocusOne = u'的';
inline constexpr char16_t kUseItem = u'ア';
inline constexpr char16_t kRetreat = u'退';

// "あとは任せるよ": every own soldier 0 to SideAlive(0) draws a target among the enemy's
// 0 to SideAlive(1) - 1. Soldiers numbered above SideAlive(0) keep theirs.
void StrategyLeaveItToThem(BattleState& battle, services::Random& random);

// "的を一人に絞れ！": one living enemy (soldier 0 without a draw while it lives) becomes the
// target of every own soldier 0 to SideAlive(0). Returns the enemy chosen.
int32_t StrategyFocusOne(BattleState& battle, const state::GameState& game,
                         services::Random& random);

// "退却ー！！": three messages, then the battle screen goes and the home screen shows.
// Nothing is settled, whatever state either side is in.
void StrategyRetreat(services::MessageBox& box, BattleExits& exits);

} // namespace battle
