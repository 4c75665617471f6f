// The examine and talk screens: a few lines alone on the screen, held until a key. The command
// stage decides where each may be had; this file only shows them.
#include <array>
#include <span>
#include <string_view>

#include "game/handlers.h"
#include "game/screen_text.h"

namespace game {
namespace {

constexpr std::string_view examine_werewolf_text[] = {
    "She stands about seven feet tall. Her fur glisten's in the moonlight.",
    "Her eye's glow a bright yellow, as she growls at you. She looks hungry.",
};
constexpr std::string_view talk_to_werewolf_text[] = {
    "It let's out a might roar that makes the hair on the back of your neck",
    "stand up on edge. Maybe this wasn't such a good idea?",
};
constexpr std::string_view examine_dagger_text[] = {
    "A gift from your grandfather from the war. The handle is crafted from",
    "ivory and the blade is deadly sharp and made from silver. A rad thing",
    "to have.",
};
constexpr std::string_view examine_statue_text[] = {
    "A statue of a man being torn to shreds by a Werewolf...who wanted",
    "this? Oh well, better get a walking.",
};
constexpr std::string_view examine_old_man_text[] = {
    "An old man walking alone in the park talking to himself. How strange!",
};
constexpr std::string_view examine_drunk_text[] = {
    "A poorly dressed man drinking a fine vintage of wine. You don't",
    "pay attention to the fact he wet himself.",
};
constexpr std::string_view talk_to_old_man_text[] = {
    "Don't talk to me, strange thing's a foot.",
};
constexpr std::string_view talk_to_drunk_text[] = {
    "Don't you hear them? They call to us, they want to take over us.",
    "The Lizard people, they want to harvest our flesh, to power they're",
    "space ships and invade...",
};
constexpr std::string_view examine_cat_text[] = {
    "A nice older black cat, it's up in a tree, and gives you a creepy",
    "look. Though it should scare you, you feel a warm and fuzzy.",
};
constexpr std::string_view talk_to_cat_text[] = {
    "...hiss...hiss...groan...",
};

// Indexed by Encounter, in the command stage's order.
constexpr std::array<std::span<const std::string_view>, 10> encounter_texts = {
    examine_werewolf_text,  // "EXAMINE WEREWOLF"
    talk_to_werewolf_text,  // "TALK TO WEREWOLF"
    examine_dagger_text,    // "EXAMINE DAGGER"
    examine_statue_text,    // "EXAMINE STATUE"
    examine_old_man_text,   // "EXAMINE OLD MAN"
    examine_drunk_text,     // "EXAMINE DRUNK"
    talk_to_old_man_text,   // "TALK TO OLD MAN"
    talk_to_drunk_text,     // "TALK TO DRUNK"
    examine_cat_text,       // "EXAMINE CAT"
    talk_to_cat_text,       // "TALK TO CAT"
};

}  // namespace

// Called by the command stage once an examine or talk test holds. key_queue still holds the
// keys of the command line just typed, so they are flushed: only a key pressed after the text
// is up ends the screen.
void encounter_screen(Game& game, Encounter encounter) {
  game.con.clear_screen();
  print_lines(game, encounter_texts[static_cast<std::size_t>(encounter)]);
  flush_keys(game);
  wait_for_key(game);
}

}  // namespace game
