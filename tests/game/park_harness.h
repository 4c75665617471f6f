// Runs one park handler inside the headless console the way the command stage calls it: on the
// game's 80 x 30 screen, after a command line that was read from key_event_queue alone, so its
// keys are still in key_queue. After the handler returns, "(returned)" is printed at the cursor.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "game/game_state.h"
#include "game/screen_text.h"
#include "game_test_support.h"

namespace game::testing {

inline constexpr std::string_view kReturned = "(returned)";

using game_test::padded;

inline std::vector<std::string> padded_rows(const std::vector<std::string>& texts) {
  std::vector<std::string> rows;
  for (const std::string& text : texts) rows.push_back(padded(text));
  return rows;
}

// Rows first..last of a screen.
inline std::vector<std::string> rows_of(const std::vector<std::string>& screen, int first,
                                        int last) {
  return {screen.begin() + (first - 1), screen.begin() + last};
}

inline console::Program after_command_line(int location, std::function<void(Game&)> handler,
                                           int foreground = 7, int background = 0) {
  return [=](console::Console& con) {
    con.set_screen_mode(console::ScreenMode::graphics_80x30);
    con.set_colour(foreground, background);
    Game game{con, {}};
    game.state.current_location = location;
    game.state.has_dagger = 1;
    while (con.read_key_event() != 13) con.limit_rate(30);
    handler(game);
    print_line(game, kReturned);
    con.end_program();
  };
}

}  // namespace game::testing
