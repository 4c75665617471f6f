/*
 * Drives the whole game through a headless session past its introduction and checks what each
 * typed command does to the screen. The quit texts end the program under the unchanged turn
 * screen. The help texts show a screen that needs two key presses, and the inventory texts one
 * that needs a single press. Anything else draws the same turn again. Commands match after
 * upper-casing and trimming at the ends, and keys queued by the typed line or typed ahead must not
 * dismiss a screen.
 */
#include "game/command_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/start_up.h"
#include "game_test_support.h"

namespace {

using console::HeadlessSession;
using game_test::blank_row;
using game_test::enter_command;
using game_test::padded;
using game_test::prompt_row;

const std::string kTitleRow = padded("Quimbly Adventures Ep. 2", 29);

// A case of the tables of typed commands is named by its text, each space as '_': "  Quit  "
// is __Quit__.
std::string typed_text_name(const testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  // gtest accepts only letters, digits and underscores in a parameter name, so each space must be
  // replaced.
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

const std::vector<std::string> kHelpScreen = {
    "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...",
    "",
    "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
    "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
    "USE (OBJECT)                 - USE AN OBJECT",
    "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
    "INVENTORY                    - VIEW YOUR INVENTORY",
    "DRINK                        - DRINK BEER",
    "UNLOCK                       - UNLOCK DOOR",
    "HELP                         - VIEW THIS SCREEN",
    "END                          - END GAME",
    "",
    "PRESS ANY KEY...",
};

const std::vector<std::string> kInventoryScreen = {
    "INVENTORY...", "", "A silver dagger, a gift from your Grandpa.", "", "PRESS ANY KEY...",
};

// All 30 rows are compared, so every row past the end of lines must be blank.
void expect_screen(const HeadlessSession& session, const std::vector<std::string>& lines) {
  for (int row = 1; row <= 30; ++row) {
    const auto i = static_cast<std::size_t>(row - 1);
    EXPECT_EQ(session.row(row), i < lines.size() ? padded(lines[i]) : blank_row()) << "row " << row;
  }
}

// The turn screen again, with an empty command line.
void expect_turn_screen(const HeadlessSession& session) {
  EXPECT_EQ(session.row(6), kTitleRow);
  // prompt_row gives where the command line stands. It must be at row 21 or beyond, below where
  // descriptions start.
  const int prompt = prompt_row(session);
  ASSERT_GE(prompt, 21);
  EXPECT_EQ(session.row(prompt), padded("> "));
  EXPECT_FALSE(session.finished());
}

class CommandStage : public testing::Test {
 protected:
  // Each test starts at the first command prompt, with the introduction already dismissed.
  CommandStage() : session_(game::run) { game_test::dismiss_introduction(session_); }
  HeadlessSession session_;
};

// --- Quit -------------------------------------------------------------------------------------

class QuitCommand : public testing::TestWithParam<const char*> {};

TEST_P(QuitCommand, EndsTheProgramUnderTheTurnScreenAndItsTypedLine) {
  const std::string typed = GetParam();
  std::string shown;
  // The command line shows the typed text upper-cased with its spaces kept: "  Quit  " shows as ">
  // QUIT  ".
  for (char ch : typed) shown += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);

  HeadlessSession session(game::run);
  game_test::dismiss_introduction(session);
  const int prompt = prompt_row(session);
  enter_command(session, typed);
  session.advance(1.0);  // the queued keys of the line do not answer the prompt
  EXPECT_EQ(session.row(6), kTitleRow);
  EXPECT_EQ(session.row(19), padded("If you are stuck just type HELP."));
  EXPECT_EQ(session.row(prompt), padded("> " + shown));
  EXPECT_EQ(game_test::clock_shown(session).substr(0, 5), "   9:");
  // end_program's prompt stands on the last row, under the turn screen it leaves in place.
  EXPECT_EQ(session.row(30), padded("Press any key to continue"));
  EXPECT_FALSE(session.finished());

  session.tap(console::character_key('k'));
  EXPECT_TRUE(session.finished());
  EXPECT_EQ(session.exit_status(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryQuitText, QuitCommand,
                         testing::Values("end", "quit", "exit", "q", "QUIT", "  Quit  "),
                         typed_text_name);

// --- Help -------------------------------------------------------------------------------------

class HelpCommand : public testing::TestWithParam<const char*> {};

// The first key press after the line leaves the help screen up, and only the second returns to the
// turn. The keys queued by the typed line count as neither.
TEST_P(HelpCommand, ShowsTheHelpScreenUntilTheSecondKeyPress) {
  HeadlessSession session(game::run);
  game_test::dismiss_introduction(session);
  enter_command(session, GetParam());
  expect_screen(session, kHelpScreen);

  session.tap(console::character_key('a'));
  session.advance(0.5);
  expect_screen(session, kHelpScreen);

  session.tap(console::character_key('b'));
  session.advance(0.2);
  expect_turn_screen(session);
  session.advance(0.5);  // neither key reaches the new line
  expect_turn_screen(session);
}

INSTANTIATE_TEST_SUITE_P(BothHelpTexts, HelpCommand, testing::Values("help", "h", "  help  "),
                         typed_text_name);

// The first wait ends on any key, Shift included. The second ends only on a key that enters
// key_queue, so the second Shift is ignored and F5 ends it.
TEST_F(CommandStage, HelpTakesAnyKeyFirstButOnlyAQueuedKeySecond) {
  enter_command(session_, "h");
  const console::KeyStroke shift = console::special_key(console::SpecialKey::left_shift);
  session_.tap(shift);  // ends the first wait
  session_.tap(shift);  // never enters key_queue: the second wait goes on
  session_.advance(0.5);
  expect_screen(session_, kHelpScreen);
  session_.tap(console::special_key(console::SpecialKey::f5));
  session_.advance(0.2);
  expect_turn_screen(session_);
}

// Keys pressed before the help screen's first wait began do not count as its first press.
TEST_F(CommandStage, KeysTypedAheadDoNotDismissTheHelpScreen) {
  session_.type("help");
  const console::KeyStroke enter = console::character_key('\r');
  const console::KeyStroke ahead = console::character_key('z');
  session_.press(enter);
  // 'z' is pressed while Enter is still down, so it comes before the help screen's first wait
  // begins.
  session_.press(ahead);
  session_.advance(0.05);
  session_.release(enter);
  session_.release(ahead);
  session_.advance(0.5);
  expect_screen(session_, kHelpScreen);
  session_.tap(console::character_key('a'));
  session_.advance(0.5);
  expect_screen(session_, kHelpScreen);
  session_.tap(console::character_key('b'));
  session_.advance(0.2);
  expect_turn_screen(session_);
}

// --- Inventory --------------------------------------------------------------------------------

class InventoryCommand : public testing::TestWithParam<const char*> {};

// Unlike help, a single key press after the line returns to the turn screen.
TEST_P(InventoryCommand, ShowsTheDaggerUntilOneKeyPress) {
  HeadlessSession session(game::run);
  game_test::dismiss_introduction(session);
  enter_command(session, GetParam());
  session.advance(0.5);  // the queued keys of the line do not end it
  expect_screen(session, kInventoryScreen);

  session.tap(console::character_key('a'));
  session.advance(0.2);
  expect_turn_screen(session);
  session.advance(0.5);
  expect_turn_screen(session);
}

INSTANTIATE_TEST_SUITE_P(EveryInventoryText, InventoryCommand,
                         testing::Values("inventory", "inv", "items", "i", " I", "inv   "),
                         typed_text_name);

// --- Commands that do nothing -----------------------------------------------------------------

TEST_F(CommandStage, CommandsThatMatchNothingDrawTheSameTurnAgain) {
  // Inner spaces, extra words after a known command, and the help screen's other verbs, alone or
  // with an object, all match nothing here and leave the turn screen as it was.
  for (const char* typed :
       {"", "   ", "help me", "h elp", "quit now", "q q", "inventory i", "take", "drink",
        "drink beer", "unlock", "unlock door", "use", "examine", "xyzzy"}) {
    enter_command(session_, typed);
    session_.advance(0.3);
    expect_turn_screen(session_);
    // A blank row 1 shows that neither the help nor the inventory screen was drawn.
    EXPECT_EQ(session_.row(1), blank_row()) << typed;
  }
}

// The command as the tests of the list see it: upper case, trimmed of spaces at both ends
// only.
TEST(PlayerCommand, IsUpperCasedAndTrimmedAtTheEndsOnly) {
  std::string seen;
  HeadlessSession session([&seen](console::Console& con) {
    // Runs start_up and a single handle_command directly, so the command as stored can be read
    // before the program ends.
    game::Game game{con, game::GameState{}};
    game::start_up(game);
    game::handle_command(game);
    seen = game.state.player_command;
    con.end_program();
  });
  session.press(console::character_key('x'));  // ends the introduction at once
  session.advance(0.1);
  // The double space inside is kept while the ends are trimmed, giving "GO  NORTH".
  session.type("  go  north \r");
  session.advance(0.2);
  EXPECT_EQ(seen, "GO  NORTH");
}

}  // namespace
