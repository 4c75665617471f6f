/*
 * Drives game::run inside a HeadlessSession whose time is simulated, to test the opening of the
 * game. It checks the introduction page, which keys end it, and that the ten-minute countdown
 * starts only once the introduction is dismissed. Each test builds its own session: advance runs
 * simulated seconds, tap and press feed keys, and row reads a 1-based screen row.
 */
#include <gtest/gtest.h>

#include "game/game.h"
#include "game_test_support.h"

namespace {

using console::HeadlessSession;
using game_test::blank_row;
using game_test::clock_shown;
using game_test::padded;

// Expected on rows 3 to 7 in this order; padded widens each line to a full blank-filled row.
const char* const kIntroduction[] = {
    "After a hard day at work, you decide the best way to relax is to take a walk",
    "in the park. There's been reports of a strange creature lurking in the park.",
    "Eating small animals and attacking those who go at night. As the sunsets, you",
    "figure the heck with it. Your Quimbly and you don't care, you've earned a nice",
    "relaxing night of peace and quiet.",
};

// Row 6 of the turn screen, the first thing drawn once the introduction has gone.
const std::string kTitleRow = padded("Quimbly Adventures Ep. 2", 29);

// The screen must hold exactly 30 rows, and the ASSERT stops before any row is read if it does
// not. Row r from 3 to 7 holds kIntroduction[r - 3], so row 3 gets entry 0 and row 7 gets entry 4,
// and every other row must be blank.
void expect_introduction(const HeadlessSession& session) {
  ASSERT_EQ(session.screen().size(), 30u);
  for (int row = 1; row <= 30; ++row) {
    const bool text_row = row >= 3 && row <= 7;
    EXPECT_EQ(session.row(row), text_row ? padded(kIntroduction[row - 3]) : blank_row())
        << "row " << row;
  }
}

// After 121 simulated seconds with no key the page is unchanged and the program has not finished,
// so the wait has no timeout.
TEST(StartUp, ShowsTheIntroductionOnRowsThreeToSevenAndWaits) {
  HeadlessSession session(game::run);
  session.advance(1.0);
  expect_introduction(session);
  session.advance(120.0);
  expect_introduction(session);
  EXPECT_FALSE(session.finished());
}

// Shift, Ctrl, Alt and Caps Lock each arrive as special keys but must not count as the awaited
// key.
TEST(StartUp, ModifierAndLockKeysAloneDoNotEndTheIntroduction) {
  HeadlessSession session(game::run);
  session.advance(0.5);
  session.tap(console::special_key(console::SpecialKey::left_shift));
  session.tap(console::special_key(console::SpecialKey::right_ctrl));
  session.tap(console::special_key(console::SpecialKey::left_alt));
  session.tap(console::special_key(console::SpecialKey::caps_lock));
  session.advance(0.5);
  expect_introduction(session);
}

TEST(StartUp, AnArrowKeyEndsTheIntroduction) {
  HeadlessSession session(game::run);
  session.advance(0.5);
  session.tap(console::special_key(console::SpecialKey::up));
  session.advance(0.1);
  EXPECT_EQ(session.row(6), kTitleRow);
}

// A press made before the first advance is already queued when the wait starts. After 0.05 s the
// turn screen shows, and its clock reads 9:59.9.
TEST(StartUp, AKeyAlreadyQueuedEndsTheWaitAtOnce) {
  HeadlessSession session(game::run);
  session.press(console::character_key('x'));  // before the game has run at all
  session.advance(0.05);
  EXPECT_EQ(session.row(3), blank_row());
  EXPECT_EQ(session.row(6), kTitleRow);
  // The night started with the game: the first frames show ten minutes less a few ms.
  EXPECT_EQ(clock_shown(session).substr(0, 9), "   9:59.9");
}

// The key is tapped after 30 s on the introduction. At 599.85 s after the key, the clock reads
// 0:0. with the title still shown, and within the next 0.1 s the dawn text replaces it. The
// countdown is therefore measured from the key, not from the start.
TEST(StartUp, TheTimeOnTheIntroductionDoesNotCount) {
  HeadlessSession::Options options;
  options.keep_frames = false;
  HeadlessSession session(game::run, options);
  session.advance(30.0);
  session.tap(console::character_key('x'));  // taken at 30 s: dawn at 630 s
  session.advance(0.1);
  EXPECT_EQ(clock_shown(session).substr(0, 8), "   9:59.");
  session.advance(599.75);
  EXPECT_EQ(session.row(6), kTitleRow);
  EXPECT_EQ(clock_shown(session).substr(0, 8), "   0: 0.");
  session.advance(0.1);
  EXPECT_EQ(session.row(1),
            padded("The light of the morning sun erases the darkness from the landscape."));
}

}  // namespace
