// The window's keyboard, read from X11 directly on a connection of its own. freeglut reports
// only the keys it can name and only by the text they make, so on X11 it loses keys (Shift+Tab,
// Menu, Print Screen, the letters of a non-Latin layout) and cannot tell which physical key a
// release belongs to (minus and keypad minus; Ctrl let go before its letter). Every X11
// client may listen to a window's keys; this one reads them whole, key code included.
//
// A held key repeats its press with one release at the end (detectable auto-repeat, set on
// this connection). When the window loses the keyboard focus, the releases of the keys held
// go to another window: a focus_lost report stands for them. Window thread only.
#pragma once

#include <optional>
#include <vector>

#include "console/keys.h"

struct _XDisplay;  // Xlib's Display, kept out of this header

namespace console::window {

struct KeyReport {
  enum class Kind {
    press,       // a key went down, or repeats while held
    release,     // a key went up
    focus_lost,  // the keyboard went to another window: no key of this one is down any more
  };
  Kind kind;
  unsigned x11_key_code;         // the physical key: a release belongs to its press by it
  std::optional<KeyStroke> key;  // presses only: what the key means to the console
  Modifiers modifiers;           // held when the key went down
};

class X11Keyboard {
 public:
  X11Keyboard() = default;
  ~X11Keyboard();
  X11Keyboard(const X11Keyboard&) = delete;
  X11Keyboard& operator=(const X11Keyboard&) = delete;

  // Connects to the display by name and listens to the keys of `window`; false if it cannot.
  bool open(const char* display_name, unsigned long window);
  // The connection's descriptor, readable when reports may be waiting.
  int fd() const;
  // Every report that has arrived since the last call, oldest first; never waits.
  std::vector<KeyReport> take_reports();

 private:
  ::_XDisplay* display_ = nullptr;
};

}  // namespace console::window
