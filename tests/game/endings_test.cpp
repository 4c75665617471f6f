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
using testing::after_command_line;
using testing::padded;

struct EndingCase {
  std::string name;
  void (*command)(Game&);
  std::string typed;  // the command line, keys and corrections as the player presses them
  const std::vector<std::string>* text;
};

const std::vector<EndingCase> kEndings = {
    {"victory", use_dagger_command, "use dagger\r", &testing::kVictoryText},
    {"victory after a correction", use_dagger_command, "use daggre\b\ber\r",
     &testing::kVictoryText},
    {"death", reason_command, "reason with it\r", &testing::kDeathText},
    {"death after more keys than key_queue holds", reason_command, "reason with itt\b\r",
     &testing::kDeathText},
};

std::vector<std::string> closing_screen(const std::vector<std::string>& text) {
  std::vector<std::string> rows;
  for (const std::string& line : text) rows.push_back(padded(line));
  rows.resize(29, padded(""));
  rows.push_back(padded("Press any key to continue"));
  return rows;
}

// The closing text from row 1, a blank row below it, and the end-of-program prompt at once:
// the command's own keys pass the closing key wait. One further key ends the program.
TEST(WerewolfEndings, ShowTheirTextAndTheEndPromptAtOnce) {
  for (const EndingCase& c : kEndings) {
    SCOPED_TRACE(c.name);
    HeadlessSession session(after_command_line(18, c.command));
    session.type(c.typed);
    session.advance(0.2);
    EXPECT_EQ(session.screen(), closing_screen(*c.text));
    EXPECT_FALSE(session.finished());
    session.type("x");
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(session.exit_status(), 0);
  }
}

// The endings set light grey on black before their last clear, whatever colour stood before.
TEST(WerewolfEndings, ClearInLightGreyOnBlack) {
  for (const EndingCase& c : kEndings) {
    SCOPED_TRACE(c.name);
    HeadlessSession session(after_command_line(18, c.command, 14, 1));
    session.type(c.typed);
    session.advance(0.2);
    const console::Page page = session.console().page_snapshot();
    for (int row : {1, 15, 29}) {
      for (int column : {1, 40, 80}) {
        EXPECT_EQ(page.at(row, column).fg, 7) << row << "," << column;
        EXPECT_EQ(page.at(row, column).bg, 0) << row << "," << column;
      }
    }
  }
}

}  // namespace
}  // namespace game
