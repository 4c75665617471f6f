// The handlers behind the command stage's tests that belong to the park: moves, descriptions,
// encounters and the werewolf endings. The command stage (command_stage.cpp) decides when each
// runs.
#pragma once

#include "game/game_state.h"

namespace game {

enum class Direction { north, east, south, west };

// Prints the current location's description from the cursor (row 21) on, line by line.
void describe_location(Game& game);

// One step in `direction` when a path leads that way: true when current_location changed
// (the command then ends at command_done), false when nothing happened.
bool move_command(Game& game, Direction direction);

// The encounter screens: the phrase of the command picks the text. Each returns after its key.
enum class Encounter {
  examine_werewolf,
  talk_to_werewolf,
  examine_dagger,
  examine_statue,
  examine_old_man,
  examine_drunk,
  talk_to_old_man,
  talk_to_drunk,
  examine_cat,
  talk_to_cat,
};
void encounter_screen(Game& game, Encounter encounter);

// The werewolf endings; both end the program.
[[noreturn]] void use_dagger_command(Game& game);
[[noreturn]] void reason_command(Game& game);

}  // namespace game
