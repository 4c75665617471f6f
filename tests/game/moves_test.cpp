/*
 * Checks move_command against kParkExits, a table of the park's paths written apart from the
 * game's own. The Moves fixture sets current_location, calls move_command and returns where the
 * player ended up, so every test works on location numbers alone. The tests cover every direction
 * from all 19 locations, walking each path back, moves that take exactly one step, the route to
 * the werewolf and a loop around the pond.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/console.h"
#include "game/handlers.h"
#include "park_expected.h"

namespace game {
namespace {

using D = Direction;

// Its continue_after_error answers true to every report, so the console these tests build never
// stops on an error.
class NoErrors final : public console::ErrorReporter {
 public:
  bool continue_after_error(int, int, std::string_view) override { return true; }
};

// A move needs no console of its own: it only reads and writes current_location.
class Moves : public ::testing::Test {
 protected:
  // A blocked direction leaves current_location unchanged, so the value returned is the start
  // location. The optional flag records move_command's own result.
  int move_from(int location, Direction direction, bool* moved = nullptr) {
    game_.state.current_location = location;
    const bool result = move_command(game_, direction);
    if (moved != nullptr) *moved = result;
    return game_.state.current_location;
  }

  // Members are built in the order they are declared. That puts clock_ and errors_ before
  // console_, which takes both, and console_ before game_.
  console::RealClock clock_;
  NoErrors errors_;
  console::Console console_{clock_, errors_};
  Game game_{console_, {}};
};

// A 0 in the expected table means the move must return false and leave the player where they were.
// Any other value must be the exact location reached.
TEST_F(Moves, EachLocationAndDirectionLeadsWhereTheParkSays) {
  for (int location = 1; location <= 19; ++location) {
    const testing::Exits& exits = testing::kParkExits[location];
    const std::array<std::pair<Direction, int>, 4> cases = {{{D::north, exits.north},
                                                             {D::east, exits.east},
                                                             {D::south, exits.south},
                                                             {D::west, exits.west}}};
    for (const auto& [direction, expected] : cases) {
      SCOPED_TRACE("from " + std::to_string(location) + ", direction " +
                   std::to_string(static_cast<int>(direction)));
      bool moved = false;
      const int landed = move_from(location, direction, &moved);
      EXPECT_EQ(moved, expected != 0);
      EXPECT_EQ(landed, expected != 0 ? expected : location);
    }
  }
}

// Only moves that succeed are counted and walked back. The 38 directed moves found this way are
// the nonzero exits in kParkExits, two for each of the 19 paths.
TEST_F(Moves, EveryPathCanBeWalkedBackAgain) {
  const std::array<std::pair<Direction, Direction>, 4> opposite = {
      {{D::north, D::south}, {D::east, D::west}, {D::south, D::north}, {D::west, D::east}}};
  int paths = 0;
  for (int location = 1; location <= 19; ++location) {
    for (const auto& [there, back] : opposite) {
      bool moved = false;
      const int landed = move_from(location, there, &moved);
      if (!moved) continue;
      ++paths;
      EXPECT_EQ(move_from(landed, back), location) << "from " << location;
    }
  }
  EXPECT_EQ(paths, 38);
}

// Pairs that arrive at a location come before the pair leaving it the same way: one step only.
TEST_F(Moves, AMoveTakesOneStepEvenWhereTheNextLocationLeadsOnTheSameWay) {
  // In each case the location reached leads on the same way again. For example, 11 north is 4, and
  // 4 north is 5, so the move must stop at 4.
  struct Case {
    int from;
    Direction direction;
    int to;
  };
  const Case cases[] = {
      {11, D::north, 4}, {9, D::north, 8},  {13, D::north, 12}, {17, D::north, 16},
      {5, D::east, 6},   {11, D::east, 10}, {15, D::east, 13},  {19, D::east, 17},
      {5, D::south, 4},  {7, D::south, 8},  {10, D::south, 12}, {15, D::south, 16},
      {7, D::west, 6},   {9, D::west, 10},  {14, D::west, 13},  {18, D::west, 17},
  };
  for (const Case& c : cases) EXPECT_EQ(move_from(c.from, c.direction, nullptr), c.to) << c.from;
}

// Every move on the route must succeed. The arrivals run 2, 3, 4, 11, 10, 12, 13, 15, 16, 17 and
// end at 18, the werewolf's location in kDescriptions.
TEST_F(Moves, TheShortestRouteToTheWerewolfTakesElevenMoves) {
  const Direction route[] = {D::east,  D::south, D::east,  D::south, D::east, D::south,
                             D::south, D::west,  D::south, D::south, D::east};
  const std::vector<int> expected = {2, 3, 4, 11, 10, 12, 13, 15, 16, 17, 18};
  std::vector<int> visited;
  game_.state.current_location = 1;
  for (Direction direction : route) {
    EXPECT_TRUE(move_command(game_, direction));
    visited.push_back(game_.state.current_location);
  }
  EXPECT_EQ(visited, expected);
}

// The result of move_command is ignored here. Only the sequence of locations matters, starting and
// ending at 4.
TEST_F(Moves, TheLoopFromTheSmallPondComesBackToIt) {
  const Direction loop[] = {D::north, D::east, D::east, D::south,
                            D::south, D::west, D::west, D::north};
  const std::vector<int> expected = {5, 6, 7, 8, 9, 10, 11, 4};
  std::vector<int> visited;
  game_.state.current_location = 4;
  for (Direction direction : loop) {
    move_command(game_, direction);
    visited.push_back(game_.state.current_location);
  }
  EXPECT_EQ(visited, expected);
}

}  // namespace
}  // namespace game
