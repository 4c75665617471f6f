// The frame pacing schedule, on a clock that moves only when slept on.
#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"

namespace console {
namespace {

class SteppedClock final : public Clock {
 public:
  std::int64_t steady_ns() override { return now; }
  std::int64_t time_of_day_ms() override { return now / kNsPerMs; }
  void sleep_ns(std::int64_t ns) override {
    sleeps.push_back(ns);
    now += ns;
  }
  std::int64_t now = 1'000 * kNsPerMs;
  std::vector<std::int64_t> sleeps;
};

class NoErrors final : public ErrorReporter {
 public:
  bool continue_after_error(int, int, std::string_view) override { return true; }
};

constexpr std::int64_t kPeriod = 33'333'333;  // ns, rounded down

struct Pacing : testing::Test {
  SteppedClock clock;
  NoErrors errors;
  Console console{clock, errors};
  std::int64_t start = clock.now;

  void call_at(std::int64_t offset_ns) {
    clock.now = start + offset_ns;
    clock.sleeps.clear();
    console.limit_rate(30);
  }
};

TEST_F(Pacing, TheFirstCallOnlyRecordsTheMoment) {
  call_at(0);
  EXPECT_TRUE(clock.sleeps.empty());
  EXPECT_EQ(clock.now, start);
}

TEST_F(Pacing, AnEarlyCallSleepsToOnePeriodAfterThePointInNineMillisecondSteps) {
  call_at(0);
  call_at(5 * kNsPerMs);
  ASSERT_EQ(clock.sleeps.size(), 4u);
  EXPECT_EQ(clock.sleeps[0], 9 * kNsPerMs);
  EXPECT_EQ(clock.sleeps[1], 9 * kNsPerMs);
  EXPECT_EQ(clock.sleeps[2], 9 * kNsPerMs);
  EXPECT_EQ(clock.now - start, kPeriod + 1);  // 33 1/3 ms, to the next whole nanosecond
}

TEST_F(Pacing, ALateCallWithinTheGraceReturnsAtOnceAndKeepsTheSchedule) {
  call_at(0);
  call_at(50 * kNsPerMs);  // 50 ms: late, but within a period plus 32 ms
  EXPECT_TRUE(clock.sleeps.empty());
  call_at(55 * kNsPerMs);  // the schedule's point is now 33 1/3 ms: sleep to 66 2/3 ms
  EXPECT_NEAR(static_cast<double>(clock.now - start), 2e9 / 30, 1.0);
}

TEST_F(Pacing, TheGraceEndsAtOnePeriodPlusThirtyTwoMilliseconds) {
  call_at(0);
  call_at(kPeriod + 32 * kNsPerMs);  // exactly at the limit: still caught up
  call_at(kPeriod + 32 * kNsPerMs + 1);
  EXPECT_FALSE(clock.sleeps.empty());
}

TEST_F(Pacing, AVeryLateCallRestartsTheScheduleFromNow) {
  call_at(0);
  call_at(70 * kNsPerMs);
  EXPECT_TRUE(clock.sleeps.empty());
  call_at(71 * kNsPerMs);  // one period after 70 ms, not after 66 2/3 ms
  EXPECT_NEAR(static_cast<double>(clock.now - start), 70e6 + 1e9 / 30, 1.0);
}

TEST_F(Pacing, ThirtyFramesTakeExactlyOneSecond) {
  call_at(0);
  for (int frame = 0; frame < 30; ++frame) console.limit_rate(30);
  EXPECT_NEAR(static_cast<double>(clock.now - start), 1e9, 1.0);
}

TEST_F(Pacing, TheWaitPassesTheEventCheckAndStopsWhenTheWindowCloses) {
  call_at(0);
  clock.now = start + 1 * kNsPerMs;
  console.signals().stop = true;
  EXPECT_THROW(console.limit_rate(30), ProgramEnd);
}

}  // namespace
}  // namespace console
