// The window thread's side of the keyboard: every key press and release a back end reports
// comes through here, which keeps for the runtime the keys it takes for itself (Pause,
// Ctrl+Break, Alt+Enter, the press that ends a pause) and hands the rest to the buffers.
// Window thread only (or the test driving a headless session).
#pragma once

#include "console/key_buffers.h"
#include "console/keys.h"
#include "console/signals.h"

namespace console {

enum class KeyAction {
  to_game,             // the press reached the buffers
  taken,               // the runtime kept the press (pause, its end, Ctrl+Break)
  toggle_full_screen,  // Alt+Enter: the back end switches full screen
};

class KeyboardInput {
 public:
  KeyboardInput(KeyBuffers& buffers, Signals& signals) : buffers_(buffers), signals_(signals) {}

  KeyAction press(const KeyStroke& key, Modifiers modifiers);
  void release(const KeyStroke& key);

 private:
  KeyBuffers& buffers_;
  Signals& signals_;
  // Pause is down: while paused, its presses are the key's auto-repeat, not new presses.
  bool pause_down_ = false;
};

}  // namespace console
