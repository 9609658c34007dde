#pragma once

#include <cstdint>

namespace battle {

// The opening exchange against one opponent and the picture its soldiers wear.
struct OpponentTalkRow {
    const char16_t* playerLine;   // BattleTalk(0)
    const char16_t* opponentLine; // BattleTalk(1)
    int32_t icon;                 // ICONS element of HEIT
};

// The row of an opponent slot 1..13; any other slot gets slot 1's row.
const OpponentTalkRow& OpponentTalk(int32_t opponentSlot);

} // namespace battle
