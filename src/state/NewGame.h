#pragma once

#include <QString>

namespace services {
class MessageBox;
}

namespace state {

struct GameState;

inline const QString kLifeGuardKey = QStringLiteral("ライフガード 1");
inline const QString kBombKey = QStringLiteral("爆弾 1");

// Asks whether to wipe the record and, on Yes, sets up a new game; `typedName` names the
// player's country unless it is empty. Returns whether the game was set up.
bool StartNewGame(GameState& game, const QString& typedName, services::MessageBox& box);

// The set-up alone, with no question.
void SetUpNewGame(GameState& game, const QString& typedName);

} // namespace state
