#pragma once
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/nav/Path.hpp"
#include "engine/nav/PathRequester.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Asks the scene's path-finding for paths on behalf of its object. The answer comes through
/// the callback in the nav step of this or a later frame, never inside StartPath. One request
/// at a time: a new one replaces the one still waiting (whose callback is then never called).
/// Disabling, hiding or removing the seeker drops its waiting request without a call.
class Seeker final : public Component {
 public:
  static void Describe(ComponentInfo<Seeker>& info);

  void StartPath(Vec2 start, Vec2 end, std::function<void(const Path&)> callback);
  /// No request of this seeker is waiting.
  bool IsDone() const { return !request_.Pending(); }
  /// Drops the waiting request, if any, without calling its callback.
  void CancelCurrentPathRequest();

  void OnDisable() override;

 private:
  PathRequester request_;
};

}  // namespace hb
