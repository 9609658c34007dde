#pragma once

#include "battle/BattleState.h"
#include "battle/ScreenEffects.h"

#include <QString>
#include <cstdint>

namespace state {
struct GameState;
}
namespace services {
class MessageBox;
class Random;
} // namespace services

namespace battle {

// What an item use needs of the battle window beyond the effects' own needs.
class ItemHost : public EffectHost {
public:
    virtual void IDO() = 0; // slide the panel, rebuild the report, turn MOMIR over
};

// The strength digit read at one character of the key (1-based), as the item's own row says
// where it stands; 0 where that character is not a digit.
int32_t PotencyAt(const QString& itemKey, int32_t position);

// The strength times the item's multiplier; 0 for a kind with no amount of its own.
double EffectAmount(const QString& itemKey);

// SIYOU: uses the item SelectedItem names (read once), then takes one of it from the
// inventory, brings every life into range and refreshes the report twice. While it runs the
// battle is marked busy: no step runs and no second use starts inside its boxes.
void SIYOU(BattleState& battle, state::GameState& game, services::Random& random,
           services::MessageBox& box, Drawing& drawing, ItemHost& host);

// One taken from every slot 1 to 30 that holds the used key; every slot left below 1 emptied.
void ItemUpkeep(state::GameState& game, const QString& usedKey);

// Every fielded soldier's life into 0 to its side's full hp, side 0 first.
void HpClamp(BattleState& battle, const state::GameState& game);

// Each empty slot 1 to 30 takes the next slot's name (not its count).
void ItemNameShift(state::GameState& game);

} // namespace battle
