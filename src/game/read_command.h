// The timed line reader: the command line typed under the running countdown clock, thirty
// frames a second, and the dawn ending when the night runs out.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_state.h"

namespace game {

// Called by the command stage once a turn, right after the "> " prompt (cursor behind it,
// automatic display on). Returns the line typed up to Enter: capitals and spaces only. When
// the time runs out it shows the dawn text and ends the program instead of returning.
std::string read_command(Game& game);

// Seconds left until dawn_deadline at the clock reading `clock_seconds_now` (timer_seconds).
// The clock starts again at 0 at midnight; the night is counted across it, so the time left
// never exceeds the whole limit and the dawn comes on time whatever the hour.
long double time_left_at(const GameState& state, double clock_seconds_now);

// The countdown clock's two numbers, split on the time left taken to the nearest whole
// millisecond: a whole minute shows as that minute and 0.000 seconds, never as 60 seconds.
struct ClockReading {
  std::int64_t milliseconds;  // the whole time left; the night is over at 0 or less
  float minutes;              // clock_minutes
  float seconds;              // clock_seconds
};
ClockReading clock_reading(long double time_left);

// The clock text drawn at row 2, column 32: " mmm:ss.fff", 11 characters while 0 to 999
// minutes are left.
std::string countdown_clock(const ClockReading& reading);

}  // namespace game
