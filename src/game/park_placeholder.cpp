// Placeholder definitions so that the game links until the park's handlers land; each does
// nothing, as a command that matches nothing does. Removed when the real handlers arrive.
#include "game/handlers.h"

namespace game {

void describe_location(Game&) {}
bool move_command(Game&, Direction) { return false; }
void encounter_screen(Game&, Encounter) {}
void use_dagger_command(Game& game) { game.con.end_program(); }
void reason_command(Game& game) { game.con.end_program(); }

}  // namespace game
