#pragma once

#include <QString>
#include <QTime>
#include <cstdint>

namespace state {
struct Country;
struct GameState;
} // namespace state
namespace services {
class MessageBox;
class Random;
} // namespace services

namespace home {

// Game time passes only while training is ordered: the home screen's 1 ms clock lets one
// game day pass every 42 ticks while ordered days remain, and otherwise keeps its countdown
// cycling from 20 down to -10.

inline constexpr int32_t kCountdownAfterDay = 40;
inline constexpr int32_t kCountdownIdleTop = 20;
inline constexpr int32_t kCountdownFloor = -10;

// The clock's labels.
QString TimeOfDayLabel(QTime time);       // "現在時刻　" and the time in the system's format
QString SpeedLabel(int32_t messageSpeed); // "今の速さ　" and the speed
QString DayLabel(int32_t dayCount);       // "ゲーム開始" , the day count, "日目"

// The clock's work after its labels: runs a training day when the countdown has gone below
// zero and days remain, otherwise counts down. Returns whether a training day ran, after
// which the status text wants a refresh.
bool DayClockStep(state::GameState& game, services::Random& random);

// One game day for all sixteen slots: slot 0 by the ordered kind (kind 6 draws a kind from
// 0 to 4 afresh), every other slot by a drawn kind from 0 to 4; each gain draws once.
void TrainingDay(state::GameState& game, services::Random& random);

// The gains of one training kind (1 to 5) on one country; any other kind does nothing.
void ApplyTraining(state::Country& country, int32_t kind, services::Random& random);

// Asks whether to stop time; on Yes no ordered day is left, and the player is told.
void ConfirmStopTime(state::GameState& game, services::MessageBox& box);

} // namespace home
