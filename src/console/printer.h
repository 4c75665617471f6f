// The text cursor of the shown page and the rules that decide where printed text lands:
// wrapping after the last column, the pending line end of a text that fills its row, and the
// scroll of the print area (every row but the last). Used by Console on the game thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/page.h"

namespace console {

class Printer {
 public:
  void set_colours(std::uint8_t fg, std::uint8_t bg) {
    fg_ = fg;
    bg_ = bg;
  }
  // A cell of the current background, as clearing and scrolling leave it.
  Cell blank() const { return Cell{' ', fg_, bg_}; }

  // A cell of a page just made: always black, the colours set are for the text to come.
  Cell new_page_blank() const { return Cell{' ', fg_, 0}; }

  // Whole page to the background colour; cursor to row 1, column 1.
  void clear(Page& page);
  // Cursor to row 1, column 1, nothing pending; the page is left as it is.
  void home();
  // False (and nothing moves) when row or column lies outside the page.
  bool locate(const Page& page, int row, int column);
  // With a line end pending: the next row (at most the print area's last) and column 1.
  int row(const Page& page) const;
  int column() const;
  // A line end first when the cursor is past column 1, none is pending and the text would
  // run past the last column.
  void fit(Page& page, std::string_view text);
  void print(Page& page, std::string_view text, bool line_end);

 private:
  void new_line(Page& page);

  int row_ = 1;
  int column_ = 1;
  bool pending_line_end_ = false;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
};

}  // namespace console
