#include "game/read_command.h"

#include <array>
#include <cmath>
#include <string_view>

#include "console/format_using.h"
#include "console/text.h"
#include "game/screen_text.h"

namespace game {

namespace {

constexpr int kShownPage = 0;
constexpr int kSavedPage = 1;  // saved_page: the finished turn screen, prompt included
constexpr int kFrameRate = 30;

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kSpace = 32;

constexpr int kClockRow = 2;
constexpr int kClockColumn = 32;
constexpr std::string_view kClockFormat = " ###:##.###";

constexpr long double kSecondsPerDay = 86'400;

constexpr std::array<std::string_view, 4> kDawnText = {
    "The light of the morning sun erases the darkness from the landscape.",
    "Before you know it the beast vanishes from sight and escapes from",
    "the park. You are left alone to wonder just who or what that creature",
    "is?",
};

// Empties key_event_queue and key_queue of every key pressed or released before the line
// starts. Both reads of key_queue are made on every pass.
void drain_key_queues(Game& game) {
  for (;;) {
    const int key_code = game.con.read_key_event();
    game.con.read_key();
    const bool keys_left = !game.con.read_key().empty();
    if (key_code == 0 && !keys_left) return;
  }
}

bool takes_character(int key_code) {
  return (key_code >= 'A' && key_code <= 'Z') || (key_code >= 'a' && key_code <= 'z') ||
         key_code == kSpace;
}

// The edit a frame makes by the one key event it took; every other code, releases included,
// changes nothing.
std::string edited(const std::string& typed_text, int key_code) {
  if (key_code == kBackspace) {
    return console::left_part(typed_text, static_cast<int>(typed_text.size()) - 1);
  }
  if (takes_character(key_code)) {
    return console::upper_case(typed_text +
                               console::char_string(static_cast<unsigned char>(key_code)));
  }
  return typed_text;
}

// The closing text of the night; ends the program.
[[noreturn]] void ending_dawn(Game& game) {
  game.con.clear_screen();
  print_lines(game, kDawnText);
  game.con.present_frame();
  game.con.end_program();
}

}  // namespace

long double time_left_at(const GameState& state, double clock_seconds_now) {
  long double time_left =
      static_cast<long double>(state.dawn_deadline) - static_cast<long double>(clock_seconds_now);
  // More left than the whole limit: the clock has passed midnight since the deadline was set.
  if (time_left > static_cast<long double>(state.time_limit_total)) time_left -= kSecondsPerDay;
  return time_left;
}

ClockReading clock_reading(long double time_left) {
  const std::int64_t milliseconds = std::llround(time_left * 1000.0L);
  const std::int64_t whole_minutes = milliseconds / 1000 / 60;  // cut toward zero
  const long double seconds =
      static_cast<long double>(milliseconds - whole_minutes * 60'000) / 1000.0L;
  return ClockReading{milliseconds, static_cast<float>(whole_minutes), static_cast<float>(seconds)};
}

std::string countdown_clock(const ClockReading& reading) {
  std::string text;
  const int seconds_field = console::format_using(kClockFormat, reading.minutes, 1, text);
  console::format_using(kClockFormat, reading.seconds, seconds_field, text);
  return text;
}

std::string read_command(Game& game) {
  console::Console& con = game.con;
  const int start_column = con.cursor_column();
  const int start_row = con.cursor_row();
  con.copy_page(kShownPage, kSavedPage);
  drain_key_queues(game);

  std::string typed_text;
  int key_code = 0;
  do {
    con.limit_rate(kFrameRate);
    con.copy_page(kSavedPage, kShownPage);
    con.locate_cursor(start_row, start_column);
    print_line(game, typed_text);  // as it stood before this frame's key

    key_code = con.read_key_event();  // one key event a frame at most
    typed_text = edited(typed_text, key_code);

    const long double time_left = time_left_at(game.state, con.timer_seconds(0.001));
    const ClockReading clock = clock_reading(time_left);
    con.locate_cursor(kClockRow, kClockColumn);
    con.print_text(countdown_clock(clock), true);  // its line end leaves row 3, column 1
    // Tested on whole milliseconds, as the clock readings are: the float error of the deadline
    // sum then never shows a last frame of 0.000.
    if (clock.milliseconds <= 0) ending_dawn(game);

    con.present_frame();
  } while (key_code != kEnter);

  con.resume_auto_display();
  return typed_text;
}

}  // namespace game
