// The moves: the only code that changes current_location after start-up. move_table alone
// fixes the shape of the park; the exit texts only describe it.
#include <array>
#include <span>

#include "game/handlers.h"
#include "game/park.h"

namespace game {
namespace {

struct Path {
  int from;
  int to;
};

// One list per direction, in test order. Some pairs arrive at a location before the pair
// that leaves it the same way, so the first match must end the move.
constexpr Path north_paths[] = {
    {old_paved_path, full_moon},  {night_pond, small_pond},     {small_pond, statue_path},
    {clouded_moon, old_man_path}, {old_man_path, moaning_path}, {rustling_bushes, high_moon},
    {high_moon, another_path},    {wet_dog_smell, foggy_path},  {foggy_path, cold_night_air},
};
constexpr Path east_paths[] = {
    {park_start, full_moon},           {old_paved_path, small_pond},
    {statue_path, silent_path},        {silent_path, moaning_path},
    {night_pond, another_path},        {another_path, clouded_moon},
    {cold_night_air, rustling_bushes}, {rustling_bushes, echoing_scream},
    {blocked_path, wet_dog_smell},     {wet_dog_smell, werewolf_path},
};
constexpr Path south_paths[] = {
    {full_moon, old_paved_path},  {statue_path, small_pond},    {small_pond, night_pond},
    {moaning_path, old_man_path}, {old_man_path, clouded_moon}, {another_path, high_moon},
    {high_moon, rustling_bushes}, {cold_night_air, foggy_path}, {foggy_path, wet_dog_smell},
};
constexpr Path west_paths[] = {
    {full_moon, park_start},           {small_pond, old_paved_path},
    {moaning_path, silent_path},       {silent_path, statue_path},
    {clouded_moon, another_path},      {another_path, night_pond},
    {echoing_scream, rustling_bushes}, {rustling_bushes, cold_night_air},
    {werewolf_path, wet_dog_smell},    {wet_dog_smell, blocked_path},
};

// Indexed by Direction: north, east, south, west.
constexpr std::array<std::span<const Path>, 4> move_table = {
    north_paths,
    east_paths,
    south_paths,
    west_paths,
};

}  // namespace

bool move_command(Game& game, Direction direction) {
  for (const Path& path : move_table[static_cast<std::size_t>(direction)]) {
    if (game.state.current_location == path.from) {
      game.state.current_location = path.to;
      return true;
    }
  }
  return false;
}

}  // namespace game
