// The text operations the game calls that C++ strings do not already spell the same way.
// Texts are byte strings; join, compare and assign are the std::string operators.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Letters a-z become A-Z; every other byte stays.
std::string upper_case(std::string_view text);
// Spaces only, not other blanks.
std::string trim_left(std::string_view text);
std::string trim_right(std::string_view text);
// 1-based position of the first occurrence of `word`, 0 when there is none.
int find_text(std::string_view text, std::string_view word);
// The first `count` bytes, the count kept in 0..length.
std::string left_part(std::string_view text, int count);
std::string char_string(unsigned char code);
std::string space_string(int count);
// Nearest whole number, ties to even.
double round_to_integer(double value);

}  // namespace console
