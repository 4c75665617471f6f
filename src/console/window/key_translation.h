// freeglut's key reports to console keys. freeglut gives a character key as the Latin-1 byte
// X11 makes of it (control characters for Ctrl+letter), and other keys as GLUT_KEY_* codes.
// Pure functions: no freeglut state is read here.
//
// What GLUT cannot tell apart: Backspace and Ctrl+H (both 8), Tab and Ctrl+I, Enter and
// Ctrl+M. Keys with no console meaning (Super, Menu, Print, keypad 5 without Num Lock) and
// Latin-1 characters code page 437 has no glyph for are dropped.
#pragma once

#include <optional>

#include "console/keys.h"

namespace console::window {

// Bytes that x11_keys binds to the keys X11 gives no text for, so that they arrive through
// freeglut's keyboard callback. They lie in Latin-1's C1 control range, which no X11 key
// produces on its own.
inline constexpr unsigned char kPauseByte = 0x90;
inline constexpr unsigned char kBreakByte = 0x91;
inline constexpr unsigned char kCapsLockByte = 0x92;
inline constexpr unsigned char kScrollLockByte = 0x93;

// The code page 437 byte for a Latin-1 character, if code page 437 has it.
std::optional<unsigned char> latin1_to_cp437(unsigned char latin1);

// A key from freeglut's keyboard callback (press or release).
std::optional<KeyStroke> key_from_glut_character(unsigned char ch);
// A key from freeglut's special-key callback (press or release).
std::optional<KeyStroke> key_from_glut_special(int key);

}  // namespace console::window
