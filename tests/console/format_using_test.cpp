/*
 * Checks format_using, which writes one value into the next # field of a format and returns the
 * position where the following field starts, or 0 once the format has run out. The clock cases
 * pass minutes and then seconds through a format shaped like the 11-character countdown clock. The
 * other tests pin down four rules: rounding half up on the float's exact decimal value, a percent
 * sign in front of a value too wide for its field, the minus sign taking a digit place, and
 * literal text copied around the fields.
 */
#include "console/format_using.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace console {
namespace {

constexpr std::string_view kClock = " ###:##.###";

std::string clock_text(float minutes, float seconds) {
  std::string out;
  // Positions count from 1. The leading space, three digit places and the colon fill positions 1
  // to 5, so after the minutes field the call reports 6.
  const int next = format_using(kClock, minutes, 1, out);
  EXPECT_EQ(next, 6);  // the seconds field
  // The seconds field is the last one, so the format ends and the call returns 0.
  EXPECT_EQ(format_using(kClock, seconds, next, out), 0);
  return out;
}

struct ClockCase {
  float minutes;
  float seconds;
  const char* shown;
};

class ClockFormat : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockFormat, ShowsTheCountdownDigitByDigit) {
  EXPECT_EQ(clock_text(GetParam().minutes, GetParam().seconds), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClockFormat,
    testing::Values(ClockCase{10, 0.0f, "  10: 0.000"}, ClockCase{9, 59.967f, "   9:59.967"},
                    ClockCase{5, 7.25f, "   5: 7.250"}, ClockCase{1, 0.0f, "   1: 0.000"},
                    ClockCase{0, 59.999f, "   0:59.999"}, ClockCase{0, 0.48f, "   0: 0.480"},
                    // Half up on the float's exact value: 0.0005f is a little above 0.0005.
                    ClockCase{0, 0.0005f, "   0: 0.001"},
                    // A carry through every decimal into the whole seconds.
                    ClockCase{0, 9.9996f, "   0:10.000"}, ClockCase{999, 0.0f, " 999: 0.000"}),
    // Named by the clock shown: "   9:59.967" is 9_59_967.
    [](const testing::TestParamInfo<ClockCase>& info) {
      // Digits are kept and each run of other characters becomes one underscore, skipped before
      // the first digit. "  10: 0.000" gives 10_0_000.
      std::string name;
      for (char ch : std::string_view(info.param.shown)) {
        if (ch >= '0' && ch <= '9') {
          name += ch;
        } else if (!name.empty() && name.back() != '_') {
          name += '_';
        }
      }
      return name;
    });

TEST(FormatUsing, HalfUpIsDecidedOnTheExactDecimalValueOfTheFloat) {
  // 2.0005f is 2.000499963760376...: below the half, so it rounds down.
  std::string out;
  format_using("#.###", 2.0005f, 1, out);
  EXPECT_EQ(out, "2.000");
  out.clear();
  format_using("#.###", 2.0625f, 1, out);  // exactly representable, a true tie: up
  EXPECT_EQ(out, "2.063");
}

TEST(FormatUsing, TheSmallestAndLargestFloatsRoundExactly) {
  std::string out;
  format_using("#.###", 0.0004999f, 1, out);
  EXPECT_EQ(out, "0.000");
  out.clear();
  format_using("#.###", 1e-45f, 1, out);  // the smallest subnormal
  EXPECT_EQ(out, "0.000");
  out.clear();
  format_using("#", 3.4028235e38f, 1, out);
  EXPECT_EQ(out, "%340282346638528859811704183484516925440");
}

TEST(FormatUsing, ATooWideValueIsShownWholeBehindAPercentSign) {
  // 1440 needs four places in a three-place field, so it is written whole behind %. The colon and
  // the seconds field still follow.
  EXPECT_EQ(clock_text(1440, 0.5f), " %1440: 0.500");
  std::string out;
  format_using("##.###", 99.9996f, 1, out);  // the carry makes it too wide
  EXPECT_EQ(out, "%100.000");
}

TEST(FormatUsing, NegativeValuesTakeADigitPlaceForTheSign) {
  std::string out;
  format_using("##.###", -0.02f, 1, out);
  EXPECT_EQ(out, "-0.020");
  out.clear();
  format_using("##.###", -10.5f, 1, out);
  EXPECT_EQ(out, "%-10.500");
}

TEST(FormatUsing, LiteralTextAroundFieldsAndTheEndOfTheFormat) {
  std::string out;
  // 7 fills the two-place field right-aligned behind one space, and the literal b is copied before
  // 0 is returned.
  EXPECT_EQ(format_using("a##b", 7, 1, out), 0);
  EXPECT_EQ(out, "a 7b");
  out.clear();
  EXPECT_EQ(format_using("no fields", 7, 1, out), 0);
  EXPECT_EQ(out, "no fields");
}

}  // namespace
}  // namespace console
