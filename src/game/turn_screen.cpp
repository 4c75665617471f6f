#include "game/turn_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "console/text.h"
#include "game/command_stage.h"
#include "game/handlers.h"
#include "game/screen_text.h"

namespace game {

namespace {

// One row of the title block: spaces, a text, spaces. A row of no width is an empty row.
struct BannerRow {
  int spaces_before;
  std::string_view text;
  int spaces_after;
};

constexpr std::array<BannerRow, 14> kTitleBanner = {{
    {0, "", 0},                            // 1
    {0, "", 0},                            // 2: the countdown clock is drawn here
    {74, "", 0},                           // 3
    {74, "", 0},                           // 4
    {74, "", 0},                           // 5
    {28, "Quimbly Adventures Ep. 2", 0},   // 6
    {28, "Quimbly Vored The Gravlok", 0},  // 7
    {74, "", 0},                           // 8
    {33, "Written by", 31},                // 9
    {74, "", 0},                           // 10
    {33, "Q.Z. Varnol", 0},                // 11
    {0, "", 0},                            // 12
    {29, "Beware the moon...", 0},         // 13: the notice, 18 characters
    {0, "", 0},                            // 14
}};

constexpr std::string_view kHint = "If you are stuck just type HELP.";

// The compass's middle row around its "W" and "E" places.
constexpr std::string_view kLeftArm = "*---------------------------------* ";
constexpr std::string_view kCentre = " + ";
constexpr std::string_view kRightArm = " *------------------------------------*";

bool exit_leads(const Game& game, std::string_view word) {
  return console::find_text(game.state.location_exits[game.state.current_location], word) != 0;
}

}  // namespace

void title_banner(Game& game) {
  for (const BannerRow& row : kTitleBanner) {
    if (row.spaces_before == 0 && row.text.empty()) {
      print_empty_line(game);
    } else {
      print_line(game, console::space_string(row.spaces_before) + std::string(row.text) +
                           console::space_string(row.spaces_after));
    }
  }
}

// Each letter stands in a fixed column; a direction with no path leaves its place blank.
void exit_compass(Game& game) {
  print_item(game, console::space_string(38));
  if (exit_leads(game, "NORTH")) print_item(game, "N");
  print_empty_line(game);

  print_item(game, kLeftArm);
  print_item(game, exit_leads(game, "WEST") ? "W" : " ");
  print_item(game, kCentre);
  print_item(game, exit_leads(game, "EAST") ? "E" : " ");
  print_item(game, kRightArm);  // ends in column 80: the line end below is its only one
  print_empty_line(game);

  print_item(game, console::space_string(38));
  if (exit_leads(game, "SOUTH")) print_item(game, "S");
  print_empty_line(game);
}

void main_loop(Game& game) {
  for (;;) {
    game.con.clear_screen();
    title_banner(game);
    exit_compass(game);
    print_empty_line(game);
    print_line(game, kHint);
    print_empty_line(game);
    describe_location(game);
    handle_command(game);
  }
}

}  // namespace game
