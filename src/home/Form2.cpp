/*
 * Sets up the home window's look and writes the whole game state to the settings store each time
 * the window unloads.
 */
#include "home/Form2.h"

#include "state/GameState.h"
#include "state/SavedGame.h"
#include "ui/services/MessageBox.h"
#include "ui/services/SettingsStore.h"

namespace home {

Form2::Form2() {
    setMinimizeButton(true);
    setClientSizeTwips(6225, 3495);
    setClientColor(QColor(128, 128, 255));
}

void Form2::Form_Unload() {
    state::SaveGame(state::Module1(), ui::settingsStore(), ui::messageBox());
}

} // namespace home
