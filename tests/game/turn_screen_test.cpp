/*
 * Tests the turn screen drawn after the introduction. They check it row by row for location 1,
 * that a command doing nothing redraws it unchanged, and what exit_compass draws for each of
 * locations 1 to 19. The compass cases skip game::run and run a small program of their own. It
 * builds a Game, runs start_up, which waits for a key, sets current_location, clears the screen,
 * draws only the compass and ends the program.
 */
#include "game/turn_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game/start_up.h"
#include "game_test_support.h"

namespace {

using console::HeadlessSession;
using game_test::blank_row;
using game_test::padded;

// Builds the 80 columns: '*', 33 dashes, '*', then " W + E " with a letter or space in each letter
// slot, '*', 36 dashes and '*'. Counting 1+33+1+7+1+36+1 gives 80, with the '+' in column 39.
std::string compass_middle_row(char west, char east) {
  return "*" + std::string(33, '-') + "* " + west + " + " + east + " *" + std::string(36, '-') +
         "*";
}

// Location 1 leads only east, so rows 15 and 17 stay blank and only 'E' shows on row 16.
TEST(TurnScreen, LocationOneRowByRow) {
  HeadlessSession session(game::run);
  game_test::dismiss_introduction(session);
  session.advance(1.0);

  // Entry row - 1 is the expected text of row r. The entry for row 2 is an empty placeholder that
  // the loop skips.
  const std::vector<std::string> title_block = {
      blank_row(),
      "",  // row 2: the countdown clock, checked below
      blank_row(),
      blank_row(),
      blank_row(),
      padded("Quimbly Adventures Ep. 2", 29),
      padded("Quimbly Vored The Gravlok", 29),
      blank_row(),
      padded("Written by", 34),
      blank_row(),
      padded("Q.Z. Varnol", 34),
      blank_row(),
      padded("Beware the moon...", 30),
      blank_row(),
  };
  for (int row = 1; row <= 14; ++row) {
    if (row == 2) continue;
    EXPECT_EQ(session.row(row), title_block[static_cast<std::size_t>(row - 1)]) << "row " << row;
  }
  // Row 2 is empty but for the clock in columns 32 to 42.
  EXPECT_EQ(session.row(2).substr(0, 31), std::string(31, ' '));
  EXPECT_EQ(session.row(2).substr(42), std::string(38, ' '));
  // One second into the turn, the clock still shows nine minutes.
  EXPECT_EQ(game_test::clock_shown(session).substr(0, 5), "   9:");

  EXPECT_EQ(session.row(15), blank_row());  // no way north
  EXPECT_EQ(session.row(16), compass_middle_row(' ', 'E'));
  EXPECT_EQ(session.row(17), blank_row());  // no way south
  EXPECT_EQ(session.row(18), blank_row());
  EXPECT_EQ(session.row(19), padded("If you are stuck just type HELP."));
  EXPECT_EQ(session.row(20), blank_row());

  EXPECT_EQ(session.row(21), padded("A cold dark night in the middle of your local park. Just an"));
  EXPECT_EQ(session.row(22), padded("average relaxing night in Sweden."));
  // The prompt must come right after the two lines of location text, and every row below it must
  // be blank.
  const int prompt = game_test::prompt_row(session);
  ASSERT_EQ(prompt, 23);
  EXPECT_EQ(session.row(prompt), padded("> "));
  for (int row = prompt + 1; row <= 30; ++row) EXPECT_EQ(session.row(row), blank_row());
}

// xyzzy is not a command, so the whole screen but row 2 (index 1) must match the one shown before
// it.
TEST(TurnScreen, ACommandThatDoesNothingDrawsTheSameTurnScreenAgain) {
  HeadlessSession session(game::run);
  game_test::dismiss_introduction(session);
  const std::vector<std::string> before = session.screen();
  game_test::enter_command(session, "xyzzy");
  session.advance(0.5);
  const std::vector<std::string> after = session.screen();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i == 1) continue;  // the clock has run on
    EXPECT_EQ(after[i], before[i]) << "row " << i + 1;
  }
}

// The compass of every location, drawn on a cleared page from row 1: the letters stand where
// the directions that lead on are named in the location's exit text.
struct CompassCase {
  int location;
  // Only membership is tested, with find, so the letters may appear in any order.
  const char* directions;  // of N, W, E, S
};

class ExitCompass : public testing::TestWithParam<CompassCase> {};

TEST_P(ExitCompass, MarksExactlyTheDirectionsThatLeadOn) {
  const CompassCase c = GetParam();
  // Captures the case by value, because the program runs inside the session, apart from this test
  // body.
  HeadlessSession session([c](console::Console& con) {
    game::Game game{con, game::GameState{}};
    game::start_up(game);
    // This is set after start_up returns, and start_up only returns once the key pressed below
    // ends the introduction.
    game.state.current_location = c.location;
    con.clear_screen();
    game::exit_compass(game);
    con.end_program();
  });
  // Pressed before the first advance so it is queued when start_up waits for a key.
  session.press(console::character_key(' '));  // ends the introduction at once
  session.advance(0.1);

  const std::string dirs = c.directions;
  const auto has = [&](char d) { return dirs.find(d) != std::string::npos; };
  // The screen was cleared before drawing, so entries 0 to 2 are the compass rows. Entry 3 must be
  // blank, which keeps the compass to three rows.
  const std::vector<std::string> page = session.page_text();
  EXPECT_EQ(page[0], has('N') ? padded("N", 39) : blank_row());
  EXPECT_EQ(page[1], compass_middle_row(has('W') ? 'W' : ' ', has('E') ? 'E' : ' '));
  EXPECT_EQ(page[2], has('S') ? padded("S", 39) : blank_row());
  EXPECT_EQ(page[3], blank_row());
}

INSTANTIATE_TEST_SUITE_P(
    AllLocations, ExitCompass,
    testing::Values(CompassCase{1, "E"}, CompassCase{2, "WS"}, CompassCase{3, "NE"},
                    CompassCase{4, "NSW"}, CompassCase{5, "ES"}, CompassCase{6, "EW"},
                    CompassCase{7, "WS"}, CompassCase{8, "NS"}, CompassCase{9, "NW"},
                    CompassCase{10, "EWS"}, CompassCase{11, "NE"}, CompassCase{12, "NS"},
                    CompassCase{13, "NEW"}, CompassCase{14, "W"}, CompassCase{15, "ES"},
                    CompassCase{16, "NS"}, CompassCase{17, "NEW"}, CompassCase{18, "W"},
                    CompassCase{19, "E"}),
    [](const testing::TestParamInfo<CompassCase>& info) {
      // Produces names such as location_10_EWS.
      return "location_" + std::to_string(info.param.location) + "_" + info.param.directions;
    });

}  // namespace
