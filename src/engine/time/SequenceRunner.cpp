/*
 * Drives coroutine sequences through their waits, with one entry per root sequence. A wait reaches
 * Suspend through the promise, which leads to the runner and the root's entry; there the innermost
 * coroutine and its wake time are recorded. ResumeDue picks the entries that are due and Run
 * resumes them. SetNow has to come before ResumeDue in a frame, because wake checks and new waits
 * both use the stored times.
 */
#include "engine/time/SequenceRunner.hpp"

#include <exception>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace hb {
namespace {
// Frame times summed in floating point drift by far less than this; a wait that ends "now"
// must not slip to the next frame because of it.
constexpr double kEps = 1e-6;
}  // namespace

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  // A finished sub-sequence hands control straight to the parent that awaited it; a root has no
  // continuation, so control returns to the resume call in Run.
  auto c = h.promise().continuation;
  if (c) return c;
  return std::noop_coroutine();
}

// Logs the error and lets the coroutine reach its final suspend, so a parent awaiting it goes on
// as if it had ended normally.
void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("a sequence stopped on an error: ", e.what());
  } catch (...) {
    Log::Error("a sequence stopped on an unknown error");
  }
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
  promise_type& child = h_.promise();
  // The child takes over the root's id, so its own waits update the root's entry instead of
  // needing one of their own.
  child.runner = parent.promise().runner;
  child.rootId = parent.promise().rootId;
  child.continuation = parent;
  return h_;
}

void Wait::await_suspend(Sequence::Handle h) const {
  h.promise().runner->Suspend(h.promise().rootId, h, SequenceRunner::WakeKind::Scaled, seconds);
}
void WaitRealtime::await_suspend(Sequence::Handle h) const {
  h.promise().runner->Suspend(h.promise().rootId, h, SequenceRunner::WakeKind::Real, seconds);
}
void NextFrame::await_suspend(Sequence::Handle h) const {
  h.promise().runner->Suspend(h.promise().rootId, h, SequenceRunner::WakeKind::Frame, 0);
}

SequenceRunner::~SequenceRunner() {
  Clear();
}

void SequenceRunner::Clear() {
  auto entries = std::move(entries_);
  entries_.clear();
  for (auto& [id, e] : entries) e.root.destroy();
}

uint64_t SequenceRunner::Start(Sequence seq, Component* owner) {
  Sequence::Handle h = seq.Release();
  if (!h) return 0;
  uint64_t id = nextId_++;
  h.promise().runner = this;
  h.promise().rootId = id;
  Entry e;
  e.root = h;
  e.leaf = h;
  e.owner = owner;
  if (owner) ++owner->sequenceCount_;
  // The entry has to exist before Run, because a wait reached in that first stretch looks it up in
  // Suspend.
  entries_.emplace(id, e);
  Run(id);
  return entries_.count(id) ? id : 0;
}

void SequenceRunner::Suspend(uint64_t rootId, std::coroutine_handle<> leaf, WakeKind kind,
                             double seconds) {
  auto it = entries_.find(rootId);
  if (it == entries_.end()) return;
  Entry& e = it->second;
  e.leaf = leaf;
  e.kind = kind;
  // Even a zero wait skips the current frame: one made in frame 10 wakes in frame 11 at the
  // earliest.
  e.minFrame = frame_ + 1;
  e.at = kind == WakeKind::Scaled ? scaled_ + seconds
         : kind == WakeKind::Real ? real_ + seconds
                                  : 0;
}

void SequenceRunner::Run(uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  uint64_t outer = running_;
  running_ = id;
  // Mark the wake as "resumed" so a coroutine that returns without a new wait is seen as done.
  it->second.minFrame = INT64_MAX;
  it->second.leaf.resume();
  running_ = outer;
  // The resumed code may have erased this entry, so it is looked up again.
  it = entries_.find(id);
  if (it == entries_.end()) return;
  if (it->second.root.done() || it->second.cancelled) Destroy(it);
}

void SequenceRunner::Destroy(std::map<uint64_t, Entry>::iterator it) {
  Sequence::Handle root = it->second.root;
  if (Component* owner = it->second.owner.Get()) --owner->sequenceCount_;
  // Erased before the coroutine is destroyed, so a destructor in its frame that calls back here no
  // longer finds the entry.
  entries_.erase(it);
  root.destroy();
}

void SequenceRunner::Stop(uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  // Destroying a coroutine while it executes is undefined behaviour, so Run does it after resume
  // returns.
  if (running_ == id) {
    it->second.cancelled = true;  // it ends at its next wait
    return;
  }
  Destroy(it);
}

void SequenceRunner::StopAll(const Component* owner) {
  // Most components that go never ran a sequence; a search of them all is wasted then.
  if (owner && owner->sequenceCount_ <= 0) return;
  std::vector<uint64_t> ids;
  for (auto& [id, e] : entries_)
    if (e.owner.Get() == owner || !e.owner) ids.push_back(id);
  for (uint64_t id : ids) Stop(id);
}

void SequenceRunner::EndInactive() {
  std::vector<uint64_t> ids;
  for (auto& [id, e] : entries_) {
    Component* c = e.owner.Get();
    if (!c || !c->gameObject().ActiveInHierarchy()) ids.push_back(id);
  }
  for (uint64_t id : ids) Stop(id);
}

void SequenceRunner::SetNow(double scaled, double real, int64_t frame) {
  scaled_ = scaled;
  real_ = real;
  frame_ = frame;
}

void SequenceRunner::ResumeDue() {
  std::vector<uint64_t> due;
  for (auto& [id, e] : entries_) {
    if (e.minFrame > frame_) continue;
    bool ready = e.kind == WakeKind::Frame ||
                 (e.kind == WakeKind::Scaled && scaled_ + kEps >= e.at) ||
                 (e.kind == WakeKind::Real && real_ + kEps >= e.at);
    if (ready) due.push_back(id);
  }
  // Resumed sequences can start or stop others, so the ids are gathered first and each is looked
  // up again.
  for (uint64_t id : due) {
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    if (!it->second.owner) {
      Destroy(it);
      continue;
    }
    Run(id);
  }
}

}  // namespace hb
