// Flags that other threads raise for the game thread's next event check.
#pragma once

#include <atomic>

namespace console {

struct Signals {
  std::atomic<bool> stop{false};    // the window was closed or Ctrl+Break pressed
  std::atomic<bool> paused{false};  // Pause pressed; the next key press clears it
};

}  // namespace console
