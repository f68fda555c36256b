#pragma once
#include <cstdint>

namespace hb {

/// The bookkeeping of one component's place in the scene's path queue (a member of Seeker and
/// AIPath). It holds at most one request: a newer one takes over the waiting one's place.
class PathRequester {
 public:
  /// A request is queued and its answer has not come yet.
  bool Pending() const { return pending_; }

 private:
  friend class NavSystem;
  bool pending_ = false;
  uint64_t ticket_ = 0;  // grows with every request and cancel; a queued entry must match it
  uint64_t seq_ = 0;     // the queue position of the waiting request
};

}  // namespace hb
