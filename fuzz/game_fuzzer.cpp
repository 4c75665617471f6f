// Plays the headless game from its start on an arbitrary stream of key presses, releases, waits
// and clock jumps, and checks after every step that the game is still sound: the character
// stands on a location 1-19 that it can have reached by the commands entered, the last command
// holds only capitals and spaces, the screen keeps its 80 x 30 cells, and the program ends
// promptly when the window is closed. Crashes and out-of-range cells are caught by the
// sanitizers and the page's own checks, which stay on in this build.
#include <sched.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string_view>

#include "console/headless/headless_session.h"
#include "console/key_buffers.h"
#include "game/game.h"
#include "game/handlers.h"

namespace {

using console::HeadlessSession;
using console::KeyStroke;
using console::SpecialKey;

// Commands worth typing whole: they reach the deeper screens far sooner than single keys.
constexpr std::array<std::string_view, 14> kCommands = {
    "N",
    "E",
    "S",
    "W",
    "GO NORTH",
    "help",
    "I",
    "EXAMINE DAGGER",
    "examine statue",
    "TALK TO CAT",
    "USE DAGGER",
    "REASON WITH IT",
    "QUIT",
    "  go  west ",
};

constexpr std::array kSpecialKeys = {
    SpecialKey::up,        SpecialKey::f1,        SpecialKey::delete_key, SpecialKey::left_shift,
    SpecialKey::left_ctrl, SpecialKey::right_alt, SpecialKey::caps_lock,  SpecialKey::pause,
    SpecialKey::home,      SpecialKey::page_down,
};

// Virtual time costs real time, about a frame's work for every 33 ms, so what one input may
// run through is bounded; longer spans of the night pass by clock jumps, which cost nothing.
constexpr double kMaxRunSeconds = 10;
// Key presses of all the floods of one input: enough to fill key_event_queue and run it over.
constexpr int kMaxFloodPresses = static_cast<int>(console::KeyBuffers::kEventCapacity) + 2'000;

// Fewest moves from one location to another, over the game's own paths.
int moves_between(console::Console& con, int from, int to) {
  std::array<int, game::kLocationCount + 1> distance{};
  distance.fill(-1);
  distance[static_cast<std::size_t>(from)] = 0;
  std::deque<int> queue{from};
  while (!queue.empty()) {
    const int here = queue.front();
    queue.pop_front();
    for (auto direction : {game::Direction::north, game::Direction::east, game::Direction::south,
                           game::Direction::west}) {
      game::Game probe{con, game::GameState{}};
      probe.state.current_location = here;
      if (!game::move_command(probe, direction)) continue;
      int& seen = distance[static_cast<std::size_t>(probe.state.current_location)];
      if (seen < 0) {
        seen = distance[static_cast<std::size_t>(here)] + 1;
        queue.push_back(probe.state.current_location);
      }
    }
  }
  return distance[static_cast<std::size_t>(to)];
}

class Player {
 public:
  Player()
      : session_(
            [this](console::Console& con) {
              game_ = std::make_unique<game::Game>(game::Game{con, game::GameState{}});
              game::play(*game_);
            },
            options()) {}

  void step(const std::uint8_t*& data, const std::uint8_t* end) {
    const std::uint8_t op = *data++;
    const std::uint8_t arg = data < end ? *data++ : 0;
    switch (op % 8) {
      case 0:
        key(console::character_key(arg), true);
        break;
      case 1:
        key(console::character_key(arg), false);
        break;
      case 2:
        key(console::special_key(kSpecialKeys[arg % kSpecialKeys.size()]), true);
        break;
      case 3:
        key(console::special_key(kSpecialKeys[arg % kSpecialKeys.size()]), false);
        break;
      case 4:
        wait(arg / 1000.0);
        break;
      case 5:
        jump(arg);
        break;
      case 6:
        type(kCommands[arg % kCommands.size()]);
        break;
      default:
        flood(arg);
        break;
    }
    check();
  }

  bool out_of_time() const { return run_seconds() >= kMaxRunSeconds; }
  bool finished() const { return session_.finished(); }
  double run_seconds() const { return session_.now_seconds() - jumped_seconds_; }

  // Closing the window must end the program at its next event check.
  void close() {
    if (session_.finished()) return;
    session_.close_window();
    session_.advance(0.05);
    if (!session_.finished()) std::abort();
  }

 private:
  static HeadlessSession::Options options() {
    HeadlessSession::Options options;
    options.keep_frames = false;
    return options;
  }

  void key(const KeyStroke& stroke, bool press) {
    if (press) {
      if (stroke.code == '\r') ++unspent_enters_;
      session_.press(stroke);
    } else {
      session_.release(stroke);
    }
    session_.advance(0.001);
  }

  void wait(double seconds) { session_.advance(seconds); }

  // The rest of the night in a few steps: dawn comes 600 s after the introduction's key.
  void jump(int seconds) {
    session_.jump_clock(seconds);
    jumped_seconds_ += seconds;
    session_.advance(0.001);  // the program's turn to see the new time
  }

  void type(std::string_view command) {
    session_.type(command);
    ++unspent_enters_;
    session_.type("\r");
  }

  void flood(int count) {
    const int presses = std::min(count * 20, kMaxFloodPresses - flood_presses_);
    for (int i = 0; i < presses; ++i) session_.press(console::character_key('a' + i % 26));
    flood_presses_ += presses;
    session_.advance(0.001);
  }

  void check() {
    // The newest frame's page, not its text: turning 2,400 cells into text after every step
    // would cost more than the step.
    if (const auto frame = session_.console().frames().latest()) {
      if (frame->page.rows() != 25 && frame->page.rows() != 30) std::abort();
      if (frame->page.columns() != 80) std::abort();
    }
    if (session_.finished() || !game_) return;
    const game::GameState& state = game_->state;
    if (state.current_location == 0) return;  // still on the introduction
    if (state.current_location < 1 || state.current_location > game::kLocationCount) std::abort();
    // Each move takes one command line, so the moves made since the last check cannot
    // outnumber the Enters not yet spent on earlier moves (lines may still wait in the queue).
    if (last_location_ != 0 && last_location_ != state.current_location) {
      const int moved = moves_between(session_.console(), last_location_, state.current_location);
      if (moved < 0 || moved > unspent_enters_) std::abort();
      unspent_enters_ -= moved;
    }
    for (char ch : state.player_command) {
      if (ch != ' ' && (ch < 'A' || ch > 'Z')) std::abort();
    }
    if (!state.player_command.empty() &&
        (state.player_command.front() == ' ' || state.player_command.back() == ' ')) {
      std::abort();
    }
    last_location_ = state.current_location;
  }

  std::unique_ptr<game::Game> game_;
  HeadlessSession session_;
  int last_location_ = 0;
  int unspent_enters_ = 0;
  double jumped_seconds_ = 0;
  int flood_presses_ = 0;
};

}  // namespace

// The driver and the game thread take turns and never run at once (see VirtualClock), so one
// CPU is all they can use. Kept on one, each turn is a switch on that CPU rather than a wake-up
// across CPUs, which doubles the inputs a second. The game threads inherit it from this thread.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const int cpu = sched_getcpu();
  if (cpu >= 0) {
    cpu_set_t one_cpu;
    CPU_ZERO(&one_cpu);
    CPU_SET(cpu, &one_cpu);
    sched_setaffinity(0, sizeof one_cpu, &one_cpu);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Player player;
  const std::uint8_t* end = data + size;
  while (data < end && !player.finished() && !player.out_of_time()) player.step(data, end);
  player.close();
  return 0;
}
