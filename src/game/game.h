// The adventure game: everything that runs on the game thread, from start-up to an ending.
#pragma once

#include "console/console.h"
#include "game/game_state.h"

namespace game {

// The game's main routine: start-up, then turn after turn until an ending ends the program
// (it never returns; the console's ProgramEnd unwinds it).
void run(console::Console& console);
// The same on a Game the caller keeps, so that a harness can look at the state between steps.
void play(Game& game);

}  // namespace game
