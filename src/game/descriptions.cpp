// The nineteen location descriptions, printed below the turn screen's hint (row 21 on).
#include <array>
#include <span>
#include <string_view>

#include "game/handlers.h"
#include "game/park.h"
#include "game/screen_text.h"

namespace game {
namespace {

// Both members only view static arrays and literals of this file, so a Description owns nothing.
// The default entry has an empty span and an empty hint, and print_description prints nothing for
// it.
struct Description {
  // One entry per printed line, in order. The line breaks are fixed in the arrays below, so a
  // longer text needs its own extra entries.
  std::span<const std::string_view> lines;
  // location_hint: the commands that act here, after an empty line; empty where there are none.
  std::string_view location_hint;
};

// Each text array reaches its location only by its position in descriptions below, not by its
// name. For example, park_start_lines is entry 1, matching park_start = 1, so reordering either
// list shows the wrong text.
constexpr std::string_view park_start_lines[] = {
    "A cold dark night in the middle of your local park. Just an",
    "average relaxing night in Sweden.",
};
constexpr std::string_view full_moon_lines[] = {
    "A full moon gives life to the once dead darkness. You feel as if",
    "your being watched.",
};
constexpr std::string_view old_paved_path_lines[] = {
    "The old paved path begin's to grow with age. Cracks and with the",
    "odd weed growing through without no one caring.",
};
constexpr std::string_view small_pond_lines[] = {
    "A small pond rests in front of you. You feel at one here. The hassle",
    "of life doesn't seem to bother you anymore.",
};
constexpr std::string_view statue_path_lines[] = {
    "You see a statue resting off the path. Looks as if someone planted",
    "flowers around it, but they haven't grown yet.",
};
// A one-line description is still an array: the span keeps its length, so print_lines needs no
// separate count.
constexpr std::string_view silent_path_lines[] = {
    "Silence, not a single sound could be heard minus your footsteps.",
};
constexpr std::string_view moaning_path_lines[] = {
    "You stop frozen in your tracks...what was that? You could swear you",
    "just heard someone moan in pain.",
};
constexpr std::string_view old_man_path_lines[] = {
    "You come across an old man, quickly making his way past you, his face",
    "is pale, and he looks upset.",
};
// Three lines here, as for high_moon and echoing_scream, so the prompt that follows lands one row
// lower than after a two-line description.
constexpr std::string_view clouded_moon_lines[] = {
    "You notice that the moon begin's to be covered by the blanket of clouds.",
    "Off in the distance you hear the scream of a woman. Maybe, the rumors",
    "were true?",
};
constexpr std::string_view another_path_lines[] = {
    "Another path, you calm yourself down and figure what the heck.",
};
constexpr std::string_view night_pond_lines[] = {
    "The pond sure is nice this time of night. I wonder just what lurks",
    "within it?",
};
constexpr std::string_view high_moon_lines[] = {
    "The moon is at it's highest peak and is strangely larger then you have",
    "ever seen before. Like it's calling out to something in the night.",
    "Suddenly, from out of the darkness stumbles forth a Drunk man.",
};
constexpr std::string_view rustling_bushes_lines[] = {
    "A rustling comes from the bushes beside you. Quickly you turn to find",
    "that it's nothing but the wind.",
};
constexpr std::string_view echoing_scream_lines[] = {
    "A scream echoes out through the park. Nothing but a moment of sheer",
    "panic over comes you. The thought of this being the end makes you sick",
    "to your stomach.",
};
constexpr std::string_view cold_night_air_lines[] = {
    "The cold night air embraces you like a mother holding her child.",
};
constexpr std::string_view foggy_path_lines[] = {
    "While a light fog begin's to roll in. You can hear what could only",
    "be described as a Cat growling in defense. Trying to ward off others.",
};
constexpr std::string_view wet_dog_smell_lines[] = {
    "A strong smell of wet dog fills the air. You feel as if it's going to",
    "make you sick, if you stick around any longer.",
};
constexpr std::string_view werewolf_path_lines[] = {
    "There...standing before you, is the beast that has been behind all",
    "these killing's...it's a Werewolf...",
};
constexpr std::string_view blocked_path_lines[] = {
    "You are standing at a pile of tree's and small dead animals blocking",
    "your path...wonderful.",
};

// Indexed by location number; entry 0 is unused.
constexpr std::array<Description, 20> descriptions = {{
    {},
    {park_start_lines, ""},
    {full_moon_lines, ""},
    {old_paved_path_lines, ""},
    {small_pond_lines, ""},
    {statue_path_lines, "EXAMINE STATUE"},
    {silent_path_lines, ""},
    {moaning_path_lines, ""},
    {old_man_path_lines, "EXAMINE OLD MAN or TALK TO OLD MAN"},
    {clouded_moon_lines, ""},
    {another_path_lines, ""},
    {night_pond_lines, ""},
    {high_moon_lines, "EXAMINE DRUNK or TALK TO DRUNK"},
    {rustling_bushes_lines, ""},
    {echoing_scream_lines, ""},
    {cold_night_air_lines, ""},
    {foggy_path_lines, "EXAMINE CAT or TALK TO CAT"},
    {wet_dog_smell_lines, ""},
    {werewolf_path_lines, "EXAMINE WEREWOLF or TALK TO WEREWOLF or REASON WITH IT or USE DAGGER"},
    {blocked_path_lines, ""},
}};

// One description routine for every location: its lines, then its hint where it has one.
void print_description(Game& game, const Description& description) {
  // Printing starts at the cursor, not at a fixed row. Each line moves the cursor down one row,
  // which is how describe_location leaves it below the text.
  print_lines(game, description.lines);
  if (!description.location_hint.empty()) {
    // The blank line sets the hint apart from the description. Without a hint neither line is
    // printed, so the prompt sits directly below the description.
    print_line(game, "");
    print_line(game, description.location_hint);
  }
}

}  // namespace

// Called once a turn by the turn cycle with the cursor at row 21, column 1; leaves it at
// column 1 of the row below the description, where the prompt goes. Every location is tested,
// also after a match, so a number outside 1-19 prints nothing.
void describe_location(Game& game) {
  // The bounds 1 to 19 come from the Location enum and stay inside the 20 entries of descriptions.
  // For example, current_location 12 matches only n = 12: the three high_moon lines print, then a
  // blank line and "EXAMINE DRUNK or TALK TO DRUNK". The value 0 before start-up matches no n and
  // prints nothing.
  for (int n = park_start; n <= blocked_path; ++n) {
    // current_location can equal only one n, so at most one description prints per call, even
    // though the loop keeps testing after the match.
    if (game.state.current_location == n) print_description(game, descriptions[n]);
  }
}

}  // namespace game
