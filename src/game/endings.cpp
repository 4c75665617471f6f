// The werewolf endings: the dagger wins, reasoning with the beast loses. Both end the program.
#include <span>
#include <string_view>

#include "game/handlers.h"
#include "game/screen_text.h"

namespace game {
namespace {

constexpr std::string_view victory_text[] = {
    "You quickly draw take out your dagger and aim for the beasts heart.",
    "This causes the Werewolf to charge at you with the speed of a train.",
    "Without a moment to spare, you plunge the dagger into the beast.",
    "A few moments pass, as the beast howls in pain and stumbles back into",
    "the darkness. You take a few steps forward and discover the Werewolf",
    "was actually a woman...Mrs. Vuzu, heiress to the steel mill in town.",
    "How could this have happened? There is more to this mystery then",
    "meets the eye.",
};

constexpr std::string_view death_text[] = {
    "In some attempt to reason with the beast, it lunges at you",
    "and knocks you to the ground. Before it takes your life, it",
    "chuckles in your face and murders you upon the path for the",
    "others to discover.",
};

// The closing text with a blank row below it. The key wait has no flush before it: key_queue
// still holds the command's own keys, so it passes at once and end_program's prompt is what
// holds the text on the screen.
[[noreturn]] void closing_screen(Game& game, std::span<const std::string_view> text) {
  game.con.set_colour(7, 0);
  game.con.clear_screen();
  print_lines(game, text);
  print_empty_line(game);
  wait_for_key(game);
  game.con.end_program();
}

[[noreturn]] void ending_victory(Game& game) {
  closing_screen(game, victory_text);
}

[[noreturn]] void ending_death(Game& game) {
  closing_screen(game, death_text);
}

}  // namespace

void use_dagger_command(Game& game) {
  game.con.clear_screen();
  ending_victory(game);
}

void reason_command(Game& game) {
  game.con.clear_screen();
  ending_death(game);
}

}  // namespace game
