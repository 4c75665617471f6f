#include "game/read_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game_test_support.h"

namespace {

using console::HeadlessSession;
using game_test::blank_row;
using game_test::clock_shown;
using game_test::padded;
using game_test::prompt_row;

const std::vector<std::string> kDawnText = {
    "The light of the morning sun erases the darkness from the landscape.",
    "Before you know it the beast vanishes from sight and escapes from",
    "the park. You are left alone to wonder just who or what that creature",
    "is?",
};
const std::string kHint = padded("If you are stuck just type HELP.");

// The clock text for a whole number of milliseconds left, built independently of the game.
std::string expected_clock(std::int64_t ms_left) {
  char text[32];
  std::snprintf(text, sizeof text, " %3lld:%2lld.%03lld", static_cast<long long>(ms_left / 60'000),
                static_cast<long long>(ms_left % 60'000 / 1000),
                static_cast<long long>(ms_left % 1000));
  return text;
}

void expect_dawn(const HeadlessSession& session) {
  for (int row = 1; row <= 30; ++row) {
    std::string expected = blank_row();
    if (row <= 4) expected = padded(kDawnText[static_cast<std::size_t>(row - 1)]);
    if (row == 30) expected = padded("Press any key to continue");
    EXPECT_EQ(session.row(row), expected) << "row " << row;
  }
}

// --- The countdown clock --------------------------------------------------------------------

struct ClockCase {
  long double time_left;
  const char* shown;
};

TEST(CountdownClock, ShowsMinutesSecondsAndMilliseconds) {
  const ClockCase cases[] = {
      {600.0L, "  10: 0.000"}, {599.967L, "   9:59.967"}, {307.25L, "   5: 7.250"},
      {60.0L, "   1: 0.000"},  {59.999L, "   0:59.999"},  {0.48L, "   0: 0.480"},
  };
  for (const ClockCase& c : cases) {
    EXPECT_EQ(game::countdown_clock(game::clock_reading(c.time_left)), c.shown)
        << "time left " << static_cast<double>(c.time_left);
  }
}

// Every millisecond of the night, from a deadline and clock readings that are not exact in
// binary: the split lands on the whole millisecond, whole minutes show 0 seconds, never 60.
TEST(CountdownClock, SplitsEveryMillisecondOfTheNightExactly) {
  game::GameState state;
  state.time_limit_total = 600;
  const double key_taken = 43'210.987;
  state.dawn_deadline = key_taken + 600;
  for (std::int64_t ms_left = 600'000; ms_left >= 0; --ms_left) {
    const double now = (43'210'987.0 + 600'000.0 - static_cast<double>(ms_left)) / 1000.0;
    const game::ClockReading reading = game::clock_reading(game::time_left_at(state, now));
    ASSERT_EQ(reading.milliseconds, ms_left);
    ASSERT_EQ(reading.minutes, static_cast<float>(ms_left / 60'000));
    ASSERT_LT(reading.seconds, 60.0F);
    ASSERT_EQ(std::lround(reading.seconds * 1000.0), ms_left % 60'000);
    if (ms_left % 997 == 0 || ms_left % 60'000 == 0) {
      ASSERT_EQ(game::countdown_clock(reading), expected_clock(ms_left));
    }
  }
}

TEST(CountdownClock, CountsTheNightAcrossMidnight) {
  game::GameState state;
  state.time_limit_total = 600;
  state.dawn_deadline = 86'100.0 + 600;  // key taken at 23:55:00
  EXPECT_EQ(game::clock_reading(game::time_left_at(state, 86'100.0)).milliseconds, 600'000);
  EXPECT_EQ(game::clock_reading(game::time_left_at(state, 86'399.999)).milliseconds, 300'001);
  EXPECT_EQ(game::clock_reading(game::time_left_at(state, 0.0)).milliseconds, 300'000);
  EXPECT_EQ(game::clock_reading(game::time_left_at(state, 300.0)).milliseconds, 0);
  EXPECT_LT(game::clock_reading(game::time_left_at(state, 400.0)).milliseconds, 0);
  // A deadline before midnight passed while another screen waited across it.
  state.dawn_deadline = 86'000.0;
  EXPECT_LT(game::clock_reading(game::time_left_at(state, 100.0)).milliseconds, 0);
}

// Every steady frame shows on row 2, columns 32 to 42, the time left at the moment it is made.
TEST(ReadCommand, EachFrameShowsTheTimeLeftOnRowTwo) {
  HeadlessSession session(game::run);
  game_test::dismiss_introduction(session);  // key taken at 0: dawn at 600 s
  session.type("look");
  session.advance(3.0);
  const std::vector<console::ShownFrame>& frames = session.frames();
  int checked = 0;
  for (std::size_t i = 1; i < frames.size(); ++i) {
    const double gap = frames[i].at_seconds - frames[i - 1].at_seconds;
    if (frames[i].rows[5].find("Quimbly") == std::string::npos || gap < 0.033 || gap > 0.034) {
      continue;  // not one of the paced frames of the line reader
    }
    const auto at_ms = static_cast<std::int64_t>(std::floor(frames[i].at_seconds * 1000.0));
    const std::string& row2 = frames[i].rows[1];
    EXPECT_EQ(row2.substr(31, 11), expected_clock(600'000 - at_ms));
    EXPECT_EQ(row2.substr(0, 31), std::string(31, ' '));
    EXPECT_EQ(row2.substr(42), std::string(38, ' '));
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

// A whole night without a key: the clock read at chosen moments, then the dawn.
TEST(ReadCommand, TheDawnEndsTheGameTenMinutesAfterTheIntroduction) {
  HeadlessSession::Options options;
  options.keep_frames = false;
  HeadlessSession session(game::run, options);
  game_test::dismiss_introduction(session);  // key taken at 0: dawn at 600 s
  for (double at : {1.0, 60.5, 300.0, 540.01, 599.95}) {
    session.advance(at - session.now_seconds());
    // The newest frame is at most one frame period old.
    const std::string shown = clock_shown(session);
    int minutes = 0, seconds = 0, ms = 0;
    ASSERT_EQ(std::sscanf(shown.c_str(), "%d:%d.%d", &minutes, &seconds, &ms), 3) << shown;
    const double left = minutes * 60 + seconds + ms / 1000.0;
    EXPECT_GE(left, 600 - at - 1e-6) << shown;
    EXPECT_LE(left, 600 - at + 0.034) << shown;
    EXPECT_EQ(session.row(19), kHint);
  }
  session.advance(600.034 - session.now_seconds());
  expect_dawn(session);
  EXPECT_FALSE(session.finished());
  session.advance(5.0);
  EXPECT_FALSE(session.finished());  // no queued key answers the end-of-program prompt
  session.tap(console::character_key('x'));
  EXPECT_TRUE(session.finished());
  EXPECT_EQ(session.exit_status(), 0);
}

// The last turn screen shown before the dawn shows a clock above zero.
TEST(ReadCommand, NoFrameShowsAClockAtZeroOrBelow) {
  HeadlessSession::Options options;
  options.keep_frames = false;
  HeadlessSession session(game::run, options);
  game_test::dismiss_introduction(session);
  session.advance(599.9 - session.now_seconds());
  std::string last_clock;
  while (session.row(19) == kHint) {
    last_clock = clock_shown(session);
    session.advance(0.001);
  }
  EXPECT_EQ(last_clock.substr(0, 9), "   0: 0.0");
  EXPECT_NE(last_clock, "   0: 0.000");
  session.advance(0.05);  // the end-of-program prompt comes with the next automatic frame
  expect_dawn(session);
}

TEST(ReadCommand, TheDawnComesAtTheFirstFrameAfterAScreenThatOutlastedTheNight) {
  HeadlessSession::Options options;
  options.keep_frames = false;
  HeadlessSession session(game::run, options);
  game_test::dismiss_introduction(session);
  game_test::enter_command(session, "help");
  session.advance(700.0);  // the help screen stays while the night runs out
  EXPECT_EQ(session.row(1), padded("HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME..."));
  session.tap(console::character_key('a'));
  session.tap(console::character_key('b'));
  session.advance(0.1);
  expect_dawn(session);
}

TEST(ReadCommand, TheNightCrossingMidnightKeepsAContinuousClockAndEndsOnTime) {
  HeadlessSession::Options options;
  options.keep_frames = false;
  options.start_time_of_day_ms = (23 * 3600 + 55 * 60) * 1000LL;  // 23:55:00
  HeadlessSession session(game::run, options);
  game_test::dismiss_introduction(session);  // key taken at 23:55:00: dawn at 00:05:00
  for (double at : {299.9, 300.0, 300.1, 450.0, 599.95}) {
    session.advance(at - session.now_seconds());
    const std::string shown = clock_shown(session);
    int minutes = 0, seconds = 0, ms = 0;
    ASSERT_EQ(std::sscanf(shown.c_str(), "%d:%d.%d", &minutes, &seconds, &ms), 3) << shown;
    EXPECT_EQ(session.row(2).substr(42), std::string(38, ' ')) << "the clock ends in column 42";
    const double left = minutes * 60 + seconds + ms / 1000.0;
    EXPECT_GE(left, 600 - at - 1e-6) << shown;
    EXPECT_LE(left, 600 - at + 0.034) << shown;
  }
  session.advance(600.034 - session.now_seconds());
  expect_dawn(session);
}

// The seconds left that the shown clock reads.
double clock_left(const HeadlessSession& session) {
  const std::string shown = clock_shown(session);
  int minutes = 0, seconds = 0, ms = 0;
  if (std::sscanf(shown.c_str(), "%d:%d.%d", &minutes, &seconds, &ms) != 3) return -1;
  return minutes * 60 + seconds + ms / 1000.0;
}

struct WallClockStep {
  double at;       // seconds after the session's start
  double seconds;  // the step: negative back, positive forward
};

struct WallClockCase {
  const char* name;
  std::int64_t start_time_of_day_ms;
  std::vector<WallClockStep> steps;
};

void PrintTo(const WallClockCase& c, std::ostream* out) {
  *out << c.name;
}

class WallClockSteps : public testing::TestWithParam<WallClockCase> {};

// The night is ten minutes of elapsed time from the introduction's key whatever the wall clock
// does: around every step each frame's clock reads the time left, and the dawn comes on time.
TEST_P(WallClockSteps, LeaveTheCountdownContinuousAndTheDawnOnTime) {
  const WallClockCase& c = GetParam();
  HeadlessSession::Options options;
  options.keep_frames = false;
  options.start_time_of_day_ms = c.start_time_of_day_ms;
  HeadlessSession session(game::run, options);
  game_test::dismiss_introduction(session);  // key taken at 0: dawn at 600 s

  const auto expect_clock_reads_time_left = [&session] {
    const double at = session.now_seconds();
    const double left = clock_left(session);
    EXPECT_GE(left, 600 - at - 1e-6) << clock_shown(session) << " at " << at;
    EXPECT_LE(left, 600 - at + 0.034) << clock_shown(session) << " at " << at;
  };
  // One wrong clock says enough; the frames after it would repeat the failure.
  const auto going = [this] { return !HasFailure(); };
  constexpr double kFrame = 1.0 / 30;
  for (const WallClockStep& step : c.steps) {
    while (going() && session.now_seconds() < step.at - 0.5) {
      session.advance(std::min(10.0, step.at - 0.5 - session.now_seconds()));
      expect_clock_reads_time_left();
    }
    while (going() && session.now_seconds() < step.at) {
      session.advance(std::min(kFrame, step.at - session.now_seconds()));
      expect_clock_reads_time_left();
    }
    session.step_wall_clock(step.seconds);
    const double until = step.at + 1.5;
    while (going() && session.now_seconds() < until) {
      session.advance(kFrame);
      expect_clock_reads_time_left();
    }
  }
  while (going() && session.now_seconds() < 599.95) {
    session.advance(std::min(10.0, 599.95 - session.now_seconds()));
    expect_clock_reads_time_left();
  }
  EXPECT_EQ(session.row(19), kHint) << "the night is not over before 600 s";
  session.advance(600.034 - session.now_seconds());
  expect_dawn(session);
}

constexpr std::int64_t kNoon = 12 * 3'600'000LL;
constexpr std::int64_t kHour = 3'600'000;

INSTANTIATE_TEST_SUITE_P(
    ReadCommand, WallClockSteps,
    testing::Values(
        WallClockCase{"BackOneSecondEarly", kNoon, {{0.3, -1.0}}},
        WallClockCase{"BackOneHour", kNoon, {{120.0, -3600.0}}},
        WallClockCase{"ForwardOneHour", kNoon, {{120.0, 3600.0}}},
        WallClockCase{"SeveralSteps", kNoon, {{0.3, -1.0}, {120.0, 3600.0}, {300.0, -3600.0}}},
        WallClockCase{"ForwardAcrossMidnight", 23 * kHour + 30 * 60'000, {{120.0, 3600.0}}},
        WallClockCase{"BackAcrossMidnight", 23 * kHour + 58 * 60'000, {{300.0, -3600.0}}},
        WallClockCase{"BackOneHourBeforeMidnight", 23 * kHour + 55 * 60'000, {{120.0, -3600.0}}}),
    [](const testing::TestParamInfo<WallClockCase>& info) { return info.param.name; });

// Holding Pause pauses once: the clock stays frozen while it repeats and after its release;
// the next key ends the pause without being typed, and the clock then reads the time left.
TEST(ReadCommand, AHeldPauseFreezesTheClockUntilTheNextKey) {
  HeadlessSession session(game::run);
  game_test::dismiss_introduction(session);
  session.advance(1.0);
  const console::KeyStroke pause = console::special_key(console::SpecialKey::pause);
  session.press(pause);
  session.advance(0.1);
  const std::string frozen = clock_shown(session);
  for (int repeat = 0; repeat < 45; ++repeat) {  // 1.5 s of auto-repeat
    session.press(pause);
    session.advance(1.0 / 30);
    ASSERT_EQ(clock_shown(session), frozen) << "repeat " << repeat;
  }
  session.release(pause);
  session.advance(1.0);
  EXPECT_EQ(clock_shown(session), frozen);
  session.tap(console::character_key('a'));
  session.advance(0.2);
  const double at = session.now_seconds();
  const double left = clock_left(session);
  EXPECT_GE(left, 600 - at - 1e-6) << clock_shown(session);
  EXPECT_LE(left, 600 - at + 0.034) << clock_shown(session);
  EXPECT_EQ(session.row(prompt_row(session)), padded("> ")) << "the key that ended it is not typed";
}

// --- Typing -----------------------------------------------------------------------------------

class Typing : public testing::Test {
 protected:
  Typing() : session_(game::run) {
    game_test::dismiss_introduction(session_);
    prompt_ = prompt_row(session_);
  }
  // The typed line as shown after the prompt.
  std::string line() const { return session_.row(prompt_).substr(2); }

  HeadlessSession session_;
  int prompt_ = 0;
};

TEST_F(Typing, SmallLettersShowAsCapitals) {
  ASSERT_GE(prompt_, 21);
  session_.type("Go north");
  session_.advance(0.1);
  EXPECT_EQ(session_.row(prompt_), padded("> GO NORTH"));
}

TEST_F(Typing, SpacesStayWhereTyped) {
  session_.type(" a  b");
  session_.advance(0.1);
  EXPECT_EQ(session_.row(prompt_), padded(">  A  B"));
}

TEST_F(Typing, BackspaceOnAnEmptyLineChangesNothing) {
  session_.type("\b\b");
  session_.type("ab\b");
  session_.advance(0.1);
  EXPECT_EQ(session_.row(prompt_), padded("> A"));
}

TEST_F(Typing, BackspaceOnAFullLineRemovesItsLastCharacter) {
  const std::string full(78, 'x');
  session_.type(full);
  session_.advance(0.1);
  EXPECT_EQ(session_.row(prompt_), "> " + std::string(78, 'X'));
  session_.type("\b");
  session_.advance(0.1);
  EXPECT_EQ(session_.row(prompt_), padded("> " + std::string(77, 'X')));
}

TEST_F(Typing, KeysOtherThanLettersSpaceBackspaceAndEnterAreIgnored) {
  session_.type("a1!.,-?9");
  for (console::SpecialKey key :
       {console::SpecialKey::up, console::SpecialKey::left, console::SpecialKey::f1,
        console::SpecialKey::f12, console::SpecialKey::delete_key, console::SpecialKey::home,
        console::SpecialKey::left_shift}) {
    session_.tap(console::special_key(key));
  }
  session_.tap(console::character_key(27));  // Esc
  session_.tap(console::character_key(9));   // Tab
  session_.type("b");
  session_.advance(0.1);
  EXPECT_EQ(session_.row(prompt_), padded("> AB"));
}

TEST_F(Typing, AKeyPressedBeforeTheLineStartsNeverReachesIt) {
  // The introduction's key was pressed before the line started.
  session_.advance(1.0);
  EXPECT_EQ(session_.row(prompt_), padded("> "));
  // So was the key that left the inventory screen.
  game_test::enter_command(session_, "i");
  session_.tap(console::character_key('z'));
  session_.advance(1.0);
  EXPECT_EQ(session_.row(prompt_), padded("> "));
}

TEST_F(Typing, EachFrameTakesOneKeyEventAndShowsTheLineAsItWasBeforeIt) {
  session_.advance(0.5);
  const std::size_t first = session_.frames().size();
  for (char ch : std::string("abc")) session_.press(console::character_key(ch));
  session_.advance(0.2);
  std::vector<std::string> lines;
  for (std::size_t i = first; i < session_.frames().size(); ++i) {
    lines.push_back(session_.frames()[i].rows[static_cast<std::size_t>(prompt_ - 1)]);
  }
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], padded("> "));  // took "a"
  EXPECT_EQ(lines[1], padded("> A"));
  EXPECT_EQ(lines[2], padded("> AB"));
  EXPECT_EQ(lines[3], padded("> ABC"));
  EXPECT_EQ(lines[4], padded("> ABC"));
}

TEST_F(Typing, EnterAtOnceReturnsTheEmptyLineAndTheSameTurnFollows) {
  session_.type("\r");
  session_.advance(0.5);
  EXPECT_EQ(session_.row(prompt_), padded("> "));
  EXPECT_EQ(session_.row(19), kHint);
  EXPECT_FALSE(session_.finished());
}

TEST_F(Typing, TheSeventyNinthCharacterMovesTheLineToTheNextRow) {
  session_.type(std::string(78, 'q'));
  session_.advance(0.1);
  EXPECT_EQ(session_.row(prompt_), "> " + std::string(78, 'Q'));
  EXPECT_EQ(session_.row(prompt_ + 1), blank_row());
  session_.type("w");
  session_.advance(0.1);
  EXPECT_EQ(session_.row(prompt_), padded("> "));
  EXPECT_EQ(session_.row(prompt_ + 1), padded(std::string(78, 'Q') + "W"));
}

// A line long enough to pass row 29 scrolls the turn screen up; every frame starts from the
// saved page and scrolls it the same way, so the view stays where it is.
TEST_F(Typing, ALineThatPassesTheLastRowScrollsTheViewSteadily) {
  const std::vector<std::string> turn = session_.screen();
  const int length = 700;
  const int text_rows = (length + 79) / 80;
  const int scrolled = prompt_ + text_rows - 28;  // line ends made on row 29
  ASSERT_GT(scrolled, 0);
  std::string line;
  for (int i = 0; i < length; ++i) line += static_cast<char>('a' + i % 26);
  session_.type(line);
  session_.advance(0.2);

  std::string upper;
  for (char ch : line) upper += static_cast<char>(ch - 'a' + 'A');
  const std::size_t first = session_.frames().size();
  session_.advance(0.5);
  const std::vector<console::ShownFrame>& frames = session_.frames();
  ASSERT_GE(frames.size() - first, 10u);
  for (std::size_t i = first; i < frames.size(); ++i) {
    const std::vector<std::string>& rows = frames[i].rows;
    EXPECT_EQ(rows[static_cast<std::size_t>(19 - scrolled - 1)], kHint) << "frame " << i;
    // Row 2 shows what moved there, with the clock drawn over columns 32 to 42.
    std::string row2 = turn[static_cast<std::size_t>(2 + scrolled - 1)];
    row2.replace(31, 11, rows[1].substr(31, 11));
    EXPECT_EQ(rows[1], row2);
    EXPECT_EQ(rows[1].substr(31, 5), "   9:");
    // The prompt alone on its row, then the text from column 1 down to row 29.
    EXPECT_EQ(rows[static_cast<std::size_t>(prompt_ - scrolled - 1)], padded("> "));
    for (int r = 0; r < text_rows; ++r) {
      const int row = prompt_ - scrolled + 1 + r;
      EXPECT_EQ(rows[static_cast<std::size_t>(row - 1)],
                padded(upper.substr(static_cast<std::size_t>(r) * 80, 80)))
          << "row " << row;
    }
    EXPECT_EQ(rows[28], blank_row());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (r == 1) continue;
      EXPECT_EQ(rows[r], frames[first].rows[r]) << "row " << r + 1;
    }
  }
}

}  // namespace
