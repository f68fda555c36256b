/*
 * Holds calls to component operations in a heap ordered by due time and runs them from RunDue.
 * Schedule stamps each entry with the current epochs of its component and its name; Cancel and
 * CancelAll only raise those epochs and zero the pending counts. A stale entry stays in the heap
 * until RunDue pops it and Valid rejects it.
 */
#include "engine/time/InvokeQueue.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/TypeInfo.hpp"

namespace hb {
namespace {
constexpr double kEps = 1e-6;  // summed frame times drift; "due now" must not slip a frame
}

void InvokeQueue::Schedule(Component& target, const OpInfo& op, OpArg arg, double due,
                           double period) {
  TargetState& ts = states_[target.Slot()];
  NameState& ns = ts.names[op.name];
  ++ns.pending;
  Push(Entry{due, nextSeq_++, &target, &op, std::move(arg), period, ts.allEpoch, ns.epoch});
}

void InvokeQueue::Push(Entry e) {
  heap_.push(std::move(e));
}

void InvokeQueue::Cancel(const Component& target, std::string_view name) {
  auto it = states_.find(target.Slot());
  if (it == states_.end()) return;
  auto n = it->second.names.find(std::string(name));
  if (n == it->second.names.end()) return;
  ++n->second.epoch;
  n->second.pending = 0;
}

void InvokeQueue::CancelAll(const Component& target) {
  auto it = states_.find(target.Slot());
  if (it == states_.end()) return;
  ++it->second.allEpoch;
  for (auto& [name, ns] : it->second.names) {
    ++ns.epoch;
    ns.pending = 0;
  }
}

bool InvokeQueue::IsInvoking(const Component& target, std::string_view name) const {
  auto it = states_.find(target.Slot());
  if (it == states_.end()) return false;
  auto n = it->second.names.find(std::string(name));
  return n != it->second.names.end() && n->second.pending > 0;
}

bool InvokeQueue::IsInvoking(const Component& target) const {
  auto it = states_.find(target.Slot());
  if (it == states_.end()) return false;
  for (auto& [name, ns] : it->second.names)
    if (ns.pending > 0) return true;
  return false;
}

void InvokeQueue::Forget(const Component& target) {
  states_.erase(target.Slot());
}

bool InvokeQueue::Valid(const Entry& e) {
  Component* c = e.target.Get();
  if (!c) return false;
  auto it = states_.find(c->Slot());
  if (it == states_.end() || it->second.allEpoch != e.allEpoch) return false;
  auto n = it->second.names.find(e.op->name);
  return n != it->second.names.end() && n->second.epoch == e.nameEpoch;
}

void InvokeQueue::RunDue(double now) {
  const uint64_t limit = nextSeq_;
  std::vector<Entry> later;
  while (!heap_.empty() && heap_.top().due <= now + kEps) {
    Entry e = heap_.top();
    heap_.pop();
    if (e.seq >= limit) {
      // Scheduled during this pass, so it waits for the next one; a zero-delay call that schedules
      // itself again would otherwise keep this loop going forever.
      later.push_back(std::move(e));
      continue;
    }
    if (!Valid(e)) continue;
    Component* c = e.target.Get();
    NameState& ns = states_[c->Slot()].names[e.op->name];
    bool repeat = e.period > 0;
    // Counted down before the call, since the call may schedule the name again, or forget the
    // component and leave ns dangling. A repeating call stays counted.
    if (!repeat) --ns.pending;
    e.op->call(*c, e.arg);
    if (repeat && Valid(e)) {
      // The next time counts from the due time, not from now, so lateness does not add up: due 1.0
      // with period 0.5, run at 1.02, is next due at 1.5.
      e.due += e.period;
      e.seq = nextSeq_++;
      later.push_back(std::move(e));
    }
  }
  for (Entry& e : later) Push(std::move(e));
}

}  // namespace hb
