#include "engine/services/MainThreadQueue.hpp"

#include <exception>
#include <utility>

#include "engine/core/Log.hpp"

namespace hb {

void MainThreadQueue::Post(Callback callback) {
  if (!callback) return;
  const std::lock_guard lock(mutex_);
  pending_.push_back(std::move(callback));
}

std::size_t MainThreadQueue::Drain() {
  if (draining_) return 0;
  {
    const std::lock_guard lock(mutex_);
    if (pending_.empty()) return 0;
    batch_.swap(pending_);
  }
  draining_ = true;
  // Run outside the lock: a callback may post again, and a platform thread must never wait on
  // the game's code.
  for (Callback& callback : batch_) {
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Error("a platform answer failed: ", e.what());
    } catch (...) {
      Log::Error("a platform answer failed with an unknown error");
    }
  }
  const std::size_t ran = batch_.size();
  batch_.clear();
  draining_ = false;
  return ran;
}

std::size_t MainThreadQueue::Pending() const {
  const std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace hb
