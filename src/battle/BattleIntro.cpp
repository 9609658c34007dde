/*
 * Plays the talk and the flashing title before a battle, one timer tick at a time, and works out
 * the panel's slides. Each tick resumes from the counters in BattleState, which SetUpBattle must
 * have reset, and reaches the screen only through IntroControls.
 */
#include "battle/BattleIntro.h"

#include "services/Numbers.h"
#include "services/Random.h"
#include "state/GameState.h"

#include <algorithm>

namespace battle {

void BattleIntroTick(BattleState& battle, const state::GameState& game, services::Random& random,
                     IntroControls& controls) {
    // Tested before HAI, which turns the -1 of a fresh battle into 0, so this holds on the first
    // tick only.
    if (battle.BannerTick == -1)
        controls.sub1();
    HAI(battle);

    if (battle.TalkIndex > 1) {
        controls.setIntroInterval(kFlashInterval);
        controls.setFightVisible(true);
        battle.FightFlashTicks = services::saturatingAdd(battle.FightFlashTicks, 1);
        controls.setFightColour(state::NextFlashColour(random));
        // True on the 51st flashing tick.
        if (battle.FightFlashTicks > kFlashTicks) {
            controls.stopIntroTimer();
            controls.setFightVisible(false);
            controls.startBattleTimer();
        }
        return;
    }

    const size_t line = static_cast<size_t>(std::max(battle.TalkIndex, 0));
    const QString& talk = game.BattleTalk[line];
    // Past the end of the line nothing is typed: the line stands until it is cleared.
    const QString ch = battle.TalkCharPos >= 1 && battle.TalkCharPos <= talk.size()
                           ? talk.mid(battle.TalkCharPos - 1, 1)
                           : QString();
    controls.appendToMessage(ch);
    battle.TalkCharPos = services::saturatingAdd(battle.TalkCharPos, 1);
    // TalkLength is the text's length plus 20: a 10-character line is typed in 10 ticks and
    // cleared on the 29th.
    if (battle.TalkCharPos >= battle.TalkLength[line]) {
        battle.TalkCharPos = 1;
        controls.sub2();
        battle.TalkIndex += 1;
        controls.clearMessage();
        controls.showFace(game.OpponentIndex);
    }
    // After the second line TalkIndex is 2, so the panel stays out.
    if (battle.TalkIndex <= 1)
        controls.sub1();
}

int32_t sub1Slide(double panelTop, double outerHeight, const std::function<void(int32_t)>& place) {
    const int32_t limit = services::roundHalfEven32(outerHeight - kPanelHeight - 500.0);
    // Counted in 64 bits so that no start, however odd, can step past the 32-bit range.
    int64_t c = services::roundHalfEven32(panelTop);
    // With a limit of 1000, a start at 1100 places 1100, 1050 and 1000, then rests at 950. A start
    // already below the limit stays put, so repeating the slide moves nothing.
    while (c >= limit) {
        place(static_cast<int32_t>(c));
        c -= 50;
    }
    const int32_t rest = services::saturateToInt32(c);
    place(rest);
    return rest;
}

int32_t sub2Slide(double panelTop, double outerHeight, const std::function<void(int32_t)>& place) {
    const int32_t limit = services::roundHalfEven32(outerHeight + 200.0);
    int64_t c = services::roundHalfEven32(panelTop);
    // Likewise rests at the first step past the limit.
    while (c <= limit) {
        place(static_cast<int32_t>(c));
        c += 100;
    }
    const int32_t rest = services::saturateToInt32(c);
    place(rest);
    return rest;
}

int32_t sub1Stop(double panelTop, double outerHeight) {
    return sub1Slide(panelTop, outerHeight, [](int32_t) {});
}

int32_t sub2Stop(double panelTop, double outerHeight) {
    return sub2Slide(panelTop, outerHeight, [](int32_t) {});
}

} // namespace battle
