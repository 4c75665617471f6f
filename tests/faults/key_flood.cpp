// Test tool: sends a flood of key events to the focused window as fast as the X server takes
// them (XTest): PAIRS presses and releases of the letters a to z in turn, starting at a.
// Usage: key_flood PAIRS
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: key_flood PAIRS\n");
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
  for (int i = 0; i < pairs; ++i) {
    const KeyCode key = XKeysymToKeycode(display, XK_a + i % 26);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
