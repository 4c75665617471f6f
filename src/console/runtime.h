// The runtime's threads around one Console: the game thread, which runs the program until it
// ends, and the housekeeping thread, which makes the automatic frames. The window back end
// (or a test) owns the process's main thread and asks finished() when to stop.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "console/console.h"
#include "console/keyboard_input.h"

namespace console {

using Program = std::function<void(Console&)>;

class Runtime {
 public:
  struct Hooks {
    bool housekeeping_thread = true;          // false: the back end calls housekeeping_pass
    std::function<void()> game_thread_start;  // first thing on the game thread
    std::function<void()> game_thread_end;    // last thing, after the exit status is set
  };

  Runtime(Clock& clock, ErrorReporter& errors);
  ~Runtime();  // stops the program at its next event check and joins both threads
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  void start(Program program, Hooks hooks);
  void start(Program program) { start(std::move(program), Hooks{}); }
  // True once the game thread has stopped; the exit status is then final.
  bool finished() const { return finished_; }
  int exit_status() const { return exit_status_; }
  // Waits for both threads; call once finished() is true, or after request_stop().
  void join();
  void request_stop() { console_.signals().stop = true; }

  Console& console() { return console_; }
  KeyboardInput& keyboard() { return keyboard_; }

 private:
  Console console_;
  KeyboardInput keyboard_;
  std::thread game_thread_;
  std::thread housekeeping_thread_;
  std::atomic<bool> finished_{false};
  std::atomic<int> exit_status_{0};
};

}  // namespace console
