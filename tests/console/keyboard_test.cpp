// The two keyboard buffers and the keys the runtime keeps for itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key_buffers.h"
#include "console/keyboard_input.h"

namespace console {
namespace {

TEST(KeyBuffers, CharacterAndSpecialKeysEnterBothBuffersInTheirOwnForm) {
  KeyBuffers buffers;
  buffers.press(character_key('a'));
  buffers.release(character_key('a'));
  buffers.press(special_key(SpecialKey::up));
  // An event is the press code, or the negated code for a release. A special key's code is 256
  // plus its scan code, above every character code. 0 means the buffer is empty.
  EXPECT_EQ(buffers.take_event(), 'a');
  EXPECT_EQ(buffers.take_event(), -'a');
  EXPECT_EQ(buffers.take_event(), 256 + 72);
  EXPECT_EQ(buffers.take_event(), 0);
  // In key_queue a character key is the character itself, a special key is a zero byte followed by
  // its scan code, and an empty string means nothing is queued.
  EXPECT_EQ(buffers.take_key(), "a");
  EXPECT_EQ(buffers.take_key(), std::string("\0H", 2));  // zero byte + scan code 72
  EXPECT_EQ(buffers.take_key(), "");
}

TEST(KeyBuffers, ModifiersAndLockKeysReachOnlyTheEventBuffer) {
  KeyBuffers buffers;
  for (SpecialKey key : {SpecialKey::left_shift, SpecialKey::right_shift, SpecialKey::left_ctrl,
                         SpecialKey::right_ctrl, SpecialKey::left_alt, SpecialKey::right_alt,
                         SpecialKey::caps_lock, SpecialKey::num_lock, SpecialKey::scroll_lock}) {
    buffers.press(special_key(key));
    EXPECT_GT(buffers.take_event(), 255);
  }
  // None of the nine presses reached key_queue, yet presses() counts every one of them.
  EXPECT_EQ(buffers.key_count(), 0u);
  EXPECT_EQ(buffers.presses(), 9u);
}

TEST(KeyBuffers, KeyQueueHoldsFifteenAndLosesTheKeysPressedWhileFull) {
  KeyBuffers buffers;
  // Seventeen presses, a to q. Once fifteen are queued the last two are dropped; the oldest stay.
  for (char ch = 'a'; ch < 'a' + 17; ++ch)
    buffers.press(character_key(static_cast<unsigned char>(ch)));
  EXPECT_EQ(buffers.key_count(), 15u);
  std::string taken;
  for (std::string key = buffers.take_key(); !key.empty(); key = buffers.take_key()) taken += key;
  EXPECT_EQ(taken, "abcdefghijklmno");
  EXPECT_EQ(buffers.event_count(), 17u);  // the event buffer kept them all
}

TEST(KeyBuffers, EventQueueDropsTheOldestWhenFull) {
  KeyBuffers buffers;
  const int total = static_cast<int>(KeyBuffers::kEventCapacity) + 3;
  // Release i enters as -i, so after the three oldest are dropped the first entry left is -4.
  for (int i = 1; i <= total; ++i) buffers.release(KeyStroke{i, {}});
  EXPECT_EQ(buffers.event_count(), KeyBuffers::kEventCapacity);
  EXPECT_EQ(buffers.take_event(), -4);  // the first three are gone
}

TEST(KeyBuffers, ClearKeysEmptiesOnlyTheKeyQueue) {
  KeyBuffers buffers;
  buffers.press(character_key('x'));
  // The press's event stays behind in the event buffer.
  buffers.clear_keys();
  EXPECT_EQ(buffers.take_key(), "");
  EXPECT_EQ(buffers.take_event(), 'x');
}

// KeyboardInput stands in front of both buffers and the shared Signals. For each press it decides
// whether the key goes to the game, is taken by the runtime, or toggles full screen.
struct Fixture {
  KeyBuffers buffers;
  Signals signals;
  KeyboardInput input{buffers, signals};
};

TEST(KeyboardInput, PauseIsKeptAndTheNextPressOnlyEndsIt) {
  Fixture f;
  const KeyStroke pause = special_key(SpecialKey::pause);
  // Pause is taken by the runtime and only sets paused.
  EXPECT_EQ(f.input.press(pause, {}), KeyAction::taken);
  EXPECT_TRUE(f.signals.paused);
  f.input.release(pause);
  // The press that ends a pause is also taken, so q never reaches the game.
  EXPECT_EQ(f.input.press(character_key('q'), {}), KeyAction::taken);
  EXPECT_FALSE(f.signals.paused);
  f.input.release(character_key('q'));
  // Neither press reached a buffer; both releases reached the event buffer.
  EXPECT_EQ(f.buffers.take_event(), -pause.code);
  EXPECT_EQ(f.buffers.take_event(), -'q');
  EXPECT_EQ(f.buffers.take_event(), 0);
  EXPECT_EQ(f.buffers.take_key(), "");
  EXPECT_EQ(f.buffers.presses(), 0u);
}

// A held Pause repeats its press: the repeats neither end the pause nor start another, its
// release changes nothing, and the next new press (Pause again included) ends it.
TEST(KeyboardInput, AHeldPauseKeepsThePauseUntilTheNextNewPress) {
  const KeyStroke pause = special_key(SpecialKey::pause);
  // The pause can be ended by another key or by a fresh press of Pause itself.
  for (const KeyStroke& ending : {character_key('q'), pause}) {
    Fixture f;
    EXPECT_EQ(f.input.press(pause, {}), KeyAction::taken);
    for (int repeat = 0; repeat < 3; ++repeat) {
      // The third argument marks a repeat: a press with no release since the key's last press.
      EXPECT_EQ(f.input.press(pause, {}, true), KeyAction::taken);
      EXPECT_TRUE(f.signals.paused) << "repeat " << repeat;
    }
    f.input.release(pause);
    EXPECT_TRUE(f.signals.paused);
    EXPECT_EQ(f.input.press(ending, {}), KeyAction::taken);
    EXPECT_FALSE(f.signals.paused);
    f.input.release(ending);
    EXPECT_EQ(f.buffers.take_event(), -pause.code);
    EXPECT_EQ(f.buffers.take_event(), -ending.code);
    EXPECT_EQ(f.buffers.take_event(), 0);
    EXPECT_EQ(f.buffers.take_key(), "");
  }
}

// Keys held down, step by step as the window reports them: a repeat is a press with no
// release since the key's last press.
struct HeldStep {
  enum Kind { press, repeat, release } kind;
  KeyStroke key;
  Modifiers modifiers = {};
};

struct HeldKeysCase {
  const char* name;
  std::vector<HeldStep> steps;
  int full_screen_toggles;
  std::vector<int> events;  // key_event_queue afterwards
  std::string keys;         // key_queue afterwards
};

TEST(KeyboardInput, RepeatsOfTheRuntimesOwnKeysAreNotNewPresses) {
  const KeyStroke pause = special_key(SpecialKey::pause);
  const KeyStroke brk = special_key(SpecialKey::break_key);
  const KeyStroke ctrl = special_key(SpecialKey::left_ctrl);
  const KeyStroke shift = special_key(SpecialKey::left_shift);
  const KeyStroke alt = special_key(SpecialKey::left_alt);
  const KeyStroke enter = character_key('\r');
  const Modifiers with_ctrl{false, true, false};
  const Modifiers with_shift{true, false, false};
  const Modifiers with_alt{false, false, true};
  using S = HeldStep;
  // In the expected results, a press that ends a pause leaves no entry and neither does any repeat
  // of a runtime key, while every release does. With Ctrl down, the Break repeat does not stop the
  // program because it is not a new press. Only the first Alt+Enter toggles, and a held letter
  // queues one key per repeat.
  const HeldKeysCase cases[] = {
      {"Pause, then Pause held to go on",
       {{S::press, pause},
        {S::release, pause},
        {S::press, pause},
        {S::repeat, pause},
        {S::repeat, pause},
        {S::repeat, pause},
        {S::release, pause}},
       0,
       {-pause.code, -pause.code},
       ""},
      // With Ctrl down the window reads the held Pause key as Break.
      {"Pause held, then Ctrl",
       {{S::press, pause},
        {S::repeat, pause},
        {S::press, ctrl, with_ctrl},
        {S::repeat, brk, with_ctrl},
        {S::repeat, pause, with_ctrl},
        {S::release, ctrl},
        {S::release, pause}},
       0,
       {-ctrl.code, -pause.code},
       ""},
      {"Pause held, then Shift",
       {{S::press, pause},
        {S::repeat, pause},
        {S::press, shift, with_shift},
        {S::repeat, pause, with_shift},
        {S::release, shift},
        {S::repeat, pause},
        {S::release, pause}},
       0,
       {-shift.code, -pause.code},
       ""},
      {"Alt+Enter held",
       {{S::press, alt, with_alt},
        {S::press, enter, with_alt},
        {S::repeat, enter, with_alt},
        {S::repeat, enter, with_alt},
        {S::repeat, enter, with_alt},
        {S::release, enter},
        {S::release, alt}},
       1,
       {alt.code, -enter.code, -alt.code},
       ""},
      {"a letter held",
       {{S::press, character_key('a')},
        {S::repeat, character_key('a')},
        {S::repeat, character_key('a')},
        {S::release, character_key('a')}},
       0,
       {'a', 'a', 'a', -'a'},
       "aaa"},
  };
  // Each case gets a fresh Fixture. Only toggle_full_screen results are counted, and both buffers
  // are drained at the end in arrival order.
  for (const HeldKeysCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    int toggles = 0;
    for (const HeldStep& step : c.steps) {
      if (step.kind == HeldStep::release) {
        f.input.release(step.key);
      } else if (f.input.press(step.key, step.modifiers, step.kind == HeldStep::repeat) ==
                 KeyAction::toggle_full_screen) {
        ++toggles;
      }
    }
    // Whatever the order of repeats and releases, no case may end paused or stopped.
    EXPECT_FALSE(f.signals.paused);
    EXPECT_FALSE(f.signals.stop);
    EXPECT_EQ(toggles, c.full_screen_toggles);
    std::vector<int> events;
    for (int code = f.buffers.take_event(); code != 0; code = f.buffers.take_event()) {
      events.push_back(code);
    }
    EXPECT_EQ(events, c.events);
    std::string keys;
    for (std::string key = f.buffers.take_key(); !key.empty(); key = f.buffers.take_key()) {
      keys += key;
    }
    EXPECT_EQ(keys, c.keys);
  }
}

TEST(KeyboardInput, CtrlBreakAndCtrlPauseStopTheProgram) {
  // Break stops the program with or without Ctrl, and Pause stops it only with Ctrl. Either way
  // the press is taken before reaching any buffer.
  for (auto [key, ctrl] : {std::pair{SpecialKey::break_key, false},
                           {SpecialKey::break_key, true},
                           {SpecialKey::pause, true}}) {
    Fixture f;
    EXPECT_EQ(f.input.press(special_key(key), Modifiers{false, ctrl, false}), KeyAction::taken);
    EXPECT_TRUE(f.signals.stop);
    EXPECT_FALSE(f.signals.paused);
    EXPECT_EQ(f.buffers.event_count(), 0u);
  }
}

TEST(KeyboardInput, AltEnterTogglesFullScreenAndReachesNeitherBuffer) {
  Fixture f;
  // Alt+Enter is kept out of both buffers. The same Enter without Alt goes to the game as "\r".
  EXPECT_EQ(f.input.press(character_key('\r'), Modifiers{false, false, true}),
            KeyAction::toggle_full_screen);
  EXPECT_EQ(f.buffers.event_count(), 0u);
  EXPECT_EQ(f.buffers.key_count(), 0u);
  EXPECT_EQ(f.input.press(character_key('\r'), {}), KeyAction::to_game);
  EXPECT_EQ(f.buffers.take_key(), "\r");
}

}  // namespace
}  // namespace console
