// Quimbly: the game in the console window. The window thread (this one) runs the window's
// event loop; the runtime runs the game on its own thread beside the housekeeping thread.
#include "console/clock.h"
#include "console/runtime.h"
#include "console/window/error_box.h"
#include "console/window/glut_window.h"
#include "game/game.h"

int main(int argc, char** argv) {
  console::RealClock clock;
  console::window::ErrorBox errors;
  console::Runtime runtime(clock, errors);
  console::window::GlutWindow window(runtime, errors, argc, argv);
  runtime.start(game::run);
  return window.run();
}
