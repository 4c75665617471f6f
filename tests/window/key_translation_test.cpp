#include "console/window/key_translation.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <set>

namespace console::window {
namespace {

struct CharacterCase {
  unsigned char glut;
  std::optional<int> code;  // nullopt: dropped
  std::string entry;
};

TEST(KeyTranslation, CharacterKeys) {
  const CharacterCase cases[] = {
      {'a', 'a', "a"},
      {'Z', 'Z', "Z"},
      {' ', ' ', " "},
      {8, 8, "\b"},
      {13, 13, "\r"},
      {27, 27, "\x1b"},
      {'~', '~', "~"},
      {1, 1, "\x01"},                             // Ctrl+A
      {0, std::nullopt, ""},                      // Ctrl+Space
      {0xE9, 0x82, "\x82"},                       // é: its code page 437 byte
      {0xDF, 0xE1, "\xE1"},                       // ß
      {0xA0, 0xFF, "\xFF"},                       // no-break space
      {0xA4, std::nullopt, ""},                   // ¤: not in code page 437
      {0xC3, std::nullopt, ""},                   // Ã
      {0x85, std::nullopt, ""},                   // a C1 control
      {127, 256 + 83, std::string("\0\x53", 2)},  // Delete
      {kPauseByte, 256 + (69 | 0x80), ""},        // Pause
      {kBreakByte, 256 + (70 | 0x80), ""},        // Ctrl+Pause
      {kCapsLockByte, 256 + 58, ""},
      {kScrollLockByte, 256 + 70, ""},
  };
  for (const CharacterCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.glut));
    const std::optional<KeyStroke> key = key_from_glut_character(c.glut);
    ASSERT_EQ(key.has_value(), c.code.has_value());
    if (!key) continue;
    EXPECT_EQ(key->code, *c.code);
    EXPECT_EQ(key->entry, c.entry);
  }
}

TEST(KeyTranslation, SpecialKeys) {
  struct Case {
    int glut;
    std::optional<int> code;
    bool enters_key_queue;
  };
  const Case cases[] = {
      {GLUT_KEY_F1, 256 + 59, true},         {GLUT_KEY_F12, 256 + 88, true},
      {GLUT_KEY_UP, 256 + 72, true},         {GLUT_KEY_LEFT, 256 + 75, true},
      {GLUT_KEY_PAGE_DOWN, 256 + 81, true},  {GLUT_KEY_INSERT, 256 + 82, true},
      {GLUT_KEY_DELETE, 256 + 83, true},     {GLUT_KEY_SHIFT_L, 256 + 42, false},
      {GLUT_KEY_SHIFT_R, 256 + 54, false},   {GLUT_KEY_CTRL_L, 256 + 29, false},
      {GLUT_KEY_ALT_L, 256 + 56, false},     {GLUT_KEY_NUM_LOCK, 256 + 69, false},
      {GLUT_KEY_BEGIN, std::nullopt, false}, {GLUT_KEY_SUPER_L, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.glut);
    const std::optional<KeyStroke> key = key_from_glut_special(c.glut);
    ASSERT_EQ(key.has_value(), c.code.has_value());
    if (!key) continue;
    EXPECT_EQ(key->code, *c.code);
    EXPECT_EQ(key->entry.empty(), !c.enters_key_queue);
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
