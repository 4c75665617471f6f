// Test program: makes a console operation fail on purpose so that the error box shows. Row 1
// says how far it got; the first box answered yes goes on to a second failure.
#include "window_program.h"

namespace {

void fail_twice(console::Console& console) {
  console.set_screen_mode(console::ScreenMode::graphics_80x30);
  console.print_text("BEFORE THE FIRST ERROR", true);
  console.locate_cursor(0, 0);  // rows and columns count from 1: an illegal function call
  console.print_text("AFTER THE FIRST ERROR", true);
  console.locate_cursor(0, 0);
  console.print_text("AFTER THE SECOND ERROR", true);
  console.end_program();
}

}  // namespace

int main(int argc, char** argv) {
  return run_in_window(fail_twice, argc, argv);
}
