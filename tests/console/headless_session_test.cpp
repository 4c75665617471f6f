#include "console/headless/headless_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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

// Shows the timer's whole seconds, 100 times a second.
void timer_program(Console& con) {
  con.set_screen_mode(ScreenMode::graphics_80x30);
  for (;;) {
    con.limit_rate(100);
    con.locate_cursor(1, 1);
    con.print_text(std::to_string(static_cast<int>(con.timer_seconds(1))), false);
  }
}

TEST(HeadlessSession, AClockJumpPassesInOneStepWithoutRunningTheProgramThroughIt) {
  HeadlessSession session(timer_program);  // starts at noon: 43,200 s
  session.advance(0.25);
  EXPECT_EQ(session.row(1).substr(0, 6), "43200 ");
  const std::uint64_t frames_before = session.frame_count();

  session.jump_clock(600);
  session.advance(0.25);

  EXPECT_DOUBLE_EQ(session.now_seconds(), 600.5);
  EXPECT_EQ(session.row(1).substr(0, 6), "43800 ");
  // A quarter of a second of frames, about 8: not the 18,750 of ten minutes run through.
  EXPECT_LE(session.frame_count() - frames_before, 12u);
}

}  // namespace
}  // namespace console
