// A clock that only moves when the program sleeps. The program thread and the driving thread
// (a test) take turns: the driver lends the program a stretch of virtual time with run_for(),
// the program runs until its sleeps have used that stretch up, and hands control back. Only
// one of the two ever runs, so a run is the same every time and as fast as the code allows.
// Timers stand in for the other runtime threads: they fire on the program thread, at their
// virtual times, inside its sleeps.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "console/clock.h"

namespace console {

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(std::int64_t start_time_of_day_ms) : start_ms_(start_time_of_day_ms) {}

  std::int64_t steady_ns() override;
  std::int64_t now_ns() const;
  std::int64_t time_of_day_ms() override;
  // Driver: moves the wall clock alone, as a daylight-saving change or a clock correction
  // does; steady time is untouched.
  void step_wall_clock(std::int64_t ms);
  // Program thread only.
  void sleep_ns(std::int64_t ns) override;

  // Before the program starts: `action` runs every `period_ns`, first at `period_ns`.
  void add_timer(std::int64_t period_ns, std::function<void()> action);

  // Program thread: wait for the first turn / give up the turn for good.
  void program_enter();
  void program_exit();

  // Driver: let the program run for `ns` of virtual time (or until it exits); returns with
  // the program parked in a sleep, or gone.
  void run_for(std::int64_t ns);
  // Driver: moves the clock `ns` ahead at once, the program parked, as when the machine
  // stalls: the program's sleep ends at its next turn and a timer that fell due in between
  // fires once, not once for every period missed.
  void jump(std::int64_t ns);
  bool program_gone() const;

 private:
  struct Timer {
    std::int64_t period_ns;
    std::int64_t due_ns;
    std::function<void()> action;
  };
  enum class Turn { driver, program };

  std::int64_t next_timer_due() const;

  mutable std::mutex mutex_;
  std::condition_variable turn_changed_;
  Turn turn_ = Turn::driver;
  bool program_gone_ = false;
  std::int64_t now_ns_ = 0;
  std::int64_t budget_end_ns_ = 0;
  std::int64_t start_ms_;
  std::int64_t wall_step_ms_ = 0;
  std::vector<Timer> timers_;
};

}  // namespace console
