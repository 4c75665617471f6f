#include "game/screen_text.h"

namespace game {

void print_line(Game& game, std::string_view text) {
  print_item(game, text);
  print_empty_line(game);
}

void print_lines(Game& game, std::span<const std::string_view> texts) {
  for (std::string_view text : texts) print_line(game, text);
}

void print_empty_line(Game& game) {
  game.con.print_text("", true);
}

void print_item(Game& game, std::string_view text) {
  game.con.fit_text(text);
  game.con.print_text(text, false);
}

void flush_keys(Game& game) {
  while (!game.con.read_key().empty()) {
  }
}

// read_key rests the thread when nothing is queued and passes the event check on every call,
// so this loop neither spins nor outlives a closed window.
void wait_for_key(Game& game) {
  while (game.con.read_key().empty()) {
  }
}

}  // namespace game
