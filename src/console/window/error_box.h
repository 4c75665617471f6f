// The error box: the game thread asks (continue_after_error), the window thread shows the box
// over the page and answers with the player's choice. Yes goes on with the next statement,
// no ends the program at once.
//
// Works: Y or Enter for yes, N or Esc for no, a click on either button. If the window goes
// away while a question is open, the question is answered yes and the program's stop request
// ends it at its next event check.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/page.h"

namespace console::window {

struct ErrorQuestion {
  int number = 0;
  int statement = 0;
  std::string message;
  std::uint64_t serial = 0;  // one more for each question asked
};

enum class ErrorBoxButton { none, yes, no };

class ErrorBox final : public ErrorReporter {
 public:
  // Game thread: waits until the window thread answers or shuts the box down.
  bool continue_after_error(int number, int statement, std::string_view message) override;

  // Window thread.
  std::optional<ErrorQuestion> open_question() const;
  void answer(bool go_on);
  // The window is gone: every question now and later is answered yes.
  void shut_down();

 private:
  mutable std::mutex mutex_;
  std::condition_variable answered_;
  std::optional<ErrorQuestion> question_;
  std::optional<bool> answer_;
  std::uint64_t asked_ = 0;
  bool shut_down_ = false;
};

// Draws the box for a question over a copy of the page.
Page with_error_box(const Page& page, const ErrorQuestion& question);
// Which button of the box drawn for this page is at a cell.
ErrorBoxButton error_box_button_at(const Page& page, int row, int column);
// The answer a key press gives while the box is shown: yes, no, or none for other keys.
ErrorBoxButton error_box_key(int code);

}  // namespace console::window
