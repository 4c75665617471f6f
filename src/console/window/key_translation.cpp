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
  std::optional<SpecialKey> special;
  switch (key) {
    case GLUT_KEY_F1:
      special = SpecialKey::f1;
      break;
    case GLUT_KEY_F2:
      special = SpecialKey::f2;
      break;
    case GLUT_KEY_F3:
      special = SpecialKey::f3;
      break;
    case GLUT_KEY_F4:
      special = SpecialKey::f4;
      break;
    case GLUT_KEY_F5:
      special = SpecialKey::f5;
      break;
    case GLUT_KEY_F6:
      special = SpecialKey::f6;
      break;
    case GLUT_KEY_F7:
      special = SpecialKey::f7;
      break;
    case GLUT_KEY_F8:
      special = SpecialKey::f8;
      break;
    case GLUT_KEY_F9:
      special = SpecialKey::f9;
      break;
    case GLUT_KEY_F10:
      special = SpecialKey::f10;
      break;
    case GLUT_KEY_F11:
      special = SpecialKey::f11;
      break;
    case GLUT_KEY_F12:
      special = SpecialKey::f12;
      break;
    case GLUT_KEY_LEFT:
      special = SpecialKey::left;
      break;
    case GLUT_KEY_UP:
      special = SpecialKey::up;
      break;
    case GLUT_KEY_RIGHT:
      special = SpecialKey::right;
      break;
    case GLUT_KEY_DOWN:
      special = SpecialKey::down;
      break;
    case GLUT_KEY_PAGE_UP:
      special = SpecialKey::page_up;
      break;
    case GLUT_KEY_PAGE_DOWN:
      special = SpecialKey::page_down;
      break;
    case GLUT_KEY_HOME:
      special = SpecialKey::home;
      break;
    case GLUT_KEY_END:
      special = SpecialKey::end;
      break;
    case GLUT_KEY_INSERT:
      special = SpecialKey::insert;
      break;
    case GLUT_KEY_DELETE:
      special = SpecialKey::delete_key;
      break;
    case GLUT_KEY_NUM_LOCK:
      special = SpecialKey::num_lock;
      break;
    case GLUT_KEY_SHIFT_L:
      special = SpecialKey::left_shift;
      break;
    case GLUT_KEY_SHIFT_R:
      special = SpecialKey::right_shift;
      break;
    case GLUT_KEY_CTRL_L:
      special = SpecialKey::left_ctrl;
      break;
    case GLUT_KEY_CTRL_R:
      special = SpecialKey::right_ctrl;
      break;
    case GLUT_KEY_ALT_L:
      special = SpecialKey::left_alt;
      break;
    case GLUT_KEY_ALT_R:
      special = SpecialKey::right_alt;
      break;
    default:
      break;
  }
  if (!special) return std::nullopt;
  return special_key(*special);
}

}  // namespace console::window
