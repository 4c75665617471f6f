#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/headless/headless_session.h"
#include "game/handlers.h"
#include "park_harness.h"

namespace game {
namespace {

using console::HeadlessSession;
using testing::padded;

// Describes `location` from row 21, column 1, as the turn cycle leaves the cursor, then prints
// the prompt where the description leaves it.
console::Program describe_then_prompt(int location) {
  return [location](console::Console& con) {
    con.set_screen_mode(console::ScreenMode::graphics_80x30);
    con.set_colour(7, 0);
    Game game{con, {}};
    game.state.current_location = location;
    con.locate_cursor(21, 1);
    describe_location(game);
    print_item(game, "> ");
    con.end_program();
  };
}

struct DescriptionCase {
  int location;
  std::vector<std::string> lines;  // from row 21 on
};

const std::vector<DescriptionCase> kDescriptions = {
    {1,
     {"A cold dark night in the middle of your local park. Just an",
      "average relaxing night in Sweden."}},
    {2,
     {"A full moon gives life to the once dead darkness. You feel as if", "your being watched."}},
    {3,
     {"The old paved path begin's to grow with age. Cracks and with the",
      "odd weed growing through without no one caring."}},
    {4,
     {"A small pond rests in front of you. You feel at one here. The hassle",
      "of life doesn't seem to bother you anymore."}},
    {5,
     {"You see a statue resting off the path. Looks as if someone planted",
      "flowers around it, but they haven't grown yet.", "", "EXAMINE STATUE"}},
    {6, {"Silence, not a single sound could be heard minus your footsteps."}},
    {7,
     {"You stop frozen in your tracks...what was that? You could swear you",
      "just heard someone moan in pain."}},
    {8,
     {"You come across an old man, quickly making his way past you, his face",
      "is pale, and he looks upset.", "", "EXAMINE OLD MAN or TALK TO OLD MAN"}},
    {9,
     {"You notice that the moon begin's to be covered by the blanket of clouds.",
      "Off in the distance you hear the scream of a woman. Maybe, the rumors", "were true?"}},
    {10, {"Another path, you calm yourself down and figure what the heck."}},
    {11, {"The pond sure is nice this time of night. I wonder just what lurks", "within it?"}},
    {12,
     {"The moon is at it's highest peak and is strangely larger then you have",
      "ever seen before. Like it's calling out to something in the night.",
      "Suddenly, from out of the darkness stumbles forth a Drunk man.", "",
      "EXAMINE DRUNK or TALK TO DRUNK"}},
    {13,
     {"A rustling comes from the bushes beside you. Quickly you turn to find",
      "that it's nothing but the wind."}},
    {14,
     {"A scream echoes out through the park. Nothing but a moment of sheer",
      "panic over comes you. The thought of this being the end makes you sick",
      "to your stomach."}},
    {15, {"The cold night air embraces you like a mother holding her child."}},
    {16,
     {"While a light fog begin's to roll in. You can hear what could only",
      "be described as a Cat growling in defense. Trying to ward off others.", "",
      "EXAMINE CAT or TALK TO CAT"}},
    {17,
     {"A strong smell of wet dog fills the air. You feel as if it's going to",
      "make you sick, if you stick around any longer."}},
    {18,
     {"There...standing before you, is the beast that has been behind all",
      "these killing's...it's a Werewolf...", "",
      "EXAMINE WEREWOLF or TALK TO WEREWOLF or REASON WITH IT or USE DAGGER"}},
    {19,
     {"You are standing at a pile of tree's and small dead animals blocking",
      "your path...wonderful."}},
    // No location of the park: nothing is printed.
    {0, {}},
    {20, {}},
};

// Rows 1-20 stay as the turn screen left them (blank here), the description fills rows 21 on,
// the prompt stands on the row below it, and nothing reaches further.
TEST(DescribeLocation, PrintsExactlyOneDescriptionFromRow21WithThePromptBelowIt) {
  for (const DescriptionCase& c : kDescriptions) {
    SCOPED_TRACE("location " + std::to_string(c.location));
    HeadlessSession session(describe_then_prompt(c.location));
    session.advance(0.2);
    std::vector<std::string> expected(20, padded(""));
    for (const std::string& line : c.lines) expected.push_back(padded(line));
    expected.push_back(padded("> "));
    expected.resize(29, padded(""));
    expected.push_back(padded("Press any key to continue"));
    EXPECT_EQ(session.screen(), expected);
  }
}

}  // namespace
}  // namespace game
