// Test tool: sends a flood of key events to the focused window as fast as the X server takes
// them (XTest): PAIRS presses and releases of letters. The last NEWEST pairs are the letters
// n to z in turn, all before them a to m in turn, so that a reader of the line typed can tell
// the flood's oldest keys from its newest without counting.
// Usage: key_flood PAIRS NEWEST
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: key_flood PAIRS NEWEST\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (display == nullptr ||
      !XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    std::fprintf(stderr, "key_flood: no display with the XTEST extension\n");
    return 1;
  }
  const int pairs = std::atoi(argv[1]);
  const int oldest = pairs - std::atoi(argv[2]);
  for (int i = 0; i < pairs; ++i) {
    const KeySym letter = i < oldest ? XK_a + i % 13 : XK_n + (i - oldest) % 13;
    const KeyCode key = XKeysymToKeycode(display, letter);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
