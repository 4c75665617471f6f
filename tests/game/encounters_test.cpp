#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/headless/headless_session.h"
#include "console/keys.h"
#include "game/handlers.h"
#include "park_expected.h"
#include "park_harness.h"

namespace game {
namespace {

using console::HeadlessSession;
using testing::after_command_line;
using testing::kReturned;
using testing::padded;
using testing::padded_rows;
using testing::rows_of;

// The handlers in the order of the expected texts.
constexpr Encounter kInOrder[] = {
    Encounter::examine_werewolf, Encounter::talk_to_werewolf, Encounter::examine_dagger,
    Encounter::examine_statue,   Encounter::examine_old_man,  Encounter::examine_drunk,
    Encounter::talk_to_old_man,  Encounter::talk_to_drunk,    Encounter::examine_cat,
    Encounter::talk_to_cat,
};

// The text alone from row 1, nothing else on the screen; the keys of the command line (up to
// the 15 key_queue holds) do not end it, only the next key does, and the cursor then stands on
// the row below the text.
TEST(EncounterScreen, ShowsItsTextFromRowOneUntilTheNextKey) {
  ASSERT_EQ(std::size(kInOrder), testing::kEncounterTexts.size());
  for (std::size_t i = 0; i < std::size(kInOrder); ++i) {
    const testing::EncounterText& c = testing::kEncounterTexts[i];
    const Encounter encounter = kInOrder[i];
    SCOPED_TRACE(c.phrase);
    const int location = c.location == 0 ? 1 : c.location;
    HeadlessSession session(after_command_line(
        location, [encounter](Game& game) { encounter_screen(game, encounter); }));
    session.type(c.phrase + "\r");
    session.advance(0.2);
    const int n = static_cast<int>(c.lines.size());
    std::vector<std::string> expected = padded_rows(c.lines);
    expected.resize(30, padded(""));
    EXPECT_EQ(session.screen(), expected);

    session.advance(30);
    EXPECT_EQ(session.screen(), expected);

    session.type("x");
    session.advance(0.1);
    EXPECT_EQ(rows_of(session.screen(), 1, n), padded_rows(c.lines));
    EXPECT_EQ(session.row(n + 1), padded(kReturned));
  }
}

TEST(EncounterScreen, ShiftAloneDoesNotEndItButAnArrowKeyDoes) {
  HeadlessSession session(
      after_command_line(16, [](Game& game) { encounter_screen(game, Encounter::talk_to_cat); }));
  session.type("talk to cat\r");
  session.advance(0.2);
  session.tap(console::special_key(console::SpecialKey::left_shift));
  session.advance(0.2);
  EXPECT_EQ(session.row(2), padded(""));
  session.tap(console::special_key(console::SpecialKey::up));
  session.advance(0.2);
  EXPECT_EQ(session.row(1), padded("...hiss...hiss...groan..."));
  EXPECT_EQ(session.row(2), padded(kReturned));
}

// Each screen clears what stood before it: nothing of an earlier screen shows through.
TEST(EncounterScreen, ClearsTheScreenFirst) {
  HeadlessSession session(after_command_line(8, [](Game& game) {
    for (int row = 1; row <= 29; ++row) print_line(game, "####################");
    encounter_screen(game, Encounter::talk_to_old_man);
  }));
  session.type("talk to old man\r");
  session.advance(0.2);
  std::vector<std::string> expected = {padded("Don't talk to me, strange thing's a foot.")};
  expected.resize(30, padded(""));
  EXPECT_EQ(session.screen(), expected);
}

}  // namespace
}  // namespace game
