// The two keyboard buffers and the keys the runtime keeps for itself.
#include <gtest/gtest.h>

#include "console/key_buffers.h"
#include "console/keyboard_input.h"

namespace console {
namespace {

TEST(KeyBuffers, CharacterAndSpecialKeysEnterBothBuffersInTheirOwnForm) {
  KeyBuffers buffers;
  buffers.press(character_key('a'));
  buffers.release(character_key('a'));
  buffers.press(special_key(SpecialKey::up));
  EXPECT_EQ(buffers.take_event(), 'a');
  EXPECT_EQ(buffers.take_event(), -'a');
  EXPECT_EQ(buffers.take_event(), 256 + 72);
  EXPECT_EQ(buffers.take_event(), 0);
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
  EXPECT_EQ(buffers.key_count(), 0u);
  EXPECT_EQ(buffers.presses(), 9u);
}

TEST(KeyBuffers, KeyQueueHoldsFifteenAndLosesTheKeysPressedWhileFull) {
  KeyBuffers buffers;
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
  for (int i = 1; i <= total; ++i) buffers.release(KeyStroke{i, {}});
  EXPECT_EQ(buffers.event_count(), KeyBuffers::kEventCapacity);
  EXPECT_EQ(buffers.take_event(), -4);  // the first three are gone
}

TEST(KeyBuffers, ClearKeysEmptiesOnlyTheKeyQueue) {
  KeyBuffers buffers;
  buffers.press(character_key('x'));
  buffers.clear_keys();
  EXPECT_EQ(buffers.take_key(), "");
  EXPECT_EQ(buffers.take_event(), 'x');
}

struct Fixture {
  KeyBuffers buffers;
  Signals signals;
  KeyboardInput input{buffers, signals};
};

TEST(KeyboardInput, PauseIsKeptAndTheNextPressOnlyEndsIt) {
  Fixture f;
  const KeyStroke pause = special_key(SpecialKey::pause);
  EXPECT_EQ(f.input.press(pause, {}), KeyAction::taken);
  EXPECT_TRUE(f.signals.paused);
  f.input.release(pause);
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
  for (const KeyStroke& ending : {character_key('q'), pause}) {
    Fixture f;
    EXPECT_EQ(f.input.press(pause, {}), KeyAction::taken);
    for (int repeat = 0; repeat < 3; ++repeat) {
      EXPECT_EQ(f.input.press(pause, {}), KeyAction::taken);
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

TEST(KeyboardInput, CtrlBreakAndCtrlPauseStopTheProgram) {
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
  EXPECT_EQ(f.input.press(character_key('\r'), Modifiers{false, false, true}),
            KeyAction::toggle_full_screen);
  EXPECT_EQ(f.buffers.event_count(), 0u);
  EXPECT_EQ(f.buffers.key_count(), 0u);
  EXPECT_EQ(f.input.press(character_key('\r'), {}), KeyAction::to_game);
  EXPECT_EQ(f.buffers.take_key(), "\r");
}

}  // namespace
}  // namespace console
