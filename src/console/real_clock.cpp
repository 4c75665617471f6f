/*
 * Reads the platform clocks: nanoseconds on the steady clock for timing, and milliseconds since
 * local midnight from the system clock. It also sleeps for a given span.
 */
#include <chrono>
#include <ctime>
#include <thread>

#include "console/clock.h"

namespace console {

std::int64_t RealClock::steady_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::int64_t RealClock::time_of_day_ms() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) %
                  std::chrono::seconds(1);
  // For a local time of 13:05:07.250 this gives ((13*60+5)*60+7)*1000+250 = 47107250.
  return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000LL + ms.count();
}

void RealClock::sleep_ns(std::int64_t ns) {
  // A zero or negative span returns at once.
  if (ns > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
}

}  // namespace console
