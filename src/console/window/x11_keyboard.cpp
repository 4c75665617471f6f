#include "console/window/x11_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>

#include "console/window/key_translation.h"

namespace console::window {

X11Keyboard::~X11Keyboard() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

bool X11Keyboard::open(const char* display_name, unsigned long window) {
  display_ = XOpenDisplay(display_name);
  if (display_ == nullptr) return false;
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display_, True, &supported);
  XSelectInput(display_, window, KeyPressMask | KeyReleaseMask | FocusChangeMask);
  XFlush(display_);
  return true;
}

int X11Keyboard::fd() const {
  return display_ != nullptr ? ConnectionNumber(display_) : -1;
}

std::vector<KeyReport> X11Keyboard::take_reports() {
  std::vector<KeyReport> reports;
  if (display_ == nullptr) return reports;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    // The key map changed (a layout switch; xdotool lending a key code a symbol): key
    // symbols are looked up in the new one from here on.
    if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
    // Focus moving to a window inside this one keeps the keys here (freeglut makes none).
    if (event.type == FocusOut && event.xfocus.detail != NotifyInferior) {
      reports.push_back(KeyReport{KeyReport::Kind::focus_lost, 0, std::nullopt, {}});
      continue;
    }
    if (event.type != KeyPress && event.type != KeyRelease) continue;
    XKeyEvent& key = event.xkey;
    KeyReport report{event.type == KeyPress ? KeyReport::Kind::press : KeyReport::Kind::release,
                     key.keycode, std::nullopt,
                     Modifiers{(key.state & ShiftMask) != 0, (key.state & ControlMask) != 0,
                               (key.state & Mod1Mask) != 0}};
    if (report.kind == KeyReport::Kind::press) {
      std::array<char, 16> text{};
      KeySym key_symbol = NoSymbol;
      const int length =
          XLookupString(&key, text.data(), static_cast<int>(text.size()), &key_symbol, nullptr);
      report.key = key_from_x11(key.keycode, key_symbol,
                                std::string_view(text.data(), length > 0 ? length : 0),
                                report.modifiers.ctrl);
    }
    reports.push_back(report);
  }
  return reports;
}

}  // namespace console::window
