// A character page: a grid of cells, each a code page 437 byte with a foreground and a
// background colour. All drawing of the console is cell-aligned, so a page is all a screen
// needs; pixels exist only in the window back end's renderer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace console {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Page {
 public:
  Page(int columns, int rows, Cell blank = Cell{});

  int columns() const { return columns_; }
  int rows() const { return rows_; }

  // Rows and columns count from 1, as the game counts them. Out of range is a caller bug.
  Cell& at(int row, int column);
  const Cell& at(int row, int column) const;

  void fill(Cell blank);
  void fill_row(int row, Cell blank);
  // Moves rows first+1..last up by one and blanks row last; rows outside stay.
  void scroll_up(int first, int last, Cell blank);

  // The characters of one row (all columns), or of every row: how tests read a screen.
  std::string row_text(int row) const;
  std::vector<std::string> text() const;

  friend bool operator==(const Page&, const Page&) = default;

 private:
  int columns_;
  int rows_;
  std::vector<Cell> cells_;
};

}  // namespace console
