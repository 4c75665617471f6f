// The runtime's real threads on the real clock: the hand-over between present_frame and the
// housekeeping thread, and the game thread's end.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "console/runtime.h"

namespace console {
namespace {

class NoErrors final : public ErrorReporter {
 public:
  bool continue_after_error(int, int, std::string_view) override { return true; }
};

struct Observed {
  std::atomic<bool> first_frame_shows_page{false};
  std::atomic<bool> auto_display_off{false};
  std::atomic<std::uint64_t> frames_while_off{99};
  std::atomic<bool> second_frame_at_once{false};
  std::atomic<std::uint64_t> frames_after_resume{0};
};

TEST(RuntimeThreads, PresentFrameWaitsForTheHousekeepingFrameThenOwnsTheWindow) {
  RealClock clock;
  NoErrors errors;
  Observed seen;
  {
    Runtime runtime(clock, errors);
    runtime.start([&](Console& con) {
      con.set_screen_mode(ScreenMode::graphics_80x30);
      con.print_text("A", false);
      con.present_frame();
      auto frame = con.frames().latest();
      seen.first_frame_shows_page = frame && frame->page.row_text(1)[0] == 'A';
      seen.auto_display_off = !con.auto_display_on();
      const std::uint64_t serial = con.frames().serial();
      con.print_text("B", false);
      clock.sleep_ns(150 * kNsPerMs);
      seen.frames_while_off = con.frames().serial() - serial;
      con.present_frame();
      seen.second_frame_at_once = con.frames().serial() == serial + 1 &&
                                  con.frames().latest()->page.row_text(1).substr(0, 2) == "AB";
      con.resume_auto_display();
      const std::uint64_t resumed = con.frames().serial();
      clock.sleep_ns(200 * kNsPerMs);
      seen.frames_after_resume = con.frames().serial() - resumed;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!runtime.finished() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(runtime.finished());
    runtime.join();
    EXPECT_EQ(runtime.exit_status(), 0);
  }
  EXPECT_TRUE(seen.first_frame_shows_page);
  EXPECT_TRUE(seen.auto_display_off);
  EXPECT_EQ(seen.frames_while_off, 0u);
  EXPECT_TRUE(seen.second_frame_at_once);
  // About one frame every 32 ms; allow a loaded machine half of that.
  EXPECT_GE(seen.frames_after_resume, 3u);
}

TEST(RuntimeThreads, AStopEndsAWaitingGameThreadPromptly) {
  RealClock clock;
  NoErrors errors;
  Runtime runtime(clock, errors);
  runtime.start([](Console& con) {
    while (con.read_key().empty()) {
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(runtime.finished());
  const auto asked = std::chrono::steady_clock::now();
  runtime.request_stop();
  runtime.join();
  EXPECT_TRUE(runtime.finished());
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
  EXPECT_EQ(runtime.exit_status(), 0);
}

}  // namespace
}  // namespace console
