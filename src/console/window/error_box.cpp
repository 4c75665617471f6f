/*
 * Passes an error question from the game thread to the window thread and an answer back, and draws
 * and hit-tests the box that shows it. continue_after_error publishes the question under the mutex
 * and blocks on the condition variable until answer or shut_down wakes it. open_question is what
 * the window thread polls. with_error_box, error_box_button_at and error_box_key share one layout,
 * computed from the page size alone, so the drawn buttons and the click test agree.
 */
#include "console/window/error_box.h"

#include <algorithm>

namespace console::window {

namespace {

// The box: a frame of double lines, 50 columns wide, centred, white on blue so that it stands
// apart from the game's light grey on black.
constexpr int kBoxWidth = 50;
constexpr int kBoxHeight = 9;
constexpr std::uint8_t kBoxFg = 15;
constexpr std::uint8_t kBoxBg = 1;
constexpr std::string_view kYesLabel = "[ Yes ]";
constexpr std::string_view kNoLabel = "[ No ]";

struct BoxLayout {
  int top = 0;
  int left = 0;
  int buttons_row = 0;
  int yes_column = 0;
  int no_column = 0;
};

BoxLayout layout_for(const Page& page) {
  BoxLayout box;
  // This centres the box with 1-based rows. On an 80 x 25 page, top = (25-9)/2+1 = 9 and left =
  // (80-50)/2+1 = 16, and the buttons go on row 16, just above the bottom edge at 17.
  box.top = (page.rows() - kBoxHeight) / 2 + 1;
  box.left = (page.columns() - kBoxWidth) / 2 + 1;
  box.buttons_row = box.top + kBoxHeight - 2;
  const int centre = box.left + kBoxWidth / 2;
  // The buttons sit three columns either side of the centre. With left 16 the centre is 41, so Yes
  // spans 31..37 and No spans 44..49.
  box.yes_column = centre - 3 - static_cast<int>(kYesLabel.size());
  box.no_column = centre + 3;
  return box;
}

void put(Page& page, int row, int column, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    // Text that would pass the page's last column is dropped instead of reaching at()'s assertion.
    if (c > page.columns()) break;
    page.at(row, c) = Cell{static_cast<std::uint8_t>(text[i]), kBoxFg, kBoxBg};
  }
}

void put_centred(Page& page, int row, const BoxLayout& box, std::string_view text) {
  // At most 46 characters are kept, so centred text leaves one blank column inside each side of
  // the frame.
  const std::string_view shown = text.substr(0, kBoxWidth - 4);
  put(page, row, box.left + (kBoxWidth - static_cast<int>(shown.size())) / 2, shown);
}

}  // namespace

bool ErrorBox::continue_after_error(int number, int statement, std::string_view message) {
  std::unique_lock lock(mutex_);
  // After shut_down nothing would ever answer, so the question is taken as yes without waiting.
  if (shut_down_) return true;
  // Each question gets the next serial, which the window compares with the one it last drew to
  // know it must redraw.
  question_ = ErrorQuestion{number, statement, std::string(message), ++asked_};
  answer_.reset();
  // The predicate covers spurious wakeups; either an answer or a shut down ends the wait.
  answered_.wait(lock, [this] { return answer_.has_value() || shut_down_; });
  // A shut down gives yes whatever the answer. The result is read before both optionals are
  // cleared, so the next question starts empty.
  const bool go_on = shut_down_ || *answer_;
  question_.reset();
  answer_.reset();
  return go_on;
}

std::optional<ErrorQuestion> ErrorBox::open_question() const {
  std::lock_guard lock(mutex_);
  // Once answered, the question counts as closed even before the game thread clears it, so a
  // further key or click is not taken for it.
  if (answer_) return std::nullopt;
  return question_;
}

void ErrorBox::answer(bool go_on) {
  {
    std::lock_guard lock(mutex_);
    // Only the first answer to an open question is kept; later keys or clicks are ignored.
    if (!question_ || answer_) return;
    answer_ = go_on;
  }
  // The notify comes after the lock is released, so the woken game thread can take the mutex at
  // once.
  answered_.notify_all();
}

void ErrorBox::shut_down() {
  {
    std::lock_guard lock(mutex_);
    shut_down_ = true;
  }
  answered_.notify_all();
}

Page with_error_box(const Page& page, const ErrorQuestion& question) {
  Page shown = page;
  const BoxLayout box = layout_for(page);
  const int right = box.left + kBoxWidth - 1;
  const int bottom = box.top + kBoxHeight - 1;
  for (int row = box.top; row <= bottom; ++row) {
    for (int column = box.left; column <= right; ++column) {
      std::uint8_t ch = ' ';
      const bool edge_row = row == box.top || row == bottom;
      const bool edge_column = column == box.left || column == right;
      if (edge_row && edge_column) {
        // Corners take one glyph each by top or bottom and left or right. Other edge cells take
        // the horizontal or vertical line glyph, and the inside stays blank.
        ch = row == box.top ? (column == box.left ? 0xC9 : 0xBB)
                            : (column == box.left ? 0xC8 : 0xBC);
      } else if (edge_row) {
        ch = 0xCD;
      } else if (edge_column) {
        ch = 0xBA;
      }
      shown.at(row, column) = Cell{ch, kBoxFg, kBoxBg};
    }
  }
  // The number goes on the second row; the statement, message and prompt go on rows four to six.
  // Rows three and seven stay blank above the buttons.
  put_centred(shown, box.top + 1, box, "Unhandled Error #" + std::to_string(question.number));
  put_centred(shown, box.top + 3, box, "Line: " + std::to_string(question.statement));
  put_centred(shown, box.top + 4, box, question.message);
  put_centred(shown, box.top + 5, box, "Continue?");
  put(shown, box.buttons_row, box.yes_column, kYesLabel);
  put(shown, box.buttons_row, box.no_column, kNoLabel);
  return shown;
}

ErrorBoxButton error_box_button_at(const Page& page, int row, int column) {
  const BoxLayout box = layout_for(page);
  if (row != box.buttons_row) return ErrorBoxButton::none;
  // The hit area is the full label width, brackets included; any other row or column gives none.
  if (column >= box.yes_column && column < box.yes_column + static_cast<int>(kYesLabel.size())) {
    return ErrorBoxButton::yes;
  }
  if (column >= box.no_column && column < box.no_column + static_cast<int>(kNoLabel.size())) {
    return ErrorBoxButton::no;
  }
  return ErrorBoxButton::none;
}

ErrorBoxButton error_box_key(int code) {
  switch (code) {
    case 'y':
    case 'Y':
    // Enter comes as 13 and Esc as 27, the character codes that key_event_queue uses.
    case '\r':
      return ErrorBoxButton::yes;
    case 'n':
    case 'N':
    case 27:
      return ErrorBoxButton::no;
    default:
      return ErrorBoxButton::none;
  }
}

}  // namespace console::window
