// The first stretch of the game's main routine: the state, the screen mode, the introduction
// and its key, and the moment the night ends.
#pragma once

#include "game/game_state.h"

namespace game {

// Called once by run(), before the turn cycle. Returns after the introduction's key, with
// dawn_deadline set.
void start_up(Game& game);

}  // namespace game
