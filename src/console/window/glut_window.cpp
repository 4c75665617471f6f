#include "console/window/glut_window.h"

#include <GL/glew.h>
// GLEW first: it must see OpenGL's headers before freeglut includes them.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/window/key_translation.h"
#include "console/window/page_pixels.h"

namespace console::window {

namespace {

// freeglut's callbacks are plain C functions with no user pointer: this is the one window
// they reach. Set by the constructor, cleared by the destructor, window thread only.
GlutWindow* g_window = nullptr;

// The window draws a new frame as soon as it is published, at most once in this spacing (60
// a second); with nothing new it still looks at the program this often (its end, the error box).
constexpr int kRedrawSpacingMs = 16;
constexpr int kIdleCheckMs = 50;
constexpr int kStartColumns = 80;
constexpr int kStartRows = 25;

// Without an X display freeglut ends the process with a message of its own that does not say
// what to do: say it first, in one line, and exit 1.
void exit_without_display(int argc, char** argv) {
  const char* name = nullptr;  // freeglut's -display option, else $DISPLAY
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-display") == 0) name = argv[i + 1];
  }
  ::Display* display = XOpenDisplay(name);
  if (display != nullptr) {
    XCloseDisplay(display);
    return;
  }
  const char* shown = XDisplayName(name);
  if (shown == nullptr || *shown == '\0') {
    std::fprintf(stderr,
                 "quimbly: no X display to open the window on (DISPLAY is not set): start it "
                 "from a desktop session\n");
  } else {
    std::fprintf(stderr,
                 "quimbly: cannot open the X display \"%s\" to open the window on: start it "
                 "from a desktop session\n",
                 shown);
  }
  std::exit(1);
}

}  // namespace

GlutWindow::GlutWindow(Runtime& runtime, ErrorBox& errors, int& argc, char** argv)
    : runtime_(runtime), errors_(errors) {
  exit_without_display(argc, argv);
  g_window = this;
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(width_, height_);
  window_ = glutCreateWindow("Untitled");
  open_ = true;
  if (!renderer_.initialise()) std::exit(1);

  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  glutMouseFunc(on_mouse);
  glutCloseFunc(on_close);
  glutWindowStatusFunc(on_window_status);

  // Frames are published on the game and housekeeping threads: each wakes the window thread
  // through this counter, so that a frame reaches the screen when it is made, not at the
  // next tick of a timer.
  display_ = glXGetCurrentDisplay();
  news_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (display_ == nullptr || news_fd_ < 0) {
    std::fprintf(stderr, "quimbly: cannot watch for frames\n");
    std::exit(1);
  }
  if (!keyboard_.open(DisplayString(display_), glXGetCurrentDrawable())) {
    std::fprintf(stderr, "quimbly: cannot read the keyboard\n");
    std::exit(1);
  }
  runtime_.console().frames().set_observer([fd = news_fd_](const std::shared_ptr<const Frame>&) {
    const std::uint64_t one = 1;
    // Cannot fail short of the counter's overflow, which a waiting reader rules out.
    [[maybe_unused]] const ssize_t written = write(fd, &one, sizeof one);
  });
}

GlutWindow::~GlutWindow() {
  // run() has joined the threads that publish frames: none can write to the counter now.
  runtime_.console().frames().set_observer(nullptr);
  if (news_fd_ >= 0) close(news_fd_);
  g_window = nullptr;
}

int GlutWindow::run() {
  // The loop is ours, not glutMainLoop: freeglut's timers and waits run on the wall clock,
  // which the system may step back or forward at any time; every wait here is a poll, which
  // runs on the steady clock.
  while (open_) {
    glutMainLoopEvent();  // X events in, and a posted redraw drawn
    // After the window is gone freeglut has no current window: any call would end the process.
    if (!open_ || glutGetWindow() == 0) break;
    if (!step()) break;
  }
  // The window is gone (closed, or the program ended): nothing may wait for it any more.
  open_ = false;
  glutExit();
  runtime_.request_stop();
  errors_.shut_down();
  runtime_.join();
  return runtime_.exit_status();
}

// --- Callbacks -------------------------------------------------------------------------------

void GlutWindow::on_display() {
  if (g_window != nullptr) g_window->display();
}

void GlutWindow::on_reshape(int width, int height) {
  if (g_window == nullptr) return;
  g_window->width_ = width;
  g_window->height_ = height;
  g_window->redraw_ = true;
  glutPostRedisplay();
}

void GlutWindow::on_mouse(int button, int state, int x, int y) {
  if (g_window == nullptr || button != GLUT_LEFT_BUTTON || state != GLUT_DOWN) return;
  GlutWindow& self = *g_window;
  if (!self.errors_.open_question()) return;
  const Page page = self.view().page;
  const Placement placement =
      fit_page(self.width_, self.height_, page_width_px(page), page_height_px(page));
  const CellPosition cell = cell_at(placement, page, x, y);
  const ErrorBoxButton clicked = error_box_button_at(page, cell.row, cell.column);
  if (clicked != ErrorBoxButton::none) self.errors_.answer(clicked == ErrorBoxButton::yes);
}

void GlutWindow::on_window_status(int state) {
  if (g_window == nullptr) return;
  // freeglut draws no window that is unmapped or wholly covered; shown again, it asks for a
  // redraw itself, which draws the newest frame.
  g_window->shown_ = state == GLUT_FULLY_RETAINED || state == GLUT_PARTIALLY_RETAINED;
  if (g_window->shown_) g_window->redraw_ = true;
}

void GlutWindow::on_close() {
  if (g_window == nullptr) return;
  g_window->open_ = false;
  g_window->runtime_.request_stop();
  g_window->errors_.shut_down();
}

// --- Work ------------------------------------------------------------------------------------

void GlutWindow::key(const KeyReport& report) {
  if (report.kind == KeyReport::Kind::focus_lost) {
    // The keys held go up elsewhere, where their releases never reach this window.
    for (const auto& [x11_key_code, press] : held_) {
      if (!errors_.open_question()) runtime_.keyboard().release(press);
    }
    held_.clear();
    return;
  }
  if (report.kind == KeyReport::Kind::release) {
    // A release says what its press said; one whose press went elsewhere (the error box, or
    // before the window had the keyboard) is nobody's.
    const auto press = held_.find(report.x11_key_code);
    if (press == held_.end()) return;
    if (!errors_.open_question()) runtime_.keyboard().release(press->second);
    held_.erase(press);
    return;
  }
  if (!report.key) return;
  const KeyStroke& key = *report.key;
  // The error box has the keyboard while it is shown.
  if (errors_.open_question()) {
    const ErrorBoxButton button = error_box_key(key.code);
    if (button != ErrorBoxButton::none) errors_.answer(button == ErrorBoxButton::yes);
    return;
  }
  // A press of a key already down is its auto-repeat; its release says what its first press
  // said (Pause held, then Ctrl: the repeats read as Break, the release still as Pause).
  const bool repeat = !held_.try_emplace(report.x11_key_code, key).second;
  if (runtime_.keyboard().press(key, report.modifiers, repeat) == KeyAction::toggle_full_screen) {
    glutFullScreenToggle();
    full_screen_ = !full_screen_;
    if (!full_screen_) glutReshapeWindow(page_width_, page_height_);
  }
}

bool GlutWindow::step() {
  for (const KeyReport& report : keyboard_.take_reports()) key(report);
  if (runtime_.finished()) return false;
  const auto frame = runtime_.console().frames().latest();
  if (frame) {
    fit_window_to(frame->page);
    if (frame->serial != checked_frame_) {
      // The housekeeping thread makes a frame every 32 ms whether or not the page changed;
      // only a change is worth drawing.
      if (!drawn_frame_ || !(drawn_frame_->page == frame->page)) redraw_ = true;
      checked_frame_ = frame->serial;
    }
  }
  const auto question = errors_.open_question();
  const std::uint64_t question_serial = question ? question->serial : 0;
  if (question_serial != drawn_question_) redraw_ = true;
  int wait_ms = kIdleCheckMs;
  // A window not shown is not drawn: it waits as if nothing were new until it is shown again.
  if (redraw_ && shown_) {
    const std::int64_t since_ms =
        (runtime_.console().clock().steady_ns() - last_redraw_ns_) / kNsPerMs;
    if (since_ms >= kRedrawSpacingMs) {
      glutPostRedisplay();  // drawn by the next glutMainLoopEvent, at once
      return true;
    }
    wait_ms = static_cast<int>(std::max<std::int64_t>(1, kRedrawSpacingMs - since_ms));
  }
  // Every wait of the window thread is here, so keys are read the moment they come.
  wait_for_news(wait_ms);
  return true;
}

void GlutWindow::wait_for_news(int timeout_ms) {
  // The wait for X events, keys and (while shown) frames is here, on all at once. Events Xlib
  // has already read would not wake the poll.
  if (XEventsQueued(display_, QueuedAlready) > 0) return;
  XFlush(display_);
  pollfd fds[] = {{ConnectionNumber(display_), POLLIN, 0},
                  {keyboard_.fd(), POLLIN, 0},
                  {shown_ ? news_fd_ : -1, POLLIN, 0}};
  if (poll(fds, 3, timeout_ms) > 0 && (fds[2].revents & POLLIN) != 0) {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t taken = read(news_fd_, &count, sizeof count);
  }
}

GlutWindow::View GlutWindow::view() const {
  View view{runtime_.console().frames().latest(), errors_.open_question(),
            Page(kStartColumns, kStartRows)};
  if (view.frame) view.page = view.frame->page;
  if (view.question) view.page = with_error_box(view.page, *view.question);
  return view;
}

void GlutWindow::display() {
  // One snapshot, drawn and remembered as drawn: a frame or question that arrives meanwhile
  // is new to the next step.
  const View shown = view();
  renderer_.draw(shown.page, width_, height_);
  glutSwapBuffers();
  redraw_ = false;
  last_redraw_ns_ = runtime_.console().clock().steady_ns();
  drawn_frame_ = shown.frame;
  drawn_question_ = shown.question ? shown.question->serial : 0;
}

void GlutWindow::fit_window_to(const Page& page) {
  const int width = page_width_px(page);
  const int height = page_height_px(page);
  if (width == page_width_ && height == page_height_) return;
  page_width_ = width;
  page_height_ = height;
  if (!full_screen_) glutReshapeWindow(width, height);
  redraw_ = true;
}

}  // namespace console::window
