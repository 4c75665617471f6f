#include "game/command_stage.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "console/text.h"
#include "game/handlers.h"
#include "game/park.h"
#include "game/read_command.h"
#include "game/screen_text.h"

namespace game {

namespace {

constexpr std::string_view kPrompt = "> ";
constexpr std::string_view kPressAnyKey = "PRESS ANY KEY...";

constexpr std::string_view kHelpTitle =
    "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...";
constexpr std::array<std::string_view, 9> kHelpLines = {
    "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
    "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
    "USE (OBJECT)                 - USE AN OBJECT",
    "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
    "INVENTORY                    - VIEW YOUR INVENTORY",
    "DRINK                        - DRINK BEER",
    "UNLOCK                       - UNLOCK DOOR",
    "HELP                         - VIEW THIS SCREEN",
    "END                          - END GAME",
};

constexpr std::string_view kInventoryTitle = "INVENTORY...";
constexpr std::string_view kDaggerLine = "A silver dagger, a gift from your Grandpa.";

constexpr int kAnyLocation = 0;

// A handler returns true when the command is finished (command_done): a move that changed the
// location. Every other handler returns false and the list goes on.
using Handler = bool (*)(Game&);

// One test of the list: the command texts it accepts (unused places stay empty and accept
// nothing), its further condition, and its handler.
struct CommandTest {
  std::array<std::string_view, 4> texts;
  int location;       // kAnyLocation, or the location the command works at
  bool needs_dagger;  // has_dagger must be 1
  Handler handler;
};

// Adapters from the handlers to the table's one handler type. The endings among the handlers
// run never come back.
template <void (*handler)(Game&)>
bool run_then_go_on(Game& game) {
  handler(game);
  return false;
}

template <Encounter encounter>
bool show(Game& game) {
  encounter_screen(game, encounter);
  return false;
}

template <Direction direction>
bool move(Game& game) {
  return move_command(game, direction);
}

// The tests in the order they are made; tests 1, 11 and 12 end the program.
constexpr std::array<CommandTest, 19> kCommandTests = {{
    {{"END", "QUIT", "EXIT", "Q"}, kAnyLocation, false, run_then_go_on<quit_command>},
    {{"HELP", "H"}, kAnyLocation, false, run_then_go_on<help_screen>},
    {{"INVENTORY", "INV", "ITEMS", "I"}, kAnyLocation, false, run_then_go_on<inventory_screen>},
    {{"GO NORTH", "NORTH", "N"}, kAnyLocation, false, move<Direction::north>},
    {{"GO EAST", "EAST", "E"}, kAnyLocation, false, move<Direction::east>},
    {{"GO SOUTH", "SOUTH", "S"}, kAnyLocation, false, move<Direction::south>},
    {{"GO WEST", "WEST", "W"}, kAnyLocation, false, move<Direction::west>},
    {{"EXAMINE WEREWOLF"}, werewolf_path, false, show<Encounter::examine_werewolf>},
    {{"TALK TO WEREWOLF"}, werewolf_path, false, show<Encounter::talk_to_werewolf>},
    {{"EXAMINE DAGGER"}, kAnyLocation, true, show<Encounter::examine_dagger>},
    {{"USE DAGGER"}, werewolf_path, true, run_then_go_on<use_dagger_command>},
    {{"REASON WITH IT"}, werewolf_path, false, run_then_go_on<reason_command>},
    {{"EXAMINE STATUE"}, statue_path, false, show<Encounter::examine_statue>},
    {{"EXAMINE OLD MAN"}, old_man_path, false, show<Encounter::examine_old_man>},
    {{"EXAMINE DRUNK"}, high_moon, false, show<Encounter::examine_drunk>},
    {{"TALK TO OLD MAN"}, old_man_path, false, show<Encounter::talk_to_old_man>},
    {{"TALK TO DRUNK"}, high_moon, false, show<Encounter::talk_to_drunk>},
    {{"EXAMINE CAT"}, foggy_path, false, show<Encounter::examine_cat>},
    {{"TALK TO CAT"}, foggy_path, false, show<Encounter::talk_to_cat>},
}};

bool accepts(const CommandTest& test, const GameState& state) {
  const bool text_matches = std::ranges::any_of(test.texts, [&](std::string_view text) {
    return !text.empty() && text == state.player_command;
  });
  return text_matches &&
         (test.location == kAnyLocation || state.current_location == test.location) &&
         (!test.needs_dagger || state.has_dagger == 1);
}

}  // namespace

void handle_command(Game& game) {
  print_item(game, kPrompt);
  game.state.player_command = read_command(game);
  // Only spaces, and only at the two ends: an inner space too many matches nothing.
  game.state.player_command =
      console::trim_left(console::trim_right(console::upper_case(game.state.player_command)));

  // Separate tests, not alternatives: after a handler that returns, the next test is made.
  for (const CommandTest& test : kCommandTests) {
    if (accepts(test, game.state) && test.handler(game)) return;  // command_done
  }
}

void quit_command(Game& game) {
  game.con.end_program();
}

// Two key presses leave it: the first (any key, pressed after the screen is up) only ends
// sleep_until_key; the flush then drops it with the keys of the command line.
void help_screen(Game& game) {
  game.con.clear_screen();
  print_line(game, kHelpTitle);
  print_empty_line(game);
  print_lines(game, kHelpLines);
  print_empty_line(game);
  print_line(game, kPressAnyKey);
  game.con.sleep_until_key();
  flush_keys(game);
  wait_for_key(game);
}

// One key press leaves it: the flush drops the keys of the command line still queued.
void inventory_screen(Game& game) {
  game.con.clear_screen();
  print_line(game, kInventoryTitle);
  print_empty_line(game);
  if (game.state.has_dagger == 1) print_line(game, kDaggerLine);
  print_empty_line(game);
  print_line(game, kPressAnyKey);
  flush_keys(game);
  wait_for_key(game);
}

}  // namespace game
