/*
 * Holds the program's one game state, built on first use.
 */
#include "state/GameState.h"

namespace state {

GameState& Module1() {
    static GameState theGame;
    return theGame;
}

} // namespace state
