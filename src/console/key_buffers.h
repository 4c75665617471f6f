// The two keyboard buffers. The window thread fills them, the game thread drains them; a
// mutex makes each operation whole, so neither side ever sees a half-made entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "console/keys.h"

namespace console {

class KeyBuffers {
 public:
  static constexpr std::size_t kEventCapacity = 8192;  // key_event_queue
  static constexpr std::size_t kKeyCapacity = 15;      // key_queue

  // Window thread: a key press reaches both buffers (key_queue only when it takes the key,
  // and only while it has room); a release reaches key_event_queue alone.
  void press(const KeyStroke& key);
  void release(const KeyStroke& key);

  // Game thread.
  int take_event();        // 0 when empty
  std::string take_key();  // empty when empty
  void clear_keys();
  // Counts every press that reached key_event_queue: sleep_until_key waits for it to change.
  std::uint64_t presses() const;

  std::size_t event_count() const;
  std::size_t key_count() const;

 private:
  void push_event(int code);

  mutable std::mutex mutex_;
  std::deque<int> events_;
  std::deque<std::string> keys_;
  std::uint64_t presses_ = 0;
};

}  // namespace console
