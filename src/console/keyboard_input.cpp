#include "console/keyboard_input.h"

namespace console {

KeyAction KeyboardInput::press(const KeyStroke& key, Modifiers modifiers) {
  const auto special = special_key_of(key.code);
  if (special == SpecialKey::pause && pause_down_ && signals_.paused) return KeyAction::taken;
  if (signals_.paused.exchange(false)) return KeyAction::taken;
  if (special == SpecialKey::break_key || (special == SpecialKey::pause && modifiers.ctrl)) {
    signals_.stop = true;
    return KeyAction::taken;
  }
  if (special == SpecialKey::pause) {
    pause_down_ = true;
    signals_.paused = true;
    return KeyAction::taken;
  }
  if (key.code == '\r' && modifiers.alt) return KeyAction::toggle_full_screen;
  buffers_.press(key);
  return KeyAction::to_game;
}

void KeyboardInput::release(const KeyStroke& key) {
  if (special_key_of(key.code) == SpecialKey::pause) pause_down_ = false;
  buffers_.release(key);
}

}  // namespace console
