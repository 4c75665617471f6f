/*
 * Implements the game's string helpers byte by byte on std::string: upper case, trimming of
 * spaces, search, prefixes, single characters, runs of spaces and rounding.
 */
#include "console/text.h"

#include <algorithm>
#include <cmath>

namespace console {

std::string upper_case(std::string_view text) {
  std::string result(text);
  for (char& ch : result) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return result;
}

std::string trim_left(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string trim_right(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

int find_text(std::string_view text, std::string_view word) {
  const std::size_t at = text.find(word);
  // find_text("HELLO", "LL") finds index 2 and returns 3; an empty word is found at index 0 and
  // gives 1.
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string left_part(std::string_view text, int count) {
  // A negative count gives an empty text, and a count beyond the length gives the whole text.
  const int kept = std::clamp(count, 0, static_cast<int>(text.size()));
  return std::string(text.substr(0, static_cast<std::size_t>(kept)));
}

std::string char_string(unsigned char code) {
  return std::string(1, static_cast<char>(code));
}

std::string space_string(int count) {
  // A negative count gives an empty string.
  return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

double round_to_integer(double value) {
  // Rounds in the current floating-point mode, which is ties to even by default, so 2.5 gives 2
  // and 3.5 gives 4.
  return std::nearbyint(value);
}

}  // namespace console
