#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/headless/headless_session.h"
#include "game/handlers.h"
#include "park_expected.h"
#include "park_harness.h"

namespace game {
namespace {

using console::HeadlessSession;
using testing::padded;

// Describes `location` from row 21, column 1, as the turn cycle leaves the cursor, then prints
// the prompt where the description leaves it.
console::Program describe_then_prompt(int location) {
  return [location](console::Console& con) {
    con.set_screen_mode(console::ScreenMode::graphics_80x30);
    con.set_colour(7, 0);
    Game game{con, {}};
    game.state.current_location = location;
    con.locate_cursor(21, 1);
    describe_location(game);
    print_item(game, "> ");
    con.end_program();
  };
}

// Rows 1-20 stay as the turn screen left them (blank here), the description fills rows 21 on,
// the prompt stands on the row below it, and nothing reaches further.
TEST(DescribeLocation, PrintsExactlyOneDescriptionFromRow21WithThePromptBelowIt) {
  // 0 and 20 are no location of the park: nothing is printed for them.
  for (int location = 0; location <= 20; ++location) {
    SCOPED_TRACE("location " + std::to_string(location));
    HeadlessSession session(describe_then_prompt(location));
    session.advance(0.2);
    std::vector<std::string> expected(20, padded(""));
    if (location >= 1 && location <= 19) {
      for (const std::string& line : testing::kDescriptions[location]) {
        expected.push_back(padded(line));
      }
    }
    expected.push_back(padded("> "));
    expected.resize(29, padded(""));
    expected.push_back(padded("Press any key to continue"));
    EXPECT_EQ(session.screen(), expected);
  }
}

}  // namespace
}  // namespace game
