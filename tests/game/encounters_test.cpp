#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/headless/headless_session.h"
#include "console/keys.h"
#include "game/handlers.h"
#include "park_harness.h"

namespace game {
namespace {

using console::HeadlessSession;
using testing::after_command_line;
using testing::kReturned;
using testing::padded;
using testing::padded_rows;
using testing::rows_of;

struct EncounterCase {
  Encounter encounter;
  int location;
  std::string typed;  // the command line as the player types it
  std::vector<std::string> lines;
};

const std::vector<EncounterCase> kEncounters = {
    {Encounter::examine_werewolf,
     18,
     "examine werewolf\r",
     {"She stands about seven feet tall. Her fur glisten's in the moonlight.",
      "Her eye's glow a bright yellow, as she growls at you. She looks hungry."}},
    {Encounter::talk_to_werewolf,
     18,
     "talk to werewolf\r",
     {"It let's out a might roar that makes the hair on the back of your neck",
      "stand up on edge. Maybe this wasn't such a good idea?"}},
    {Encounter::examine_dagger,
     1,
     "examine dagger\r",
     {"A gift from your grandfather from the war. The handle is crafted from",
      "ivory and the blade is deadly sharp and made from silver. A rad thing", "to have."}},
    {Encounter::examine_statue,
     5,
     "examine statue\r",
     {"A statue of a man being torn to shreds by a Werewolf...who wanted",
      "this? Oh well, better get a walking."}},
    {Encounter::examine_old_man,
     8,
     "examine old man\r",
     {"An old man walking alone in the park talking to himself. How strange!"}},
    {Encounter::examine_drunk,
     12,
     "examine drunk\r",
     {"A poorly dressed man drinking a fine vintage of wine. You don't",
      "pay attention to the fact he wet himself."}},
    {Encounter::talk_to_old_man,
     8,
     "talk to old man\r",
     {"Don't talk to me, strange thing's a foot."}},
    {Encounter::talk_to_drunk,
     12,
     "talk to drunk\r",
     {"Don't you hear them? They call to us, they want to take over us.",
      "The Lizard people, they want to harvest our flesh, to power they're",
      "space ships and invade..."}},
    {Encounter::examine_cat,
     16,
     "examine cat\r",
     {"A nice older black cat, it's up in a tree, and gives you a creepy",
      "look. Though it should scare you, you feel a warm and fuzzy."}},
    {Encounter::talk_to_cat, 16, "talk to cat\r", {"...hiss...hiss...groan..."}},
};

// The text alone from row 1, nothing else on the screen; the keys of the command line (up to
// the 15 key_queue holds) do not end it, only the next key does, and the cursor then stands on
// the row below the text.
TEST(EncounterScreen, ShowsItsTextFromRowOneUntilTheNextKey) {
  for (const EncounterCase& c : kEncounters) {
    SCOPED_TRACE(c.typed);
    HeadlessSession session(
        after_command_line(c.location, [&c](Game& game) { encounter_screen(game, c.encounter); }));
    session.type(c.typed);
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
