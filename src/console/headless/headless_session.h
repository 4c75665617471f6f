// The headless back end: the whole runtime over a virtual clock, driven by a test as a player
// would drive the window. Keys are sent at the virtual moment the test chooses, time passes
// only when the test lets it, and every frame the console shows is recorded as text.
//
//   HeadlessSession session(game::run);
//   session.type("help\r");          // each key pressed and released, time passing between
//   session.advance(0.5);            // half a virtual second
//   EXPECT_EQ(session.row(1), "HERE ARE ...");
//
// Works: both key buffers, the keys the runtime takes for itself, frames (recorded), closing
// the window, the error box (answered by a test-chosen policy). Has no pixels and no window
// size: the renderer and full screen belong to the window back end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console/headless/virtual_clock.h"
#include "console/runtime.h"

namespace console {

struct ShownFrame {
  std::vector<std::string> rows;  // 25 or 30 texts of 80 characters
  double at_seconds;              // virtual time since the session started
};

struct ErrorBoxShown {
  int number;
  int statement;
  std::string message;
};

class HeadlessSession {
 public:
  struct Options {
    // Local time of day at the start: noon unless a test needs midnight.
    std::int64_t start_time_of_day_ms = 12LL * 3'600'000;
    // Virtual time a key is held down, and the pause after its release, in type() and tap().
    double key_hold_seconds = 0.04;
    double key_gap_seconds = 0.04;
    // The answer to the error box: true = yes, go on.
    bool continue_after_error = true;
    // Keep every frame shown (a ten-minute game makes about 18,000).
    bool keep_frames = true;
  };

  explicit HeadlessSession(Program program);
  HeadlessSession(Program program, Options options);
  ~HeadlessSession();  // closes the window and lets the program stop

  // Lets the program run for this much virtual time (it stays parked when done).
  void advance(double seconds);
  // Moves the virtual clock this far ahead at once, without running the program through it:
  // the program sees the time pass in one step, as after a stall of the machine.
  void jump_clock(double seconds);
  double now_seconds() const;
  // Steps the local wall clock by this much (either way); elapsed time goes on unchanged.
  void step_wall_clock(double seconds);

  // Keys as the window thread reports them; a press the runtime keeps (Pause, Alt+Enter ...)
  // reaches neither buffer, as in the window. A press of a key still down (no release since
  // its last press) is its auto-repeat, as X11 reports a held key.
  void press(const KeyStroke& key, Modifiers modifiers = {});
  void release(const KeyStroke& key);
  // Press, hold, release, pause.
  void tap(const KeyStroke& key, Modifiers modifiers = {});
  // tap() for each byte: letters, digits, space, '\r' Enter, '\b' Backspace.
  void type(std::string_view text);
  void close_window();

  bool finished() const;
  int exit_status() const;

  // The newest frame shown, row by row from row 1 (empty before the first frame).
  const std::vector<std::string>& screen() const;
  const std::string& row(int row) const;
  // Page 0 as it stands now, drawn or not.
  std::vector<std::string> page_text() const;
  const std::vector<ShownFrame>& frames() const { return frames_; }
  std::uint64_t frame_count() const { return frame_count_; }
  int full_screen_toggles() const { return full_screen_toggles_; }
  const std::vector<ErrorBoxShown>& error_boxes() const { return error_boxes_; }

  Console& console() { return runtime_->console(); }

 private:
  class Errors;

  Options options_;
  VirtualClock clock_;
  std::unique_ptr<Errors> errors_;
  std::unique_ptr<Runtime> runtime_;
  std::vector<ShownFrame> frames_;
  // The newest frame, turned into text only when a test reads it.
  std::shared_ptr<const Frame> latest_frame_;
  mutable std::vector<std::string> latest_text_;
  mutable std::uint64_t latest_text_serial_ = 0;
  std::uint64_t frame_count_ = 0;
  int full_screen_toggles_ = 0;
  std::set<int> held_;  // codes of the keys down
  std::vector<ErrorBoxShown> error_boxes_;
};

}  // namespace console
