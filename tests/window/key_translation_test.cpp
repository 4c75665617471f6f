#include "console/window/key_translation.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

namespace console::window {
namespace {

struct X11Case {
  const char* name;
  unsigned key_code;  // evdev X11 key code: Linux input code + 8
  unsigned long key_symbol;
  std::string text;  // what XLookupString makes of the key
  bool ctrl;
  std::optional<int> code;  // nullopt: dropped
  std::string entry;        // key_queue entry; empty for keys that never enter it
};

std::string scan(int code) {
  return std::string(1, '\0') + static_cast<char>(code);
}

TEST(KeyTranslation, X11KeysToConsoleKeys) {
  const X11Case cases[] = {
      {"a", 38, XK_a, "a", false, 'a', "a"},
      {"Shift+a", 38, XK_A, "A", false, 'A', "A"},
      {"space", 65, XK_space, " ", false, ' ', " "},
      {"tilde", 49, XK_asciitilde, "~", false, '~', "~"},
      {"Backspace", 22, XK_BackSpace, "\b", false, 8, "\b"},
      {"Enter", 36, XK_Return, "\r", false, 13, "\r"},
      {"keypad Enter", 104, XK_KP_Enter, "\r", false, 13, "\r"},
      {"Esc", 9, XK_Escape, "\x1b", false, 27, "\x1b"},
      {"Ctrl+A", 38, XK_a, "\x01", true, 1, "\x01"},
      {"e acute", 26, XK_eacute, "\xE9", false, 0x82, "\x82"},
      {"sharp s", 20, XK_ssharp, "\xDF", false, 0xE1, "\xE1"},
      {"no-break space", 65, XK_nobreakspace, "\xA0", false, 0xFF, "\xFF"},
      // No code page 437 glyph, no character: a zero and the scan code.
      {"currency sign", 13, XK_currency, "\xA4", false, 256 + 5, scan(5)},
      {"Ctrl+Space", 65, XK_space, std::string(1, '\0'), true, 256 + 57, scan(57)},
      {"Ctrl+2", 11, XK_2, std::string(1, '\0'), true, 256 + 3, scan(3)},
      {"Shift+Tab", 23, XK_ISO_Left_Tab, "", false, 256 + 15, scan(15)},
      {"keypad 5, Num Lock off", 84, XK_KP_Begin, "", false, 256 + 76, scan(76)},
      {"Menu", 135, XK_Menu, "", false, 256 + 93, scan(93)},
      {"Print Screen", 107, XK_Print, "", false, 256 + 55, scan(55)},
      {"left Windows key", 133, XK_Super_L, "", false, 256 + 91, scan(91)},
      {"right Windows key", 134, XK_Super_R, "", false, 256 + 92, scan(92)},
      {"Cyrillic ef on the A key", 38, XK_Cyrillic_ef, "", false, 256 + 30, scan(30)},
      {"Henkan", 100, XK_Henkan_Mode, "", false, 256 + 0x79, scan(0x79)},
      {"Hiragana/Katakana", 101, XK_Hiragana_Katakana, "", false, 256 + 0x70, scan(0x70)},
      {"Muhenkan", 102, XK_Muhenkan, "", false, 256 + 0x7B, scan(0x7B)},
      // Keys the console knows by name.
      {"Delete", 119, XK_Delete, "\x7f", false, 256 + 83, scan(83)},
      {"keypad Delete", 91, XK_KP_Delete, "", false, 256 + 83, scan(83)},
      {"F1", 67, XK_F1, "", false, 256 + 59, scan(59)},
      {"F12", 96, XK_F12, "", false, 256 + 88, scan(88)},
      {"Up", 111, XK_Up, "", false, 256 + 72, scan(72)},
      {"keypad Up", 80, XK_KP_Up, "", false, 256 + 72, scan(72)},
      {"keypad Home", 79, XK_KP_Home, "", false, 256 + 71, scan(71)},
      {"Page Down", 117, XK_Next, "", false, 256 + 81, scan(81)},
      {"Insert", 118, XK_Insert, "", false, 256 + 82, scan(82)},
      {"Pause", 127, XK_Pause, "", false, 256 + (69 | 0x80), ""},
      {"Ctrl+Pause", 127, XK_Pause, "", true, 256 + (70 | 0x80), ""},
      {"Break", 127, XK_Break, "", true, 256 + (70 | 0x80), ""},
      {"Shift", 50, XK_Shift_L, "", false, 256 + 42, ""},
      {"right Shift", 62, XK_Shift_R, "", false, 256 + 54, ""},
      {"Ctrl", 37, XK_Control_L, "", false, 256 + 29, ""},
      {"right Ctrl", 105, XK_Control_R, "", true, 256 + (29 | 0x80), ""},
      {"Alt", 64, XK_Alt_L, "", false, 256 + 56, ""},
      {"Alt with Shift", 64, XK_Meta_L, "", false, 256 + 56, ""},
      {"AltGr", 108, XK_ISO_Level3_Shift, "", false, 256 + (56 | 0x80), ""},
      {"Caps Lock", 66, XK_Caps_Lock, "", false, 256 + 58, ""},
      {"Num Lock", 77, XK_Num_Lock, "", false, 256 + 69, ""},
      {"Scroll Lock", 78, XK_Scroll_Lock, "", false, 256 + 70, ""},
      // A key a PC keyboard has no scan code for.
      {"Mute", 121, XK_VoidSymbol, "", false, std::nullopt, ""},
  };
  for (const X11Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<KeyStroke> key = key_from_x11(c.key_code, c.key_symbol, c.text, c.ctrl);
    ASSERT_EQ(key.has_value(), c.code.has_value());
    if (!key) continue;
    EXPECT_EQ(key->code, *c.code);
    EXPECT_EQ(key->entry, c.entry);
  }
}

// Up to F12 the Linux input codes are the PC scan codes themselves (84 is not a key).
TEST(KeyTranslation, MainBlockScanCodesAreTheLinuxInputCodes) {
  for (unsigned linux_code = 1; linux_code <= 88; ++linux_code) {
    const std::optional<unsigned char> scan_code = pc_scan_code(linux_code + 8);
    if (linux_code == 84) {
      EXPECT_FALSE(scan_code.has_value());
    } else {
      EXPECT_EQ(scan_code, std::optional<unsigned char>(linux_code)) << linux_code;
    }
  }
  EXPECT_FALSE(pc_scan_code(0).has_value());
  EXPECT_FALSE(pc_scan_code(8).has_value());
}

// The national keys beyond F12, by Linux input code, and their PC set 1 scan codes.
TEST(KeyTranslation, NationalKeysHaveTheirScanCodes) {
  const std::pair<unsigned, unsigned char> keys[] = {
      {89, 0x73},   // Ro
      {90, 0x78},   // Katakana
      {91, 0x77},   // Hiragana
      {92, 0x79},   // Henkan
      {93, 0x70},   // Hiragana/Katakana
      {94, 0x7B},   // Muhenkan
      {95, 0x5C},   // keypad comma (Japanese)
      {117, 0x59},  // keypad =
      {121, 0x7E},  // keypad comma (Brazilian)
      {122, 0xF2},  // Hangul
      {123, 0xF1},  // Hanja
      {124, 0x7D},  // Yen
  };
  for (const auto& [linux_code, scan_code] : keys) {
    EXPECT_EQ(pc_scan_code(linux_code + 8), std::optional<unsigned char>(scan_code)) << linux_code;
  }
}

// Every Latin-1 character either becomes the code page 437 byte of the same character (as
// the C library's converter has it) or is dropped: none reaches the game as another glyph.
TEST(KeyTranslation, Latin1AgreesWithTheSystemConverter) {
  iconv_t convert = iconv_open("CP437", "ISO-8859-1");
  ASSERT_NE(convert, reinterpret_cast<iconv_t>(-1));
  std::set<unsigned char> produced;
  int mapped = 0;
  for (int ch = 0xA0; ch <= 0xFF; ++ch) {
    char in = static_cast<char>(ch);
    char out = 0;
    char* in_ptr = &in;
    char* out_ptr = &out;
    std::size_t in_left = 1;
    std::size_t out_left = 1;
    iconv(convert, nullptr, nullptr, nullptr, nullptr);
    const bool converts = iconv(convert, &in_ptr, &in_left, &out_ptr, &out_left) == 0;
    const std::optional<unsigned char> ours = latin1_to_cp437(static_cast<unsigned char>(ch));
    SCOPED_TRACE(ch);
    if (ours) {
      ASSERT_TRUE(converts);
      EXPECT_EQ(*ours, static_cast<unsigned char>(out));
      EXPECT_TRUE(produced.insert(*ours).second);
      ++mapped;
    } else {
      EXPECT_FALSE(converts && static_cast<unsigned char>(out) >= 0x80);
    }
  }
  iconv_close(convert);
  EXPECT_GT(mapped, 40);
}

}  // namespace
}  // namespace console::window
