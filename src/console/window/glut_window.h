// The window back end on freeglut: the process's main thread runs a loop of its own around
// freeglut's glutMainLoopEvent (freeglut's timers run on the wall clock; every wait here is a
// poll on the steady clock), turns key reports into KeyboardInput calls, and draws the newest
// frame (or the error box over it) when there is something new to show.
//
// Works: title "Untitled"; 640 x 400 at first, then the page's size whenever the page changes
// size; Alt+Enter full screen (page scaled to fit, aspect kept, black around it); every key of
// a PC keyboard, read from X11 by x11_keyboard (Pause, Ctrl+Break, held keys repeating, the
// modifiers and lock keys as keys of their own, a release matched to its press by the
// physical key, the keys held released when the focus goes elsewhere); closing the window
// stops the program at its next event check; a hidden window is not drawn and sleeps.
// Backspace and Ctrl+H give the same code (8), Tab and Ctrl+I, Enter and Ctrl+M, as on a PC.
// Cannot: report keys a PC keyboard has no scan code for (media keys).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "console/runtime.h"
#include "console/window/error_box.h"
#include "console/window/gl_renderer.h"
#include "console/window/x11_keyboard.h"

struct _XDisplay;  // Xlib's Display, kept out of this header

namespace console::window {

class GlutWindow {
 public:
  // Opens the window (freeglut takes its own arguments from argv). Exits the process with a
  // one-line message and status 1 if there is no display. One window per process.
  GlutWindow(Runtime& runtime, ErrorBox& errors, int& argc, char** argv);
  ~GlutWindow();
  GlutWindow(const GlutWindow&) = delete;
  GlutWindow& operator=(const GlutWindow&) = delete;

  // Runs the event loop until the program ends or the window is closed, then waits for the
  // game thread and returns the program's exit status.
  int run();

 private:
  static void on_display();
  static void on_reshape(int width, int height);
  static void on_mouse(int button, int state, int x, int y);
  static void on_window_status(int state);
  static void on_close();

  void key(const KeyReport& report);
  // One pass of the loop after freeglut's: keys, the program's end, the newest frame; then
  // posts a redraw or waits for news. False once the program has ended.
  bool step();
  // Waits until a frame is published, an X event or a key comes, or `timeout_ms` has passed.
  void wait_for_news(int timeout_ms);
  void display();
  // What the window shows now: the newest frame (a blank page before the first), with the
  // error box over it while a question is open.
  struct View {
    std::shared_ptr<const Frame> frame;
    std::optional<ErrorQuestion> question;
    Page page;
  };
  View view() const;
  void fit_window_to(const Page& page);

  Runtime& runtime_;
  ErrorBox& errors_;
  ::_XDisplay* display_ = nullptr;  // freeglut's connection to the X server
  int news_fd_ = -1;                // an eventfd counting frames not yet looked at
  X11Keyboard keyboard_;
  GlRenderer renderer_;
  int window_ = 0;
  bool open_ = false;
  bool full_screen_ = false;
  bool shown_ = true;  // mapped and not wholly covered: freeglut draws it
  bool redraw_ = true;
  int width_ = 640;
  int height_ = 400;
  int page_width_ = 640;
  int page_height_ = 400;
  std::uint64_t checked_frame_ = 0;           // the newest frame a step looked at
  std::shared_ptr<const Frame> drawn_frame_;  // the frame last drawn
  std::uint64_t drawn_question_ = 0;          // the question last drawn, 0 for none
  std::int64_t last_redraw_ns_ = 0;           // steady time of the last redraw
  std::map<unsigned, KeyStroke> held_;        // keys down, by X11 key code: what their release says
};

}  // namespace console::window
