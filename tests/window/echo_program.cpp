// Test program: shows what reaches the game of every key. At first (80 x 25) it waits for
// one key; then, on the 80 x 30 page:
//   row 1  "KEYS: " and each key_queue entry (a character, or <scan code> for others)
//   row 2  "TICKS: " a count that goes up 30 times a second while the program runs
//   row 4  "EVENTS:", rows 5 on: the key_event_queue codes, newest last
// Enter ends the program through the end-of-program prompt.
#include <string>

#include "window_program.h"

namespace {

void print_at(console::Console& console, int row, const std::string& text) {
  console.locate_cursor(row, 1);
  console.print_text(text, false);
}

// The newest codes that fit rows 5 to 29.
std::string tail_of(const std::string& codes) {
  constexpr std::size_t kRoom = 25 * 80;
  if (codes.size() <= kRoom) return codes;
  const std::size_t cut = codes.find(' ', codes.size() - kRoom);
  return codes.substr(cut + 1);
}

void echo(console::Console& console) {
  print_at(console, 1, "ECHO: PRESS A KEY");
  while (console.read_key().empty()) {
  }
  console.set_screen_mode(console::ScreenMode::graphics_80x30);
  console.set_colour(7, 0);
  std::string keys;
  std::string codes;
  for (int ticks = 0;; ++ticks) {
    console.limit_rate(30);
    for (int code = console.read_key_event(); code != 0; code = console.read_key_event()) {
      codes += std::to_string(code) + ' ';
    }
    for (std::string key = console.read_key(); !key.empty(); key = console.read_key()) {
      if (key == "\r") console.end_program();
      keys +=
          key.size() == 2 ? "<" + std::to_string(static_cast<unsigned char>(key[1])) + ">" : key;
    }
    console.clear_screen();
    print_at(console, 1, "KEYS: " + keys.substr(keys.size() > 74 ? keys.size() - 74 : 0));
    print_at(console, 2, "TICKS: " + std::to_string(ticks));
    print_at(console, 4, "EVENTS:");
    print_at(console, 5, tail_of(codes));
    console.present_frame();  // whole screens only: no frame between the clear and the rows
  }
}

}  // namespace

int main(int argc, char** argv) {
  return run_in_window(echo, argc, argv);
}
