// X11 key reports to console keys. Pure functions: no X server is asked anything here.
//
// A key press is decided in this order: a key of the console's own table by its key symbol
// (function and cursor keys, modifiers, lock keys, Pause and Break); else the character X11
// makes of it (Latin-1, control characters for Ctrl+letter), as its code page 437 byte; else
// a zero and the PC scan code of the physical key (Shift+Tab, keypad 5 with Num Lock off,
// Menu, Windows keys, Print Screen, the letters of a non-Latin layout, Ctrl+Space). Keys a PC
// keyboard has no scan code for (media and vendor keys) are dropped.
#pragma once

#include <optional>
#include <string_view>

#include "console/keys.h"

namespace console::window {

// The code page 437 byte for a Latin-1 character, if code page 437 has it.
std::optional<unsigned char> latin1_to_cp437(unsigned char latin1);

// The PC set 1 scan code of an X11 key code, on the evdev key codes every current X server
// uses (Linux input code + 8).
std::optional<unsigned char> pc_scan_code(unsigned x11_key_code);

// A key press as X11 reports it: its key code, the key symbol and the Latin-1 text that
// XLookupString makes of it with the modifiers held, and whether Ctrl is held.
std::optional<KeyStroke> key_from_x11(unsigned x11_key_code, unsigned long key_symbol,
                                      std::string_view text, bool ctrl);

}  // namespace console::window
