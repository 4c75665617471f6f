#include "game/start_up.h"

#include <array>
#include <string_view>

#include "game/screen_text.h"

namespace game {

namespace {

// Entry n names the directions that lead on from location n (entry 0 unused).
constexpr std::array<std::string_view, kLocationCount + 1> kLocationExits = {
    "",
    "EAST",                   // 1 park_start
    "WEST OR SOUTH",          // 2 full_moon
    "NORTH OR EAST",          // 3 old_paved_path
    "NORTH, SOUTH, OR WEST",  // 4 small_pond
    "EAST OR SOUTH",          // 5 statue_path
    "EAST OR WEST",           // 6 silent_path
    "WEST OR SOUTH",          // 7 moaning_path
    "NORTH OR SOUTH",         // 8 old_man_path
    "NORTH OR WEST",          // 9 clouded_moon
    "EAST, WEST, OR SOUTH",   // 10 another_path
    "NORTH OR EAST",          // 11 night_pond
    "NORTH OR SOUTH",         // 12 high_moon
    "NORTH, EAST, OR WEST",   // 13 rustling_bushes
    "WEST",                   // 14 echoing_scream
    "EAST OR SOUTH",          // 15 cold_night_air
    "NORTH OR SOUTH",         // 16 foggy_path
    "NORTH, EAST, OR WEST",   // 17 wet_dog_smell
    "WEST",                   // 18 werewolf_path
    "EAST",                   // 19 blocked_path
};

// Rows 3 to 7 of the introduction.
constexpr std::array<std::string_view, 5> kIntroduction = {
    "After a hard day at work, you decide the best way to relax is to take a walk",
    "in the park. There's been reports of a strange creature lurking in the park.",
    "Eating small animals and attacking those who go at night. As the sunsets, you",
    "figure the heck with it. Your Quimbly and you don't care, you've earned a nice",
    "relaxing night of peace and quiet.",
};

}  // namespace

void start_up(Game& game) {
  GameState& state = game.state;
  console::Console& con = game.con;

  state.current_location = 1;
  state.has_dagger = 1;
  con.set_screen_mode(console::ScreenMode::graphics_80x30);
  con.set_colour(7, 0);
  con.clear_screen();

  state.time_limit_minutes = 10;
  state.time_limit_seconds = 0;
  state.time_limit_total = state.time_limit_minutes * 60 + state.time_limit_seconds;

  for (int location = 1; location <= kLocationCount; ++location) {
    state.location_exits[location] = kLocationExits[location];
  }

  print_empty_line(game);
  print_empty_line(game);
  print_lines(game, kIntroduction);
  print_empty_line(game);

  // No flush first: a key already queued ends the introduction at once.
  wait_for_key(game);

  // The night starts when the key has been taken; the sum is kept in double precision.
  state.dawn_deadline = con.timer_seconds(0.001) + static_cast<double>(state.time_limit_total);
}

}  // namespace game
