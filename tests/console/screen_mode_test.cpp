// set_screen_mode: the page of a new mode is black whatever colours are set; the colours set
// stay for the text printed afterwards.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/headless/virtual_clock.h"

namespace console {
namespace {

// Answers yes to every error, so a failing call would not stop the test's console.
class NoErrors final : public ErrorReporter {
 public:
  bool continue_after_error(int, int, std::string_view) override { return true; }
};

struct ModeCase {
  ScreenMode mode;
  int rows;
  int foreground;
  int background;
};

TEST(SetScreenMode, MakesABlackPageAndKeepsTheColoursForLaterText) {
  // The second case sets background 1 to show the new page is black whatever background is set.
  // The third checks a mode of 25 rows.
  const ModeCase cases[] = {
      {ScreenMode::graphics_80x30, 30, 7, 0},
      {ScreenMode::graphics_80x30, 30, 7, 1},
      {ScreenMode::text_80x25, 25, 14, 4},
  };
  for (const ModeCase& c : cases) {
    VirtualClock clock(0);
    NoErrors errors;
    Console console(clock, errors);
    // This text must be gone from the page after the mode change.
    console.print_text("old text", true);
    console.set_colour(c.foreground, c.background);
    console.set_screen_mode(c.mode);
    const Page page = console.page_snapshot();
    ASSERT_EQ(page.rows(), c.rows);
    for (int row = 1; row <= page.rows(); ++row) {
      for (int column = 1; column <= page.columns(); ++column) {
        ASSERT_EQ(page.at(row, column).ch, ' ') << row << "," << column;
        ASSERT_EQ(page.at(row, column).bg, 0)
            << "background " << c.background << " at " << row << "," << column;
      }
    }
    EXPECT_EQ(console.cursor_row(), 1);
    EXPECT_EQ(console.cursor_column(), 1);
    console.print_text("x", false);
    const Cell x = console.page_snapshot().at(1, 1);
    // The 'x' printed after the change carries the colours set before it, so set_screen_mode keeps
    // them even though its new page does not use them.
    EXPECT_EQ(x, (Cell{'x', static_cast<std::uint8_t>(c.foreground),
                       static_cast<std::uint8_t>(c.background)}));
  }
}

}  // namespace
}  // namespace console
