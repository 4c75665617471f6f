// Watches a window from outside its process, on the same X display: when its content changes
// (XDamage), what a cell shows (XGetImage), and keys sent to it (XTest). Times are
// CLOCK_MONOTONIC nanoseconds, the clock Python's time.monotonic_ns() reads.
//
//   probe frames WINDOW SECONDS        one line per content change: its time
//   probe keys WINDOW COUNT ROW COLUMN  types COUNT letters, the i-th expected in cell
//                                       (ROW, COLUMN + i); one line per key: ns to the screen
//   probe appear X Y WIDTH HEIGHT       prints "ready", waits for a new top-level window
//                                       and prints the time its rectangle first shows a
//                                       non-black pixel, then the window's id
//   probe press                       sends a space bar press and release; prints the time
//   probe watch WINDOW X Y WIDTH HEIGHT SECONDS
//                                       one line per content change: its time and a hash
//                                       of the rectangle's pixels
//   probe end WINDOW PID close|break    asks the window to close as a window manager does
//                                       (WM_DELETE_WINDOW) or presses Ctrl+Break (XTest);
//                                       prints the ns from the moment the X server has the
//                                       request to the end of process PID
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <thread>

#include "close_request.h"

namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

std::int64_t now_ns() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "probe: %s\n", what);
  std::exit(2);
}

struct Damage {
  Display* display;
  int event_base = 0;
  Damage(Display* d) : display(d) {
    int error_base = 0;
    if (!XDamageQueryExtension(display, &event_base, &error_base)) fail("no DAMAGE extension");
  }
  ::Damage watch(Window window) { return XDamageCreate(display, window, XDamageReportNonEmpty); }
};

// Waits for the next event up to a deadline; false at the deadline.
bool next_event(Display* display, XEvent& event, std::int64_t deadline_ns) {
  while (XPending(display) == 0) {
    const std::int64_t left = deadline_ns - now_ns();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left / 1'000'000 + 1));
  }
  XNextEvent(display, &event);
  return true;
}

// The time of the next content change, or 0 at the deadline. Several damage reports from one
// redraw come together: those already queued are taken with it.
std::int64_t next_change(Display* display, const Damage& damage, ::Damage handle,
                         std::int64_t deadline_ns) {
  XEvent event;
  while (next_event(display, event, deadline_ns)) {
    if (event.type != damage.event_base + XDamageNotify) continue;
    const std::int64_t at = now_ns();
    XDamageSubtract(display, handle, None, None);
    XSync(display, False);
    return at;
  }
  return 0;
}

// Whether any pixel of the rectangle is not black; false when it cannot be read.
bool lit(Display* display, Window window, int x, int y, int width, int height) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  if (attributes.map_state != IsViewable || x + width > attributes.width ||
      y + height > attributes.height) {
    return false;
  }
  XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool any = false;
  for (int j = 0; j < height && !any; ++j) {
    for (int i = 0; i < width && !any; ++i) any = (XGetPixel(image, i, j) & 0xFFFFFF) != 0;
  }
  XDestroyImage(image);
  return any;
}

std::uint64_t pixel_hash(Display* display, Window window, int x, int y, int width, int height) {
  XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  std::uint64_t hash = 1469598103934665603ULL;
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      hash = (hash ^ (XGetPixel(image, i, j) & 0xFFFFFF)) * 1099511628211ULL;
    }
  }
  XDestroyImage(image);
  return hash;
}

int frames(Display* display, Window window, double seconds) {
  Damage damage(display);
  const ::Damage handle = damage.watch(window);
  XSync(display, False);
  const std::int64_t end = now_ns() + static_cast<std::int64_t>(seconds * 1e9);
  while (const std::int64_t at = next_change(display, damage, handle, end)) {
    std::printf("%lld\n", static_cast<long long>(at));
  }
  return 0;
}

int watch(Display* display, Window window, int x, int y, int width, int height, double seconds) {
  Damage damage(display);
  const ::Damage handle = damage.watch(window);
  XSync(display, False);
  const std::int64_t end = now_ns() + static_cast<std::int64_t>(seconds * 1e9);
  std::printf("%lld %016llx\n", static_cast<long long>(now_ns()),
              static_cast<unsigned long long>(pixel_hash(display, window, x, y, width, height)));
  while (const std::int64_t at = next_change(display, damage, handle, end)) {
    std::printf("%lld %016llx\n", static_cast<long long>(at),
                static_cast<unsigned long long>(pixel_hash(display, window, x, y, width, height)));
    std::fflush(stdout);
  }
  return 0;
}

int keys(Display* display, Window window, int count, int row, int column) {
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    fail("no XTEST extension");
  }
  Damage damage(display);
  const ::Damage handle = damage.watch(window);
  const KeyCode letter = XKeysymToKeycode(display, XK_a);
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> gap_ms(90, 160);  // spread the keys over the frame phase
  for (int i = 0; i < count; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(gap_ms(random)));
    const int x = (column - 1 + i) * kCellWidth;
    const int y = (row - 1) * kCellHeight;
    if (lit(display, window, x, y, kCellWidth, kCellHeight)) fail("the cell is not blank");
    XDamageSubtract(display, handle, None, None);
    XTestFakeKeyEvent(display, letter, True, CurrentTime);
    XTestFakeKeyEvent(display, letter, False, CurrentTime);
    XSync(display, False);
    const std::int64_t sent = now_ns();
    const std::int64_t deadline = sent + 2'000'000'000LL;
    std::int64_t shown = 0;
    while (shown == 0) {
      const std::int64_t at = next_change(display, damage, handle, deadline);
      if (at == 0) fail("the key did not reach the screen within 2 s");
      if (lit(display, window, x, y, kCellWidth, kCellHeight)) shown = at;
    }
    std::printf("%lld\n", static_cast<long long>(shown - sent));
    std::fflush(stdout);
  }
  return 0;
}

int press(Display* display) {
  const KeyCode space = XKeysymToKeycode(display, XK_space);
  XTestFakeKeyEvent(display, space, True, CurrentTime);
  XTestFakeKeyEvent(display, space, False, CurrentTime);
  XSync(display, False);
  std::printf("%lld\n", static_cast<long long>(now_ns()));
  return 0;
}

int end(Display* display, Window window, pid_t pid, const std::string& how) {
  // Opened before the request, so that the end cannot come first; readable once every thread
  // of the process has ended.
  // Through syscall(): glibc 2.36's <sys/pidfd.h> declares pidfd_open without C linkage.
  const int process = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (process < 0) fail("cannot open the process");
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    fail("no XTEST extension");
  }
  const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
  const KeyCode pause = XKeysymToKeycode(display, XK_Pause);
  if (how == "close") {
    send_close_request(display, window);
  } else if (how == "break") {
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, pause, True, CurrentTime);
  } else {
    fail("end: close or break");
  }
  XSync(display, False);
  const std::int64_t sent = now_ns();
  if (how == "break") {
    // Let go, or the server would hold Ctrl down for the display's next programs.
    XTestFakeKeyEvent(display, pause, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XSync(display, False);
  }
  pollfd fd{process, POLLIN, 0};
  if (poll(&fd, 1, 10'000) != 1) fail("the process did not end within 10 s");
  const std::int64_t ended = now_ns();
  close(process);
  std::printf("%lld\n", static_cast<long long>(ended - sent));
  return 0;
}

int appear(Display* display, int x, int y, int width, int height) {
  Damage damage(display);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  const std::int64_t deadline = now_ns() + 60'000'000'000LL;
  XEvent event;
  Window window = None;
  while (window == None) {
    if (!next_event(display, event, deadline)) fail("no window appeared");
    if (event.type == MapNotify && event.xmap.event == root) window = event.xmap.window;
  }
  // With no window manager a new window sits one pixel off the screen's corner, where its
  // edge cannot be read: put it at the corner.
  XMoveWindow(display, window, 0, 0);
  const ::Damage handle = damage.watch(window);
  XSync(display, False);
  std::int64_t at = now_ns();
  while (!lit(display, window, x, y, width, height)) {
    at = next_change(display, damage, handle, deadline);
    if (at == 0) fail("the window stayed black");
  }
  std::printf("%lld %lu\n", static_cast<long long>(at), window);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) fail("usage: probe frames|keys|appear|press|watch|end ...");
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) fail("cannot open the display");
  // A window read while it is being resized or unmapped gives no image, not the end.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const std::string command = argv[1];
  auto arg = [&](int i) {
    if (i >= argc) fail("missing argument");
    return argv[i];
  };
  if (command == "frames") {
    return frames(display, std::strtoul(arg(2), nullptr, 0), std::atof(arg(3)));
  }
  if (command == "keys") {
    return keys(display, std::strtoul(arg(2), nullptr, 0), std::atoi(arg(3)), std::atoi(arg(4)),
                std::atoi(arg(5)));
  }
  if (command == "appear") {
    return appear(display, std::atoi(arg(2)), std::atoi(arg(3)), std::atoi(arg(4)),
                  std::atoi(arg(5)));
  }
  if (command == "press") return press(display);
  if (command == "watch") {
    return watch(display, std::strtoul(arg(2), nullptr, 0), std::atoi(arg(3)), std::atoi(arg(4)),
                 std::atoi(arg(5)), std::atoi(arg(6)), std::atof(arg(7)));
  }
  if (command == "end") {
    return end(display, std::strtoul(arg(2), nullptr, 0), std::atoi(arg(3)), arg(4));
  }
  fail("unknown command");
}
