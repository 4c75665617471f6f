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
  home();
}

void Printer::home() {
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

// Writes the text a row at a time: the part that fits from the cursor to the last column,
// then a line end before the next part.
void Printer::print(Page& page, std::string_view text, bool line_end) {
  while (!text.empty()) {
    if (pending_line_end_) new_line(page);
    const auto room = static_cast<std::size_t>(page.columns() - column_ + 1);
    const std::string_view run = text.substr(0, room);
    Cell* cell = &page.at(row_, column_);
    for (char ch : run) *cell++ = Cell{static_cast<std::uint8_t>(ch), fg_, bg_};
    column_ += static_cast<int>(run.size());
    if (column_ > page.columns()) {
      column_ = page.columns();
      pending_line_end_ = true;
    }
    text.remove_prefix(run.size());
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
