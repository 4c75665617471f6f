/*
 * Keeps a page's cells row by row in one vector, so cell (row, column) sits at index
 * (row-1)*columns + (column-1). On an 80-column page, row 2 column 1 is index 80. Because of this
 * layout, fill_row and scroll_up treat whole rows as one contiguous block of cells.
 */
#include "console/page.h"

#include <algorithm>
#include <cassert>

namespace console {

Page::Page(int columns, int rows, Cell blank)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows), blank) {}

Cell& Page::at(int row, int column) {
  assert(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
  return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
}

const Cell& Page::at(int row, int column) const {
  assert(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
  return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
}

void Page::fill(Cell blank) {
  std::fill(cells_.begin(), cells_.end(), blank);
}

void Page::fill_row(int row, Cell blank) {
  // The row goes through at() first, so its assertion checks the row before columns_ cells are
  // written from that pointer.
  Cell* start = &at(row, 1);
  std::fill(start, start + columns_, blank);
}

// Rows are contiguous, so the rows that move are one block.
void Page::scroll_up(int first, int last, Cell blank) {
  if (last > first) {
    Cell* to = &at(first, 1);
    // The destination starts below the source, so a forward copy reads each cell before it is
    // overwritten. For first 1 and last 24 on 80 columns, cells 80..1919 move to 0..1839.
    std::copy(to + columns_, &at(last, 1) + columns_, to);
  }
  // When first equals last, nothing moves and only that row is blanked.
  fill_row(last, blank);
}

std::string Page::row_text(int row) const {
  std::string text;
  text.reserve(static_cast<std::size_t>(columns_));
  for (int column = 1; column <= columns_; ++column) {
    // Each cell's byte is returned as is, with no conversion from code page 437.
    text.push_back(static_cast<char>(at(row, column).ch));
  }
  return text;
}

std::vector<std::string> Page::text() const {
  std::vector<std::string> lines;
  for (int row = 1; row <= rows_; ++row) lines.push_back(row_text(row));
  return lines;
}

}  // namespace console
