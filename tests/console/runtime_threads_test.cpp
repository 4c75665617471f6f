// The runtime's real threads on the real clock: the hand-over between present_frame and the
// housekeeping thread, and the game thread's end.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "console/runtime.h"

namespace console {
namespace {

// Bounds on waits for something that must happen: they end a hung test, and are generous
// because a loaded machine (and a sanitizer) may slow the threads down many times over.
constexpr auto kHangGuard = std::chrono::seconds(20);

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
      // The housekeeping thread makes frames again: wait for three. How soon they come is the
      // frame pacing's business (bench/run); on a loaded machine it can take far longer than
      // their 32 ms each, so the guard only stops a hang.
      const auto guard = std::chrono::steady_clock::now() + kHangGuard;
      while (con.frames().serial() - resumed < 3 && std::chrono::steady_clock::now() < guard) {
        clock.sleep_ns(5 * kNsPerMs);
      }
      seen.frames_after_resume = con.frames().serial() - resumed;
    });
    const auto deadline = std::chrono::steady_clock::now() + 2 * kHangGuard;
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
  EXPECT_GE(seen.frames_after_resume, 3u);
}

TEST(RuntimeThreads, AStopEndsAWaitingGameThread) {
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
  // The guard only stops a hang: how fast a stop ends the program is measured by bench/run.
  while (!runtime.finished() && std::chrono::steady_clock::now() - asked < kHangGuard) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const auto took = std::chrono::steady_clock::now() - asked;
  std::printf("the game thread ended %.1f ms after the stop\n",
              std::chrono::duration<double, std::milli>(took).count());
  ASSERT_TRUE(runtime.finished()) << "the game thread still runs after the stop";
  runtime.join();
  EXPECT_EQ(runtime.exit_status(), 0);
}

}  // namespace
}  // namespace console
