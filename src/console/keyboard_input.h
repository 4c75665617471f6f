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
  taken,               // the runtime kept the press (pause, its end, Ctrl+Break, or the
                       // auto-repeat of a key the runtime keeps)
  toggle_full_screen,  // Alt+Enter: the back end switches full screen
};

class KeyboardInput {
 public:
  KeyboardInput(KeyBuffers& buffers, Signals& signals) : buffers_(buffers), signals_(signals) {}

  // `repeat`: the press is the auto-repeat of a key held down, as the back end knows it (a
  // press with no release since the key's last press). The runtime's own keys act once per
  // press; every other key's repeats are presses like any other.
  KeyAction press(const KeyStroke& key, Modifiers modifiers, bool repeat = false);
  void release(const KeyStroke& key);

 private:
  KeyBuffers& buffers_;
  Signals& signals_;
};

}  // namespace console
