#pragma once

#include "battle/BattleState.h"
#include "state/Colour.h"

#include <QString>
#include <functional>

namespace state {
struct GameState;
}
namespace services {
class Random;
}

namespace battle {

// What the intro does to the battle screen's controls, in the order it does it.
class IntroControls {
public:
    virtual ~IntroControls() = default;
    virtual void sub1() = 0;                             // the panel slides into view
    virtual void sub2() = 0;                             // the panel slides out of view
    virtual void appendToMessage(const QString& ch) = 0; // mes
    virtual void clearMessage() = 0;
    virtual void showFace(int32_t slot) = 0;        // HYO takes KAO(slot)
    virtual void setIntroInterval(int32_t ms) = 0;  // Timer1
    virtual void setFightVisible(bool visible) = 0; // FIGHT
    virtual void setFightColour(state::Colour colour) = 0;
    virtual void stopIntroTimer() = 0;   // Timer1 off
    virtual void startBattleTimer() = 0; // snk on
};

inline constexpr int32_t kFlashInterval = 100;
inline constexpr int32_t kFlashTicks = 50; // the flash ends when it has run more than this

// One tick of Timer1: the talk typed a character a tick, then the flashing title.
void BattleIntroTick(BattleState& battle, const state::GameState& game, services::Random& random,
                     IntroControls& controls);

// The panel's slides, in whole twips. Each calls `place` with every position the panel
// takes, in order, ending with its resting place, which it returns.
int32_t sub1Slide(double panelTop, double outerHeight, const std::function<void(int32_t)>& place);
int32_t sub2Slide(double panelTop, double outerHeight, const std::function<void(int32_t)>& place);

// Where each slide leaves the panel.
int32_t sub1Stop(double panelTop, double outerHeight);
int32_t sub2Stop(double panelTop, double outerHeight);

} // namespace battle
