// The window back end on freeglut: the process's main thread runs freeglut's event loop,
// turns key reports into KeyboardInput calls, and draws the newest frame (or the error box
// over it) when there is something new to show.
//
// Works: title "Untitled"; 640 x 400 at first, then the page's size whenever the page changes
// size; Alt+Enter full screen (page scaled to fit, aspect kept, black around it); Pause,
// Ctrl+Break, held keys repeating, Shift, Ctrl, Alt, Num Lock, Caps Lock and Scroll Lock as
// keys of their own (X11); closing the window stops the program at its next event check.
// Cannot: tell Backspace from Ctrl+H (GLUT), report Super, Menu or Print.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "console/runtime.h"
#include "console/window/error_box.h"
#include "console/window/gl_renderer.h"

namespace console::window {

class GlutWindow {
 public:
  // Opens the window (freeglut takes its own arguments from argv). Exits the process with a
  // message if there is no display. One window per process.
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
  static void on_key_down(unsigned char ch, int x, int y);
  static void on_key_up(unsigned char ch, int x, int y);
  static void on_special_down(int key, int x, int y);
  static void on_special_up(int key, int x, int y);
  static void on_mouse(int button, int state, int x, int y);
  static void on_timer(int value);
  static void on_close();

  void key(unsigned key_id, const std::optional<KeyStroke>& key, bool down);
  void timer();
  void display();
  // What the window shows now: the newest frame (a blank page before the first), with the
  // error box over it while a question is open.
  struct View {
    std::shared_ptr<const Frame> frame;
    std::optional<ErrorQuestion> question;
    Page page;
    std::uint64_t texture_serial;  // 0: make the texture afresh
  };
  View view() const;
  void fit_window_to(const Page& page);

  Runtime& runtime_;
  ErrorBox& errors_;
  GlRenderer renderer_;
  int window_ = 0;
  bool open_ = false;
  bool full_screen_ = false;
  bool redraw_ = true;
  int width_ = 640;
  int height_ = 400;
  int page_width_ = 640;
  int page_height_ = 400;
  std::uint64_t checked_frame_ = 0;           // the newest frame the timer looked at
  std::shared_ptr<const Frame> drawn_frame_;  // the frame last drawn
  std::uint64_t drawn_question_ = 0;          // the question last drawn, 0 for none
  std::map<unsigned, KeyStroke> held_;        // keys down, by key id: what their release must say
};

}  // namespace console::window
