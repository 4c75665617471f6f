// The nineteen locations of the park, by the names the tables of moves, descriptions and
// encounters use. current_location holds one of these numbers.
#pragma once

namespace game {

enum Location : int {
  park_start = 1,
  full_moon = 2,
  old_paved_path = 3,
  small_pond = 4,
  statue_path = 5,
  silent_path = 6,
  moaning_path = 7,
  old_man_path = 8,
  clouded_moon = 9,
  another_path = 10,
  night_pond = 11,
  high_moon = 12,
  rustling_bushes = 13,
  echoing_scream = 14,
  cold_night_air = 15,
  foggy_path = 16,
  wet_dog_smell = 17,
  werewolf_path = 18,
  blocked_path = 19,
};

}  // namespace game
