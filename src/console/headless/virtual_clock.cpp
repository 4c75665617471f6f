/*
 * Time advances only inside sleep_ns, with one mutex guarding all state. run_for sets a budget end
 * and hands the turn to the program. sleep_ns moves time to the nearest of its target, the budget
 * end and the next timer, fires due timers, and gives the turn back once the budget is spent.
 * After program_exit, run_for just moves time.
 */
#include "console/headless/virtual_clock.h"

#include <algorithm>
#include <limits>

namespace console {

namespace {
constexpr std::int64_t kMsPerDay = 86'400'000;
}

std::int64_t VirtualClock::steady_ns() {
  std::lock_guard lock(mutex_);
  return now_ns_;
}

std::int64_t VirtualClock::now_ns() const {
  std::lock_guard lock(mutex_);
  return now_ns_;
}

std::int64_t VirtualClock::time_of_day_ms() {
  std::lock_guard lock(mutex_);
  // Start plus steps plus elapsed whole milliseconds, wrapped into one day; the second modulo
  // mends a negative sum, e.g. start 0 stepped by -1000 ms gives 86,399,000.
  const std::int64_t ms = (start_ms_ + wall_step_ms_ + now_ns_ / kNsPerMs) % kMsPerDay;
  return (ms + kMsPerDay) % kMsPerDay;
}

void VirtualClock::step_wall_clock(std::int64_t ms) {
  std::lock_guard lock(mutex_);
  wall_step_ms_ += ms;
}

void VirtualClock::add_timer(std::int64_t period_ns, std::function<void()> action) {
  std::lock_guard lock(mutex_);
  timers_.push_back(Timer{period_ns, now_ns_ + period_ns, std::move(action)});
}

std::int64_t VirtualClock::next_timer_due() const {
  std::int64_t due = std::numeric_limits<std::int64_t>::max();
  for (const Timer& timer : timers_) due = std::min(due, timer.due_ns);
  return due;
}

void VirtualClock::sleep_ns(std::int64_t ns) {
  std::unique_lock lock(mutex_);
  const std::int64_t target = now_ns_ + std::max<std::int64_t>(ns, 0);
  while (now_ns_ < target) {
    if (now_ns_ >= budget_end_ns_) {
      turn_ = Turn::driver;
      turn_changed_.notify_all();
      turn_changed_.wait(lock, [this] { return turn_ == Turn::program; });
      continue;
    }
    // Never steps past the budget end or a due timer, so each timer fires at its own virtual time.
    now_ns_ = std::min({target, budget_end_ns_, next_timer_due()});
    for (std::size_t i = 0; i < timers_.size(); ++i) {
      if (timers_[i].due_ns > now_ns_) continue;
      timers_[i].due_ns += timers_[i].period_ns;
      std::function<void()> action = timers_[i].action;
      // Unlocked while the action runs, since an action may call back into the clock and the mutex
      // is not recursive.
      lock.unlock();
      action();
      lock.lock();
    }
  }
}

void VirtualClock::program_enter() {
  std::unique_lock lock(mutex_);
  turn_changed_.wait(lock, [this] { return turn_ == Turn::program; });
}

void VirtualClock::program_exit() {
  std::lock_guard lock(mutex_);
  program_gone_ = true;
  turn_ = Turn::driver;
  turn_changed_.notify_all();
}

void VirtualClock::run_for(std::int64_t ns) {
  std::unique_lock lock(mutex_);
  budget_end_ns_ = now_ns_ + std::max<std::int64_t>(ns, 0);
  if (program_gone_) {
    now_ns_ = budget_end_ns_;
    return;
  }
  turn_ = Turn::program;
  turn_changed_.notify_all();
  turn_changed_.wait(lock, [this] { return turn_ == Turn::driver; });
  // The program may have exited early: the driver's time still passes.
  now_ns_ = std::max(now_ns_, budget_end_ns_);
}

void VirtualClock::jump(std::int64_t ns) {
  std::lock_guard lock(mutex_);
  now_ns_ += std::max<std::int64_t>(ns, 0);
  // Timers due in the skipped stretch are pulled up to now, so each fires once at the next sleep.
  for (Timer& timer : timers_) timer.due_ns = std::max(timer.due_ns, now_ns_);
}

bool VirtualClock::program_gone() const {
  std::lock_guard lock(mutex_);
  return program_gone_;
}

}  // namespace console
