// timer_seconds: seconds since local midnight, carried on by steady time from the moment the
// console starts, so that a step of the wall clock never shows.
#include <gtest/gtest.h>

#include <cstdint>

#include "console/console.h"
#include "console/headless/virtual_clock.h"

namespace console {
namespace {

class NoErrors final : public ErrorReporter {
 public:
  bool continue_after_error(int, int, std::string_view) override { return true; }
};

// Lets virtual time pass with no program on the clock.
void let_pass(VirtualClock& clock, std::int64_t ms) {
  clock.program_exit();
  clock.run_for(ms * kNsPerMs);
}

struct TimerCase {
  std::int64_t start_ms;      // time of day when the console starts
  std::int64_t wall_step_ms;  // the wall clock stepped just after the start
  std::int64_t elapsed_ms;    // steady time passed since the start
  double expected_seconds;
};

TEST(TimerSeconds, FollowsElapsedTimeWhateverTheWallClockDoes) {
  constexpr std::int64_t kHour = 3'600'000;
  const TimerCase cases[] = {
      {12 * kHour, 0, 0, 43'200.0},
      {12 * kHour, 0, 1'234, 43'201.234},
      {12 * kHour, -1'000, 300, 43'200.3},      // a correction of a second back
      {12 * kHour, -kHour, 120'000, 43'320.0},  // daylight saving ends
      {12 * kHour, kHour, 120'000, 43'320.0},   // daylight saving starts
      {24 * kHour - 500, 0, 400, 86'399.9},     // just before midnight
      {24 * kHour - 500, 0, 500, 0.0},          // 0 again at midnight
      {24 * kHour - 500, 0, 600'000, 599.5},
      {30 * 60'000, -kHour, 1'000, 1'801.0},  // the wall clock stepped back past midnight
  };
  for (const TimerCase& c : cases) {
    VirtualClock clock(c.start_ms);
    NoErrors errors;
    Console console(clock, errors);
    clock.step_wall_clock(c.wall_step_ms);
    let_pass(clock, c.elapsed_ms);
    EXPECT_DOUBLE_EQ(console.timer_seconds(0.001), c.expected_seconds)
        << "start " << c.start_ms << " ms, step " << c.wall_step_ms << " ms, after " << c.elapsed_ms
        << " ms";
  }
}

}  // namespace
}  // namespace console
