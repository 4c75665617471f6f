/*
 * Runs console statements against 80-column pages, a key buffer, a clock and an error reporter.
 * Screen statements change page0_ under screen_mutex_, and make_frame copies that page out to
 * frames_, either when the program presents a frame or on every second housekeeping pass while
 * auto display is on. Every statement ends in after_statement, which looks at the stop and pause
 * signals and any pending error; poll_events turns these into a ProgramEnd throw, a wait, or a
 * report to the ErrorReporter.
 */
#include "console/console.h"

#include <cmath>

namespace console {

namespace {

constexpr int kColumns = 80;

// Only graphics_80x30 has 30 rows; every other mode gets 25.
int rows_of(ScreenMode mode) {
  return mode == ScreenMode::graphics_80x30 ? 30 : 25;
}

// limit_rate: below a period it sleeps in steps of this size, checking events after each;
// a call later than a period plus the grace still moves the schedule on by one period.
constexpr std::int64_t kRateStepNs = 9 * kNsPerMs;
constexpr long double kRateGraceNs = 32.0L * kNsPerMs;

constexpr std::int64_t kMsPerDay = 86'400'000;

constexpr std::string_view kEndPrompt = "Press any key to continue";

}  // namespace

// Time of day is read once, beside the steady start, so timer_seconds can follow it from the
// steady clock alone.
Console::Console(Clock& clock, ErrorReporter& errors)
    : clock_(clock),
      errors_(errors),
      page0_(kColumns, rows_of(ScreenMode::text_80x25)),
      start_time_of_day_ms_(clock.time_of_day_ms()),
      start_steady_ns_(clock.steady_ns()) {}

// --- Screen ----------------------------------------------------------------------------------

void Console::set_screen_mode(ScreenMode mode, Where where) {
  {
    std::lock_guard lock(screen_mutex_);
    // A new mode starts a blank page 0 of the mode's rows and drops page 1; page() later rebuilds
    // page 1 at the new size.
    page0_ = Page(kColumns, rows_of(mode), printer_.new_page_blank());
    page1_.reset();
    printer_.home();
  }
  after_statement(where.line());
}

void Console::set_colour(int foreground, int background, Where where) {
  if (foreground < 0 || foreground > 15 || background < 0 || background > 15) {
    // The error only waits here; after_statement below reports it with this statement's line.
    raise_error(kIllegalFunctionCall, "Illegal function call");
  } else {
    printer_.set_colours(static_cast<std::uint8_t>(foreground),
                         static_cast<std::uint8_t>(background));
  }
  after_statement(where.line());
}

void Console::clear_screen() {
  {
    std::lock_guard lock(screen_mutex_);
    printer_.clear(page0_);
  }
  after_statement();
}

void Console::locate_cursor(int row, int column, Where where) {
  if (!printer_.locate(page0_, row, column)) {
    raise_error(kIllegalFunctionCall, "Illegal function call");
  }
  after_statement(where.line());
}

int Console::cursor_row() const {
  return printer_.row(page0_);
}

int Console::cursor_column() const {
  return printer_.column();
}

void Console::fit_text(std::string_view text) {
  {
    std::lock_guard lock(screen_mutex_);
    printer_.fit(page0_, text);
  }
  after_statement();
}

void Console::print_text(std::string_view text, bool line_end) {
  {
    std::lock_guard lock(screen_mutex_);
    printer_.print(page0_, text, line_end);
  }
  after_statement();
}

Page& Console::page(int number) {
  if (number == 0) return page0_;
  // Page 1 is made on first use, blank and of page 0's size.
  if (!page1_) page1_.emplace(page0_.columns(), page0_.rows(), printer_.blank());
  return *page1_;
}

void Console::copy_page(int from, int to, Where where) {
  if (from < 0 || from > 1 || to < 0 || to > 1) {
    raise_error(kIllegalFunctionCall, "Illegal function call");
  } else {
    std::lock_guard lock(screen_mutex_);
    Page& source = page(from);
    page(to) = source;
  }
  after_statement(where.line());
}

Page Console::page_snapshot() const {
  std::lock_guard lock(screen_mutex_);
  return page0_;
}

// --- Display ---------------------------------------------------------------------------------

void Console::make_frame() {
  std::unique_lock lock(screen_mutex_);
  Page copy = page0_;
  // The copy is published outside the lock, so screen statements are not held up by frames_.
  lock.unlock();
  frames_.publish(std::move(copy), clock_.steady_ns());
}

void Console::present_frame() {
  AutoDisplay expected = AutoDisplay::on;
  // Turning off waits until housekeeping_pass has published one last frame and set off; once auto
  // display is off or turning off, the program makes each frame itself.
  if (auto_display_.compare_exchange_strong(expected, AutoDisplay::turning_off)) {
    while (auto_display_.load() != AutoDisplay::off) rest_ms(1);
  } else {
    make_frame();
  }
  after_statement();
}

void Console::resume_auto_display() {
  auto_display_ = AutoDisplay::on;
  after_statement();
}

void Console::housekeeping_pass() {
  // Acts on every second call only.
  if (++housekeeping_passes_ % 2 != 0) return;
  AutoDisplay state = auto_display_.load();
  if (state == AutoDisplay::off) return;
  make_frame();
  if (state == AutoDisplay::turning_off) {
    auto_display_.compare_exchange_strong(state, AutoDisplay::off);
  }
}

// --- Keyboard --------------------------------------------------------------------------------

void Console::rest_ms(int ms) {
  clock_.sleep_ns(ms * kNsPerMs);
  after_statement();
}

std::string Console::read_key() {
  std::string key = keys_.take_key();
  if (key.empty()) {
    // An empty buffer costs a 1 ms rest, so a loop of empty reads does not spin.
    rest_ms(1);
  } else {
    after_statement();
  }
  return key;
}

int Console::read_key_event() {
  const int code = keys_.take_event();
  after_statement();
  return code;
}

void Console::sleep_until_key() {
  const std::uint64_t start = keys_.presses();
  while (keys_.presses() == start) rest_ms(1);
}

// --- Clock -----------------------------------------------------------------------------------

double Console::timer_seconds(double accuracy) {
  const std::int64_t elapsed_ms = (clock_.steady_ns() - start_steady_ns_) / kNsPerMs;
  // Wraps at midnight: a start of 86,399,990 ms plus 20 ms elapsed gives 10 ms.
  const std::int64_t ms = (start_time_of_day_ms_ + elapsed_ms) % kMsPerDay;
  double seconds = static_cast<double>(ms) / 1000.0;
  // The clock's own resolution is a millisecond; a coarser accuracy rounds down to its step.
  if (accuracy > 0.001) seconds = std::floor(seconds / accuracy) * accuracy;
  after_statement();
  return seconds;
}

void Console::limit_rate(int rate, Where where) {
  const int statement = where.line();
  if (rate <= 0) {
    raise_error(kIllegalFunctionCall, "Illegal function call");
    after_statement(statement);
    return;
  }
  // Example at rate 30: the period is 33.33 ms; a call 10 ms after the point sleeps 9 ms twice,
  // checking events after each, then the ceiling of the last 5.33 ms, and the point moves to the
  // target.
  const long double period = 1.0e9L / rate;
  std::int64_t now = clock_.steady_ns();
  if (!rate_point_ns_) {
    rate_point_ns_ = static_cast<long double>(now);
  } else {
    const long double point = *rate_point_ns_;
    const long double elapsed = static_cast<long double>(now) - point;
    if (elapsed < period) {
      const long double target = point + period;
      while (target - static_cast<long double>(now) >= static_cast<long double>(kRateStepNs)) {
        clock_.sleep_ns(kRateStepNs);
        after_statement(statement);
        now = clock_.steady_ns();
      }
      while (static_cast<long double>(now) < target) {
        clock_.sleep_ns(
            static_cast<std::int64_t>(std::ceil(target - static_cast<long double>(now))));
        now = clock_.steady_ns();
      }
      rate_point_ns_ = target;
    } else if (elapsed <= period + kRateGraceNs) {
      // Slightly late: the schedule moves on by one period without sleeping, so the next call's
      // wait is shorter and the rate is kept.
      rate_point_ns_ = point + period;
    } else {
      // Too late to catch up: the schedule restarts from now.
      rate_point_ns_ = static_cast<long double>(now);
    }
  }
  after_statement(statement);
}

// --- Program ---------------------------------------------------------------------------------

void Console::end_program() {
  {
    std::lock_guard lock(screen_mutex_);
    const int row = page0_.rows();
    const Cell blank = printer_.blank();
    // The prompt goes on the last row, from column 1.
    page0_.fill_row(row, blank);
    for (std::size_t i = 0; i < kEndPrompt.size(); ++i) {
      page0_.at(row, static_cast<int>(i) + 1) =
          Cell{static_cast<std::uint8_t>(kEndPrompt[i]), blank.fg, blank.bg};
    }
  }
  // Old keys are dropped so that only a key pressed after the prompt ends the program.
  keys_.clear_keys();
  auto_display_ = AutoDisplay::on;
  while (read_key().empty()) {
  }
  throw ProgramEnd{0};
}

void Console::raise_error(int number, std::string message) {
  error_number_ = number;
  error_message_ = std::move(message);
  // The flag is set last; poll_events clears it with exchange, so each raised error is reported
  // once.
  error_pending_ = true;
}

void Console::after_statement(int statement) {
  if (signals_.stop || signals_.paused || error_pending_) poll_events(statement);
}

void Console::poll_events(int statement) {
  if (signals_.stop) throw ProgramEnd{0};
  while (signals_.paused && !signals_.stop) clock_.sleep_ns(10 * kNsPerMs);
  // Checked again so that a stop arriving during the pause ends the program at once.
  if (signals_.stop) throw ProgramEnd{0};
  if (error_pending_.exchange(false)) {
    // The reporter decides: false ends the program with code 1.
    if (!errors_.continue_after_error(error_number_, statement, error_message_)) {
      throw ProgramEnd{1};
    }
  }
}

}  // namespace console
