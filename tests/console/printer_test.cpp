// Where printed text lands: the rules every screen of the game depends on.
#include "console/printer.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

struct PrintCase {
  const char* name;
  int start_row;
  int start_column;
  std::string text;
  bool line_end;
  int expected_row;     // cursor_row afterwards
  int expected_column;  // cursor_column afterwards
  int last_char_row;    // where the text's last character stands
  int last_char_column;
};

class PrintRules : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintRules, CursorAndTextLandWhereExpected) {
  const PrintCase& c = GetParam();
  Page page(80, 30);
  Printer printer;
  ASSERT_TRUE(printer.locate(page, c.start_row, c.start_column));
  printer.print(page, c.text, c.line_end);
  EXPECT_EQ(printer.row(page), c.expected_row);
  EXPECT_EQ(printer.column(), c.expected_column);
  if (!c.text.empty()) {
    EXPECT_EQ(page.at(c.last_char_row, c.last_char_column).ch,
              static_cast<std::uint8_t>(c.text.back()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintRules,
    testing::Values(
        // Ends in column 79: the cursor waits in column 80, nothing pending.
        PrintCase{"ends_79", 5, 1, std::string(78, 'a') + "z", false, 5, 80, 5, 79},
        PrintCase{"ends_79_line_end", 5, 1, std::string(78, 'a') + "z", true, 6, 1, 5, 79},
        // Ends in column 80: a pending line end, reported as the next row, column 1.
        PrintCase{"ends_80", 5, 1, std::string(79, 'a') + "z", false, 6, 1, 5, 80},
        PrintCase{"ends_80_line_end", 5, 1, std::string(79, 'a') + "z", true, 6, 1, 5, 80},
        // Ends in column 81: wraps, the last character in column 1 of the next row.
        PrintCase{"ends_81", 5, 1, std::string(80, 'a') + "z", false, 6, 2, 6, 1},
        PrintCase{"prompt_then_78", 23, 3, std::string(77, 'a') + "z", true, 24, 1, 23, 80},
        // An empty text with a line end, nothing pending: one line end.
        PrintCase{"empty_line_end", 7, 10, "", true, 8, 1, 0, 0},
        PrintCase{"empty_no_line_end", 7, 10, "", false, 7, 10, 0, 0},
        // Row 29 and row 30: a line end there scrolls rows 1-29 and stays on row 29.
        PrintCase{"line_end_row_29", 29, 1, "x", true, 29, 1, 28, 1},
        PrintCase{"print_row_30", 30, 1, "x", false, 30, 2, 30, 1},
        PrintCase{"line_end_row_30", 30, 1, "x", true, 29, 1, 30, 1}),
    [](const testing::TestParamInfo<PrintCase>& info) { return std::string(info.param.name); });

TEST(PrintRules, PendingLineEndIsPerformedOnceByTheEmptyText) {
  Page page(80, 30);
  Printer printer;
  printer.print(page, std::string(80, '-'), false);  // row 1 full, line end pending
  printer.print(page, "", true);                     // performs that one only
  EXPECT_EQ(printer.row(page), 2);
  printer.print(page, "S", true);
  EXPECT_EQ(page.at(2, 1).ch, 'S');  // no empty row between
  EXPECT_EQ(printer.row(page), 3);
}

TEST(PrintRules, PendingLineEndWaitsForTheNextNonEmptyText) {
  Page page(80, 30);
  Printer printer;
  printer.print(page, std::string(80, '-'), false);
  printer.print(page, "", false);  // an empty text without a line end changes nothing
  EXPECT_EQ(page.at(2, 1).ch, ' ');
  printer.print(page, "x", false);
  EXPECT_EQ(page.at(2, 1).ch, 'x');
}

TEST(PrintRules, LocateDropsAPendingLineEnd) {
  Page page(80, 30);
  Printer printer;
  printer.print(page, std::string(80, '-'), false);
  ASSERT_TRUE(printer.locate(page, 2, 32));
  printer.print(page, "x", true);
  EXPECT_EQ(page.at(2, 32).ch, 'x');
  EXPECT_EQ(printer.row(page), 3);
  EXPECT_EQ(printer.column(), 1);
}

TEST(PrintRules, LocateRejectsPlacesOutsideThePage) {
  Page page(80, 30);
  Printer printer;
  for (auto [row, column] : {std::pair{0, 1}, {31, 1}, {1, 0}, {1, 81}}) {
    EXPECT_FALSE(printer.locate(page, row, column)) << row << "," << column;
  }
  EXPECT_TRUE(printer.locate(page, 30, 80));
}

TEST(PrintRules, ScrollMovesRowsOneToTwentyNineAndNeverRowThirty) {
  Page page(80, 30);
  Printer printer;
  for (int row = 1; row <= 30; ++row) {
    ASSERT_TRUE(printer.locate(page, row, 1));
    printer.print(page, std::to_string(row), false);
  }
  ASSERT_TRUE(printer.locate(page, 29, 1));
  printer.print(page, "", true);
  EXPECT_EQ(page.row_text(1).substr(0, 2), "2 ");
  EXPECT_EQ(page.row_text(28).substr(0, 2), "29");
  EXPECT_EQ(page.row_text(29), std::string(80, ' '));
  EXPECT_EQ(page.row_text(30).substr(0, 2), "30");
}

TEST(PrintRules, LongTextWrapsAndScrollsOncePerRowTooMany) {
  Page page(80, 30);
  Printer printer;
  ASSERT_TRUE(printer.locate(page, 1, 1));
  printer.print(page, "top", false);
  ASSERT_TRUE(printer.locate(page, 28, 1));
  printer.print(page, std::string(200, 'x'), true);  // rows 28, 29, 30-> scrolled twice
  EXPECT_EQ(page.row_text(1).substr(0, 3), "   ");   // "top" scrolled off the top
  EXPECT_EQ(page.row_text(26), std::string(80, 'x'));
  EXPECT_EQ(page.row_text(27), std::string(80, 'x'));
  EXPECT_EQ(page.row_text(28), std::string(40, 'x') + std::string(40, ' '));
  EXPECT_EQ(printer.row(page), 29);
}

TEST(PrintRules, FitMovesOnlyATextThatWouldRunPastColumnEighty) {
  Page page(80, 30);
  Printer printer;
  ASSERT_TRUE(printer.locate(page, 23, 3));
  printer.fit(page, std::string(78, 'a'));  // lands exactly in column 80: stays
  EXPECT_EQ(printer.row(page), 23);
  EXPECT_EQ(printer.column(), 3);
  printer.fit(page, std::string(79, 'a'));  // one more: to column 1 of the next row
  EXPECT_EQ(printer.row(page), 24);
  EXPECT_EQ(printer.column(), 1);
  printer.fit(page, std::string(200, 'a'));  // in column 1 nothing moves
  EXPECT_EQ(printer.row(page), 24);
}

TEST(PrintRules, ClearBlanksAllRowsInTheBackgroundAndHomesTheCursor) {
  Page page(80, 30);
  Printer printer;
  printer.print(page, "junk", false);
  printer.set_colours(7, 1);
  printer.clear(page);
  EXPECT_EQ(page.at(30, 80), (Cell{' ', 7, 1}));
  EXPECT_EQ(printer.row(page), 1);
  EXPECT_EQ(printer.column(), 1);
}

}  // namespace
}  // namespace console
