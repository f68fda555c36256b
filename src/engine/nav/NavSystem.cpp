#include "engine/nav/NavSystem.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"

namespace hb {

const NavGrid& NavSystem::Grid() {
  if (dirty_ || !grid_.Built() || settings.cellSize != grid_.CellSize() ||
      settings.clearance != grid_.Clearance()) {
    grid_.Build(scene_, settings.cellSize, settings.clearance);
    // A cell size the grid had to coarsen stays asked for: do not rebuild every search.
    settings.cellSize = grid_.CellSize();
    settings.clearance = grid_.Clearance();
    dirty_ = false;
  }
  return grid_;
}

void NavSystem::Search(Vec2 start, Vec2 end, Path& out) {
  search_.Find(Grid(), start, end, out);
  ++totalSearches_;
}

Path NavSystem::Search(Vec2 start, Vec2 end) {
  Path p;
  Search(start, end, p);
  return p;
}

NavSystem::Entry* NavSystem::Waiting(PathRequester& requester) {
  if (!requester.pending_ || requester.seq_ < headSeq_) return nullptr;
  uint64_t at = requester.seq_ - headSeq_;
  if (at >= queue_.size()) return nullptr;
  Entry& e = queue_[static_cast<size_t>(at)];
  return e.requester == &requester && e.ticket == requester.ticket_ ? &e : nullptr;
}

void NavSystem::Submit(Component& owner, PathRequester& requester, Vec2 start, Vec2 end,
                       std::function<void(const Path&)> callback) {
  Entry* waiting = Waiting(requester);
  ++requester.ticket_;
  if (waiting && waiting->owner == &owner) {
    Entry* e = waiting;
    e->ticket = requester.ticket_;
    e->start = start;
    e->end = end;
    e->callback = std::move(callback);
    return;
  }
  requester.pending_ = true;
  requester.seq_ = headSeq_ + queue_.size();
  queue_.push_back({&owner, &requester, requester.ticket_, start, end, std::move(callback)});
}

void NavSystem::Cancel(PathRequester& requester) {
  requester.pending_ = false;
  ++requester.ticket_;  // the waiting entry, if any, no longer matches and is skipped
}

void NavSystem::Step() {
  searchesLastStep_ = 0;
  const int cap = std::max(1, settings.maxSearchesPerFrame);
  while (!queue_.empty() && searchesLastStep_ < cap) {
    Entry e = std::move(queue_.front());
    queue_.pop_front();
    ++headSeq_;
    Component* owner = e.owner.Get();
    if (!owner) continue;                            // removed, and its requester with it
    if (e.ticket != e.requester->ticket_) continue;  // cancelled
    e.requester->pending_ = false;
    if (!owner->IsActiveAndEnabled()) continue;  // hidden, disabled or being removed
    Search(e.start, e.end, result_);
    ++searchesLastStep_;
    // The callback may queue the next request (even for this requester): the entry is
    // already off the queue.
    if (e.callback) e.callback(result_);
  }
}

}  // namespace hb
