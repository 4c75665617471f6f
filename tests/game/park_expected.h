// What a player should find in the park, written out independently of the game's own tables:
// where each direction leads and what each location's description says.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game::testing {

// Where each direction leads from a location, 0 where no path goes.
struct Exits {
  // The fields follow the order of each brace row in kParkExits. For example, location 4's {5, 0,
  // 11, 3} means north leads to 5, east is blocked, south leads to 11 and west leads to 3.
  int north, east, south, west;
};

// Indexed by location; entry 0 is unused.
inline const std::array<Exits, 20> kParkExits = {{
    {},
    {0, 2, 0, 0},     // 1
    {0, 0, 3, 1},     // 2
    {2, 4, 0, 0},     // 3
    {5, 0, 11, 3},    // 4
    {0, 6, 4, 0},     // 5
    {0, 7, 0, 5},     // 6
    {0, 0, 8, 6},     // 7
    {7, 0, 9, 0},     // 8
    {8, 0, 0, 10},    // 9
    {0, 9, 12, 11},   // 10
    {4, 10, 0, 0},    // 11
    {10, 0, 13, 0},   // 12
    {12, 14, 0, 15},  // 13
    {0, 0, 0, 13},    // 14
    {0, 13, 16, 0},   // 15
    {15, 0, 17, 0},   // 16
    {16, 18, 0, 19},  // 17
    {0, 0, 0, 17},    // 18
    {0, 17, 0, 0},    // 19
}};

// The description's rows from row 21 on, indexed by location; entry 0 is unused.
inline const std::array<std::vector<std::string>, 20> kDescriptions = {{
    {},
    {"A cold dark night in the middle of your local park. Just an",
     "average relaxing night in Sweden."},
    {"A full moon gives life to the once dead darkness. You feel as if", "your being watched."},
    {"The old paved path begin's to grow with age. Cracks and with the",
     "odd weed growing through without no one caring."},
    {"A small pond rests in front of you. You feel at one here. The hassle",
     "of life doesn't seem to bother you anymore."},
    {"You see a statue resting off the path. Looks as if someone planted",
     "flowers around it, but they haven't grown yet.", "", "EXAMINE STATUE"},
    {"Silence, not a single sound could be heard minus your footsteps."},
    {"You stop frozen in your tracks...what was that? You could swear you",
     "just heard someone moan in pain."},
    {"You come across an old man, quickly making his way past you, his face",
     "is pale, and he looks upset.", "", "EXAMINE OLD MAN or TALK TO OLD MAN"},
    {"You notice that the moon begin's to be covered by the blanket of clouds.",
     "Off in the distance you hear the scream of a woman. Maybe, the rumors", "were true?"},
    {"Another path, you calm yourself down and figure what the heck."},
    {"The pond sure is nice this time of night. I wonder just what lurks", "within it?"},
    {"The moon is at it's highest peak and is strangely larger then you have",
     "ever seen before. Like it's calling out to something in the night.",
     "Suddenly, from out of the darkness stumbles forth a Drunk man.", "",
     "EXAMINE DRUNK or TALK TO DRUNK"},
    {"A rustling comes from the bushes beside you. Quickly you turn to find",
     "that it's nothing but the wind."},
    {"A scream echoes out through the park. Nothing but a moment of sheer",
     "panic over comes you. The thought of this being the end makes you sick", "to your stomach."},
    {"The cold night air embraces you like a mother holding her child."},
    {"While a light fog begin's to roll in. You can hear what could only",
     "be described as a Cat growling in defense. Trying to ward off others.", "",
     "EXAMINE CAT or TALK TO CAT"},
    {"A strong smell of wet dog fills the air. You feel as if it's going to",
     "make you sick, if you stick around any longer."},
    {"There...standing before you, is the beast that has been behind all",
     "these killing's...it's a Werewolf...", "",
     "EXAMINE WEREWOLF or TALK TO WEREWOLF or REASON WITH IT or USE DAGGER"},
    {"You are standing at a pile of tree's and small dead animals blocking",
     "your path...wonderful."},
}};

// The examine and talk screens: the phrase, where it works (0: everywhere) and its rows.
struct EncounterText {
  // The phrase is written in capitals, the form in which the command line shows typed letters. The
  // play tests type it just as it stands.
  std::string phrase;
  // EXAMINE DAGGER is the only entry with 0 here. Every other entry names the location whose
  // description lists that phrase among its hints, such as 8 for the old man and 16 for the cat.
  int location;
  // The tests expect these rows from row 1 down. All the remaining rows of the 30-row screen are
  // blank, and the screen stays until a further key is pressed.
  std::vector<std::string> lines;
};

// Entry order matters: the dawn test in park_play_test.cpp takes entry 2 and asserts that its
// phrase is EXAMINE DAGGER. Moving entries around would break that assertion.
inline const std::vector<EncounterText> kEncounterTexts = {
    {"EXAMINE WEREWOLF",
     18,
     {"She stands about seven feet tall. Her fur glisten's in the moonlight.",
      "Her eye's glow a bright yellow, as she growls at you. She looks hungry."}},
    {"TALK TO WEREWOLF",
     18,
     {"It let's out a might roar that makes the hair on the back of your neck",
      "stand up on edge. Maybe this wasn't such a good idea?"}},
    {"EXAMINE DAGGER",
     0,
     {"A gift from your grandfather from the war. The handle is crafted from",
      "ivory and the blade is deadly sharp and made from silver. A rad thing", "to have."}},
    {"EXAMINE STATUE",
     5,
     {"A statue of a man being torn to shreds by a Werewolf...who wanted",
      "this? Oh well, better get a walking."}},
    {"EXAMINE OLD MAN",
     8,
     {"An old man walking alone in the park talking to himself. How strange!"}},
    {"EXAMINE DRUNK",
     12,
     {"A poorly dressed man drinking a fine vintage of wine. You don't",
      "pay attention to the fact he wet himself."}},
    {"TALK TO OLD MAN", 8, {"Don't talk to me, strange thing's a foot."}},
    {"TALK TO DRUNK",
     12,
     {"Don't you hear them? They call to us, they want to take over us.",
      "The Lizard people, they want to harvest our flesh, to power they're",
      "space ships and invade..."}},
    {"EXAMINE CAT",
     16,
     {"A nice older black cat, it's up in a tree, and gives you a creepy",
      "look. Though it should scare you, you feel a warm and fuzzy."}},
    {"TALK TO CAT", 16, {"...hiss...hiss...groan..."}},
};

// These are the rows shown from row 1 after USE DAGGER at location 18. The closing screen the
// tests build pads them with blank rows to 29 and puts the end-of-program prompt on row 30.
inline const std::vector<std::string> kVictoryText = {
    "You quickly draw take out your dagger and aim for the beasts heart.",
    "This causes the Werewolf to charge at you with the speed of a train.",
    "Without a moment to spare, you plunge the dagger into the beast.",
    "A few moments pass, as the beast howls in pain and stumbles back into",
    "the darkness. You take a few steps forward and discover the Werewolf",
    "was actually a woman...Mrs. Vuzu, heiress to the steel mill in town.",
    "How could this have happened? There is more to this mystery then",
    "meets the eye.",
};

// These are the rows shown from row 1 after REASON WITH IT at location 18. They are laid out the
// same way as kVictoryText: blank rows below, then the end-of-program prompt on row 30.
inline const std::vector<std::string> kDeathText = {
    "In some attempt to reason with the beast, it lunges at you",
    "and knocks you to the ground. Before it takes your life, it",
    "chuckles in your face and murders you upon the path for the",
    "others to discover.",
};

}  // namespace game::testing
