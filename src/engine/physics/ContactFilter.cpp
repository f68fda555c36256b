#include "engine/physics/ContactFilter.hpp"

#include "engine/physics/B2Convert.hpp"
#include "engine/physics/Collider2D.hpp"

namespace hb {

bool ContactFilter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  // Only cached state: this runs inside the step, where game objects are not to be asked.
  const Collider2D* a = b2c::ColliderOf(fa);
  const Collider2D* b = b2c::ColliderOf(fb);
  if (!a || !b || a == b || !a->stepLive_ || !b->stepLive_) return false;
  if (a->builtTrigger_ || b->builtTrigger_ || a->bodyKey_ == b->bodyKey_) return false;
  if (layers_.Ignored(a->builtLayer_, b->builtLayer_)) return false;
  if (world_ && world_->GetContactCount() >= kMaxContacts) {
    ++refused_;
    return false;
  }
  return true;
}

}  // namespace hb
