/*
 * Builds one side's report as a single string, a summary first and then two lines for each
 * soldier. Current values come from the battle, while the name, the full hp and the number of
 * soldiers come from the country in the side's slot.
 */
#include "battle/StatusReport.h"

#include "battle/BattleSetUp.h"
#include "services/Numbers.h"
#include "state/GameState.h"

namespace battle {

QString StatusReport(const BattleState& battle, const state::GameState& game, int32_t side) {
    // Any side other than 0 is read as side 1, so the index stays within the two sides.
    const size_t s = side == 0 ? 0 : 1;
    const int32_t slot = SideSlot(game, static_cast<int32_t>(s));
    const state::Country& country = game.CountryTable[static_cast<size_t>(slot)];
    const QString& nl = game.NewLine;
    const QString countryHp = services::decimalText(country.hp);

    QString text;
    text += QStringLiteral("今の") + country.name + QStringLiteral("国の現状です") + nl;
    text += QStringLiteral("攻撃力") + services::decimalText(battle.SideOfe[s]) +
            QStringLiteral("防御力") + services::decimalText(battle.SideDef[s]) +
            QStringLiteral("決断力") + services::decimalText(battle.SideQui[s]) + nl;
    // The count is shown one higher than it is stored: a SideAlive of 4 reads as 5.
    text += QStringLiteral("兵士") +
            services::decimalText(services::saturatingAdd(battle.SideAlive[s], 1)) +
            QStringLiteral("人") + nl;
    text += QStringLiteral("各兵士の様子") + nl;
    // Every soldier number the country fields, even the second of a one-soldier army, which
    // was never placed and so reads as fallen.
    const int32_t last = SoldierCountLessOne(game, slot);
    for (int32_t n = 0; n <= last; ++n) {
        // The life is printed as it stands, below 0 too; the line after it calls 1 or more living.
        const int32_t hp = battle.SoldierHp[s][static_cast<size_t>(n)];
        text += QStringLiteral("兵士") + services::decimalText(n + 1) +
                QStringLiteral("\u3000ＨＰ") + services::decimalText(hp) + QStringLiteral("/") +
                countryHp + nl;
        text += (hp > 0 ? QStringLiteral("まだ生きています")
                        : QStringLiteral("力尽きています\uFF65\uFF65\uFF65")) +
                nl;
    }
    return text;
}

} // namespace battle
