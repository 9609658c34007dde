#pragma once

#include <QString>

namespace services {
class MessageBox;
class SettingsStore;
} // namespace services

namespace state {

struct GameState;

inline constexpr int kSavedValueCount = 208;
inline constexpr int kSavedInventorySlots = 31; // slots 0 to 30

// Writes the 208 values of the saved game and makes them durable. A save that could not be
// written is told to the player, and so is a damaged file that was left as it was because no
// copy of it could be kept, each with the file and the system's reason; returns whether the
// save was written.
bool SaveGame(const GameState& game, services::SettingsStore& store, services::MessageBox& box);

// Saves before the program ends. When the save fails the player, once told, chooses whether
// to quit without it; returns whether the program may end.
bool SaveBeforeQuitting(const GameState& game, services::SettingsStore& store,
                        services::MessageBox& box);

enum class LoadResult { Loaded, NoSavedGame, Unreadable };

// Reads the saved game back. A key that is missing, or a number key whose text is not a
// 32-bit decimal integer, leaves its value as it was. After a load the message speed is
// brought into 1..300 and every country's soldiers into 0..255. When the store holds none
// of the keys nothing changes and NoSavedGame is returned; when what stands at its place
// cannot be read, nothing changes and Unreadable is returned.
LoadResult LoadGame(GameState& game, services::SettingsStore& store);

// The store's file and, on a line of its own, the system's reason for its last failure, to
// close a message about it.
QString StoreFailureDetail(const GameState& game, const services::SettingsStore& store);

// The key of each saved value, in the order the game writes them.
QStringList SavedKeys();

} // namespace state
