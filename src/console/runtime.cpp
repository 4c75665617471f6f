/*
 * Runs the program on a game thread and, unless the hooks turn it off, a housekeeping thread that
 * calls the console's housekeeping pass until the program has finished. join waits for whichever
 * threads were started.
 */
#include "console/runtime.h"

namespace console {

Runtime::Runtime(Clock& clock, ErrorReporter& errors)
    : console_(clock, errors), keyboard_(console_.key_buffers(), console_.signals()) {}

Runtime::~Runtime() {
  request_stop();
  join();
}

void Runtime::start(Program program, Hooks hooks) {
  game_thread_ = std::thread([this, program = std::move(program), hooks] {
    if (hooks.game_thread_start) hooks.game_thread_start();
    int status = 0;
    try {
      program(console_);
    } catch (const ProgramEnd& end) {
      // A ProgramEnd thrown anywhere ends the program with its status; a plain return leaves 0.
      status = end.exit_status;
    }
    exit_status_ = status;
    // The status is stored before finished_, so a thread that sees finished() true reads the final
    // status.
    finished_ = true;
    if (hooks.game_thread_end) hooks.game_thread_end();
  });
  if (hooks.housekeeping_thread) {
    housekeeping_thread_ = std::thread([this] {
      Clock& clock = console_.clock();
      while (!finished_) {
        clock.sleep_ns(15 * kNsPerMs);
        clock.sleep_ns(1 * kNsPerMs);
        console_.housekeeping_pass();
      }
    });
  }
}

void Runtime::join() {
  if (game_thread_.joinable()) game_thread_.join();
  if (housekeeping_thread_.joinable()) housekeeping_thread_.join();
}

}  // namespace console
