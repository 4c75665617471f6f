#include "console/window/key_translation.h"

#include <GL/freeglut.h>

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

struct GlutSpecialKey {
  int glut_key;
  SpecialKey key;
};

// freeglut's special keys; any other it reports (there are none on X11 today) is dropped.
constexpr std::array kGlutSpecialKeys{
    GlutSpecialKey{GLUT_KEY_F1, SpecialKey::f1},
    GlutSpecialKey{GLUT_KEY_F2, SpecialKey::f2},
    GlutSpecialKey{GLUT_KEY_F3, SpecialKey::f3},
    GlutSpecialKey{GLUT_KEY_F4, SpecialKey::f4},
    GlutSpecialKey{GLUT_KEY_F5, SpecialKey::f5},
    GlutSpecialKey{GLUT_KEY_F6, SpecialKey::f6},
    GlutSpecialKey{GLUT_KEY_F7, SpecialKey::f7},
    GlutSpecialKey{GLUT_KEY_F8, SpecialKey::f8},
    GlutSpecialKey{GLUT_KEY_F9, SpecialKey::f9},
    GlutSpecialKey{GLUT_KEY_F10, SpecialKey::f10},
    GlutSpecialKey{GLUT_KEY_F11, SpecialKey::f11},
    GlutSpecialKey{GLUT_KEY_F12, SpecialKey::f12},
    GlutSpecialKey{GLUT_KEY_LEFT, SpecialKey::left},
    GlutSpecialKey{GLUT_KEY_UP, SpecialKey::up},
    GlutSpecialKey{GLUT_KEY_RIGHT, SpecialKey::right},
    GlutSpecialKey{GLUT_KEY_DOWN, SpecialKey::down},
    GlutSpecialKey{GLUT_KEY_PAGE_UP, SpecialKey::page_up},
    GlutSpecialKey{GLUT_KEY_PAGE_DOWN, SpecialKey::page_down},
    GlutSpecialKey{GLUT_KEY_HOME, SpecialKey::home},
    GlutSpecialKey{GLUT_KEY_END, SpecialKey::end},
    GlutSpecialKey{GLUT_KEY_INSERT, SpecialKey::insert},
    GlutSpecialKey{GLUT_KEY_DELETE, SpecialKey::delete_key},
    GlutSpecialKey{GLUT_KEY_NUM_LOCK, SpecialKey::num_lock},
    GlutSpecialKey{GLUT_KEY_SHIFT_L, SpecialKey::left_shift},
    GlutSpecialKey{GLUT_KEY_SHIFT_R, SpecialKey::right_shift},
    GlutSpecialKey{GLUT_KEY_CTRL_L, SpecialKey::left_ctrl},
    GlutSpecialKey{GLUT_KEY_CTRL_R, SpecialKey::right_ctrl},
    GlutSpecialKey{GLUT_KEY_ALT_L, SpecialKey::left_alt},
    GlutSpecialKey{GLUT_KEY_ALT_R, SpecialKey::right_alt},
};

}  // namespace

std::optional<unsigned char> latin1_to_cp437(unsigned char latin1) {
  if (latin1 < 0x80) return latin1;
  if (latin1 < 0xA0) return std::nullopt;  // C1 controls
  const unsigned char cp437 = kLatin1High[latin1 - 0xA0];
  if (cp437 == 0) return std::nullopt;
  return cp437;
}

std::optional<KeyStroke> key_from_glut_character(unsigned char ch) {
  switch (ch) {
    case 0:  // Ctrl+Space, Ctrl+@: a zero byte would read as the start of an extended key
      return std::nullopt;
    case 127:  // X11 reports the Delete key as DEL
      return special_key(SpecialKey::delete_key);
    case kPauseByte:
      return special_key(SpecialKey::pause);
    case kBreakByte:
      return special_key(SpecialKey::break_key);
    case kCapsLockByte:
      return special_key(SpecialKey::caps_lock);
    case kScrollLockByte:
      return special_key(SpecialKey::scroll_lock);
    default:
      break;
  }
  const std::optional<unsigned char> cp437 = latin1_to_cp437(ch);
  if (!cp437) return std::nullopt;
  return character_key(*cp437);
}

std::optional<KeyStroke> key_from_glut_special(int key) {
  for (const auto& [glut_key, special] : kGlutSpecialKeys) {
    if (glut_key == key) return special_key(special);
  }
  return std::nullopt;
}

}  // namespace console::window
