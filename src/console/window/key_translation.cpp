#include "console/window/key_translation.h"

#include <X11/keysym.h>

#include <array>

namespace console::window {

namespace {

// Latin-1 0xA0-0xFF to code page 437; 0 where code page 437 has no such character.
constexpr std::array<unsigned char, 96> kLatin1High = {
    0xFF, 0xAD, 0x9B, 0x9C, 0x00, 0x9D, 0x00, 0x00,  // nbsp ¡ ¢ £ ¤ ¥ ¦ §
    0x00, 0x00, 0xA6, 0xAE, 0xAA, 0x00, 0x00, 0x00,  // ¨ © ª « ¬ shy ® ¯
    0xF8, 0xF1, 0xFD, 0x00, 0x00, 0xE6, 0x00, 0xFA,  // ° ± ² ³ ´ µ ¶ ·
    0x00, 0x00, 0xA7, 0xAF, 0xAC, 0xAB, 0x00, 0xA8,  // ¸ ¹ º » ¼ ½ ¾ ¿
    0x00, 0x00, 0x00, 0x00, 0x8E, 0x8F, 0x92, 0x80,  // À Á Â Ã Ä Å Æ Ç
    0x00, 0x90, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // È É Ê Ë Ì Í Î Ï
    0x00, 0xA5, 0x00, 0x00, 0x00, 0x00, 0x99, 0x00,  // Ð Ñ Ò Ó Ô Õ Ö ×
    0x00, 0x00, 0x00, 0x00, 0x9A, 0x00, 0x00, 0xE1,  // Ø Ù Ú Û Ü Ý Þ ß
    0x85, 0xA0, 0x83, 0x00, 0x84, 0x86, 0x91, 0x87,  // à á â ã ä å æ ç
    0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,  // è é ê ë ì í î ï
    0x00, 0xA4, 0x95, 0xA2, 0x93, 0x00, 0x94, 0xF6,  // ð ñ ò ó ô õ ö ÷
    0x00, 0x97, 0xA3, 0x96, 0x81, 0x00, 0x00, 0x98,  // ø ù ú û ü ý þ ÿ
};

struct KeySymbolRow {
  unsigned long key_symbol;
  SpecialKey key;
};

// Keys the console knows by name; the keypad's cursor keys (Num Lock off) are the cursor
// keys, as on a PC.
constexpr std::array kKeySymbols{
    KeySymbolRow{XK_F1, SpecialKey::f1},
    KeySymbolRow{XK_F2, SpecialKey::f2},
    KeySymbolRow{XK_F3, SpecialKey::f3},
    KeySymbolRow{XK_F4, SpecialKey::f4},
    KeySymbolRow{XK_F5, SpecialKey::f5},
    KeySymbolRow{XK_F6, SpecialKey::f6},
    KeySymbolRow{XK_F7, SpecialKey::f7},
    KeySymbolRow{XK_F8, SpecialKey::f8},
    KeySymbolRow{XK_F9, SpecialKey::f9},
    KeySymbolRow{XK_F10, SpecialKey::f10},
    KeySymbolRow{XK_F11, SpecialKey::f11},
    KeySymbolRow{XK_F12, SpecialKey::f12},
    KeySymbolRow{XK_Up, SpecialKey::up},
    KeySymbolRow{XK_KP_Up, SpecialKey::up},
    KeySymbolRow{XK_Down, SpecialKey::down},
    KeySymbolRow{XK_KP_Down, SpecialKey::down},
    KeySymbolRow{XK_Left, SpecialKey::left},
    KeySymbolRow{XK_KP_Left, SpecialKey::left},
    KeySymbolRow{XK_Right, SpecialKey::right},
    KeySymbolRow{XK_KP_Right, SpecialKey::right},
    KeySymbolRow{XK_Prior, SpecialKey::page_up},
    KeySymbolRow{XK_KP_Prior, SpecialKey::page_up},
    KeySymbolRow{XK_Next, SpecialKey::page_down},
    KeySymbolRow{XK_KP_Next, SpecialKey::page_down},
    KeySymbolRow{XK_Home, SpecialKey::home},
    KeySymbolRow{XK_KP_Home, SpecialKey::home},
    KeySymbolRow{XK_End, SpecialKey::end},
    KeySymbolRow{XK_KP_End, SpecialKey::end},
    KeySymbolRow{XK_Insert, SpecialKey::insert},
    KeySymbolRow{XK_KP_Insert, SpecialKey::insert},
    KeySymbolRow{XK_Delete, SpecialKey::delete_key},
    KeySymbolRow{XK_KP_Delete, SpecialKey::delete_key},
    KeySymbolRow{XK_Shift_L, SpecialKey::left_shift},
    KeySymbolRow{XK_Shift_R, SpecialKey::right_shift},
    KeySymbolRow{XK_Control_L, SpecialKey::left_ctrl},
    KeySymbolRow{XK_Control_R, SpecialKey::right_ctrl},
    KeySymbolRow{XK_Alt_L, SpecialKey::left_alt},
    KeySymbolRow{XK_Meta_L, SpecialKey::left_alt},  // Alt with Shift held
    KeySymbolRow{XK_Alt_R, SpecialKey::right_alt},
    KeySymbolRow{XK_Meta_R, SpecialKey::right_alt},
    KeySymbolRow{XK_ISO_Level3_Shift, SpecialKey::right_alt},  // AltGr
    KeySymbolRow{XK_Caps_Lock, SpecialKey::caps_lock},
    KeySymbolRow{XK_Num_Lock, SpecialKey::num_lock},
    KeySymbolRow{XK_Scroll_Lock, SpecialKey::scroll_lock},
    KeySymbolRow{XK_Pause, SpecialKey::pause},
    KeySymbolRow{XK_Break, SpecialKey::break_key},  // Ctrl+Pause
};

struct ScanCodeRow {
  unsigned linux_code;
  unsigned char scan_code;
};

// Keys beyond the main block, whose PC scan codes (after the E0 prefix, where they have one)
// differ from their Linux input codes: the national keys of Japanese, Korean and Brazilian
// keyboards, then the extended keys. The cursor block shares the keypad's codes, as a PC's
// BIOS reports them.
constexpr std::array kExtendedScanCodes{
    ScanCodeRow{89, 0x73},        // Ro (Japanese)
    ScanCodeRow{90, 0x78},        // Katakana
    ScanCodeRow{91, 0x77},        // Hiragana
    ScanCodeRow{92, 0x79},        // Henkan
    ScanCodeRow{93, 0x70},        // Hiragana/Katakana
    ScanCodeRow{94, 0x7B},        // Muhenkan
    ScanCodeRow{95, 0x5C},        // keypad comma (Japanese)
    ScanCodeRow{96, 28},          // keypad Enter
    ScanCodeRow{97, 29 | 0x80},   // right Ctrl
    ScanCodeRow{98, 53},          // keypad /
    ScanCodeRow{99, 55},          // Print Screen
    ScanCodeRow{100, 56 | 0x80},  // right Alt
    ScanCodeRow{102, 71},         // Home
    ScanCodeRow{103, 72},         // Up
    ScanCodeRow{104, 73},         // Page Up
    ScanCodeRow{105, 75},         // Left
    ScanCodeRow{106, 77},         // Right
    ScanCodeRow{107, 79},         // End
    ScanCodeRow{108, 80},         // Down
    ScanCodeRow{109, 81},         // Page Down
    ScanCodeRow{110, 82},         // Insert
    ScanCodeRow{111, 83},         // Delete
    ScanCodeRow{117, 0x59},       // keypad =
    ScanCodeRow{121, 0x7E},       // keypad comma (Brazilian)
    ScanCodeRow{122, 0xF2},       // Hangul
    ScanCodeRow{123, 0xF1},       // Hanja
    ScanCodeRow{124, 0x7D},       // Yen
    ScanCodeRow{125, 91},         // left Windows key
    ScanCodeRow{126, 92},         // right Windows key
    ScanCodeRow{127, 93},         // Menu
};

constexpr unsigned kEvdevOffset = 8;         // X11 key code = Linux input code + 8
constexpr unsigned kLastMainBlockCode = 88;  // F12: up to here Linux codes are the scan codes
constexpr unsigned kUnusedLinuxCode = 84;

std::optional<SpecialKey> special_of(unsigned long key_symbol, bool ctrl) {
  for (const KeySymbolRow& row : kKeySymbols) {
    if (row.key_symbol != key_symbol) continue;
    if (row.key == SpecialKey::pause && ctrl) return SpecialKey::break_key;
    return row.key;
  }
  return std::nullopt;
}

}  // namespace

std::optional<unsigned char> latin1_to_cp437(unsigned char latin1) {
  if (latin1 < 0x80) return latin1;
  if (latin1 < 0xA0) return std::nullopt;  // C1 controls
  const unsigned char cp437 = kLatin1High[latin1 - 0xA0];
  if (cp437 == 0) return std::nullopt;
  return cp437;
}

std::optional<unsigned char> pc_scan_code(unsigned x11_key_code) {
  if (x11_key_code <= kEvdevOffset) return std::nullopt;
  const unsigned linux_code = x11_key_code - kEvdevOffset;
  if (linux_code <= kLastMainBlockCode && linux_code != kUnusedLinuxCode) {
    return static_cast<unsigned char>(linux_code);
  }
  for (const ScanCodeRow& row : kExtendedScanCodes) {
    if (row.linux_code == linux_code) return row.scan_code;
  }
  return std::nullopt;
}

std::optional<KeyStroke> key_from_x11(unsigned x11_key_code, unsigned long key_symbol,
                                      std::string_view text, bool ctrl) {
  if (const auto special = special_of(key_symbol, ctrl)) return special_key(*special);
  // A zero byte (Ctrl+Space, Ctrl+2) would read in key_queue as the start of a scan code.
  if (!text.empty() && text.front() != '\0') {
    if (const auto cp437 = latin1_to_cp437(static_cast<unsigned char>(text.front()))) {
      return character_key(*cp437);
    }
  }
  if (const auto scan_code = pc_scan_code(x11_key_code)) return scan_code_key(*scan_code);
  return std::nullopt;
}

}  // namespace console::window
