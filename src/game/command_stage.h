// The command stage of a turn: the prompt, the command line, and the fixed, ordered list of
// command tests with the quit command and the help and inventory screens.
#pragma once

#include "game/game_state.h"

namespace game {

// Called by the turn cycle once a turn, with the cursor at column 1 of the row below the
// location's description. Returns when the command has been acted on, unless it ended the
// program.
void handle_command(Game& game);

// The handlers of the first three tests.
[[noreturn]] void quit_command(Game& game);
void help_screen(Game& game);
void inventory_screen(Game& game);

}  // namespace game
