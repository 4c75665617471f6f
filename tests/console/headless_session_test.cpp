#include "console/headless/headless_session.h"

#include <gtest/gtest.h>

namespace console {
namespace {

// A tiny program: prints each key it reads, ends on Enter.
void echo_program(Console& con) {
  con.set_screen_mode(ScreenMode::graphics_80x30);
  con.print_text("ready", true);
  for (;;) {
    const std::string key = con.read_key();
    if (key.empty()) continue;
    if (key == "\r") con.end_program();
    con.print_text(key, false);
  }
}

TEST(HeadlessSession, RunsAProgramInVirtualTimeAndShowsItsFrames) {
  HeadlessSession session(echo_program);
  session.advance(0.1);
  ASSERT_EQ(session.screen().size(), 30u);
  EXPECT_EQ(session.row(1).substr(0, 5), "ready");
  session.type("hi");
  session.advance(0.1);
  EXPECT_EQ(session.row(2).substr(0, 3), "hi ");
  session.type("\r");
  session.advance(0.1);
  EXPECT_EQ(session.row(30).substr(0, 25), "Press any key to continue");
  EXPECT_FALSE(session.finished());
  session.type("x");
  EXPECT_TRUE(session.finished());
  EXPECT_EQ(session.exit_status(), 0);
}

}  // namespace
}  // namespace console
