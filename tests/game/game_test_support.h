// Small helpers for tests that play the game headlessly from its start.
#pragma once

#include <string>
#include <string_view>

#include "console/headless/headless_session.h"
#include "game/game.h"

namespace game_test {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 30;
inline constexpr int kFirstDescriptionRow = 21;

// A screen row as the tests read it back: `text` from `column` on, blanks elsewhere.
inline std::string padded(std::string_view text, int column = 1) {
  std::string row(static_cast<std::size_t>(kColumns), ' ');
  row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return row.substr(0, static_cast<std::size_t>(kColumns));
}

inline const std::string& blank_row() {
  static const std::string kBlank(static_cast<std::size_t>(kColumns), ' ');
  return kBlank;
}

// The row of the "> " prompt on the screen shown: the first row from the description's first
// row on that starts with it (0 when there is none).
inline int prompt_row(const console::HeadlessSession& session) {
  for (int row = kFirstDescriptionRow; row < kRows; ++row) {
    if (session.row(row).starts_with("> ")) return row;
  }
  return 0;
}

// Ends the introduction of a session with one key (taken at once on a fresh session, so the
// night then ends 600 s after the session's start) and lets the first turn screen show. The
// key is a letter that the command line must never see.
inline void dismiss_introduction(console::HeadlessSession& session) {
  session.tap(console::character_key('x'));
  session.advance(0.1);
}

// Types a command line and its Enter as a player would, then lets the next screen show.
inline void enter_command(console::HeadlessSession& session, std::string_view line) {
  session.type(line);
  session.type("\r");
  session.advance(0.1);
}

// The countdown clock as shown: row 2, columns 32 to 42.
inline std::string clock_shown(const console::HeadlessSession& session) {
  return session.row(2).substr(31, 11);
}

}  // namespace game_test
