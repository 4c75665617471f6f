// The turn cycle and the parts of the turn screen it draws itself.
#pragma once

#include "game/game_state.h"

namespace game {

// Called once by run() after the start-up; turn after turn until an ending ends the program.
[[noreturn]] void main_loop(Game& game);

// Rows 1 to 14: the title block, from the cursor at row 1, column 1.
void title_banner(Game& game);
// Rows 15 to 17: the letters of the directions that lead on from current_location.
void exit_compass(Game& game);

}  // namespace game
