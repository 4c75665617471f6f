// What a key press means to the console: its code in key_event_queue and its entry in
// key_queue. Back ends turn their platform's keys into these and nothing else.
//
// Codes in key_event_queue: a character key gives its character as shifted (8 Backspace,
// 9 Tab, 13 Enter, 27 Esc, 32 space, 33-126 as typed, 127 Delete); every other key gives
// 256 + its PC scan code (the table in keys.cpp), Shift, Ctrl and Alt included. A release is
// the negated code of its press. In key_queue a character key is that one character; any other
// key is a zero byte followed by its scan code; modifiers and lock keys never enter it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

enum class SpecialKey {
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  up,
  down,
  left,
  right,
  page_up,
  page_down,
  home,
  end,
  insert,
  delete_key,
  left_shift,
  right_shift,
  left_ctrl,
  right_ctrl,
  left_alt,
  right_alt,
  caps_lock,
  num_lock,
  scroll_lock,
  pause,      // Pause alone; the runtime takes it for itself
  break_key,  // Ctrl+Pause; the runtime takes it for itself
};

struct KeyStroke {
  int code = 0;       // key_event_queue code of the press (the release is -code)
  std::string entry;  // key_queue entry; empty for keys that never enter it
};

inline constexpr int kSpecialKeyBase = 256;

KeyStroke character_key(unsigned char ch);
KeyStroke special_key(SpecialKey key);
// Any other key that is no modifier or lock key: 256 + its PC scan code, and in key_queue a
// zero byte followed by the scan code.
KeyStroke scan_code_key(unsigned char scan_code);
// The special key whose code this is, if any.
std::optional<SpecialKey> special_key_of(int code);

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

}  // namespace console
