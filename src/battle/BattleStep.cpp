/*
 * Runs the fight one step at a time. BattleTick filters the timer's ticks and hands a passing one
 * to BattleStep, which gives the player's soldiers their turns, then the opponent's, and then
 * looks at how many of each side are left. ActingSide and ActingSoldier in the shared BattleState
 * tell SoldierTurn and HITORI whose turn it is, so they have to be set before either is called.
 * Gold changes hands in the two outcome functions, which then leave the window changes to
 * BattleExits.
 */
#include "battle/BattleStep.h"

#include "battle/BattleSetUp.h"
#include "battle/SoldierFate.h"
#include "services/Beep.h"
#include "services/MessageBox.h"
#include "services/Numbers.h"
#include "services/Random.h"
#include "services/TickClock.h"
#include "state/FrameGate.h"
#include "state/GameState.h"

#include <cmath>

namespace battle {

// Both pictures have the same size, so contact means they are at most 127.5 twips apart on each
// axis. With a.left 1000 and b.left 900 the centre is 1127.5, which lies within 900 to 1155.
bool HitTest(const SoldierPicture& a, const SoldierPicture& b) {
    const float centreX = static_cast<float>(static_cast<double>(a.left) + kSoldierSize / 2.0);
    const float centreY = static_cast<float>(static_cast<double>(a.top) + kSoldierSize / 2.0);
    const float right = static_cast<float>(static_cast<double>(b.left) + kSoldierSize);
    const float bottom = static_cast<float>(static_cast<double>(b.top) + kSoldierSize);
    return b.left <= centreX && centreX <= right && b.top <= centreY && centreY <= bottom;
}

namespace {

bool validSide(int32_t side) {
    return side == 0 || side == 1;
}

bool validSoldier(int32_t n) {
    return n >= 0 && n <= kLastSoldier;
}

// A target number that no soldier can have counts as down, so the turn picks another.
bool standing(const BattleState& battle, int32_t side, int32_t n) {
    return validSoldier(n) && battle.SoldierHp[side][n] >= 1;
}

// One axis of the chase: `mine` runs at `theirs`, or snaps onto it when close enough.
// The player's side moves when farther than the threshold by a drawn step; the opponent's
// moves when at least the threshold away, by the threshold itself.
void chase(float& mine, float theirs, int32_t side, int32_t qui, services::Random& random) {
    // With qui 20 the threshold is 60. At a distance of exactly 60 a player's soldier snaps onto
    // the target, while an opponent's takes a step of 60 and lands on it.
    const int32_t threshold = services::saturatingMul(3, qui);
    const double d = std::fabs(static_cast<double>(mine) - static_cast<double>(theirs));
    const bool moves = side == 0 ? d > threshold : d >= threshold;
    if (!moves) {
        mine = theirs;
        return;
    }
    // The player's drawn step can overshoot going forward. With qui 20, a distance of 70 and a
    // draw of 0.9 it is 90 towards larger values, but only 54 towards smaller ones.
    const bool forward = mine < theirs;
    double step;
    if (side == 0)
        step = static_cast<double>(random.next()) * qui * (forward ? 5.0 : 3.0);
    else
        step = threshold;
    mine = static_cast<float>(forward ? mine + step : mine - step);
}

} // namespace

// The far edges are checked last, so they win if the window is too small for both limits. An outer
// width of 7650 lets left reach 7395.
void HITORI(BattleState& battle, OuterSize outer) {
    if (!validSide(battle.ActingSide) || !validSoldier(battle.ActingSoldier))
        return;
    SoldierPicture& p = battle.Soldiers[battle.ActingSide][battle.ActingSoldier];
    if (p.left < 0.0f)
        p.left = 0.0f;
    if (p.top < kFieldTop)
        p.top = kFieldTop;
    if (static_cast<double>(p.left) + kSoldierSize > outer.width)
        p.left = static_cast<float>(static_cast<double>(outer.width) - kSoldierSize);
    if (static_cast<double>(p.top) + kSoldierSize > outer.height)
        p.top = static_cast<float>(static_cast<double>(outer.height) - kSoldierSize);
}

// Works in a fixed order: keep or draw a target, chase it on both axes, pull the soldier back into
// the field, test contact, then take the damage off the target's life.
void SoldierTurn(BattleState& battle, const state::GameState& game, services::Random& random,
                 OuterSize outer) {
    const int32_t s = battle.ActingSide;
    const int32_t p = battle.ActingSoldier;
    if (!validSide(s) || !validSoldier(p))
        return;
    const int32_t e = 1 - s;
    const int32_t enemyHeisi = SoldierCountLessOne(game, SideSlot(game, e));

    // A reference into the state, so a drawn target is remembered and chased on later turns until
    // it no longer stands.
    int32_t& target = battle.SoldierTarget[s][p];
    if (!standing(battle, e, target)) {
        // The loop below ends only when a draw hits a standing soldier. Without this check it
        // would spin forever if no number it can draw stands.
        if (!DrawableTargetStands(battle, e, enemyHeisi))
            return; // the enemy's count says it still fights but nobody can be drawn
        do {
            // Truncation turns the draw into a soldier number: an enemyHeisi of 4 and a draw of
            // 0.6 give 2.4, so soldier 2.
            target = services::truncToInt32(static_cast<double>(random.next()) * enemyHeisi);
        } while (!standing(battle, e, target));
    }
    const int32_t t = target;

    SoldierPicture& a = battle.Soldiers[s][p];
    SoldierPicture& b = battle.Soldiers[e][t];
    chase(a.left, b.left, s, battle.SideQui[s], random);
    chase(a.top, b.top, s, battle.SideQui[s], random);

    double damage = 0.0;
    // Comes before the contact test, so contact is judged from the place where the soldier ends up
    // and not from where the chase alone would have put it.
    HITORI(battle, outer);
    if (HitTest(a, b)) {
        services::beep();
        const double r = random.next();
        // Attack counts twice and defence once. Attack 50 against defence 30 gives 70, and a draw
        // of 0.5 makes 35 damage. Strong defence makes the base negative.
        const int32_t base = services::saturatingSub(services::saturatingMul(2, battle.SideOfe[s]),
                                                     battle.SideDef[e]);
        damage = r * base;
    }
    if (s == 0) {
        // Without contact the damage is still 0 and stays so. Only a negative result, from a hit
        // on strong defence, is raised to 1.
        if (damage < 0.0)
            damage = 1.0;
    } else {
        // The opponent's soldiers wear their targets down even without contact.
        if (damage < 1.0)
            damage = 1.0;
    }
    int32_t& hp = battle.SoldierHp[e][t];
    // Life stays a whole number, with halves going to the even neighbour: 100 less 34.5 is 65.5
    // and becomes 66.
    if (damage != 0.0)
        hp = services::roundHalfEven32(static_cast<double>(hp) - damage);
    FallIfDown(battle, e, t, FallenLife::Zero);
}

void BattleStep(BattleState& battle, state::GameState& game, services::Random& random,
                OuterSize outer, services::MessageBox& box, BattleExits& exits) {
    if (battle.Settled || battle.ItemInUse)
        return;
    // The banner gets three ticks a step: before, between and after the two sides' turns.
    HAI(battle);

    const int32_t playerLast = SoldierCountLessOne(game, 0);
    for (int32_t n = 0; n <= playerLast; ++n) {
        battle.ActingSoldier = n;
        battle.ActingSide = 0;
        // Both values are read afresh for each soldier, so a change made by an earlier turn in
        // this loop counts at once.
        if (battle.SoldierHp[0][n] > 0 && battle.SideAlive[1] > 0)
            SoldierTurn(battle, game, random, outer);
    }
    HAI(battle);

    const int32_t opponentLast = SoldierCountLessOne(game, SideSlot(game, 1));
    for (int32_t n = 0; n <= opponentLast; ++n) {
        battle.ActingSoldier = n;
        battle.ActingSide = 1;
        // A soldier brought to 0 life during the player's turns gets no turn of its own here.
        if (battle.SoldierHp[1][n] > 0 && battle.SideAlive[0] > 0)
            SoldierTurn(battle, game, random, outer);
    }
    HAI(battle);

    if (battle.SideAlive[0] < 1)
        DefeatPenalty(battle, game, box, exits);
    if (battle.SideAlive[1] > 0)
        return;
    VictoryPrize(battle, game, box, exits);
}

bool BattleTick(BattleState& battle, state::GameState& game, services::TickClock& clock,
                services::Random& random, OuterSize outer, services::MessageBox& box,
                BattleExits& exits) {
    // Tested before the frame gate, so a blocked tick never reaches the gate.
    if (battle.Settled || battle.ItemInUse)
        return false;
    if (!state::FrameGate(game, clock))
        return false;
    BattleStep(battle, game, random, outer, box, exits);
    return true;
}

void DefeatPenalty(BattleState& battle, state::GameState& game, services::MessageBox& box,
                   BattleExits& exits) {
    battle.Settled = true;
    state::Country& player = game.CountryTable[0];
    state::Country& opponent = game.CountryTable[static_cast<size_t>(SideSlot(game, 1))];
    // Integer division drops the remainder: 1234 gold loses 246 and keeps 988. The player pays the
    // full loss even when the opponent's gold saturates.
    const int32_t loss = player.gold / 5;
    player.gold = services::saturatingSub(player.gold, loss);
    opponent.gold = services::saturatingAdd(opponent.gold, loss);
    box.tell(QStringLiteral(
                 "こてんぱんにされちゃいました\uFF65\uFF65\uFF65\uFF65とほほ\uFF65\uFF65\uFF65") +
             game.NewLine + QStringLiteral("国家予算の１／５取られてしまった！！"));
    exits.closeBattleWindow();
    exits.showHomeScreen();
}

void VictoryPrize(BattleState& battle, state::GameState& game, services::MessageBox& box,
                  BattleExits& exits) {
    battle.Settled = true;
    state::Country& player = game.CountryTable[0];
    const int32_t opponentSlot = SideSlot(game, 1);
    state::Country& opponent = game.CountryTable[static_cast<size_t>(opponentSlot)];
    // A third, rounded down: from 1000 gold the prize is 333 and the opponent keeps 667.
    const int32_t prize = opponent.gold / 3;
    opponent.gold = services::saturatingSub(opponent.gold, prize);
    player.gold = services::saturatingAdd(player.gold, prize);
    // Counted on the beaten country, so its win field goes up when the player defeats it.
    opponent.win = services::saturatingAdd(opponent.win, 1);
    box.tell(QStringLiteral("勝利！！") + game.NewLine + services::decimalText(prize) +
             QStringLiteral("￥もぎ取った！！"));
    exits.closeBattleWindow();
    exits.showHomeScreen();
    // Beating the opponent in the last slot leads on to the ending. The prize and the win are
    // already booked when the home screen closes and saves.
    if (opponentSlot == state::kOpponentCount) {
        exits.closeHomeScreen();
        exits.showEndingScreen();
    }
}

} // namespace battle
