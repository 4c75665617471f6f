// A flood of key events at the command line: key_event_queue keeps the newest 8,192 and the
// line reader takes every one of them, in order, one a frame.
#include <gtest/gtest.h>

#include <string>

#include "console/key_buffers.h"
#include "game/game.h"
#include "game_test_support.h"

namespace {

using console::HeadlessSession;
using game_test::padded;

TEST(KeyFlood, TheCommandLineGetsTheNewestEventsInOrder) {
  constexpr int kPairs = 10'000;  // 20,000 events, a press and a release each
  constexpr int kKept = static_cast<int>(console::KeyBuffers::kEventCapacity) / 2;
  HeadlessSession::Options options;
  options.keep_frames = false;
  HeadlessSession session(game::run, options);
  game_test::dismiss_introduction(session);
  ASSERT_NE(game_test::prompt_row(session), 0);

  // All at one moment: the oldest pairs are Q, which the queue must drop; the newest run
  // through the alphabet, which it must keep whole.
  std::string kept;
  for (int i = 0; i < kPairs; ++i) {
    const int newest = i - (kPairs - kKept);
    const char letter = newest < 0 ? 'q' : static_cast<char>('a' + newest % 26);
    if (newest >= 0) kept += static_cast<char>(letter - 'a' + 'A');
    session.press(console::character_key(static_cast<unsigned char>(letter)));
    session.release(console::character_key(static_cast<unsigned char>(letter)));
  }
  // One event a frame, 30 frames a second, and a few seconds more.
  session.advance(2.0 * kKept / 30.0 + 5.0);
  ASSERT_FALSE(session.finished());

  // The line, wrapped onto the rows below the prompt, has scrolled the page up: its last part
  // stands on row 28 and the rows above hold the 80-character pieces before it, up to row 3
  // (row 2 has the clock, drawn over the scrolled page).
  const std::size_t tail = kept.size() % 80;
  EXPECT_EQ(session.row(28), padded(kept.substr(kept.size() - tail)));
  for (int row = 27; row >= 3; --row) {
    const std::size_t start = kept.size() - tail - static_cast<std::size_t>(28 - row) * 80;
    EXPECT_EQ(session.row(row), kept.substr(start, 80)) << "row " << row;
  }
  EXPECT_EQ(session.row(29), game_test::blank_row());
}

}  // namespace
