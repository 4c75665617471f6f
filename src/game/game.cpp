#include "game/game.h"

#include "game/start_up.h"
#include "game/turn_screen.h"

namespace game {

// Called by the console runtime on the game thread; the state lives for the whole program.
void run(console::Console& console) {
  Game game{console, GameState{}};
  start_up(game);
  main_loop(game);
}

}  // namespace game
