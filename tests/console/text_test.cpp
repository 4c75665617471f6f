/*
 * Checks the text helpers. upper_case changes only a to z, and each trim drops spaces but not tabs
 * at its own end. find_text is one-based and case-sensitive, and gives 0 when the text is absent.
 * left_part clamps its count, and rounding takes ties to even.
 */
#include "console/text.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(Text, UpperCaseTouchesOnlyAToZ) {
  EXPECT_EQ(upper_case("go north! \xe4z"), "GO NORTH! \xe4Z");
}

TEST(Text, TrimRemovesSpacesOnlyAtTheirOwnEnd) {
  EXPECT_EQ(trim_left("  go  north  "), "go  north  ");
  EXPECT_EQ(trim_right("  go  north  "), "  go  north");
  EXPECT_EQ(trim_right("\tgo\t"), "\tgo\t");
  EXPECT_EQ(trim_left("   "), "");
  EXPECT_EQ(trim_right(""), "");
}

TEST(Text, FindTextCountsFromOneAndIsCaseSensitive) {
  // "NORTH, SOUTH, OR " takes 17 characters, so WEST starts at 18.
  EXPECT_EQ(find_text("NORTH, SOUTH, OR WEST", "WEST"), 18);
  EXPECT_EQ(find_text("NORTH, SOUTH, OR WEST", "NORTH"), 1);
  EXPECT_EQ(find_text("EAST", "WEST"), 0);
  EXPECT_EQ(find_text("EAST", "east"), 0);
}

TEST(Text, LeftPartKeepsTheCountWithinTheText) {
  EXPECT_EQ(left_part("ABC", 2), "AB");
  EXPECT_EQ(left_part("ABC", -1), "");
  EXPECT_EQ(left_part("ABC", 9), "ABC");
  EXPECT_EQ(left_part("", -1), "");
}

TEST(Text, CharAndSpaceStrings) {
  EXPECT_EQ(char_string(65), "A");
  EXPECT_EQ(space_string(38), std::string(38, ' '));
  EXPECT_EQ(space_string(0), "");
}

TEST(Text, RoundToIntegerTiesToEven) {
  EXPECT_EQ(round_to_integer(2.5), 2);
  EXPECT_EQ(round_to_integer(3.5), 4);
  EXPECT_EQ(round_to_integer(-2.5), -2);
  EXPECT_EQ(round_to_integer(2.6), 3);
}

}  // namespace
}  // namespace console
