// The park played through the real game: start-up, turn screen, command line and all.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "console/headless/headless_session.h"
#include "game/game.h"
#include "game_test_support.h"
#include "park_expected.h"
#include "park_harness.h"

namespace game {
namespace {

using console::HeadlessSession;
using testing::Exits;
using testing::kDescriptions;
using testing::kEncounterTexts;
using testing::kParkExits;
using testing::padded;
using testing::padded_rows;

struct Way {
  const char* word;  // as the player types it
  int Exits::*leads;
};
constexpr std::array<Way, 4> kWays = {{
    {"north", &Exits::north},
    {"east", &Exits::east},
    {"south", &Exits::south},
    {"west", &Exits::west},
}};
constexpr std::array<const char*, 4> kBack = {"south", "west", "north", "east"};

int leads(int location, std::size_t way) {
  return kParkExits[location].*kWays[way].leads;
}

// The shortest walk from location 1, as direction words.
std::vector<std::string> route_to(int target) {
  std::array<int, 20> came_from{};
  std::array<std::size_t, 20> came_by{};
  std::deque<int> open = {1};
  came_from[1] = 1;
  while (!open.empty()) {
    const int here = open.front();
    open.pop_front();
    for (std::size_t way = 0; way < kWays.size(); ++way) {
      const int there = leads(here, way);
      if (there == 0 || came_from[there] != 0) continue;
      came_from[there] = here;
      came_by[there] = way;
      open.push_back(there);
    }
  }
  std::vector<std::string> route;
  for (int at = target; at != 1; at = came_from[at])
    route.insert(route.begin(), kWays[came_by[at]].word);
  return route;
}

// Rows 15 to 29 of a location's turn screen while its command line is still empty: the
// compass, the hint, the description and the prompt.
std::vector<std::string> park_rows(int location) {
  const Exits& exits = kParkExits[location];
  const std::string spaces(38, ' ');
  std::vector<std::string> rows = {
      padded(spaces + (exits.north != 0 ? "N" : "")),
      "*---------------------------------* " + std::string(exits.west != 0 ? "W" : " ") + " + " +
          std::string(exits.east != 0 ? "E" : " ") + " *------------------------------------*",
      padded(spaces + (exits.south != 0 ? "S" : "")),
      padded(""),
      padded("If you are stuck just type HELP."),
      padded(""),
  };
  for (const std::string& line : kDescriptions[location]) rows.push_back(padded(line));
  rows.push_back(padded("> "));
  rows.resize(15, padded(""));
  return rows;
}

std::vector<std::string> rows_15_to_29(const HeadlessSession& session) {
  return testing::rows_of(session.screen(), 15, 29);
}

const std::vector<std::string> kDawnText = {
    "The light of the morning sun erases the darkness from the landscape.",
    "Before you know it the beast vanishes from sight and escapes from",
    "the park. You are left alone to wonder just who or what that creature",
    "is?",
};

// A closing text from row 1, black below it, the end-of-program prompt on row 30.
std::vector<std::string> closing_screen(const std::vector<std::string>& text) {
  std::vector<std::string> rows = padded_rows(text);
  rows.resize(29, padded(""));
  rows.push_back(padded("Press any key to continue"));
  return rows;
}

class ParkPlay {
 public:
  // Starts the game and dismisses the introduction.
  ParkPlay() { game_test::dismiss_introduction(session); }

  void enter(const std::string& line) { game_test::enter_command(session, line); }

  // One key, as on a screen that waits for any key.
  void press_a_key() {
    session.type("x");
    session.advance(0.3);
  }

  void walk_to(int location) {
    for (const std::string& word : route_to(location)) enter(word);
  }

  // True when some frame shown since `first_frame` has `text` on row 1.
  bool shown_on_row_1_since(std::size_t first_frame, const std::string& text) const {
    const auto& frames = session.frames();
    for (std::size_t i = first_frame; i < frames.size(); ++i) {
      if (frames[i].rows[0] == padded(text)) return true;
    }
    return false;
  }

  HeadlessSession session{run};
};

TEST(ParkPlay, EveryDirectionFromEveryLocationLeadsWhereThePathsGoAndTheCompassFollows) {
  for (int location = 1; location <= 19; ++location) {
    SCOPED_TRACE("location " + std::to_string(location));
    ParkPlay play;
    play.walk_to(location);
    ASSERT_EQ(rows_15_to_29(play.session), park_rows(location));
    for (std::size_t way = 0; way < kWays.size(); ++way) {
      SCOPED_TRACE(kWays[way].word);
      const int there = leads(location, way);
      play.enter(kWays[way].word);
      EXPECT_EQ(rows_15_to_29(play.session), park_rows(there != 0 ? there : location));
      if (there != 0) {
        play.enter(kBack[way]);
        ASSERT_EQ(rows_15_to_29(play.session), park_rows(location));
      }
    }
  }
}

// A pair that arrives at a location comes before the pair that leaves it the same way.
TEST(ParkPlay, OneCommandTakesOneStep) {
  struct Case {
    int from;
    const char* typed;
    int to;
  };
  for (const Case& c : {Case{11, "n", 4}, Case{19, "e", 17}, Case{5, "s", 4}, Case{18, "w", 17}}) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.typed);
    ParkPlay play;
    play.walk_to(c.from);
    play.enter(c.typed);
    EXPECT_EQ(rows_15_to_29(play.session), park_rows(c.to));
  }
}

TEST(ParkPlay, TheWerewolfIsElevenMovesFromTheStart) {
  ParkPlay play;
  const std::vector<std::pair<std::string, int>> route = {
      {"go east", 2}, {"south", 3},    {"e", 4},  {"S", 11},     {"  EAST  ", 10}, {"go south", 12},
      {"s", 13},      {"go west", 15}, {"s", 16}, {"south", 17}, {"e", 18},
  };
  EXPECT_EQ(route_to(18).size(), route.size());
  for (const auto& [typed, arrives] : route) {
    SCOPED_TRACE(typed);
    play.enter(typed);
    EXPECT_EQ(rows_15_to_29(play.session), park_rows(arrives));
  }
}

// At every location each phrase either shows its screen (where it works) or does nothing.
// The phrase's own keys, still queued, never dismiss the screen; the next key does, and the
// same location's turn comes back with an empty command line.
TEST(ParkPlay, EncountersShowOnlyWhereTheyAre) {
  for (int location = 1; location <= 19; ++location) {
    SCOPED_TRACE("location " + std::to_string(location));
    ParkPlay play;
    play.walk_to(location);
    for (const testing::EncounterText& encounter : kEncounterTexts) {
      SCOPED_TRACE(encounter.phrase);
      const std::size_t before = play.session.frames().size();
      play.enter(encounter.phrase);
      if (encounter.location == 0 || encounter.location == location) {
        std::vector<std::string> expected = padded_rows(encounter.lines);
        expected.resize(30, padded(""));
        EXPECT_EQ(play.session.screen(), expected);
        play.session.advance(5);
        EXPECT_EQ(play.session.screen(), expected);
        play.press_a_key();
      } else {
        EXPECT_FALSE(play.shown_on_row_1_since(before, encounter.lines[0]));
      }
      EXPECT_EQ(rows_15_to_29(play.session), park_rows(location));
    }
  }
}

TEST(ParkPlay, TheWerewolfCommandsDoNothingAwayFromTheWerewolf) {
  ParkPlay play;
  play.walk_to(17);
  for (const char* typed : {"use dagger", "reason with it"}) {
    play.enter(typed);
    EXPECT_EQ(rows_15_to_29(play.session), park_rows(17));
    EXPECT_EQ(play.session.row(30), padded(""));
  }
}

TEST(ParkPlay, TheDaggerWinsAtTheWerewolf) {
  ParkPlay play;
  play.walk_to(18);
  play.enter("use dagger");
  EXPECT_EQ(play.session.screen(), closing_screen(testing::kVictoryText));
  EXPECT_FALSE(play.session.finished());
  // Dawn passing now changes nothing: only the command line watches the clock.
  play.session.advance(600);
  EXPECT_EQ(play.session.screen(), closing_screen(testing::kVictoryText));
  play.session.type("x");
  EXPECT_TRUE(play.session.finished());
  EXPECT_EQ(play.session.exit_status(), 0);
}

TEST(ParkPlay, ReasoningWithTheWerewolfIsDeath) {
  ParkPlay play;
  play.walk_to(18);
  play.enter("reason with it");
  EXPECT_EQ(play.session.screen(), closing_screen(testing::kDeathText));
  EXPECT_FALSE(play.session.finished());
  // Dawn passing now changes nothing: only the command line watches the clock.
  play.session.advance(600);
  EXPECT_EQ(play.session.screen(), closing_screen(testing::kDeathText));
  play.session.type("x");
  EXPECT_TRUE(play.session.finished());
  EXPECT_EQ(play.session.exit_status(), 0);
}

TEST(ParkPlay, DawnEndsTheNightAfterTenMinutes) {
  ParkPlay play;
  play.walk_to(18);
  play.session.advance(600);
  EXPECT_EQ(play.session.screen(), closing_screen(kDawnText));
  EXPECT_FALSE(play.session.finished());
  play.session.type("x");
  EXPECT_TRUE(play.session.finished());
  EXPECT_EQ(play.session.exit_status(), 0);
}

// The time runs on while an examine screen waits, but only the next command line ends the night.
TEST(ParkPlay, DawnDuringAnEncounterComesAtTheNextCommandLine) {
  ParkPlay play;
  play.enter("examine dagger");
  play.session.advance(600);
  std::vector<std::string> dagger = padded_rows(kEncounterTexts[2].lines);
  dagger.resize(30, padded(""));
  ASSERT_EQ(kEncounterTexts[2].phrase, "EXAMINE DAGGER");
  EXPECT_EQ(play.session.screen(), dagger);
  play.press_a_key();
  EXPECT_EQ(play.session.screen(), closing_screen(kDawnText));
  EXPECT_FALSE(play.session.finished());
}

TEST(ParkPlay, QuitLeavesTheTurnScreenAboveTheEndPrompt) {
  ParkPlay play;
  play.walk_to(12);
  play.enter("quit");
  std::vector<std::string> expected = park_rows(12);
  expected[11] = padded("> QUIT");
  EXPECT_EQ(rows_15_to_29(play.session), expected);
  EXPECT_EQ(play.session.row(30), padded("Press any key to continue"));
  EXPECT_FALSE(play.session.finished());
  play.session.type("x");
  EXPECT_TRUE(play.session.finished());
  EXPECT_EQ(play.session.exit_status(), 0);
}

}  // namespace
}  // namespace game
