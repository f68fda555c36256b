#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace hb {

/// Callbacks handed to the game thread: a platform answers from its own threads, the game reads
/// the answers only at the start of a frame. Post is safe from any thread; Drain and everything a
/// callback does run on the game thread. Dropping the queue drops its callbacks unrun.
class MainThreadQueue {
 public:
  using Callback = std::function<void()>;

  MainThreadQueue() = default;
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  /// Queues a callback for the next drain; an empty one is ignored.
  void Post(Callback callback);
  /// Runs, in posting order, the callbacks posted before this drain began and returns how many
  /// ran. Callbacks posted meanwhile wait for the next drain, so one that posts again cannot
  /// keep a frame busy forever. A callback that throws is logged and the rest still run. Called
  /// from inside a callback it does nothing, for the same reason.
  std::size_t Drain();
  /// Callbacks waiting for the next drain.
  std::size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Callback> pending_;
  /// The batch a drain runs; kept as a member so its storage is reused frame after frame.
  std::vector<Callback> batch_;
  bool draining_ = false;  ///< game thread only, like Drain
};

}  // namespace hb
