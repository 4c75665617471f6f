/*
 * Each publish numbers its frame one past the newest and swaps it in under the mutex, and readers
 * copy the shared pointer.
 */
#include "console/frames.h"

namespace console {

void FrameStore::publish(const Page& page, std::int64_t made_at_ns) {
  std::shared_ptr<const Frame> frame;
  {
    std::lock_guard lock(mutex_);
    const std::uint64_t serial = latest_ ? latest_->serial + 1 : 1;
    frame = std::make_shared<const Frame>(Frame{page, serial, made_at_ns});
    latest_ = frame;
  }
  // The observer runs outside the lock, so it may call latest() without deadlocking.
  if (observer_) observer_(frame);
}

std::shared_ptr<const Frame> FrameStore::latest() const {
  std::lock_guard lock(mutex_);
  return latest_;
}

std::uint64_t FrameStore::serial() const {
  std::lock_guard lock(mutex_);
  return latest_ ? latest_->serial : 0;
}

}  // namespace console
