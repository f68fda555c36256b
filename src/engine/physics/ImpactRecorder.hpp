#pragma once
#include <unordered_map>

#include <box2d/box2d.h>

#include "engine/math/Vec2.hpp"

namespace hb {

/// Notes each solid contact's relative velocity the moment it starts touching, before the
/// solver pushes the two apart, so a begin can tell how hard they met.
class ImpactRecorder : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  /// Fixture A's side minus fixture B's, if the contact began during the last step.
  bool Find(const b2Contact* contact, Vec2& out) const;
  void Clear() { seen_.clear(); }

 private:
  std::unordered_map<const b2Contact*, Vec2> seen_;  // looked up only, never walked
};

}  // namespace hb
