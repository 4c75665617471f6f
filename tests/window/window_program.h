// The window programs of these tests are composed as quimbly's main is, around a test program
// in place of the game.
#pragma once

#include "console/clock.h"
#include "console/runtime.h"
#include "console/window/error_box.h"
#include "console/window/glut_window.h"

inline int run_in_window(console::Program program, int argc, char** argv) {
  console::RealClock clock;
  console::window::ErrorBox errors;
  console::Runtime runtime(clock, errors);
  console::window::GlutWindow window(runtime, errors, argc, argv);
  runtime.start(std::move(program));
  return window.run();
}
