// Ending the program, the event check (stop, pause, error box) and the frame hand-over.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "console/headless/headless_session.h"

namespace console {
namespace {

// Spins on read_key until it returns a non-empty string. The loop has no sleep or exit of its own,
// so a closed window has to end the program from inside the console's calls.
void wait_for_any_key(Console& con) {
  while (con.read_key().empty()) {
  }
}

TEST(EndProgram, EmptiesTheKeyQueueShowsThePromptAndEndsOnANewKey) {
  HeadlessSession session([](Console& con) {
    con.set_screen_mode(ScreenMode::graphics_80x30);
    con.print_text("closing text", true);
    wait_for_any_key(con);
    con.present_frame();  // automatic display off: end_program must turn it back on
    con.end_program();
  });
  session.advance(0.1);
  session.press(character_key('x'));
  session.press(character_key('y'));  // still queued when end_program starts
  // 'x' ends the wait and 'y' stays queued. If end_program answered its prompt from that queue,
  // 'y' would end it at once and the session would already be finished here.
  session.advance(0.2);
  EXPECT_FALSE(session.finished());
  // Row 30 is the last row of the 80x30 mode: the 25-character prompt plus 55 spaces fills all 80
  // columns.
  EXPECT_EQ(session.row(30), "Press any key to continue" + std::string(55, ' '));
  EXPECT_EQ(session.row(1).substr(0, 12), "closing text");
  session.tap(special_key(SpecialKey::left_shift));  // never enters key_queue
  session.advance(0.2);
  EXPECT_FALSE(session.finished());
  session.tap(special_key(SpecialKey::f1));
  EXPECT_TRUE(session.finished());
  EXPECT_EQ(session.exit_status(), 0);
}

TEST(PollEvents, ClosingTheWindowEndsAWaitWithoutThePrompt) {
  HeadlessSession session([](Console& con) {
    con.set_screen_mode(ScreenMode::graphics_80x30);
    wait_for_any_key(con);
    con.end_program();
  });
  session.advance(0.5);
  session.close_window();
  session.advance(0.002);
  EXPECT_TRUE(session.finished());
  EXPECT_EQ(session.exit_status(), 0);
  // page_text counts from 0, so index 29 is row 30, where end_program would have drawn its prompt.
  EXPECT_EQ(session.page_text()[29], std::string(80, ' '));
}

// At 30 frames a second the loop runs about 30 times a second. Pause must stop the game thread
// while virtual time goes on. The key that ends the pause is swallowed, so the first 'q' does not
// end the program and only the second does.
TEST(PollEvents, PauseHoldsTheGameThreadUntilAnotherKeyWhichIsNotTaken) {
  std::atomic<int> frames_run{0};
  HeadlessSession session([&](Console& con) {
    con.set_screen_mode(ScreenMode::graphics_80x30);
    for (;;) {
      con.limit_rate(30);
      if (con.read_key_event() == 'q') con.end_program();
      ++frames_run;
    }
  });
  session.advance(1.0);
  const double before_pause = session.now_seconds();
  session.tap(special_key(SpecialKey::pause));
  const int at_pause = frames_run;
  session.advance(2.0);
  EXPECT_LE(frames_run - at_pause, 1);  // stopped at its next event check
  session.tap(character_key('q'));      // ends the pause; the 'q' itself is not taken
  session.advance(1.0);
  // One second at 30 a second gives about 30 frames, so more than 20 shows the loop runs freely
  // again.
  EXPECT_GT(frames_run - at_pause, 20);
  EXPECT_FALSE(session.finished());
  EXPECT_GT(session.now_seconds() - before_pause, 3.0);  // the clock ran on meanwhile
  session.tap(character_key('q'));
  session.advance(0.1);
  EXPECT_EQ(session.row(30).substr(0, 25), "Press any key to continue");
}

// Keys held down over time, as a player holds them in the window: the held key's repeats
// come every 33 ms until its release. After each sequence the program runs on.
TEST(PollEvents, HeldKeysOfTheRuntimeActOncePerPress) {
  const KeyStroke pause = special_key(SpecialKey::pause);
  const KeyStroke ctrl = special_key(SpecialKey::left_ctrl);
  const KeyStroke shift = special_key(SpecialKey::left_shift);
  const KeyStroke alt = special_key(SpecialKey::left_alt);
  const KeyStroke enter = character_key('\r');
  struct Case {
    const char* name;
    std::function<void(HeadlessSession&)> hold;
    // The number of full-screen switches the sequence must cause. Only the Alt+Enter case expects
    // one, however long the keys are held.
    int full_screen_toggles;
  };
  // Mimics a held key: every 33 ms another press of the same key comes, with no release between,
  // carrying the held modifiers.
  const auto repeat = [](HeadlessSession& session, const KeyStroke& key, Modifiers held,
                         int times) {
    for (int i = 0; i < times; ++i) {
      session.advance(0.033);
      session.press(key, held);
    }
  };
  const Case cases[] = {
      {"Pause, then Pause held to go on",
       [&](HeadlessSession& session) {
         // The tap pauses, and the fresh press half a second later ends the pause. Its 45 repeats,
         // about 1.5 s, must not pause the program again.
         session.tap(pause);
         session.advance(0.5);
         session.press(pause);
         repeat(session, pause, {}, 45);
         session.release(pause);
       },
       0},
      {"Pause held, then Ctrl",
       [&](HeadlessSession& session) {
         session.press(pause);
         repeat(session, pause, {}, 15);
         // Modifiers lists Shift, Ctrl, Alt in that order, as the Shift and Alt cases use it. Here
         // Pause keeps repeating while only Ctrl is down.
         session.press(ctrl, Modifiers{false, true, false});
         repeat(session, pause, Modifiers{false, true, false}, 15);
         session.release(ctrl);
         session.release(pause);
       },
       0},
      {"Pause held, then Shift",
       [&](HeadlessSession& session) {
         session.press(pause);
         repeat(session, pause, {}, 15);
         session.press(shift, Modifiers{true, false, false});
         repeat(session, pause, Modifiers{true, false, false}, 15);
         session.release(shift);
         repeat(session, pause, {}, 5);
         session.release(pause);
       },
       0},
      {"Alt+Enter held",
       [&](HeadlessSession& session) {
         session.press(alt, Modifiers{false, false, true});
         session.press(enter, Modifiers{false, false, true});
         repeat(session, enter, Modifiers{false, false, true}, 60);
         session.release(enter);
         session.release(alt);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the session so that it outlives it: locals are destroyed in reverse order,
    // and the game thread's lambda captures it by reference.
    std::atomic<int> frames_run{0};
    HeadlessSession session([&](Console& con) {
      con.set_screen_mode(ScreenMode::graphics_80x30);
      for (;;) {
        con.limit_rate(30);
        ++frames_run;
      }
    });
    session.advance(0.5);
    c.hold(session);
    const int after_keys = frames_run;
    session.advance(1.0);
    EXPECT_FALSE(session.finished());
    // One second at 30 frames a second gives about 30 frames. More than 20 means no pause was left
    // standing.
    EXPECT_GT(frames_run - after_keys, 20) << "the program stays paused";
    EXPECT_EQ(session.full_screen_toggles(), c.full_screen_toggles);
  }
}

// The locate_cursor call stands three source lines below, so this is its __LINE__. Putting a line
// between them breaks the statement check.
constexpr int kFailingLine = __LINE__ + 3;
void failing_program(Console& con) {
  con.set_screen_mode(ScreenMode::graphics_80x30);
  con.locate_cursor(0, 1);  // no row 0: the console's error
  con.print_text("went on", true);
  con.end_program();
}

// With the reporter answering yes, the failing call is reported once, as error 5, and the program
// goes on. "went on" lands at row 1 because the cursor stayed where set_screen_mode put it.
TEST(PollEvents, AFailingOperationShowsTheErrorBoxAndYesGoesOn) {
  HeadlessSession session(failing_program);
  session.advance(0.1);
  ASSERT_EQ(session.error_boxes().size(), 1u);
  EXPECT_EQ(session.error_boxes()[0].number, 5);
  EXPECT_EQ(session.error_boxes()[0].message, "Illegal function call");
  EXPECT_EQ(session.error_boxes()[0].statement, kFailingLine);
  EXPECT_EQ(session.row(1).substr(0, 7), "went on");
  EXPECT_FALSE(session.finished());
}

TEST(PollEvents, NoInTheErrorBoxEndsTheProgramAtOnce) {
  HeadlessSession::Options options;
  options.continue_after_error = false;
  HeadlessSession session(failing_program, options);
  session.advance(0.1);
  EXPECT_TRUE(session.finished());
  EXPECT_EQ(session.exit_status(), 1);
  EXPECT_EQ(session.page_text()[0], std::string(80, ' '));  // nothing after the failure ran
}

// sleep_until_key counts only presses made after it is called and takes no key from the queue. The
// 'a' pressed before it therefore stays queued for the next wait.
TEST(SleepUntilKey, ReturnsAtTheNextPressAndTakesNothing) {
  std::atomic<bool> woke{false};
  HeadlessSession session([&](Console& con) {
    con.set_screen_mode(ScreenMode::graphics_80x30);
    con.sleep_until_key();
    woke = true;
    wait_for_any_key(con);
    con.end_program();
  });
  session.press(character_key('a'));  // before the wait: does not count
  session.advance(0.5);
  EXPECT_FALSE(woke);
  session.tap(special_key(SpecialKey::left_ctrl));  // any key, Ctrl included
  EXPECT_TRUE(woke);
  EXPECT_EQ(session.console().key_buffers().key_count(), 0u);  // 'a' taken by the next wait
}

// Before the first present_frame, frames come on their own. present_frame turns that off, so
// frames come only from present_frame until resume_auto_display brings the automatic ones back.
TEST(AutoDisplay, FramesComeByThemselvesUntilPresentFrameTakesOver) {
  std::atomic<std::uint64_t> serial_after_present{0};
  HeadlessSession session([&](Console& con) {
    con.set_screen_mode(ScreenMode::graphics_80x30);
    con.print_text("A", false);
    con.present_frame();
    serial_after_present = con.frames().serial();
    con.print_text("B", false);  // not shown until the next present_frame
    wait_for_any_key(con);
    con.present_frame();
    wait_for_any_key(con);
    con.resume_auto_display();
    con.print_text("C", false);
    wait_for_any_key(con);
  });
  session.advance(0.5);
  EXPECT_EQ(session.row(1).substr(0, 2), "A ");
  const std::uint64_t count = session.frame_count();
  // The frame count equals the serial read just after present_frame, so no automatic frame came
  // after it.
  EXPECT_EQ(count, serial_after_present.load());
  session.advance(0.5);
  EXPECT_EQ(session.frame_count(), count);  // automatic display is off
  session.tap(character_key('x'));
  EXPECT_EQ(session.frame_count(), count + 1);
  EXPECT_EQ(session.row(1).substr(0, 3), "AB ");
  session.tap(character_key('x'));
  session.advance(0.32);
  EXPECT_EQ(session.row(1).substr(0, 4), "ABC ");
  // One frame comes from present_frame, and 0.32 s at about 30 a second adds about 9.6 more, so
  // the count grows by at least ten.
  EXPECT_GE(session.frame_count(), count + 10);  // about 30 a second again
}

}  // namespace
}  // namespace console
