// The console runtime as the game sees it: every operation the game may call, on one object.
// All of them run on the game thread. The other threads reach the console only through
// key_buffers(), signals() and frames() (window thread) and housekeeping_pass() (housekeeping
// thread).
//
// Failures follow the runtime's convention: an operation that cannot do what it is asked
// raises the console's error, and the event check after it shows the error box. The event
// check (poll_events) runs after every operation; it is also where the program stops when the
// window is closed or Ctrl+Break pressed, and where it waits while paused. Ending the program
// (end_program, a stop, "no" in the error box) throws ProgramEnd, which unwinds the game
// thread to the runtime; the game never catches it.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "console/clock.h"
#include "console/frames.h"
#include "console/key_buffers.h"
#include "console/page.h"
#include "console/printer.h"
#include "console/signals.h"

namespace console {

struct ProgramEnd {
  int exit_status = 0;
};

// Shows the error box and answers it: true for yes (go on with the next statement), false for
// no (end the program at once). Called on the game thread; may wait for the player.
class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  virtual bool continue_after_error(int number, int statement, std::string_view message) = 0;
};

enum class ScreenMode {
  text_80x25,      // the console's start: 640 x 400 pixels
  graphics_80x30,  // the game's one mode: 640 x 480 pixels, 16 colours, no text cursor
};

inline constexpr int kIllegalFunctionCall = 5;

// The statement an operation was called from, as the error box shows it: the caller's line,
// taken by the default argument. (std::source_location would do, but clang 14 with
// libstdc++ 12 lacks it, and the fuzzer is built with clang.)
struct Where {
  static constexpr Where current(int line = __builtin_LINE()) { return Where{line}; }
  constexpr int line() const { return line_; }
  int line_ = 0;
};

class Console {
 public:
  Console(Clock& clock, ErrorReporter& errors);

  // --- Screen ---------------------------------------------------------------------------
  // Page 0 becomes the mode's size, black whatever the colours (they stay for later text);
  // page 1 is made again like it at its next use.
  void set_screen_mode(ScreenMode mode, Where where = Where::current());
  // Colours 0-15; later text and blanks take them.
  void set_colour(int foreground, int background, Where where = Where::current());
  void clear_screen();
  // Row 1 to the last row, column 1 to 80; drops a pending line end.
  void locate_cursor(int row, int column, Where where = Where::current());
  int cursor_row() const;
  int cursor_column() const;
  void fit_text(std::string_view text);
  void print_text(std::string_view text, bool line_end);
  // Pages 0 and 1: copies the cells alone, never the cursor or the colours.
  void copy_page(int from, int to, Where where = Where::current());

  // --- Display --------------------------------------------------------------------------
  // With automatic display on: turns it off and waits, 1 ms at a time, until the
  // housekeeping thread's next frame has taken page 0. Otherwise makes a frame at once.
  void present_frame();
  void resume_auto_display();

  // --- Keyboard -------------------------------------------------------------------------
  // The oldest key_queue entry, or "" at once; rests up to a millisecond when there is none.
  std::string read_key();
  // The oldest key_event_queue code, or 0; never waits.
  int read_key_event();
  // Returns at the next key press, taking nothing from either buffer.
  void sleep_until_key();

  // --- Clock ----------------------------------------------------------------------------
  // Seconds since local midnight in whole milliseconds: the time of day read once, when the
  // console starts, carried on by steady time, so that a step of the wall clock (a
  // daylight-saving change, a correction) cannot make the game's time jump.
  double timer_seconds(double accuracy = 0.001);
  // Paces a loop to `rate` calls a second on one schedule kept from call to call.
  void limit_rate(int rate, Where where = Where::current());

  // --- Program --------------------------------------------------------------------------
  // Shows "Press any key to continue" on the last row, empties key_queue, turns automatic
  // display on, waits for a new key and ends the program with status 0.
  [[noreturn]] void end_program();
  // The event check: stop, pause, error box.
  void poll_events(int statement);
  // Makes the console's error pending, as a failing operation does.
  void raise_error(int number, std::string message);

  // --- Runtime side ---------------------------------------------------------------------
  // Housekeeping thread, once a pass (every 16 ms): every second pass, while automatic
  // display is on, makes a frame of page 0.
  void housekeeping_pass();
  KeyBuffers& key_buffers() { return keys_; }
  Signals& signals() { return signals_; }
  FrameStore& frames() { return frames_; }
  Clock& clock() { return clock_; }
  // A copy of page 0 as it stands now (any thread).
  Page page_snapshot() const;
  bool auto_display_on() const { return auto_display_ != AutoDisplay::off; }

 private:
  enum class AutoDisplay { on, turning_off, off };

  void after_statement(int statement = 0);
  void make_frame();
  Page& page(int number);
  void rest_ms(int ms);

  Clock& clock_;
  ErrorReporter& errors_;
  KeyBuffers keys_;
  Signals signals_;
  FrameStore frames_;

  mutable std::mutex screen_mutex_;  // page 0, against the housekeeping thread's frames
  Page page0_;
  std::optional<Page> page1_;
  Printer printer_;

  std::atomic<AutoDisplay> auto_display_{AutoDisplay::on};
  int housekeeping_passes_ = 0;  // housekeeping thread only

  // limit_rate's schedule: its last point in nanoseconds, kept with its fraction (long
  // double holds steady-clock nanoseconds exactly) so that thirty periods of 33 1/3 ms stay
  // exactly a second.
  std::optional<long double> rate_point_ns_;

  // timer_seconds' origin: the time of day and the steady time read together at the start.
  std::int64_t start_time_of_day_ms_;
  std::int64_t start_steady_ns_;

  std::atomic<bool> error_pending_{false};
  int error_number_ = 0;
  std::string error_message_;
};

}  // namespace console
