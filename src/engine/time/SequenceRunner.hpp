#pragma once
#include <coroutine>
#include <cstdint>
#include <map>

#include "engine/core/Handle.hpp"
#include "engine/time/Sequence.hpp"

namespace hb {

class Component;

/// Runs the scene's sequences: keeps each one's wake condition and resumes those that fell due,
/// in the order they were started. A sequence ends with its component, and when its object is
/// hidden it runs on to its next wait and ends there.
class SequenceRunner {
 public:
  SequenceRunner() = default;
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  /// Starts a sequence owned by a component and runs it up to its first wait. Returns its id
  /// (0 when it already ended).
  uint64_t Start(Sequence seq, Component* owner);
  void Stop(uint64_t id);
  void StopAll(const Component* owner);
  /// Ends every sequence whose owner's object is no longer active in the hierarchy.
  void EndInactive();
  /// Destroys every sequence at once (the scene is being dropped).
  void Clear();
  bool IsRunning(uint64_t id) const { return entries_.count(id) != 0; }
  size_t Count() const { return entries_.size(); }

  /// The clocks the waits are measured on; set by the scene at the start of each frame.
  void SetNow(double scaled, double real, int64_t frame);
  /// Resumes every sequence whose wait is over (sequences started meanwhile wait a frame).
  void ResumeDue();

  // Called by the wait awaiters.
  enum class WakeKind { Scaled, Real, Frame };
  void Suspend(uint64_t rootId, std::coroutine_handle<> leaf, WakeKind kind, double seconds);

 private:
  struct Entry {
    Sequence::Handle root;
    std::coroutine_handle<> leaf;
    Handle<Component> owner;
    WakeKind kind = WakeKind::Frame;
    double at = 0;
    int64_t minFrame = 0;
    bool cancelled = false;
  };
  /// Resumes one entry; destroys it when it finished or was cancelled while running.
  void Run(uint64_t id);
  void Destroy(std::map<uint64_t, Entry>::iterator it);

  std::map<uint64_t, Entry> entries_;
  uint64_t nextId_ = 1;
  uint64_t running_ = 0;
  double scaled_ = 0, real_ = 0;
  int64_t frame_ = 0;
};

}  // namespace hb
