/*
 * Every operation takes the one mutex; the event buffer drops its oldest code when full, while key
 * entries beyond capacity are dropped.
 */
#include "console/key_buffers.h"

namespace console {

void KeyBuffers::push_event(int code) {
  // At 8192 codes the oldest goes, so the newest is always kept.
  if (events_.size() == kEventCapacity) events_.pop_front();
  events_.push_back(code);
}

void KeyBuffers::press(const KeyStroke& key) {
  std::lock_guard lock(mutex_);
  push_event(key.code);
  ++presses_;
  // Counted even when key_queue is full or the key has no entry, so sleep_until_key still wakes.
  if (!key.entry.empty() && keys_.size() < kKeyCapacity) keys_.push_back(key.entry);
}

void KeyBuffers::release(const KeyStroke& key) {
  std::lock_guard lock(mutex_);
  // Releases show as negative codes.
  push_event(-key.code);
}

int KeyBuffers::take_event() {
  std::lock_guard lock(mutex_);
  if (events_.empty()) return 0;
  const int code = events_.front();
  events_.pop_front();
  return code;
}

std::string KeyBuffers::take_key() {
  std::lock_guard lock(mutex_);
  if (keys_.empty()) return {};
  std::string entry = std::move(keys_.front());
  keys_.pop_front();
  return entry;
}

void KeyBuffers::clear_keys() {
  std::lock_guard lock(mutex_);
  keys_.clear();
}

std::uint64_t KeyBuffers::presses() const {
  std::lock_guard lock(mutex_);
  return presses_;
}

std::size_t KeyBuffers::event_count() const {
  std::lock_guard lock(mutex_);
  return events_.size();
}

std::size_t KeyBuffers::key_count() const {
  std::lock_guard lock(mutex_);
  return keys_.size();
}

}  // namespace console
