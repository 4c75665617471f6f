#include "console/keys.h"

#include <array>

namespace console {

namespace {

struct SpecialKeyRow {
  SpecialKey key;
  int scan_code;
  bool enters_key_queue;
};

// PC set 1 scan codes; keys that share a base code with another (the right-hand modifiers,
// Pause, Break) take the extended prefix as bit 7 so that every key stays distinct.
constexpr std::array kSpecialKeys{
    SpecialKeyRow{SpecialKey::f1, 59, true},           // F1
    SpecialKeyRow{SpecialKey::f2, 60, true},           // F2
    SpecialKeyRow{SpecialKey::f3, 61, true},           // F3
    SpecialKeyRow{SpecialKey::f4, 62, true},           // F4
    SpecialKeyRow{SpecialKey::f5, 63, true},           // F5
    SpecialKeyRow{SpecialKey::f6, 64, true},           // F6
    SpecialKeyRow{SpecialKey::f7, 65, true},           // F7
    SpecialKeyRow{SpecialKey::f8, 66, true},           // F8
    SpecialKeyRow{SpecialKey::f9, 67, true},           // F9
    SpecialKeyRow{SpecialKey::f10, 68, true},          // F10
    SpecialKeyRow{SpecialKey::f11, 87, true},          // F11
    SpecialKeyRow{SpecialKey::f12, 88, true},          // F12
    SpecialKeyRow{SpecialKey::up, 72, true},           // Up
    SpecialKeyRow{SpecialKey::down, 80, true},         // Down
    SpecialKeyRow{SpecialKey::left, 75, true},         // Left
    SpecialKeyRow{SpecialKey::right, 77, true},        // Right
    SpecialKeyRow{SpecialKey::page_up, 73, true},      // Page Up
    SpecialKeyRow{SpecialKey::page_down, 81, true},    // Page Down
    SpecialKeyRow{SpecialKey::home, 71, true},         // Home
    SpecialKeyRow{SpecialKey::end, 79, true},          // End
    SpecialKeyRow{SpecialKey::insert, 82, true},       // Insert
    SpecialKeyRow{SpecialKey::delete_key, 83, true},   // Delete on the cursor block
    SpecialKeyRow{SpecialKey::left_shift, 42, false},  // Shift
    SpecialKeyRow{SpecialKey::right_shift, 54, false},
    SpecialKeyRow{SpecialKey::left_ctrl, 29, false},  // Ctrl
    SpecialKeyRow{SpecialKey::right_ctrl, 29 | 0x80, false},
    SpecialKeyRow{SpecialKey::left_alt, 56, false},  // Alt
    SpecialKeyRow{SpecialKey::right_alt, 56 | 0x80, false},
    SpecialKeyRow{SpecialKey::caps_lock, 58, false},
    SpecialKeyRow{SpecialKey::num_lock, 69, false},
    SpecialKeyRow{SpecialKey::scroll_lock, 70, false},
    SpecialKeyRow{SpecialKey::pause, 69 | 0x80, false},
    SpecialKeyRow{SpecialKey::break_key, 70 | 0x80, false},
};

const SpecialKeyRow& row_of(SpecialKey key) {
  for (const SpecialKeyRow& row : kSpecialKeys) {
    if (row.key == key) return row;
  }
  return kSpecialKeys.front();  // unreachable: every enumerator has a row
}

}  // namespace

KeyStroke character_key(unsigned char ch) {
  return KeyStroke{ch, std::string(1, static_cast<char>(ch))};
}

KeyStroke special_key(SpecialKey key) {
  const SpecialKeyRow& row = row_of(key);
  KeyStroke stroke = scan_code_key(static_cast<unsigned char>(row.scan_code));
  if (!row.enters_key_queue) stroke.entry.clear();
  return stroke;
}

KeyStroke scan_code_key(unsigned char scan_code) {
  return KeyStroke{kSpecialKeyBase + scan_code,
                   std::string(1, '\0') + static_cast<char>(scan_code)};
}

std::optional<SpecialKey> special_key_of(int code) {
  for (const SpecialKeyRow& row : kSpecialKeys) {
    if (kSpecialKeyBase + row.scan_code == code) return row.key;
  }
  return std::nullopt;
}

}  // namespace console
