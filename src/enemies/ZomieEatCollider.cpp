#include "enemies/ZomieEatCollider.hpp"

#include "enemies/Ai_Zombie.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void ZomieEatCollider::Describe(ComponentInfo<ZomieEatCollider>& info) {
  info.field("ZombieScript", &ZomieEatCollider::ZombieScript);
}

void ZomieEatCollider::Start() {
  // A zombie that is awake already needs no zone.
  if (Ai_Zombie* z = ZombieScript.Get(); z && z->ZombieAttivo) RemoveZone();
}

void ZomieEatCollider::RemoveZone() {
  // A zone of its own goes with its collider, so it costs the physics nothing more; one on the
  // zombie itself takes only this component.
  Ai_Zombie* z = ZombieScript.Get();
  if (z && &z->gameObject() != &gameObject())
    Destroy(&gameObject());
  else
    Destroy(this);
}

void ZomieEatCollider::OnTriggerEnter(Collider2D& other) {
  if (woken_ || !other.gameObject().CompareTag(Tags::Player)) return;
  Ai_Zombie* z = ZombieScript.Get();
  // Only a living, dormant zombie wakes, and only once.
  if (!z || !z->Vivo || z->ZombieAttivo) return;
  woken_ = true;
  z->Attiva();
  RemoveZone();
}

}  // namespace hb
