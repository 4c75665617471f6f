// All time of the console comes from one Clock: the real one in the window program, a virtual
// one in the headless back end, so the same runtime code runs on both.
#pragma once

#include <cstdint>

namespace console {

class Clock {
 public:
  virtual ~Clock() = default;
  // Steady time in nanoseconds from an arbitrary origin: frame pacing and waits.
  virtual std::int64_t steady_ns() = 0;
  // Local time of day in whole milliseconds, 0 again at midnight.
  virtual std::int64_t time_of_day_ms() = 0;
  // Called by the game thread and the housekeeping thread.
  virtual void sleep_ns(std::int64_t ns) = 0;
};

inline constexpr std::int64_t kNsPerMs = 1'000'000;

class RealClock final : public Clock {
 public:
  std::int64_t steady_ns() override;
  std::int64_t time_of_day_ms() override;
  void sleep_ns(std::int64_t ns) override;
};

}  // namespace console
