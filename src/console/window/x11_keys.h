// What freeglut on X11 does not do for the keyboard, done on freeglut's own display
// connection: a held key repeats as presses with one release at the end (detectable
// auto-repeat), and Pause, Break, Caps Lock and Scroll Lock, for which X11 makes no text and
// freeglut reports nothing, arrive through the keyboard callback as the bytes of
// key_translation.h. Call once the window exists and its context is current.
#pragma once

namespace console::window {

void set_up_x11_keyboard();

// The X11 key code of the key that gave a byte of freeglut's keyboard callback, 0 if none is
// known. A key's release can give another byte than its press (Shift let go first: 'H' down,
// 'h' up); the key code is what they share.
unsigned x11_key_code_of(unsigned char byte);

}  // namespace console::window
