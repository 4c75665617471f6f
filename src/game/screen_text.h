// How the game prints its lines and waits for keys, the same way everywhere.
#pragma once

#include <span>
#include <string_view>

#include "game/game_state.h"

namespace game {

// An item on a line of its own: fit_text, the text without a line end, then the line end.
void print_line(Game& game, std::string_view text);
// Each text as a line of its own, in order.
void print_lines(Game& game, std::span<const std::string_view> texts);
// A line end alone: an empty row, or the end of a row already filled.
void print_empty_line(Game& game);
// An item without a line end: fit_text, then the text.
void print_item(Game& game, std::string_view text);

// Takes every queued key_queue entry; never waits.
void flush_keys(Game& game);
// Waits for a key_queue entry and takes it; a key already queued ends it at once.
void wait_for_key(Game& game);

}  // namespace game
