/*
 * Tests ErrorBox, which hands a console error from a game thread, blocked in continue_after_error,
 * to the window thread. The window thread polls open_question and replies with answer, or frees
 * the game thread with shut_down. It also tests the functions that draw the box over a Page and
 * map a click position or a key code to a button.
 */
#include "console/window/error_box.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace console::window {
namespace {

// Polls once a millisecond, up to 5000 times or about five seconds, for the question the other
// thread posts. Returns nullopt if none appears.
std::optional<ErrorQuestion> wait_for_question(const ErrorBox& box) {
  for (int i = 0; i < 5000; ++i) {
    if (auto question = box.open_question()) return question;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

// Runs once for each answer. The question must carry the number, statement and message given, and
// the caller must still be blocked after 50 ms. Once answered, it returns that answer and the
// question is gone.
TEST(ErrorBox, TheGameThreadWaitsForTheWindowsAnswer) {
  for (const bool go_on : {true, false}) {
    ErrorBox box;
    auto asked = std::async(std::launch::async, [&box] {
      return box.continue_after_error(5, 42, "Illegal function call");
    });
    const std::optional<ErrorQuestion> question = wait_for_question(box);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->number, 5);
    EXPECT_EQ(question->statement, 42);
    EXPECT_EQ(question->message, "Illegal function call");
    EXPECT_EQ(asked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    box.answer(go_on);
    EXPECT_EQ(asked.get(), go_on);
    EXPECT_FALSE(box.open_question());
  }
}

// After shut_down the blocked caller returns true, and so does every later call, without waiting.
TEST(ErrorBox, AWindowThatGoesAwayLetsTheGameThreadGoOn) {
  ErrorBox box;
  auto asked = std::async(std::launch::async, [&box] {
    return box.continue_after_error(5, 1, "Illegal function call");
  });
  ASSERT_TRUE(wait_for_question(box));
  box.shut_down();
  EXPECT_TRUE(asked.get());
  EXPECT_TRUE(box.continue_after_error(5, 2, "Illegal function call"));  // no wait after
}

TEST(ErrorBox, DrawsTitleLineTextAndButtonsOverThePage) {
  Page page(80, 30);
  page.at(1, 1).ch = 'X';
  const Page shown = with_error_box(page, ErrorQuestion{5, 1234, "Illegal function call", 1});
  const std::vector<std::string> text = shown.text();
  EXPECT_EQ(text[0][0], 'X');  // the page around the box stays
  // Returns the 1-based row of the first line containing the text, or 0 if no line does.
  auto row_with = [&text](const std::string& what) {
    for (std::size_t row = 0; row < text.size(); ++row) {
      if (text[row].find(what) != std::string::npos) return static_cast<int>(row) + 1;
    }
    return 0;
  };
  const int title = row_with("Unhandled Error #5");
  const int line = row_with("Line: 1234");
  const int message = row_with("Illegal function call");
  const int buttons = row_with("[ Yes ]");
  ASSERT_GT(title, 0);
  EXPECT_LT(title, line);
  EXPECT_LT(line, message);
  EXPECT_LT(message, buttons);
  EXPECT_EQ(buttons, row_with("[ No ]"));

  // These are 1-based columns. "[ Yes ]" is 7 characters, so yes + 6 is its last column, and "[ No
  // ]" is 6, so no + 5 is its last. The column just left of Yes, and the row above, hit no button.
  const int yes = static_cast<int>(text[buttons - 1].find("[ Yes ]")) + 1;
  const int no = static_cast<int>(text[buttons - 1].find("[ No ]")) + 1;
  EXPECT_EQ(error_box_button_at(shown, buttons, yes), ErrorBoxButton::yes);
  EXPECT_EQ(error_box_button_at(shown, buttons, yes + 6), ErrorBoxButton::yes);
  EXPECT_EQ(error_box_button_at(shown, buttons, no + 5), ErrorBoxButton::no);
  EXPECT_EQ(error_box_button_at(shown, buttons, yes - 1), ErrorBoxButton::none);
  EXPECT_EQ(error_box_button_at(shown, buttons - 1, yes), ErrorBoxButton::none);
}

// Enter (13) and y answer yes, and Esc (27) and n answer no, in either case. Any other code gives
// none.
TEST(ErrorBox, KeysAnswerIt) {
  const std::pair<int, ErrorBoxButton> cases[] = {
      {'y', ErrorBoxButton::yes},  {'Y', ErrorBoxButton::yes},       {13, ErrorBoxButton::yes},
      {'n', ErrorBoxButton::no},   {'N', ErrorBoxButton::no},        {27, ErrorBoxButton::no},
      {'x', ErrorBoxButton::none}, {256 + 59, ErrorBoxButton::none},
  };
  for (const auto& [code, button] : cases) EXPECT_EQ(error_box_key(code), button) << code;
}

}  // namespace
}  // namespace console::window
