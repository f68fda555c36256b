#pragma once
#include <cstdint>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/OpArg.hpp"

namespace hb {

class Component;
struct OpInfo;

/// Delayed calls by name ("RiattivaShoot" in 0.5 s) for a whole scene: one timer heap, so
/// hundreds pending stay cheap. Calls run in the order they fall due, ties in the order they
/// were made; they die with their component; cancelling by name invalidates them lazily.
class InvokeQueue {
 public:
  void Schedule(Component& target, const OpInfo& op, OpArg arg, double due, double period);
  void Cancel(const Component& target, std::string_view name);
  void CancelAll(const Component& target);
  bool IsInvoking(const Component& target, std::string_view name) const;
  bool IsInvoking(const Component& target) const;
  /// Forgets a removed component's bookkeeping (its queued calls then read a null handle).
  void Forget(const Component& target);
  /// Runs every call due at `now` (scaled seconds). Calls made while running wait a frame.
  void RunDue(double now);
  size_t Pending() const { return heap_.size(); }

 private:
  struct Entry {
    double due;
    uint64_t seq;
    Handle<Component> target;
    const OpInfo* op;
    OpArg arg;
    double period;
    uint32_t allEpoch;
    uint32_t nameEpoch;
    bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  struct NameState {
    uint32_t epoch = 0;
    int pending = 0;
  };
  struct TargetState {
    uint32_t allEpoch = 0;
    std::unordered_map<std::string, NameState> names;
  };
  bool Valid(const Entry& e);
  void Push(Entry e);

  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap_;
  std::unordered_map<uint32_t, TargetState> states_;
  uint64_t nextSeq_ = 0;
};

}  // namespace hb
