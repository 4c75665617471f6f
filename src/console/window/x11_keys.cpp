#include "console/window/x11_keys.h"

#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <array>

#include "console/window/key_translation.h"

namespace console::window {

namespace {

// One key of each modifier bit, so that a binding can name any combination of them.
constexpr std::array<KeySym, 7> kModifierKeys = {
    XK_Shift_L, XK_Caps_Lock, XK_Control_L, XK_Alt_L, XK_Num_Lock, XK_Super_L, XK_ISO_Level3_Shift,
};
constexpr unsigned kControlBit = 1u << 2;

// X11 uses a binding only when the modifiers held are exactly the binding's, so each key is
// bound once for every combination.
void bind_for_all_modifiers(Display* display, KeySym key, unsigned char plain,
                            unsigned char with_control) {
  std::array<KeySym, kModifierKeys.size()> held{};
  for (unsigned combination = 0; combination < (1u << kModifierKeys.size()); ++combination) {
    int count = 0;
    for (std::size_t bit = 0; bit < kModifierKeys.size(); ++bit) {
      if ((combination & (1u << bit)) != 0) held[count++] = kModifierKeys[bit];
    }
    const unsigned char byte = (combination & kControlBit) != 0 ? with_control : plain;
    XRebindKeysym(display, key, held.data(), count, &byte, 1);
  }
}

}  // namespace

void set_up_x11_keyboard() {
  Display* display = glXGetCurrentDisplay();
  if (display == nullptr) return;
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display, True, &supported);
  // XRebindKeysym looks up modifier masks while holding the display lock; with the keyboard
  // map not yet loaded, loading it there deadlocks (libX11 1.8). Load it first.
  for (KeySym key : kModifierKeys) XkbKeysymToModifiers(display, key);
  bind_for_all_modifiers(display, XK_Pause, kPauseByte, kBreakByte);
  bind_for_all_modifiers(display, XK_Break, kBreakByte, kBreakByte);
  bind_for_all_modifiers(display, XK_Caps_Lock, kCapsLockByte, kCapsLockByte);
  bind_for_all_modifiers(display, XK_Scroll_Lock, kScrollLockByte, kScrollLockByte);
}

unsigned x11_key_code_of(unsigned char byte) {
  Display* display = glXGetCurrentDisplay();
  if (display == nullptr) return 0;
  KeySym key = NoSymbol;
  switch (byte) {
    case kPauseByte:
    case kBreakByte:
      key = XK_Pause;
      break;
    case kCapsLockByte:
      key = XK_Caps_Lock;
      break;
    case kScrollLockByte:
      key = XK_Scroll_Lock;
      break;
    case 8:
      key = XK_BackSpace;
      break;
    case 9:
      key = XK_Tab;
      break;
    case 13:
      key = XK_Return;
      break;
    case 27:
      key = XK_Escape;
      break;
    case 127:
      key = XK_Delete;
      break;
    default:
      if (byte >= 1 && byte <= 26) {
        key = XK_a + (byte - 1);  // Ctrl+letter
      } else if ((byte >= 0x20 && byte <= 0x7E) || byte >= 0xA0) {
        key = byte;  // Latin-1 key symbols are the characters' own codes
      }
      break;
  }
  if (key == NoSymbol) return 0;
  return XKeysymToKeycode(display, key);
}

}  // namespace console::window
