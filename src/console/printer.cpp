#include "console/printer.h"

#include <algorithm>

namespace console {

namespace {
// The print area is every row but the last, which only ever changes when written directly.
int print_area_last_row(const Page& page) {
  return page.rows() - 1;
}
}  // namespace

void Printer::clear(Page& page) {
  page.fill(blank());
  row_ = 1;
  column_ = 1;
  pending_line_end_ = false;
}

bool Printer::locate(const Page& page, int row, int column) {
  if (row < 1 || row > page.rows() || column < 1 || column > page.columns()) return false;
  row_ = row;
  column_ = column;
  pending_line_end_ = false;
  return true;
}

int Printer::row(const Page& page) const {
  if (!pending_line_end_) return row_;
  return std::min(row_ + 1, print_area_last_row(page));
}

int Printer::column() const {
  return pending_line_end_ ? 1 : column_;
}

void Printer::fit(Page& page, std::string_view text) {
  if (column_ > 1 && !pending_line_end_ &&
      column_ + static_cast<int>(text.size()) - 1 > page.columns()) {
    new_line(page);
  }
}

void Printer::print(Page& page, std::string_view text, bool line_end) {
  for (char ch : text) {
    if (pending_line_end_) new_line(page);
    page.at(row_, column_) = Cell{static_cast<std::uint8_t>(ch), fg_, bg_};
    if (column_ == page.columns()) {
      pending_line_end_ = true;
    } else {
      ++column_;
    }
  }
  if (line_end) new_line(page);
}

// A line end from the print area's last row, or from the row below it, scrolls the print
// area; the last row of the page never moves.
void Printer::new_line(Page& page) {
  pending_line_end_ = false;
  column_ = 1;
  const int last = print_area_last_row(page);
  if (row_ >= last) {
    page.scroll_up(1, last, blank());
    row_ = last;
  } else {
    ++row_;
  }
}

}  // namespace console
