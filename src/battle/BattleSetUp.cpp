/*
 * Resets BattleState for a new battle and fills it from the country table: pictures, hit points,
 * side figures and the two lines of talk. SetUpBattle places soldier 0 of each side, fieldArmy
 * scatters the others around it, and the last loops add soldier 0's own values. BattleIntroTick
 * then runs on the counters left here.
 */
#include "battle/BattleSetUp.h"

#include "battle/OpponentTalk.h"
#include "services/Random.h"
#include "state/GameState.h"

#include <algorithm>

namespace battle {

int32_t SoldierCountLessOne(const state::GameState& game, int32_t slot) {
    if (slot < 0 || slot >= state::kCountrySlots)
        return 0;
    // The result is used as the index of the last soldier, so the upper bound keeps fieldArmy's
    // loop inside the arrays.
    return std::clamp(game.CountryTable[static_cast<size_t>(slot)].heisi, 0, kLastSoldier);
}

int32_t SideSlot(const state::GameState& game, int32_t side) {
    if (side == 0)
        return 0;
    return std::clamp(game.OpponentIndex, 0, state::kCountrySlots - 1);
}

namespace {

// One side's created soldiers 1..heisi: a side of one or two soldiers less one fields
// soldier 0 alone. The player's stand left of HEIM(0), the opponent's right of HEIT(0).
void fieldArmy(BattleState& battle, const state::GameState& game, services::Random& random,
               int32_t side, double outerHeight) {
    const int32_t slot = SideSlot(game, side);
    const int32_t last = SoldierCountLessOne(game, slot);
    const SoldierPicture& first = battle.Soldiers[side][0];
    battle.FieldedPictures[side] = 1;
    if (last < 2)
        return;
    for (int32_t i = 1; i <= last; ++i) {
        SoldierPicture& picture = battle.Soldiers[side][i];
        picture.visible = true;
        const double r1 = random.next();
        picture.left = side == 0 ? static_cast<float>(first.left - r1 * 200.0)
                                 : static_cast<float>(r1 * 200.0 + first.left);
        const double r2 = random.next();
        // Spreads from 200 above soldier 0 down to 200 above outerHeight: with first.top 1000,
        // outerHeight 5000 and a draw of 0.5, top is 2800.
        picture.top = static_cast<float>((outerHeight - first.top) * r2 + first.top - 200.0);
        battle.SoldierTarget[side][i] = i;
        battle.SoldierHp[side][i] = game.CountryTable[static_cast<size_t>(slot)].hp;
        // Counts soldier 0 too, so a heisi of 3 ends at 4.
        battle.FieldedPictures[side] = i + 1;
    }
}

} // namespace

void SetUpBattle(BattleState& battle, state::GameState& game, services::Random& random,
                 int32_t outerHeight) {
    random.reseedFromClock();
    battle.Strategy.clear();
    // fieldArmy sets hit points only up to the side's last soldier; without this, higher places
    // would keep those of an earlier battle.
    for (auto& side : battle.SoldierHp)
        side.fill(0);

    // The created pictures went with the last screen; soldier 0 of each side stands at its
    // design place.
    for (auto& side : battle.Soldiers)
        side.fill(SoldierPicture{});
    // Must come before fieldArmy, which measures every other soldier's place from these two.
    battle.Soldiers[0][0] = {kPlayerLeft, kSoldierTop, true};
    battle.Soldiers[1][0] = {kOpponentLeft, kSoldierTop, true};

    const OpponentTalkRow& talk = OpponentTalk(game.OpponentIndex);
    game.BattleTalk[0] = QString::fromUtf16(talk.playerLine);
    game.BattleTalk[1] = QString::fromUtf16(talk.opponentLine);
    battle.OpponentIcon = talk.icon;
    // The extra 20 keeps a fully typed line standing for a while before BattleIntroTick clears it.
    for (size_t k = 0; k < 2; ++k)
        battle.TalkLength[k] = static_cast<int32_t>(game.BattleTalk[k].size()) + 20;
    battle.TalkCharPos = 1;
    battle.TalkIndex = 0;
    battle.FightFlashTicks = 0;
    // The -1 is what makes the first intro tick slide the panel in.
    battle.BannerTick = -1;
    battle.BannerFrame = -1;
    battle.Settled = false;

    fieldArmy(battle, game, random, 0, outerHeight);
    fieldArmy(battle, game, random, 1, outerHeight);

    for (int32_t side = 0; side < kSides; ++side) {
        const state::Country& c = game.CountryTable[static_cast<size_t>(SideSlot(game, side))];
        battle.SideOfe[side] = c.ofe;
        battle.SideDef[side] = c.def;
        battle.SideQui[side] = c.qui;
    }
    for (int32_t side = 0; side < kSides; ++side) {
        const int32_t slot = SideSlot(game, side);
        battle.SoldierTarget[side][0] = 0;
        battle.SoldierHp[side][0] = game.CountryTable[static_cast<size_t>(slot)].hp;
        // Soldiers less one, not the number of pictures: a heisi of 3 gives 3 here.
        battle.SideAlive[side] = SoldierCountLessOne(game, slot);
    }
}

} // namespace battle
