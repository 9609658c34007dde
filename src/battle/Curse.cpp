/*
 * Plays the laughing bag's curse from its opening box to its result box. NOROI draws one outcome
 * number, which picks both the announcement and the branch that changes the battle, so the table
 * and the switch have to keep the same order. The helpers write straight into BattleState, and
 * those that cost life let FallIfDown deal with the fallen. Life may leave its normal range here,
 * and SIYOU calls HpClamp after the effect to bring it back.
 */
#include "battle/Curse.h"

#include "battle/BattleSetUp.h"
#include "battle/ScreenEffects.h"
#include "battle/SoldierFate.h"
#include "services/MessageBox.h"
#include "services/Numbers.h"
#include "services/Random.h"
#include "state/GameState.h"

#include <algorithm>

namespace battle {

// A draw of 0.5 gives 4.5 and so outcome 4. The clamp keeps a draw of 1.0, which would give 9,
// inside the nine table rows.
int32_t CurseOutcome(float u) {
    return std::clamp(services::truncToInt32(9.0f * u), 0, 8);
}

// The result is an inclusive index, so callers loop with <=. A count of 1 becomes 0 and leaves
// soldier 0 alone, while 5 stays 5.
int32_t LastFieldedSoldier(const state::GameState& game, int32_t side) {
    const int32_t last = SoldierCountLessOne(game, SideSlot(game, side));
    return last >= 2 ? last : 0;
}

namespace {

struct Announcement {
    const char16_t* first;
    const char16_t* second;
};

// Indexed by the outcome number; each row's position has to match its case in NOROI.
constexpr Announcement kAnnouncements[9] = {
    {u"あら？失敗しちゃった。", u"なんにも起こらなかった！"},
    {u"必殺！！", u"呪いの真空切り！！"},
    {u"きえーーー！", u"回復のしずくーーー！！"},
    {u"泣く子も黙る！", u"驚異の攻撃力アーップ！"},
    {u"特技！！", u"恐怖の雷攻撃ー！"},
    {u"禁呪！！", u"地獄の精神ダメージ！"},
    {u"一撃！！", u"最悪な防御力ダウーン！！"},
    {u"すんばらしいよ！！", u"奇跡のステータス全回復ー！！"},
    {u"！？", u"皆飛んでけー！"},
};

// A: every living fielded soldier of both sides loses up to 300.
void vacuumCut(BattleState& battle, const state::GameState& game, services::Random& random) {
    for (int32_t side = 0; side < kSides; ++side) {
        const int32_t last = LastFieldedSoldier(game, side);
        for (int32_t n = 0; n <= last; ++n) {
            int32_t& hp = battle.SoldierHp[side][n];
            // The fallen are passed over before the draw, so they use up no random number and
            // cannot fall a second time.
            if (hp <= 0)
                continue;
            const float loss = 300.0f * random.next();
            // May go below zero: 120 life and a draw of 0.5 leave -30.
            hp = services::roundHalfEven32(static_cast<double>(hp) - static_cast<double>(loss));
            FallIfDown(battle, side, n, FallenLife::AsStruck);
        }
    }
}

// B: every living fielded soldier of the player gains up to the player's full life.
void healingDrop(BattleState& battle, const state::GameState& game, services::Random& random) {
    const int32_t last = LastFieldedSoldier(game, 0);
    const double full = game.CountryTable[0].hp;
    for (int32_t n = 0; n <= last; ++n) {
        int32_t& hp = battle.SoldierHp[0][n];
        if (hp <= 0)
            continue;
        const double u = random.next();
        // Not capped here: 200 life, a full life of 500 and a draw of 0.8 give 600, which HpClamp
        // later cuts to 500.
        hp = services::roundHalfEven32(static_cast<double>(hp) + u * full);
    }
}

// C: every living fielded soldier of the opponent loses 800 to 1200.
void lightningStrike(BattleState& battle, const state::GameState& game, services::Random& random) {
    const int32_t last = LastFieldedSoldier(game, 1);
    for (int32_t n = 0; n <= last; ++n) {
        int32_t& hp = battle.SoldierHp[1][n];
        if (hp <= 0)
            continue;
        const double u = random.next();
        // A draw of 0.25 costs 900 life.
        hp = services::roundHalfEven32(static_cast<double>(hp) - (400.0 * u + 800.0));
        FallIfDown(battle, 1, n, FallenLife::AsStruck);
    }
}

// D: both sides' decisiveness halves, halves of odd values going to the even neighbour.
void spiritDamage(BattleState& battle) {
    for (int32_t side = 0; side < kSides; ++side) {
        const double q = battle.SideQui[side];
        // 5 becomes 2.5 and rounds to 2, while 7 becomes 3.5 and rounds to 4.
        battle.SideQui[side] = services::roundHalfEven32(q - q / 2.0);
    }
}

// E: every fielded soldier of both sides, living or down, gains 2500 to 3000 and shows.
void fullRecovery(BattleState& battle, const state::GameState& game, services::Random& random) {
    for (int32_t side = 0; side < kSides; ++side) {
        const int32_t last = LastFieldedSoldier(game, side);
        for (int32_t n = 0; n <= last; ++n) {
            // Drawn for the fallen too, since they also rise: 0 life and a draw of 0.5 give 2750.
            const double u = random.next();
            const double hp = battle.SoldierHp[side][n];
            Revive(battle, side, n, services::roundHalfEven32(500.0 * u + hp + 2500.0));
        }
    }
}

// F: every fielded picture of both sides lands somewhere on the screen, top edge first.
void scatter(BattleState& battle, const state::GameState& game, services::Random& random,
             OuterSize outer) {
    for (int32_t side = 0; side < kSides; ++side) {
        const int32_t last = LastFieldedSoldier(game, side);
        for (int32_t n = 0; n <= last; ++n) {
            SoldierPicture& p = battle.Soldiers[side][n];
            // The first draw goes to the top and the second to the left, so swapping these lines
            // would change where the same draws put a picture. The spot may lie over the banner: a
            // height of 5655 and a draw of 0.2 give 1131, above the field's top of 1455. HITORI
            // corrects that when the soldier takes a turn.
            p.top = random.next() * static_cast<float>(outer.height);
            p.left = random.next() * static_cast<float>(outer.width);
        }
    }
}

} // namespace

void NOROI(BattleState& battle, const state::GameState& game, services::Random& random,
           services::MessageBox& box, Drawing& drawing, EffectHost& host) {
    const QString& nl = game.NewLine;
    box.tell(QStringLiteral("呪いの笑い袋の攻撃！") + nl +
             QStringLiteral("いくよ、笑い袋恒例の必殺技"));
    const int32_t outcome = CurseOutcome(random.next());
    const Announcement& a = kAnnouncements[outcome];
    box.tell(QString::fromUtf16(a.first) + nl + QString::fromUtf16(a.second));

    QString result;
    switch (outcome) {
    case 0:
        // A failed curse ends here, with no change to the battle and no result box.
        return;
    case 1:
        vacuumCut(battle, game, random);
        result = QStringLiteral("全ての兵士は旋風を受け約３００ダメージ！");
        break;
    case 2:
        act2(drawing, host);
        healingDrop(battle, game, random);
        result = QStringLiteral("あなたの兵士はＨＰが") + QStringLiteral("回復した！");
        break;
    case 3:
        ACT5(drawing, host);
        battle.SideOfe[0] = services::saturatingAdd(battle.SideOfe[0], 40);
        result = QStringLiteral("兵士は攻撃力が４０増加した！");
        break;
    case 4:
        ACT8(drawing, host, random);
        lightningStrike(battle, game, random);
        result = game.CountryTable[static_cast<size_t>(SideSlot(game, 1))].name +
                 QStringLiteral("兵士は雷撃を受け約1000ダメージ！");
        break;
    case 5:
        ACT5(drawing, host);
        spiritDamage(battle);
        result = QStringLiteral("がびーん！") + nl +
                 QStringLiteral("皆の兵士は落ち込んだ！\u3000素早さダウン！！");
        break;
    case 6:
        ACT5(drawing, host);
        // There is no floor at zero. A defence of 30 becomes -10, which adds 10 to the base of the
        // opponent's hits in SoldierTurn.
        battle.SideDef[0] = services::saturatingSub(battle.SideDef[0], 40);
        result = QStringLiteral("兵士は防御力が４０低下した！");
        break;
    case 7:
        act2(drawing, host);
        ACT3(drawing, host);
        ACT4(drawing, host);
        fullRecovery(battle, game, random);
        result = QStringLiteral("すべての兵士はＳＴ約3000回復した！");
        break;
    // Outcome 8, the only value left, since CurseOutcome stays within 0 to 8.
    default:
        act6(drawing, host);
        ACT7(drawing, host);
        scatter(battle, game, random, host.outerSize());
        result = QStringLiteral("すべての兵士はどこかに飛んでった！！");
        break;
    }
    // The host is told before the box opens, because the box holds up everything after it.
    host.picturesChanged();
    box.tell(result);
}

} // namespace battle
