#include "game/game.h"

namespace game {

// Placeholder until the game lands: shows the end-of-program prompt on the 80 x 30 screen.
void run(console::Console& console) {
  console.set_screen_mode(console::ScreenMode::graphics_80x30);
  console.end_program();
}

}  // namespace game
