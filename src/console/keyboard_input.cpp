#include "console/keyboard_input.h"

namespace console {

KeyAction KeyboardInput::press(const KeyStroke& key, Modifiers modifiers, bool repeat) {
  const auto special = special_key_of(key.code);
  // Pause held repeats, and repeats as Break once Ctrl is down too (the same key): a PC's
  // Pause key does not repeat at all. A held Alt+Enter switches once.
  const bool pause_key = special == SpecialKey::pause || special == SpecialKey::break_key;
  const bool alt_enter = key.code == '\r' && modifiers.alt;
  if (repeat && (pause_key || alt_enter)) return KeyAction::taken;
  if (signals_.paused.exchange(false)) return KeyAction::taken;
  if (special == SpecialKey::break_key || (special == SpecialKey::pause && modifiers.ctrl)) {
    signals_.stop = true;
    return KeyAction::taken;
  }
  if (special == SpecialKey::pause) {
    signals_.paused = true;
    return KeyAction::taken;
  }
  if (alt_enter) return KeyAction::toggle_full_screen;
  buffers_.press(key);
  return KeyAction::to_game;
}

void KeyboardInput::release(const KeyStroke& key) {
  buffers_.release(key);
}

}  // namespace console
