#pragma once
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/nav/NavGrid.hpp"
#include "engine/nav/NavSettings.hpp"
#include "engine/nav/Path.hpp"
#include "engine/nav/PathRequester.hpp"
#include "engine/nav/PathSearch.hpp"

namespace hb {

class Scene;
class Component;

/// A scene's path-finding: its grid (built on the first search, shared by every agent), one
/// A* searcher, and the queue of path requests. The scene runs Step once a frame, right after
/// the pending Starts; it answers at most settings.maxSearchesPerFrame requests in the order
/// they came, calling each callback on the game thread (never inside the call that made the
/// request). A request whose requester was removed, is being removed, or is hidden or disabled
/// by then is dropped without a call.
class NavSystem {
 public:
  explicit NavSystem(Scene& scene) : scene_(scene) {}
  NavSystem(const NavSystem&) = delete;
  NavSystem& operator=(const NavSystem&) = delete;

  NavSettings settings;

  /// The grid, built now if needed (first use, after Invalidate, or after a settings change).
  const NavGrid& Grid();
  /// Builds the grid again before the next search: for walls that moved, appeared or went.
  void Invalidate() { dirty_ = true; }

  /// Searches at once, outside the queue (tools, tests, one-off checks).
  void Search(Vec2 start, Vec2 end, Path& out);
  Path Search(Vec2 start, Vec2 end);

  /// Queues a request for `owner`, whose `requester` keeps its place. A request still waiting
  /// for the same requester is replaced in place: new points and callback, same turn.
  void Submit(Component& owner, PathRequester& requester, Vec2 start, Vec2 end,
              std::function<void(const Path&)> callback);
  /// Forgets the requester's waiting request, if any; its callback will not be called.
  void Cancel(PathRequester& requester);

  /// The nav step of the frame.
  void Step();

  /// Requests waiting (replaced and cancelled ones that still hold a place included).
  size_t QueuedCount() const { return queue_.size(); }
  int SearchesLastStep() const { return searchesLastStep_; }
  uint64_t TotalSearches() const { return totalSearches_; }

 private:
  struct Entry {
    Handle<Component> owner;
    PathRequester* requester = nullptr;  // lives inside owner: read only while owner is there
    uint64_t ticket = 0;
    Vec2 start, end;
    std::function<void(const Path&)> callback;
  };
  Entry* Waiting(PathRequester& requester);

  Scene& scene_;
  NavGrid grid_;
  PathSearch search_;
  Path result_;
  bool dirty_ = true;
  std::deque<Entry> queue_;
  uint64_t headSeq_ = 0;  // the sequence number of queue_.front()
  int searchesLastStep_ = 0;
  uint64_t totalSearches_ = 0;
};

}  // namespace hb
