// The game's whole state: the variables of its main routine, kept in one place that a test can
// build afresh. Only the start-up writes them, but for current_location (the moves) and
// player_command (the command stage).
#pragma once

#include <array>
#include <string>

#include "console/console.h"

namespace game {

inline constexpr int kLocationCount = 19;

struct GameState {
  int current_location = 0;  // 1-19 once started
  int has_dagger = 0;        // 1: the character carries the silver dagger
  float time_limit_minutes = 0;
  float time_limit_seconds = 0;
  float time_limit_total = 0;  // seconds
  double dawn_deadline = 0;    // on the timer_seconds scale; 0 until the introduction's key
  std::array<std::string, kLocationCount + 1> location_exits{};  // entries 1-19; 0 unused
  std::string player_command;
};

// What every routine of the game works on: the console it prints to and the state.
struct Game {
  console::Console& con;
  GameState state;
};

}  // namespace game
