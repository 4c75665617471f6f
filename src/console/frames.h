// Frames: snapshots of page 0 made for the window. The housekeeping thread or present_frame
// publishes them; the window back end draws the newest; the headless back end records them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "console/page.h"

namespace console {

struct Frame {
  Page page;
  std::uint64_t serial = 0;     // 1 for the first frame, then one more each
  std::int64_t made_at_ns = 0;  // on the console clock's steady scale
};

class FrameStore {
 public:
  void publish(const Page& page, std::int64_t made_at_ns);
  // The newest frame, or null before the first. Safe from any thread.
  std::shared_ptr<const Frame> latest() const;
  std::uint64_t serial() const;
  // Called with every new frame on the thread that made it; set before the runtime starts.
  void set_observer(std::function<void(const std::shared_ptr<const Frame>&)> observer) {
    observer_ = std::move(observer);
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const Frame> latest_;
  std::function<void(const std::shared_ptr<const Frame>&)> observer_;
};

}  // namespace console
